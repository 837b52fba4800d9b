#include "host/attributes/Attribute.h"
#include "host/commands/Command.h"
#include "host/document/IItemChangeTracker.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/items/StoredGraphicData.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/session/ITransformUsageRecorder.h"
#include "host/values/StreamUtil.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/fitting/ContentAwareCrop.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Transform::CoordinateSpace;

/// The bytes of the picture that the content shows: those that the document keeps, or else those that the host can
/// read again for a preview of pixels.
std::shared_ptr<IVoStream> OpenContentImageStream(const UIDRef& content) {
    if (!content.uid) return nullptr;
    const auto proxy = Query<IGraphicProxy>(content);
    const UIDRef preview{content.database, proxy ? proxy->GetProxyDataUID() : kInvalidUID};
    const auto stored = Query<IAttrUIDData>(preview);
    if (content.database && stored && stored->Get())
        return StreamUtil::CreateDBStreamRead(content.database, stored->Get());

    const auto data = Query<IGraphicProxyData>(preview);
    if (!data || (data->GetKind() != ProxyKind::kPixels && data->GetKind() != ProxyKind::kLayeredPixels))
        return nullptr;
    const Utils<IImageUtils> images;
    return images ? images->OpenImageStream(content) : nullptr;
}

/// In one read. None for an empty stream or one that ends before its length.
std::shared_ptr<const std::vector<uint8_t>> ReadAll(IVoStream& stream) {
    // A stream that held less than it promised reads zeros past its end: none of that goes on as a picture.
    const std::size_t length = stream.GetRemainingLength();
    if (length == 0) return nullptr;
    auto bytes = std::make_shared<std::vector<uint8_t>>(length);
    stream.XferBytes(bytes->data(), length);
    return stream.HasFailed() ? nullptr : std::move(bytes);
}

void TellTracker(const UIDRef& frame, ClassID change) {
    const auto tracker = Query<IItemChangeTracker>(GetRootRef(frame.database));
    if (const auto hierarchy = Query<IHierarchy>(frame); tracker && hierarchy)
        tracker->ItemWillChange(*hierarchy, change);
}

/// Takes a frame's own transformation off while its content is placed, with scales kept in matrices, and puts both
/// back as it ends.
class FrameTransformRemover {
public:
    explicit FrameTransformRemover(const UIDRef& frame) : frame_(frame) {
        if (prefs_ && !keptScaling_) prefs_->SetKeepScaling(true);
        TellTracker(frame_, kFrameTransformRemovedChange);
        if (transform_) saved_ = transform_->GetInnerToParentMatrix();
        const Utils<Facade::ITransformFacade> transforms;
        if (!transforms->CanClearTransformations(frame_, CoordinateSpace::Pasteboard())) {
            ok_ = false;
            ASSERT_FUNC(
                "Content Aware Fit: ContentAwareFitCmd, CanRemoveItemsTransformations failed to remove "
                "frame(item) transforms.");
        } else {
            transforms->ClearTransformations(frame_, CoordinateSpace::Pasteboard());
        }
    }
    FrameTransformRemover(const FrameTransformRemover&) = delete;

    ~FrameTransformRemover() {
        if (ok_ && transform_) transform_->SetInnerToParentMatrix(saved_);
        if (prefs_ && !keptScaling_) prefs_->SetKeepScaling(false);
        TellTracker(frame_, kFrameTransformRestoredChange);
    }

private:
    UIDRef frame_;
    InterfacePtr<ITransform> transform_ = Query<ITransform>(frame_);
    InterfacePtr<ITransformSessionPrefs> prefs_ = QuerySessionPreferences<ITransformSessionPrefs>();
    bool keptScaling_ = prefs_ && prefs_->GetKeepScaling();
    VoMatrix saved_;
    bool ok_ = true;
};

ErrorCode ContentAwareFitFrame(const UIDRef& frame) {
    const UIDRef content = SingleContent(frame);
    const std::shared_ptr<IVoStream> stream = OpenContentImageStream(content);
    const auto bytes = stream ? ReadAll(*stream) : nullptr;
    if (!bytes) return kNoImageDataError;

    const FrameTransformRemover remover(frame);
    if (ErrorUtils::HasFailed()) return kFailure;
    const VoRect frameBounds = Utils<Facade::IGeometryFacade>()->GetItemBounds(frame, CoordinateSpace::Pasteboard(),
                                                                               Geometry::BoundsKind::kPath);

    VoReal degrees = 0;
    if (int16_t stored = 0;
        Utils<IImageUtils>() && Utils<IImageUtils>()->GetImageRotation(content, stored) == kSuccess) {
        degrees = stored;
    }
    const auto crop = ComputeSmartCrop(bytes, bytes->size(), frameBounds.Width(), frameBounds.Height(), degrees);
    if (!crop) return kFailure;

    ErrorCode result = PlaceContentOnCrop(frame, *crop, degrees);
    const Utils<Facade::ITransformFacade> transforms;
    if (result == kSuccess && transforms->CanRedefineScaling(frame)) result = transforms->RedefineScaling(frame);
    return result;
}

/// Crops and places the picture of each frame by what it shows, each frame in a sequence of its own. A frame that
/// fails is left as it was, and the command succeeds all the same.
class ContentAwareFitCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool isExplicit = Data<IBoolData>().Get();
        const UIDList contents = Utils<IFrameContentUtils>()->CollectFramesWithFittableContent(Items());
        const auto recorder = QuerySession<ITransformUsageRecorder>();
        const bool records = recorder && recorder->IsRecording();

        for (const UIDRef frame : CollectFramesAndContent(contents)) {
            CmdUtils::AbortableSequence sequence;
            const UIDRef content = SingleContent(frame);
            if (records) recorder->BeginItem();
            const ErrorCode result = ContentAwareFitFrame(frame);
            if (records) recorder->EndItem();

            if (result == kSuccess) {
                if (records) {
                    recorder->Record(
                        isExplicit ? TransformUsage::kFlaggedContentAwareFit : TransformUsage::kContentAwareFit,
                        content);
                }
                sequence.End();
                continue;
            }
            if (records) recorder->Record(TransformUsage::kFailedContentAwareFit, content.uid ? content : frame);
            // The frame's crop and options may be half changed, also when no command failed: all of it goes back.
            ErrorUtils::VoSetGlobalErrorCode(kSuccess);
            sequence.Abort();
        }
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    }

    void DoNotify() override {
        Broadcast(*this, IID_ITRANSFORM_CHANGE);
        Broadcast(*this, kItemsResizedChange, IID_IGEOMETRY_CHANGE);
    }

    VoString CreateName() const override { return "Content Aware Crop"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ContentAwareFitCmd, kContentAwareFitCmdImpl);
