#include "pageitems/basic/adornments/OversetMarker.h"

#include "host/drawing/IPortDrawingUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextFrameUtils.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/ITextUtils.h"
#include "host/text/TextFrameAids.h"
#include "pageitems/basic/adornments/TouchLayout.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/queries/IPageItemUtils.h"

namespace {

constexpr RGBColor kMarkerColor{1, 0.5, 0.5};
constexpr VoReal kMarkerSize = 8;

bool HidesTrailingFrames() {
    const VoLocaleId locale = WLocaleSetting::GetLocale();
    if (locale.IsProduct(Product::kLayout)) return false;
    return locale.IsProduct(Product::kCopyEditor) ||
           GetSessionDataShort(FolvaneSessionDataStoreKeyType::kHideTrailingFramesKey) != 0;
}

UID LastColumnOf(const IFrameList& frames) {
    const auto finder = HidesTrailingFrames() ? Query<ILastFrameFinder>(GetRootRef(GetDataBase(&frames))) : nullptr;
    return frames.GetNthFrameUID(finder ? finder->GetLastShownIndex(frames) : frames.GetFrameCount() - 1);
}

bool AwaitsComposition(const IFrameList& frames) {
    const auto columns = Query<IMultiColumnTextFrame>(&frames);
    const auto parcels = Query<ITextParcelList>(&frames);
    return columns && parcels && columns->AwaitsComposition(parcels->GetLastParcelUID());
}

/// The text of a frame or on a path, when its story ends there and is known to be overset.
InterfacePtr<ITextFrameAutoSizeData> QueryOversetText(const IVoUnknown* holder) {
    const UID content = Utils<ITextFrameUtils>()->GetTextContentUID(holder);
    const auto text = Query<ITextFrameAutoSizeData>(GetDataBase(holder), content);
    const auto frames = text ? text->QueryFrameList() : nullptr;
    if (!frames || LastColumnOf(*frames) != text->GetLastColumnUID()) return nullptr;
    return !AwaitsComposition(*frames) && Utils<ITextUtils>()->IsOverset(*frames) ? text : nullptr;
}

bool StoryHidesMarker(const ITextFrameAutoSizeData& text) {
    const auto state = Query<IOversetMarkerState>(text.QueryTextModel());
    return state && IsTouchLayout() && !state->ShowsMarker();
}

void PaintMarker(GraphicsData& graphics, auto addBox, auto addMark) {
    IGraphicsPort& port = graphics.port;
    const ScopedAntiAliasing crisp(graphics.viewPort, AntiAliasing::kOff);
    port.SetRGBColor(kMarkerColor);
    port.SetLineWidth(0);
    port.SetDash({});

    port.NewPath();
    addBox();
    {
        const SavedPortState keepsThePath(port);
        port.SetRGBColor(kWhiteColor);
        port.Fill();
    }
    port.Stroke();
    addMark();
    port.Stroke();
}

void PaintMarkerAt(GraphicsData& graphics, VoPoint point) {
    const Utils<IPortDrawingUtils> shapes;
    PaintMarker(
        graphics, [&] { shapes->AddBox(*graphics.viewPort, graphics.port, point, kMarkerSize); },
        [&] { shapes->AddOversetMark(*graphics.viewPort, graphics.port, point); });
}

/// In the coordinates of the screen, so that the marker stands upright and keeps its size.
void PaintMarkerOnScreen(GraphicsData& graphics, IScreenPort& screen, VoPoint point) {
    IViewPort& viewPort = *graphics.viewPort;
    screen.BeginMarker(point);
    const VoMatrix toDevice = viewPort.GetTransform();
    const VoPoint onDevice = viewPort.MapToDevice(point);
    viewPort.SetTransform(VoMatrix());
    PaintMarkerAt(graphics, onDevice);
    viewPort.SetTransform(toDevice);
    screen.EndMarker();
}

}  // namespace

void DrawOversetMarker(GraphicsData& graphics, const IVoUnknown& item) {
    const auto text = QueryOversetText(&item);
    if (!text || StoryHidesMarker(*text) || graphics.port.SuppressesMarkerOf(GetUID(&item))) return;

    const auto outline = Utils<IPathUtils>()->QueryBoundsGeometry(true, &item);
    const auto transitions = outline ? Utils<IPageItemUtils>()->GetOutlineTransitionExtents(outline) : std::nullopt;
    if (!transitions) return;

    const SavedPortState saved(graphics.port);
    if (const auto screen = Query<IScreenPort>(&graphics.port)) {
        PaintMarkerOnScreen(graphics, *screen, transitions->exit);
    } else {
        PaintMarkerAt(graphics, transitions->exit);
    }
}

void DrawTextOnPathOversetMarker(GraphicsData& graphics, const IVoUnknown& item) {
    const auto path = Query<ITextOnPathData>(&item);
    if (!path) return;
    const auto text = Query<IVoUnknown>(GetDataBase(path), path->GetTextOnPathUID(), IID_ITEXTONPATHITEM);
    if (!text || !QueryOversetText(text)) return;

    const SavedPortState saved(graphics.port);
    PaintMarker(
        graphics, [&] { path->AddOversetBox(graphics.port, *graphics.viewPort); },
        [&] { path->AddOversetMark(graphics.port, *graphics.viewPort); });
}
