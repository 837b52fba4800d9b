#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/resize/ResizingCmd.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"

namespace {

/// Whether the matrices of `item` and of everything it holds are all finite.
bool HasFiniteMatrices(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    const UIDList held = hierarchy ? hierarchy->GetDescendents(IID_ITRANSFORM) : UIDList{item};
    return std::ranges::all_of(held, [](const UIDRef& object) {
        const auto transform = Query<ITransform>(object);
        return !transform || transform->GetInnerToParentMatrix().IsFinite();
    });
}

/// Gives each listed item, locked or not, its rectangle of the `ISetBoundingBoxCmdData`.
class SetBoundingBoxCmd final : public ResizingCmd {
public:
    using ResizingCmd::ResizingCmd;

private:
    void Do() override {
        RestartIfAsked();
        const auto* data = Sibling<ISetBoundingBoxCmdData>();
        Fail(data ? SetBounds(*data) : kFailure);
    }

    ErrorCode SetBounds(const ISetBoundingBoxCmdData& data) {
        // The checker tests the counts first: the command tells of them only when it runs without one.
        Verify(Sibling<ICommandChecker>(), "Missing command checker in SetBoundingBoxCmd::Do()");
        if (const ErrorCode refusal = Check()) return refusal;

        const std::vector<VoRect>& bounds = data.GetBounds();
        Verify(HasItems(), "SetBoundingBoxCmd got bad item list!");
        if (!Verify(std::ssize(bounds) == Items().Length(),
                    "Inputs to this command aren't consistent - item list and rect list are different lengths.")) {
            return kInvalidBoundsError;
        }
        // A run that was refused computed none to reuse.
        if (GetCommandState() == CommandState::kNew || rootTransforms_.size() != bounds.size()) {
            rootTransforms_ = ComputeRootTransforms1(Items(), data.GetCoordinateSpace());
        }
        AnnounceResize();
        for (int32_t i = 0; i < Items().Length(); ++i) {
            const auto geometry = Query<IGeometry>(Items().GetRef(i));
            if (!geometry) return kFailure;
            const ErrorCode error = geometry->SetBoundingBox(data.GetBoundsKind(), rootTransforms_[i], bounds[i]);
            if (error != kSuccess) return error;
            // Where the pasteboard is far out, reaching the bounds through it can take more than a real holds, and a
            // group passes its resize on to its members, whose matrices can overflow where its own does not.
            if (!HasFiniteMatrices(Items().GetRef(i))) return kTooLargeError;
        }
        return kSuccess;
    }

    VoString CreateName() const override { return "Resize"; }

    /// From the first run, so that running again makes the same change wherever the parents have gone since.
    std::vector<VoMatrix> rootTransforms_;
};

}  // namespace

DEFINE_IMPLEMENTATION(SetBoundingBoxCmd, kSetBoundingBoxCmdImpl);
