#include "host/document/IMarginPrefs.h"
#include "host/document/IPageMargins.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/items/IHierarchy.h"
#include "host/listeners/CM2MMessageListener.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/session/SessionState.h"
#include "host/styles/IPageItemOverrides.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/text/TextIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"

namespace {

using enum LayoutAttribute;

/// The width and the height, along the item's own edges.
VoPoint SizeOf(const UIDRef& item) {
    using Transform::CoordinateSpace;
    const auto size = Utils<Facade::IGeometryFacade>()->GetDimensions(
        item, CoordinateSpace::Inner(), PreferredDimensionsKind(), CoordinateSpace::Spread());
    return {size.widths.empty() ? 0 : size.widths.front(), size.heights.empty() ? 0 : size.heights.front()};
}

/// Compares one item with its style. It measures nothing that the style leaves open.
class OverrideUpdate {
public:
    OverrideUpdate(IPageItemOverrides& overrides, const IGfxLayoutAttributeOptions& style)
        : item_(GetUIDRef(&overrides)), overrides_(overrides), style_(style) {}

    /// A size override holds the style's value.
    void CompareSize() {
        const VoPoint wanted{ValueOf(kWidth), ValueOf(kHeight)};
        const VoPoint size = PrescribesEither(kWidth, kHeight) ? SizeOf(item_) : wanted;
        Record(kWidth, AreEqual(size.x, wanted.x), wanted.x);
        Record(kHeight, AreEqual(size.y, wanted.y), wanted.y);
    }

    /// A position override holds the item's value.
    void ComparePosition() {
        VoPoint wanted;
        VoPoint location;
        if (PrescribesEither(kX, kY)) {
            wanted = WantedLocation();
            location = Utils<IReferencePointUtils>()->GetLocation(item_, style_.GetReferencePoint(),
                                                                  PreferredDimensionsKind());
        }
        Record(kX, AreEqual(location.x, wanted.x), location.x);
        Record(kY, AreEqual(location.y, wanted.y), location.y);
    }

private:
    VoReal ValueOf(LayoutAttribute attribute) const { return style_.GetAttribute(attribute)->value; }

    bool PrescribesEither(LayoutAttribute one, LayoutAttribute other) const {
        return style_.IsAttributeEnabled(one) || style_.IsAttributeEnabled(other);
    }

    /// On the pasteboard.
    VoPoint WantedLocation() const {
        const Utils<IStyleLayoutUtils> layout;
        const UIDRef page = layout->GetPageOf(item_);
        const VoRect margins = MarginsOf(page);
        VoPoint offset{ValueOf(kX), ValueOf(kY)};
        if (style_.GetXReference() == PositionReference::kPageMargin) offset.x += margins.left;
        if (style_.GetYReference() == PositionReference::kPageMargin) offset.y += margins.top;
        const VoPoint corner = Utils<IReferencePointUtils>()->GetLocation(page, ReferencePoint::kTopLeft);
        return layout->ConvertThroughPage(page, corner + offset);
    }

    void Record(LayoutAttribute attribute, bool matches, VoReal value) {
        if (style_.IsAttributeEnabled(attribute) && !matches) {
            overrides_.SetOverride(attribute, value);
        } else {
            overrides_.ClearOverride(attribute);
        }
    }

    UIDRef item_;
    IPageItemOverrides& overrides_;
    const IGfxLayoutAttributeOptions& style_;
};

void UpdateOverrides(IPageItemOverrides& overrides, const IGfxLayoutAttributeOptions& style) {
    switch (QuerySession<IScriptingState>()->Get()) {
        case ScriptingState::kClearingOverrides:
        case ScriptingState::kApplyingStyle:
        case ScriptingState::kCreatingItems: overrides.ClearAllOverrides(); break;
        case ScriptingState::kIdle: {
            OverrideUpdate update(overrides, style);
            update.CompareSize();
            if (GetClass(GetParentRef(GetUIDRef(&overrides))) != kInlineBoss) update.ComparePosition();
            break;
        }
    }
}

class PageItemPositionData final : public IM2MMessageListener::PrivateData {
public:
    void HandleChange(const MessageHelper& helper) override {
        const IVoUnknown* item = helper.GetTarget();
        const auto appliedStyle = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        if (!Verify(Has<IGeometry>(item) && appliedStyle, "geom && objStyleData") || !appliedStyle->Get()) return;
        const auto overrides = Query<IPageItemOverrides>(item);
        if (!Verify(overrides, "pageItemOverrides")) return;
        if (const auto style = Query<IGfxLayoutAttributeOptions>(appliedStyle->Get()))
            UpdateOverrides(*overrides, *style);
    }
};

/// Keeps track of where items depart from the size and the position that their object styles prescribe.
class PageItemOverrideM2MListener final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    WatchedChanges GetWatchedChanges() const override {
        const std::vector<VoIID> placement{IID_IGEOMETRY, IID_ITRANSFORM, IID_IPATHGEOMETRY, IID_IHIERARCHY_ADDED,
                                           IID_IHIERARCHY_CHILDADDED};
        return {.own = placement,
                .ofAncestors = placement,
                .ofDescendents = {IID_IHIERARCHY_CHILDADDED, IID_IHIERARCHY_CHILDREMOVED}};
    }

    bool WatchesClassOf(const IVoUnknown* item) const override { return Has<IPageItemOverrides>(item); }

    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown* /*item*/) override {
        return std::make_unique<PageItemPositionData>();
    }

    std::unique_ptr<PrivateData> ReadPrivateData(IVoStream& /*snapshot*/) override {
        return std::make_unique<PageItemPositionData>();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemOverrideM2MListener, kPageItemOverrideM2MListenerImpl);
