/*
 * Answers questions about the frames in a selection: which kinds occur, which frame or content a
 * fitting would act on, and how far a frame crops its content. The two Collect methods run a query
 * for one item over a list and open up form fields on the way, so that their parts are asked
 * instead of the field. Cropping works in a space of its own between content and frame;
 * ComputeCropRect defines it and GetCropAmounts measures in it. Questions about conversion go to
 * the facade, which in turn relies on the queries for kinds of frames here.
 */
#include <cmath>

#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// Whether there is a frame of the kind, and none of that kind that `isAcceptable` refuses.
bool HasFrames(const UIDList& items, bool (IFrameType::*isOfKind)() const,
               bool (*isAcceptable)(const IFrameType&) = nullptr) {
    // Stays false when the list is empty or has no frame of the kind. For an empty graphic frame
    // followed by a filled one, the plain query stops at the first with true, while the strict one
    // goes on to the second and returns false.
    bool found = false;
    for (const UIDRef item : items) {
        const auto frame = QueryChangeableFrameType(item);
        if (!frame || !(*frame.*isOfKind)()) continue;
        if (!isAcceptable) return true;
        if (!isAcceptable(*frame)) return false;
        found = true;
    }
    return found;
}

bool IsEmptyGraphicFrame(const IFrameType& frame) { return frame.GetFrameType() == FrameType::kEmptyGraphic; }
bool IsEmptyTextFrame(const IFrameType& frame) { return frame.GetFrameType() == FrameType::kEmptyText; }

// The text model is reached through the frame's first child, so a text frame whose child lacks
// this interface counts as having no story.
bool HasStory(const UIDRef& textFrame) {
    const auto text = Query<ITextFrameAutoSizeData>(FirstChild(textFrame));
    return text && text->QueryTextModel();
}

/// The first item that a form field shows; anything else stands for itself.
UIDRef LookInsideFormField(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    if (!types->IsFormField(item)) return item;
    const UIDRef child = FirstChild(item);
    if (!child.uid) return item;
    // A field with states has one level more: its first child is a state, and the item shown is
    // the first child of that. An empty state is returned itself, and a field with no children
    // stands for itself.
    const UIDRef inState = types->HasStates(item) ? FirstChild(child) : UIDRef{};
    return inState.uid ? inState : child;
}

UIDList PartsOfFormField(const UIDRef& field) {
    const UIDList children = GetChildren(field);
    if (children.IsEmpty() || !Utils<IPageItemTypeUtils>()->HasStates(field)) return children;
    // A field with states is expected to have one active child here. The check does not stop the
    // code, which goes on with the first child in either case.
    Verify(children.Length() == 1, "formHier->GetChildCount() == 1");
    return GetChildren(children.First());
}

// A scale of zero yields -1, so the result is never 0 and the matrix built from it keeps a unit
// scale on both axes.
VoReal SignOf(VoReal scale) { return IsGreater(scale, 0) ? 1 : -1; }

/// A placed graphic ends at its clipping path.
VoRect ShownBounds(const ITransform& content) {
    const auto geometry = Query<IGeometry>(&content);
    const VoRect bounds = geometry ? geometry->GetPathBoundingBox() : kEmptyRect;
    return Utils<IPageItemTypeUtils>()->IsPlacedGraphic(&content) ? WithinPaths(&content, bounds) : bounds;
}

class FrameContentUtils final : public CVoUnknown<IFrameContentUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // The facade works out the three conversion answers without coming back to this class. If its
    // versions called these, the two would recurse without end.
    bool CanConvertToGraphic(const UIDList& items) const override { return Frames()->CanConvertToGraphic(items); }
    bool CanConvertToText(const UIDList& items) const override { return Frames()->CanConvertToText(items); }
    bool CanConvertToUnassigned(const UIDList& items) const override { return Frames()->CanConvertToUnassigned(items); }
    bool HasFrameToFitToContent(const UIDList& items) const override { return Frames()->HasFrameToFitToContent(items); }
    bool HasFrameWithFittableContent(const UIDList& items) const override {
        return Frames()->HasFrameWithFittableContent(items);
    }

    bool HasGraphicFrames(const UIDList& items, bool strict) const override {
        return HasFrames(items, &IFrameType::IsGraphicFrameKind, strict ? IsEmptyGraphicFrame : nullptr);
    }

    bool HasTextFrames(const UIDList& items, bool strict) const override {
        return HasFrames(items, &IFrameType::IsTextFrame, strict ? IsEmptyTextFrame : nullptr);
    }

    bool HasUnassignedFrames(const UIDList& items) const override {
        return HasFrames(items, &IFrameType::IsUnassignedFrameKind);
    }

    // Asks for the frame type directly instead of through QueryChangeableFrameType, so an empty
    // text frame counts even if its type is fixed or managed by a workflow.
    bool IsFrameTypeFive(AnyItem frame) const override {
        const auto type = Query<IFrameType>(frame);
        return type && IsEmptyTextFrame(*type);
    }

    // Accepts either the frame or something inside it. An item that holds content is judged as the
    // frame itself, and its parent is not tried if it fails; any other item leads to its parent.
    UID GetFrameToFitToContent(const UIDRef& item) const override {
        if (HoldsContent(item)) {
            if (IsPositionLocked(item) && !SessionIgnoresPositionLocks()) return kInvalidUID;
            // A text frame without a story gives no text to fit to.
            return HoldsText(item) && !HasStory(item) ? kInvalidUID : item.uid;
        }
        // The session's override does not reach a frame by way of its content.
        const UIDRef frame = GetParentRef(item);
        const bool qualifies =
            HoldsContent(frame) && !Utils<IPageItemTypeUtils>()->IsFormField(frame) && !IsPositionLocked(frame);
        return qualifies ? frame.uid : kInvalidUID;
    }

    // The result names content, not the frame around it: a selected frame yields its first child,
    // and an item already inside a frame yields itself. CollectFramesAndContent leads back from
    // such results to the frames. Text does not qualify, and the position lock that counts is the
    // one on the content, not on the frame.
    UID GetFrameWithFittableContent(const UIDRef& item) const override {
        const UIDRef candidate = LookInsideFormField(item);
        if (HoldsContent(candidate)) {
            const UIDRef content = FirstChild(candidate);
            return HoldsText(candidate) || IsPositionLocked(content) ? kInvalidUID : content.uid;
        }
        return HoldsItems(GetParentRef(candidate)) && !IsPositionLocked(candidate) ? item.uid : kInvalidUID;
    }

    UIDList CollectFramesToFitToContent(const UIDList& items) const override {
        return Collect(items, &IFrameContentUtils::GetFrameToFitToContent);
    }

    UIDList CollectFramesWithFittableContent(const UIDList& items) const override {
        return Collect(items, &IFrameContentUtils::GetFrameWithFittableContent);
    }

    // The four numbers in the rectangle are distances cut off at each side, not a place. If the
    // whole content spans 0 to 100 across and the frame shows 10 to 90, left and right are both
    // 10. A frame that reaches past its content gives a negative amount at that side.
    std::optional<VoRect> GetCropAmounts(const UIDRef& frame) const override {
        if (!Verify(Has<IHierarchy>(frame), "frame")) return std::nullopt;
        const auto geometry = Query<IGeometry>(frame);
        const auto content = Query<ITransform>(FirstChild(frame));
        if (!geometry || !content || GetClass(content) == kPlaceholderItemBoss) return std::nullopt;

        // Amounts of zero give the rectangle of the whole content, along with the matrices that
        // bring the frame's box into the same space.
        const CropGeometry uncropped = ComputeCropRect(*content, {});
        const VoMatrix parentToCrop = uncropped.cropToParent.Inverse();
        Verify(parentToCrop.PreservesBoxes(), "parentToCropMatrix.PreservesBoxes()");
        const VoRect& whole = uncropped.cropRect;
        const VoRect shown = parentToCrop.Transform(geometry->GetPathBoundingBox());
        return VoRect::FromCorners(shown.LeftTop() - whole.LeftTop(), whole.RightBottom() - shown.RightBottom());
    }

    // Splits the content's matrix in two. Rotation, skew and mirroring go into contentToCrop; the
    // size of the scale and the offset go into cropToParent, which therefore keeps boxes upright.
    // A scaleX of -0.5 becomes -1 in the first and 0.5 in the second. Amounts are thus measured
    // before scaling: a crop of 10 takes 5 from the width in the frame.
    CropGeometry ComputeCropRect(const ITransform& content, const VoRect& cropAmounts) const override {
        const VoMatrix contentToFrame = content.GetInnerToParentMatrix();
        const TransformValues factors = contentToFrame.GetTransformValues(FactorOrder::kRotateSkewScale);
        const VoMatrix contentToCrop = VoMatrix::Compose(
            {SignOf(factors.scaleX), SignOf(factors.scaleY), factors.skewSlope, factors.cosine, factors.sine},
            FactorOrder::kRotateSkewScale);
        const VoMatrix cropToParent = VoMatrix::Scaling(std::abs(factors.scaleX), std::abs(factors.scaleY))
                                          .Translate(contentToFrame.GetTranslation());
        Verify(contentToFrame == contentToCrop * cropToParent,
               "contentToFrameMatrix == contentToCropMatrix*cropToParentMatrix");

        const VoRect whole = MaximalInscribedRectangle(ShownBounds(content), contentToCrop);
        // Undoes the subtraction in GetCropAmounts: a whole of 0 to 100 with 10 cropped left and
        // right gives 10 to 90 again.
        return {VoRect::FromCorners(whole.LeftTop() + cropAmounts.LeftTop(),
                                    whole.RightBottom() - cropAmounts.RightBottom()),
                contentToCrop, cropToParent};
    }

private:
    using Frames = Utils<Facade::IFrameContentFacade>;

    // Calls itself on the parts of a form field, so fields within fields are opened too and `find`
    // is never handed a field. Items with an invalid answer are left out, which means positions in
    // the result need not match those in `items`.
    UIDList Collect(const UIDList& items, UID (IFrameContentUtils::*find)(const UIDRef&) const) const {
        UIDList found(items.GetDataBase());
        for (const UIDRef item : items) {
            if (Utils<IPageItemTypeUtils>()->IsFormField(item)) {
                found.Append(Collect(PartsOfFormField(item), find));
            } else if (const UID answer = (this->*find)(item)) {
                found.Append(answer);
            }
        }
        return found;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameContentUtils, kFrameContentUtilsImpl);
