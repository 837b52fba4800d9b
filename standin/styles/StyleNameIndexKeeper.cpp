#include "database/IChangeWatcher.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// A group finds its children by name through an index, and a child's name lives in the child: whatever changes a
/// node of a style tree, or brings it back, has its parent file it again by name. A group keeps its own index up to
/// date.
class StyleNameIndexKeeper final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void WillChange(VoControllingUnknown& object, VoIID) override { Forget(object); }
    void WillDelete(VoControllingUnknown& object) override { Forget(object); }

    void Restored(std::span<VoControllingUnknown* const> objects) override {
        for (VoControllingUnknown* object : objects) {
            IDataBase* database = object->GetDataBase();
            if (database && database->FindBoss(object->GetUID()) == object) Forget(*object);
        }
    }

private:
    static void Forget(VoControllingUnknown& object) {
        if (!object.Carries(IID_ISTYLEGROUPHIERARCHY)) return;
        const auto* node = dynamic_cast<const CStyleGroupHierarchy*>(object.Find(IID_ISTYLEGROUPHIERARCHY));
        if (!node) return;
        const auto parent = node->QueryParent();
        if (const auto* group = dynamic_cast<const CStyleGroupHierarchy*>(parent.get())) {
            group->ChildChanged(object.GetUID());
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleNameIndexKeeper);
