#include "host/items/IHierarchy.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "objectmodel/HostImplementation.h"
#include "structure/Ownership.h"
#include "structure/StructureCmd.h"
#include "text/Story.h"
#include "text/TextAnchor.h"

namespace {

/// An anchored root and a stand-off have an owner that is not their parent.
void LeaveOwner(const UIDRef& object) {
    if (const auto anchor = Query<TextAnchor>(object)) {
        if (const auto story = Query<Story>(anchor->QueryTextModel())) story->RemoveAnchor(object.uid);
    } else if (const auto standOff = Query<IStandOffItemData>(object)) {
        const auto owner = Query<IStandOffRef>(standOff->GetMainItem());
        if (owner && owner->GetStandOffUID() == object.uid) owner->SetStandOffUID(kInvalidUID);
    }
}

class DeleteCmd final : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

private:
    void Do() override {
        if (!AreItems(Items())) return Fail();
        UIDList doomed = Outermost(Items());
        // An item that stands in text takes its root along.
        for (const UIDRef item : Items()) {
            if (const UIDRef root = GetParentRef(item); Has<TextAnchor>(root)) doomed.Append(root);
        }

        if (Release(doomed) != kSuccess) return;
        for (const UIDRef object : doomed) {
            LeaveOwner(object);
            DeleteWithOwned(object);
        }
    }

    VoString CreateName() const override { return "Clear"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DeleteCmd);
