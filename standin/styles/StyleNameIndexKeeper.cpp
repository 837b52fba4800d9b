#include "database/IChangeWatcher.h"
#include "host/document/IDocument.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/CStyleGroupManager.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// A group finds its children by name through an index, and a child's name lives in the child: whatever changes a
/// node of a style tree, or brings it back, has its parent file it again by name. A group keeps its own index up to
/// date. Likewise the directory of a tree finds its styles by shortcut, which lives in each style: whatever changes a
/// style has the directory file it again, and a group brought back, whose children may be others now, has it make its
/// index anew. Nodes that come and go tell the directory themselves.
class StyleNameIndexKeeper final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    Events Follows() const override { return Event(WatchedEvent::kWillChange) | Event(WatchedEvent::kWillDelete); }
    void WillChange(VoControllingUnknown& object, VoIID) override { Forget(object, false); }
    void WillDelete(VoControllingUnknown& object) override { Forget(object, false); }

    void Restored(std::span<VoControllingUnknown* const> objects) override {
        for (VoControllingUnknown* object : objects) {
            IDataBase* database = object->GetDataBase();
            if (database && database->FindBoss(object->GetUID()) == object) Forget(*object, true);
        }
    }

private:
    /// The directory of the object's workspace whose root style the object is; nil when there is none.
    static InterfacePtr<IStyleGroupManager> DirectoryOfRootStyle(const VoControllingUnknown& object) {
        const UIDRef workspace = GetWorkspaceRef(object.GetDataBase());
        for (const VoIID kind : {IID_IOBJECTSTYLEGROUPMANAGER, IID_IPARASTYLEGROUPMANAGER}) {
            auto directory = Query<IStyleGroupManager>(workspace, kind);
            const auto* tree = dynamic_cast<const CStyleGroupManager*>(directory.get());
            if (tree && tree->IsStoredRootStyle(object.GetUID())) return directory;
        }
        return nullptr;
    }

    static void Forget(VoControllingUnknown& object, bool restored) {
        if (!object.Carries(IID_ISTYLEGROUPHIERARCHY)) return;
        const auto* node = dynamic_cast<const CStyleGroupHierarchy*>(object.Find(IID_ISTYLEGROUPHIERARCHY));
        if (!node) return;
        const auto parent = node->QueryParent();
        if (const auto* group = dynamic_cast<const CStyleGroupHierarchy*>(parent.get())) {
            group->ChildChanged(object.GetUID());
        }
        const bool isStyle = node->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeStyle;
        if (!isStyle && !restored) return;
        auto directory = node->QueryStyleGroupManager();
        // The root style hangs from no group, and so leads to no directory: it is found as the root style of one.
        if (!directory && isStyle && !node->GetParentUID()) directory = DirectoryOfRootStyle(object);
        const auto* tree = dynamic_cast<const CStyleGroupManager*>(directory.get());
        if (!tree) return;
        if (isStyle) {
            tree->NodeChanged(object.GetUID());
        } else {
            tree->ForgetShortcuts();
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleNameIndexKeeper);
