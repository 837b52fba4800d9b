/*
 * Checks when a style found by name is applied to a newly placed frame, and that the frame's own
 * style record stays as it was. OneStyle answers the lookup by name, and StampingFacade writes the
 * style to the item and remembers which items it got. The test places three frames, of which only
 * the last meets both conditions.
 */
#include "host/commands/CommandData.h"
#include "host/objectmodel/ISession.h"
#include "host/styles/IStyleGroupManager.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/creation/IPlacePIData.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "support/DocumentFixture.h"
#include "support/ObjectStyleDoubles.h"

namespace {

class OneStyle final : public StyleManagerDouble {
public:
    using StyleManagerDouble::StyleManagerDouble;

    UID FindByName(const VoString& wanted, StyleNameMatch*) const override {
        return wanted == name ? GetUID(this) : kInvalidUID;
    }

    VoString name;
};

class StampingFacade final : public BuiltInStylesFacadeDouble {
public:
    using BuiltInStylesFacadeDouble::BuiltInStylesFacadeDouble;

    ErrorCode ApplyObjectStyle(const UIDList& items, IVoUnknown* workspace, UID style, const std::vector<CategoryID>&,
                               bool) const override {
        // This overwrites the record on the item, so the test passes only if the frame has its
        // earlier value again after the command.
        Query<IUIDData>(items.First(), IID_IOBJECTSTYLEUIDDATA)->Set({GetDataBase(workspace), style});
        styled.Append(items);
        return kSuccess;
    }

    mutable UIDList styled;
};

DEFINE_HOST_IMPLEMENTATION(OneStyle);
DEFINE_HOST_IMPLEMENTATION(StampingFacade);

const BossTable kTestBosses{
    WithoutNewDocumentStyles(),
    WithoutOpenedDocumentStyles(),
    AddTo(kSessionWorkspaceBoss, {{IID_IOBJECTSTYLEGROUPMANAGER, "OneStyle"_impl}}),
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESFACADE, "StampingFacade"_impl}}),
    AddTo(kSplineItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl}}),
};

using PlaceGunStyle = DocumentFixture;

TEST_F(PlaceGunStyle, IsAppliedToAFrameOfTheGunButNotRecordedOnIt) {
    const auto place = [&](bool isGunFrame) {
        return NewCommand(kPlaceGraphicFrameCmdBoss, Rectangle({0, 0, 9, 9}))
            .Set<IPlacePIData>(layer, std::vector<VoPoint>{{1, 1}}, false, isGunFrame)
            .ProcessForItems();
    };
    // The style does not have the name yet, so this frame gets none although it counts as a gun
    // frame.
    place(true);
    QuerySessionPreferences<OneStyle>()->name = "Place Gun Frame";
    // The style can now be found, but this frame is not one of the gun.
    place(false);
    const UIDList frame = place(true);

    // The facade's list covers all three placements, so equality with the last frame also rules
    // out the first two.
    EXPECT_EQ(static_cast<StampingFacade&>(*Utils<Facade::IObjectStylesFacade>()).styled, frame);
    // The frame keeps the style that it had as a new item: the document's root style.
    EXPECT_EQ(Query<IUIDData>(frame.First(), IID_IOBJECTSTYLEUIDDATA)->Get().uid,
              Query<IStyleGroupManager>(workspace)->GetRootStyleUID());
}

}  // namespace
