#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IAdornmentHandleShape.h"
#include "host/drawing/Tools.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/ILiveShapeUtils.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ISelectionHitUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/LiveShapeHandleIDs.h"
#include "pageitems/basic/adornments/TouchLayout.h"

namespace {

using Pointer = ILiveShapeToolData::Pointer;

constexpr VoReal kHandleSize = 7;
constexpr VoReal kTouchHandleSize = 9;
constexpr VoReal kTouchHitSize = 13.5;
constexpr RGBColor kHandleFill{1, 0.9, 0};

InterfacePtr<IVoUnknown> QueryActiveTool() {
    const Utils<IToolUtils> tools;
    return tools ? tools->QueryActiveTool(kLiveShapeToolBoss) : nullptr;
}

/// The tool that the handles are for, which `data` remembers while another only moves the view.
Pointer UpdateLastPointer(ILiveShapeToolData& data, ClassID activeTool) {
    if (activeTool == kLiveShapeToolBoss) {
        data.SetLastPointer(Pointer::kLiveShape);
    } else if (activeTool == kDirectSelectionToolBoss) {
        data.SetLastPointer(Pointer::kDirectSelection);
    } else if (activeTool != kHandToolBoss && activeTool != kZoomToolBoss) {
        data.SetLastPointer(Pointer::kOther);
    }
    return data.GetLastPointer();
}

bool ShowsMainHandle() {
    const auto preferences = QuerySessionPreferences<ILiveShapePrefs>();
    return !preferences || preferences->ShowsMainHandle();
}

UIDRef OnlySelectedItem(const IConcreteSelection* selection) {
    const auto target = Query<ILayoutTarget>(selection);
    if (!target || !target->HasItems()) return {};
    const UIDList items = target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep);
    return items.Length() == 1 ? items.First() : UIDRef();
}

bool IsTooSmall(const IVoUnknown* item, const GraphicsData& graphics) {
    const Utils<ISelectionHitUtils> hits;
    const VoMatrix toDevice = graphics.viewPort ? graphics.viewPort->GetTransform() : VoMatrix();
    return hits && hits->IsTooSmallForHandles(Query<IShape>(item), toDevice);
}

bool HasLiveCorners(const UIDRef& item) {
    const auto attributes = Query<IGraphicAttributeOwner>(item);
    return attributes && Utils<ILiveShapeUtils>()->HasLiveCorners(*attributes);
}

int32_t IDOf(ModeHandle handle) {
    switch (handle) {
        case ModeHandle::kTopRight: return LiveShapeHandleID::kTopRight;
        case ModeHandle::kBottomLeft: return LiveShapeHandleID::kBottomLeft;
        case ModeHandle::kBottomRight: return LiveShapeHandleID::kBottomRight;
        default: return LiveShapeHandleID::kTopLeft;
    }
}

/// The handles by which the user opens a live shape for editing, and then drags its corners.
class LiveShapeModeHandleAdornment final : public CAdornmentHandleShape {
public:
    using CAdornmentHandleShape::CAdornmentHandleShape;

    HandleDrawOrder GetDrawOrderBits() const override { return HandleDrawOrder::kAfterHandles; }

    std::optional<HandleRecord> HitTest(IVoUnknown* item, HandleDrawOrder, GraphicsData& graphics, const VoRect& area,
                                        bool skipMainHandle) override {
        const Utils<ILiveShapeUtils> shapes;
        if (!shapes || IsTooSmall(item, graphics) || !shapes->AllowsHandlesIn(graphics.view)) return std::nullopt;
        const auto geometry = Query<IGeometry>(item);
        if (!Verify(geometry, "iPageItemGeometry")) return std::nullopt;

        const VoReal size = IsTouchLayout() ? kTouchHitSize : kHandleSize;
        const auto tool = QueryActiveTool();
        const bool isLiveShapeTool = GetClass(tool) == kLiveShapeToolBoss;
        if (isLiveShapeTool) {
            const auto data = Query<ILiveShapeToolData>(tool);
            if (!data) return std::nullopt;
            if (data->IsInEditMode()) return HitModeHandle(*data, graphics, *geometry, area, size);
        } else if (GetClass(tool) != kDirectSelectionToolBoss) {
            return std::nullopt;
        }

        if (skipMainHandle || !ShowsMainHandle()) return std::nullopt;
        if (!Intersect(shapes->GetMainHandleBox(graphics, *geometry, size), area)) return std::nullopt;
        return Record(isLiveShapeTool ? LiveShapeHandleID::kMain : LiveShapeHandleID::kMainForDirectSelection);
    }

    InterfacePtr<IVoUnknown> QueryTracker(IVoUnknown* item, IVoUnknown* view, const HandleRecord& handle) override {
        const auto registry = QuerySession<ITrackerRegistry>();
        if (!registry || handle.adornment != GetClass(this) || !LiveShapeHandleID::IsKnown(handle.id)) return nullptr;

        const bool isMain = LiveShapeHandleID::IsMain(handle.id);
        const auto tracker =
            registry->QueryTracker(kLayoutTrackerTypeBoss, isMain ? kMainHandleTrackerBoss : kModeHandleTrackerBoss);
        if (!tracker) return nullptr;
        tracker->Init(view, isMain ? registry.get() : nullptr);
        if (const auto data = Query<ILiveShapeToolData>(tracker)) data->SetDraggedHandle(GetUIDRef(item), handle.id);
        return tracker;
    }

    InterfacePtr<IVoUnknown> QueryHandleData(const HandleRecord& handle) override {
        if (handle.kind != HandleKind::kAdornment || !LiveShapeHandleID::IsKnown(handle.id)) return nullptr;
        Sibling<IIntData>()->Set(handle.id);
        return Query<IVoUnknown>(this, IID_IHANDLETIP);
    }

private:
    void DrawHandles(IVoUnknown* item, HandleDrawOrder, GraphicsData& graphics, IConcreteSelection* selection,
                     DrawFlags) override {
        const Utils<IToolUtils> tools;
        const auto data = tools ? Query<ILiveShapeToolData>(tools->QueryTool(kLiveShapeToolBoss)) : nullptr;
        if (!data) return;
        // With no tool in use, none of the handles' tools is the last one either.
        const Pointer pointer = UpdateLastPointer(*data, GetClass(QueryActiveTool()));
        if (pointer == Pointer::kOther) return;

        const bool isDirect = pointer == Pointer::kDirectSelection;
        const bool isEditing = !isDirect && data->IsInEditMode();
        if (!isEditing && !ShowsMainHandle()) return;

        const UIDRef selected = OnlySelectedItem(selection);
        const Utils<ILiveShapeUtils> shapes;
        if (!selected || !shapes || !shapes->IsLiveShape(Query<IPathGeometry>(item))) return;
        if (IsTooSmall(item, graphics) || (isDirect && !HasLiveCorners(selected))) return;

        const auto geometry = Query<IGeometry>(item);
        if (!Verify(geometry, "iPageItemGeometry")) return;
        const HandleLook look{.outline = kBlackColor,
                              .fill = kHandleFill,
                              .isSelected = isDirect,
                              .size = IsTouchLayout() ? kTouchHandleSize : kHandleSize};
        if (isEditing) {
            shapes->DrawModeHandles(graphics, *geometry, look);
        } else {
            shapes->DrawMainHandle(graphics, *geometry, look);
        }
    }

    std::optional<HandleRecord> HitModeHandle(ILiveShapeToolData& data, const GraphicsData& graphics,
                                              const IGeometry& geometry, const VoRect& area, VoReal size) const {
        const Utils<ILiveShapeUtils> shapes;
        for (const ModeHandle handle : shapes->GetModeHandles()) {
            if (!Intersect(shapes->GetModeHandleBox(graphics, geometry, handle, size), area)) continue;
            data.SetHoveredHandle(IDOf(handle));
            return Record(IDOf(handle));
        }
        return std::nullopt;
    }

    HandleRecord Record(int32_t id) const {
        return {.kind = HandleKind::kAdornment, .id = id, .adornment = GetClass(this)};
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(LiveShapeModeHandleAdornment, kLiveShapeModeHandleAdornmentImpl);
