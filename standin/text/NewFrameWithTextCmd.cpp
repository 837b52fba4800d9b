/*
 * Creates a rectangle spline from the wanted parent and bounds, has Stories::AddText give it a
 * story, and leaves the new frame in the command's item list.
 */
#include "text/NewFrameWithTextCmd.h"

#include "host/commands/Command.h"
#include "host/document/ISpreadLayer.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/paths/IPathUtils.h"
#include "text/Stories.h"

namespace {

class NewFrameWithTextCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        using Space = Transform::CoordinateSpace;
        const NewTextFrame& wanted = Data<INewFrameWithTextCmdData>().Get();
        // Directly on a spread layer the bounds are taken in pasteboard coordinates, under any
        // other parent in inner coordinates.
        const Space space = Has<ISpreadLayer>(wanted.parent) ? Space::Pasteboard() : Space::Inner();
        const UIDRef frame =
            Utils<IPathUtils>()->CreateRectangleSpline(wanted.parent, wanted.bounds, GraphicAttrMode::kTextFrame,
                                                       kSplineItemBoss, true, space, StylePolicy::kByMode);
        // The short circuit keeps AddText from running on a frame that was not made, and the item
        // list is set only once both steps worked.
        if (!frame || !Stories::AddText(frame, wanted.flags)) return Fail();
        SetItemList(frame);
    }

    VoString CreateName() const override { return "Create Text Frame"; }
};

using NewFrameWithTextCmdData = CValueData<INewFrameWithTextCmdData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NewFrameWithTextCmd);
DEFINE_HOST_IMPLEMENTATION(NewFrameWithTextCmdData);
