#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"

namespace {

/// The stored children that keep their places in a sort: the three normal styles of a new workspace.
constexpr int32_t kFirstSortedChild = 3;

/// The root group of a workspace's object styles. It shows the root style "[None]", which it does not store, as its
/// child 0; the stored children follow from 1 on.
class RootObjectStyleHierarchy final : public CStyleGroupHierarchy {
public:
    using CStyleGroupHierarchy::CStyleGroupHierarchy;

    InterfacePtr<IStyleGroupHierarchy> QueryChild(int32_t n) const override {
        // A negative index names no child: reported, and nothing is answered.
        if (!Verify(n >= 0, "n >= 0")) return nullptr;
        if (n > 0) return CStyleGroupHierarchy::QueryChild(n - 1);
        auto rootStyle = Query<IStyleGroupHierarchy>(GetDataBase(this), RootStyle());
        Verify(rootStyle != nullptr, "hier");
        return rootStyle;
    }

    UID GetChildUID(int32_t n) const override {
        if (!Verify(n >= 0, "n >= 0")) return kInvalidUID;
        return n == 0 ? RootStyle() : CStyleGroupHierarchy::GetChildUID(n - 1);
    }

    int32_t GetChildIndex(const IStyleGroupHierarchy* child) const override {
        if (child && GetUID(child) == RootStyle()) return 0;
        const int32_t stored = CStyleGroupHierarchy::GetChildIndex(child);
        return stored < 0 ? -1 : stored + 1;
    }

    int32_t GetChildCount() const override { return CStyleGroupHierarchy::GetChildCount() + 1; }

    void Add(IStyleGroupHierarchy* child, int32_t position) override {
        CStyleGroupHierarchy::Add(child, StoredPosition(position));
    }

    void Move(IStyleGroupHierarchy* child, int32_t position) override {
        CStyleGroupHierarchy::Move(child, StoredPosition(position));
    }

    void Sort(int32_t sortFlag) override {
        if (!Verify(Sibling<IInterfaceIDData>() != nullptr, "interfaceIdData")) return;
        SortRange(kFirstSortedChild, CStyleGroupHierarchy::GetChildCount(), sortFlag);
    }

    VoString GetName(bool) const override { return {}; }
    HierarchyType GetHierarchyType() const override { return kHierarchyTypeRoot; }

private:
    /// Made when it is missing.
    UID RootStyle() const {
        const auto manager = QueryStyleGroupManager();
        return manager ? manager->GetRootStyleUID() : kInvalidUID;
    }

    /// Nothing goes before the root style; -1 still appends.
    static int32_t StoredPosition(int32_t position) {
        if (position == -1) return -1;
        return position == 0 ? 0 : position - 1;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(RootObjectStyleHierarchy, kRootObjectStyleHierarchyImpl);
