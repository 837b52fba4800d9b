#include <algorithm>
#include <array>
#include <optional>
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/document/IMarginPrefs.h"
#include "host/document/IPageMargins.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/styles/IPageItemOverrides.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/resize/IResizeItemsCmdData.h"
#include "pageitems/resize/ResizeIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"
#include "pageitems/transform/TransformIDs.h"
#include "styles/CHostStyleHandler.h"

namespace {

using CopyMode = IObjStylesAttrHandler::CopyMode;
using Options = IGfxLayoutAttributeOptions;
using Transform::CoordinateSpace;

constexpr LayoutAttribute kAttributes[] = {LayoutAttribute::kX, LayoutAttribute::kY, LayoutAttribute::kWidth,
                                           LayoutAttribute::kHeight};

bool IsSizeAndPosition(CategoryID category) {
    // The categories rise: a style's list holds those of every handler, nearly all of them outside their range.
    constexpr CategoryID kFirst = *std::begin(kSizeAndPositionCategories);
    constexpr CategoryID kLast = *(std::end(kSizeAndPositionCategories) - 1);
    static_assert(std::ranges::is_sorted(kSizeAndPositionCategories));
    if (category < kFirst || category > kLast) return false;
    return std::ranges::find(kSizeAndPositionCategories, category) != std::end(kSizeAndPositionCategories);
}

/// Whether the list holds one of the handler's categories.
bool HoldsAny(const std::vector<CategoryID>& categories) { return std::ranges::any_of(categories, IsSizeAndPosition); }

/// A nil list restricts nothing.
bool ConcernsThis(const std::vector<CategoryID>* categories) { return !categories || HoldsAny(*categories); }

void CopyOptions(const Options& from, Options& to) {
    to.SetXReference(from.GetXReference());
    to.SetYReference(from.GetYReference());
    for (const LayoutAttribute attribute : kAttributes) {
        if (const auto setting = from.GetAttribute(attribute))
            to.SetAttribute(setting->value, setting->enabled, attribute);
    }
    to.SetReferencePoint(from.GetReferencePoint());
}

/// The child follows its parent's change field by field, except where it had set a field apart from the old parent.
void FollowChange(Options& fill, const Options& apply, const Options& old) {
    if (fill.GetXReference() == old.GetXReference()) fill.SetXReference(apply.GetXReference());
    if (fill.GetYReference() == old.GetYReference()) fill.SetYReference(apply.GetYReference());
    if (fill.GetReferencePoint() == old.GetReferencePoint()) fill.SetReferencePoint(apply.GetReferencePoint());
    for (const LayoutAttribute attribute : kAttributes) {
        const auto own = fill.GetAttribute(attribute);
        const auto before = old.GetAttribute(attribute);
        const auto after = apply.GetAttribute(attribute);
        if (own && before && after && own->enabled == before->enabled && AreEqual(own->value, before->value)) {
            fill.SetAttribute(after->value, after->enabled, attribute);
        }
    }
}

VoReal ValueOf(const Options& style, LayoutAttribute attribute) { return style.GetAttribute(attribute)->value; }

/// What a style prescribes of one item, measured as the item's overrides measure it: the width and the height along
/// the item's own edges, and the style's reference point of the item's box on the pasteboard.
class Placement {
public:
    Placement(const UIDRef& item, const Options& style) : item_(item), style_(style) {}

    /// Size and position alike; an anchored item has no position of its own.
    bool Prescribes(LayoutAttribute attribute) const {
        if (!style_.IsAttributeEnabled(attribute)) return false;
        return IsSize(attribute) || GetClass(GetParentRef(item_)) != kInlineBoss;
    }

    bool Matches(LayoutAttribute attribute) const { return AreEqual(Current(attribute), Wanted(attribute)); }

    VoReal Current(LayoutAttribute attribute) const {
        if (IsSize(attribute)) {
            const VoPoint size = Size();
            return attribute == LayoutAttribute::kWidth ? size.x : size.y;
        }
        const VoPoint location = Location();
        return attribute == LayoutAttribute::kX ? location.x : location.y;
    }

    VoReal Wanted(LayoutAttribute attribute) const {
        if (IsSize(attribute)) return ValueOf(style_, attribute);
        const VoPoint wanted = WantedLocation();
        return attribute == LayoutAttribute::kX ? wanted.x : wanted.y;
    }

    VoPoint Size() const {
        const auto size = Utils<Facade::IGeometryFacade>()->GetDimensions(
            UIDList(item_), CoordinateSpace::Inner(), PreferredDimensionsKind(), CoordinateSpace::Spread());
        return {size.widths.empty() ? 0 : size.widths.front(), size.heights.empty() ? 0 : size.heights.front()};
    }

    VoPoint Location() const {
        return Utils<IReferencePointUtils>()->GetLocation(UIDList(item_), style_.GetReferencePoint(),
                                                          PreferredDimensionsKind());
    }

    /// On the pasteboard: the style's offset from the top left of the item's page, or of its margins.
    VoPoint WantedLocation() const {
        const Utils<IStyleLayoutUtils> layout;
        const UIDRef page = layout->GetPageOf(item_);
        const VoRect margins = MarginsOf(page);
        VoPoint offset{ValueOf(style_, LayoutAttribute::kX), ValueOf(style_, LayoutAttribute::kY)};
        if (style_.GetXReference() == PositionReference::kPageMargin) offset.x += margins.left;
        if (style_.GetYReference() == PositionReference::kPageMargin) offset.y += margins.top;
        const VoPoint corner = Utils<IReferencePointUtils>()->GetLocation(UIDList(page), ReferencePoint::kTopLeft);
        return layout->ConvertThroughPage(page, corner + offset);
    }

    static bool IsSize(LayoutAttribute attribute) {
        return attribute == LayoutAttribute::kWidth || attribute == LayoutAttribute::kHeight;
    }

private:
    UIDRef item_;
    const Options& style_;
};

using Departures = std::array<bool, kLayoutAttributeCount>;

/// The attributes in which the item departs from the style.
Departures DeparturesFrom(const UIDRef& item, const Options& style) {
    Departures departs{};
    const Placement placement(item, style);
    for (const LayoutAttribute attribute : kAttributes) {
        departs[IndexOf(attribute)] = placement.Prescribes(attribute) && !placement.Matches(attribute);
    }
    return departs;
}

/// Scales the item about the style's reference point to the width and the height that it is to have.
ErrorCode Resize(const UIDRef& item, VoPoint size, VoPoint wanted, const Options& style) {
    // An item without extent on an axis cannot be scaled to one.
    const VoPoint factor{IsZero(size.x) ? 1 : wanted.x / size.x, IsZero(size.y) ? 1 : wanted.y / size.y};
    if (AreEqual(factor.x, 1) && AreEqual(factor.y, 1)) return kSuccess;
    const Geometry::BoundsKind kind = PreferredDimensionsKind();
    const auto origin = Transform::TransformOrigin::InBounds(CoordinateSpace::Pasteboard(), kind,
                                                             FractionsOf(style.GetReferencePoint()));
    Geometry::ResizeValue value;
    value.provided_x = factor.x;
    value.provided_y = factor.y;
    return NewCommand(kResizeItemsCmdBoss, UIDList(item))
        .Set<IBoundsData>(BoundsCheck::kDefault)
        .Set<IResizeItemsCmdData>(CoordinateSpace::Inner(), kind, origin, value, ResizeFlags::kIndividually)
        .Process();
}

/// Where the item departs from the style, a size override holds the style's value and a position override the item's.
void RecordOverrides(const UIDRef& item, const Options& style) {
    const auto overrides = Query<IPageItemOverrides>(item);
    if (!overrides) return;
    const Placement placement(item, style);
    const Departures departs = DeparturesFrom(item, style);
    for (const LayoutAttribute attribute : kAttributes) {
        if (departs[IndexOf(attribute)]) {
            overrides->SetOverride(
                attribute, Placement::IsSize(attribute) ? placement.Wanted(attribute) : placement.Current(attribute));
        } else {
            overrides->ClearOverride(attribute);
        }
    }
}

/// Gives the item the size, then the position, that the style prescribes, except where it keeps its own.
ErrorCode Place(const UIDRef& item, const Options& style, const Departures& keeps) {
    const Placement placement(item, style);
    const auto applies = [&](LayoutAttribute attribute) {
        return placement.Prescribes(attribute) && !keeps[IndexOf(attribute)];
    };
    if (applies(LayoutAttribute::kWidth) || applies(LayoutAttribute::kHeight)) {
        const VoPoint size = placement.Size();
        const VoPoint wanted{applies(LayoutAttribute::kWidth) ? ValueOf(style, LayoutAttribute::kWidth) : size.x,
                             applies(LayoutAttribute::kHeight) ? ValueOf(style, LayoutAttribute::kHeight) : size.y};
        if (const ErrorCode error = Resize(item, size, wanted, style)) return error;
    }
    if (applies(LayoutAttribute::kX) || applies(LayoutAttribute::kY)) {
        const VoPoint location = placement.Location();
        const VoPoint wanted = placement.WantedLocation();
        const VoPoint offset{applies(LayoutAttribute::kX) ? wanted.x - location.x : 0,
                             applies(LayoutAttribute::kY) ? wanted.y - location.y : 0};
        if (!IsZero(offset.x) || !IsZero(offset.y)) {
            if (const ErrorCode error =
                    NewCommand(kMoveRelativeCmdBoss, UIDList(item)).Set<IMoveRelativeCmdData>(offset, true).Process()) {
                return error;
            }
        }
    }
    RecordOverrides(item, style);
    return kSuccess;
}

/// The size and position that an object style prescribes: this host carries them between styles and their attribute
/// targets, places the items of a style that enables them, and measures items against them. They have no
/// description, and the defaults take none of them: a new item is placed where it is drawn.
class SizeAndPositionStyleHandler final : public CHostStyleHandler {
public:
    using CHostStyleHandler::CHostStyleHandler;

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        const auto style = Query<Options>(target);
        if (!style) return;
        const bool enabled = EnablesAny(target);
        // Searched for once an item is to be placed: the list is long, and a style mostly enables none of these.
        std::optional<bool> cleared;
        for (const UIDRef item : items) {
            if (!Has<IGeometry>(item) || !Has(item.FindBoss(), IID_IOBJECTSTYLEUIDDATA)) continue;
            if (!enabled) {
                // The style prescribes nothing, so nothing departs from it.
                if (const auto overrides = Query<IPageItemOverrides>(item)) overrides->ClearAllOverrides();
                continue;
            }
            if (!cleared) cleared = HoldsAny(clearCategories);
            if (Place(item, *style, *cleared ? Departures{} : OwnDepartures(item)) != kSuccess) return;
        }
    }

    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto filled = Query<Options>(fill);
        const auto applied = Query<Options>(apply);
        const auto before = Query<Options>(old);
        if (!filled || !applied) return;
        if (ignoreOld || !before) {
            CopyOptions(*applied, *filled);
        } else {
            FollowChange(*filled, *applied, *before);
        }
    }

    /// Whether a selected item departs from the size or the position that the style prescribes.
    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto target = Query<ILayoutTarget>(model);
        const auto options = Query<Options>(style);
        if (!target || !options || !EnablesAny(style) || !ConcernsThis(categories)) return false;
        const UIDList items = target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep);
        return std::ranges::any_of(items, [&](const UIDRef& item) {
            return Has<IGeometry>(item) && std::ranges::any_of(DeparturesFrom(item, *options), std::identity{});
        });
    }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override {
        static const std::vector<CategoryID> kAccepted(std::begin(kSizeAndPositionCategories),
                                                       std::end(kSizeAndPositionCategories));
        return kAccepted;
    }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_IGFXLAYOUTATTRIBUTEOPTIONS}; }
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return GetAcceptedAttrCategories(); }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return GetAcceptedAttrCategories(); }

private:
    void Copy(const IVoUnknown* source, IVoUnknown* destination, CopyMode mode) override {
        const auto from = Query<Options>(source);
        const auto to = Query<Options>(destination);
        if (from && to && CopiesByMode(source, destination, mode)) CopyOptions(*from, *to);
    }

    /// Those in which the item departs from the style that it has: it keeps them when that style gives way to
    /// another, unless the categories are cleared.
    Departures OwnDepartures(const UIDRef& item) const {
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        const UIDRef style{item.database, styleData ? styleData->Get().uid : kInvalidUID};
        const auto old = style.uid ? Query<Options>(style) : nullptr;
        return old && EnablesAny(style.FindBoss()) ? DeparturesFrom(item, *old) : Departures{};
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SizeAndPositionStyleHandler);
