#include "host/commands/Command.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/notify/ISubject.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// In the frame's inner coordinates.
VoRect ContentBounds(const UIDRef& frame) {
    VoRect bounds;
    for (const auto& content : ItemsWith<IGeometry>(GetChildren(frame))) {
        const auto transform = Query<ITransform>(content);
        bounds.Union(content->GetPathBoundingBox(transform ? transform->GetInnerToParentMatrix() : VoMatrix{}));
    }
    return bounds;
}

/// Gives each frame's path the bounds of its content, which stays where it is. Text is never composed, so a text frame
/// keeps its size, as does a frame whose content has no area.
class FitFrameToContentCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        for (const auto& frame : ItemsWith<IGraphicFrameData>()) {
            const auto geometry = Query<IGeometry>(frame);
            if (!geometry || frame->GetTextContentUID()) continue;
            const VoRect bounds = ContentBounds(GetUIDRef(frame));
            if (!bounds.IsEmpty()) Fail(geometry->SetPathBoundingBox(bounds));
        }
    }

    void DoNotify() override {
        const auto document = Query<ISubject>(GetRootRef(GetTarget()));
        if (document) document->ModelChange({kFitFrameToContentCmdBoss, IID_IGEOMETRY_CHANGE, this});
    }

    VoString CreateName() const override { return "Fit Frame to Content"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(FitFrameToContentCmd);
