/*
 * Answers what may be done to a list of items and reads scale, skew, rotation and position from
 * their matrices. The permission queries drop stand-offs, let the moves in the mask settle the
 * answer if they can, and only then look at the kinds of items and at locks. The value getters run
 * one reader over the matrices of the items in the given space. Nothing here changes an item.
 */
#include <functional>
#include <optional>

#include "host/document/IGuideData.h"
#include "host/document/IPageMargins.h"
#include "host/document/ISpread.h"
#include "host/geometry/Spaces.h"
#include "host/items/LockedItems.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ITransformOptions.h"
#include "host/session/WLocaleSetting.h"
#include "pageitems/basic/geometry/StandOffs.h"
#include "pageitems/basic/transform/TransformFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using Transform::CoordinateSpace;

// The first item speaks for the whole list.
bool StartsWithSpreadOrPage(const UIDList& items) {
    return Has<ISpread>(items.First()) || Has<IPageMargins>(items.First());
}

// False for an empty list, so it need not be tested apart.
bool HasOtherThanGuides(const UIDList& items) {
    return !items.IsEmpty() && !Utils<IPageItemTypeUtils>()->AreAllGuides(items);
}

/// The one move that shifts a guide in `space`; none for a guide that runs at a slant there.
TransformMask MoveAcross(const IGuideData* guide, const CoordinateSpace& space) {
    // The turn of the guide in this space decides which axis lies across it.
    const TransformValues turn = InnerToOuterMatrix(space, guide).GetTransformValues();
    // Not turned, or by a half turn: a horizontal guide still runs along x, so only a move in y
    // shifts it.
    if (IsZero(turn.sine)) return guide->IsHorizontal() ? TransformMask::kMoveY : TransformMask::kMoveX;
    // A quarter turn swaps the axes: a horizontal guide now runs along y and is shifted by a move
    // in x.
    if (IsZero(turn.cosine)) return guide->IsHorizontal() ? TransformMask::kMoveX : TransformMask::kMoveY;
    return TransformMask::kNone;
}

// `direction` is a single move, as it is compared with the one that `MoveAcross()` returns. A
// slanted guide yields `kNone` there and so refuses both.
bool CanMove(const UIDList& items, const CoordinateSpace& space, TransformMask direction) {
    if (items.IsEmpty()) return false;
    if (StartsWithSpreadOrPage(items)) return true;
    for (const UIDRef item : items) {
        const auto guide = Query<IGuideData>(item);
        if (!guide) break;  // Guides behind another kind of item go along with it.
        // Only guides ahead of the first other item get here. The list guide, frame is judged by
        // the guide; the list frame, guide may move at once.
        if (MoveAcross(guide, space) != direction) return false;
    }
    return true;
}

/// The answer, where the mask and the moves in it settle it already.
std::optional<bool> JudgeMoves(const UIDList& items, const CoordinateSpace& space, TransformMask mask) {
    // A mask above `kAll` holds something unknown, which is refused.
    if (mask > TransformMask::kAll) return false;
    // Each move asked for must be possible. A horizontal guide in an unturned space refuses x, so
    // a mask of x and y fails although y alone would pass.
    for (const TransformMask direction : {TransformMask::kMoveX, TransformMask::kMoveY}) {
        if (HasAny(mask, direction) && !CanMove(items, space, direction)) return false;
    }
    // With nothing but moves in the mask, the answer is final here, and guides may pass.
    if (!HasAny(mask, TransformMask::kAllButMove)) return true;
    // Rotation, scaling and the like are left to the caller, whose rules on them differ.
    return std::nullopt;
}

/// `read(VoMatrix)` of the inner-to-space matrix of each item that is no stand-off.
template <class Read>
auto ReadEach(const UIDList& items, const CoordinateSpace& space, Read read) {
    const std::vector<VoMatrix> matrices = ComputeRootTransforms1(WithoutStandOffs(items), space);
    std::vector<std::invoke_result_t<Read, const VoMatrix&>> values(matrices.size());
    // The reader may also be a pointer to a member function, since the algorithm calls it through
    // `std::invoke`.
    std::ranges::transform(matrices, values.begin(), read);
    return values;
}

Facade::ITransformFacade::AxisValues SplitByAxis(const std::vector<VoPoint>& pairs) {
    // Both lists get their full size first, because the transforms below write into existing
    // elements.
    Facade::ITransformFacade::AxisValues values{std::vector<VoReal>(pairs.size()), std::vector<VoReal>(pairs.size())};
    std::ranges::transform(pairs, values.x.begin(), &VoPoint::x);
    std::ranges::transform(pairs, values.y.begin(), &VoPoint::y);
    return values;
}

InterfacePtr<ITransformOptions> QueryOptions(const IActiveContext* context) {
    if (!context) return nullptr;
    return Query<ITransformOptions>(context->QuerySetting(IID_ITRANSFORMOPTIONS, /*inherited=*/true));
}

}  // namespace

int32_t TransformFacade::CountItems(const UIDList& items) const { return WithoutStandOffs(items).Length(); }

bool TransformFacade::CanTransform(const UIDList& items, const CoordinateSpace& space, TransformMask mask) const {
    const UIDList targets = WithoutStandOffs(items);
    if (const auto settled = JudgeMoves(targets, space, mask)) return *settled;
    // Reached only when the mask asks for more than moves: a list of guides alone cannot be
    // rotated or scaled.
    return HasOtherThanGuides(targets);
}

bool TransformFacade::CanTransformUnlocked(const UIDList& items, const CoordinateSpace& space,
                                           TransformMask mask) const {
    const UIDList targets = WithoutStandOffs(items);
    if (const auto settled = JudgeMoves(targets, space, mask)) return *settled;
    // A leading spread or page passes without a look at locks. Otherwise one unlocked item is
    // enough, as only a wholly locked list is refused.
    return StartsWithSpreadOrPage(targets) || (!AreItemsAllLocked(targets) && HasOtherThanGuides(targets));
}

bool TransformFacade::CanClearTransformations(const UIDList& items, const CoordinateSpace& space) const {
    // Without moves in the mask, the tests by direction are skipped and the item kinds and locks
    // decide.
    return CanTransformUnlocked(items, space, TransformMask::kAllButMove);
}

bool TransformFacade::AllowsTransformForLocale(const UIDList& items) const {
    if (WLocaleSetting::GetLocale().IsProduct(Product::kCopyEditor)) return false;
    const UIDList targets = WithoutStandOffs(items);
    const auto isInline = [](const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsInline(item); };
    // One inline item refuses the whole list, and so does a list with nothing left in it.
    return !targets.IsEmpty() && std::ranges::none_of(targets, isInline);
}

bool TransformFacade::GetTransformOptionFlagA(const IActiveContext* context) const {
    const auto options = QueryOptions(context);
    return options && options->GetFlagA();
}

bool TransformFacade::GetTransformOptionFlagB(const IActiveContext* context) const {
    const auto options = QueryOptions(context);
    return options && options->GetFlagB();
}

std::vector<VoPoint> TransformFacade::GetScales(const UIDList& items, const CoordinateSpace& space) const {
    return ReadEach(items, space, [](const VoMatrix& matrix) {
        const TransformValues factors = matrix.GetTransformValues();
        return VoPoint{factors.scaleX, factors.scaleY};
    });
}

TransformFacade::AxisValues TransformFacade::GetScaleVectors(const UIDList& items, const CoordinateSpace& space) const {
    return SplitByAxis(GetScales(items, space));
}

std::vector<VoReal> TransformFacade::GetSkewAngles(const UIDList& items, const CoordinateSpace& space) const {
    // The sign is turned, so a matrix angle of 10 is reported as -10.
    return ReadEach(items, space, [](const VoMatrix& matrix) { return -matrix.GetXSkewAngle(); });
}

std::vector<VoReal> TransformFacade::GetRotationAngles(const UIDList& items, const CoordinateSpace& space) const {
    return ReadEach(items, space, [](const VoMatrix& matrix) {
        const VoReal clockwise = matrix.GetRotationAngle();
        // Turns the clockwise angle into the counterclockwise one: 90 becomes 270. Zero is left
        // out, or an unrotated item would report 360.
        return IsZero(clockwise) ? clockwise : 360 - clockwise;
    });
}

std::vector<VoPoint> TransformFacade::GetTranslations(const UIDList& items, const CoordinateSpace& space) const {
    return ReadEach(items, space, &VoMatrix::GetTranslation);
}

TransformFacade::AxisValues TransformFacade::GetTranslationVectors(const UIDList& items,
                                                                   const CoordinateSpace& space) const {
    return SplitByAxis(GetTranslations(items, space));
}

std::vector<VoMatrix> TransformFacade::GetRootTransforms(const UIDList& items, const CoordinateSpace& space) const {
    return ComputeRootTransforms1(items, space);
}
