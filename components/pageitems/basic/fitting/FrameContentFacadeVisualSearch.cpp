#include "host/drawing/IImageExportUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/plugins/FileUtils.h"
#include "host/session/AssetLibrary.h"
#include "host/session/WLocaleSetting.h"
#include "host/values/Json.h"
#include "pageitems/basic/fitting/FrameContentFacade.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

constexpr char kPanel[] = "com.vantric.Shelvary.angular";
constexpr char kEvent[] = "com.vantric.Shelvary.events.InvokeVisualSearch";
constexpr int32_t kImageSide = 500;

struct Panel {
    InterfacePtr<IAssetLibraryService> service;
    std::shared_ptr<IAssetLibraryPanel> panel;
};

/// None when the host has no asset library, or the library no panel for the search.
std::optional<Panel> FindPanel() {
    auto service = QuerySession<IAssetLibraryService>();
    auto panel = service ? service->FindPanel(kPanel) : nullptr;
    if (!panel) return std::nullopt;
    return Panel{std::move(service), std::move(panel)};
}

/// The picture that searching the item would look for: a frame's content, or the item inside its frame. Locks do
/// not count.
UIDRef SearchedContent(const UIDRef& item) {
    if (HoldsItems(item)) return FirstChild(item);
    return HoldsItems(GetParentRef(item)) ? item : UIDRef{};
}

const char* ApplicationCode() { return WLocaleSetting::GetLocale().IsProduct(Product::kLayout) ? "FOLV" : "KELT"; }

void ShowPanel(const IAssetLibraryPanel& panel) {
    if (const Utils<IPanelUtils> panels; panels) panels->ShowPanel(panel.GetHandle(), true);
}

std::optional<std::string> EncodeRequest(const FvFile& image) {
    const JsonObject request{{"deleteFileAfterUse", true}, {"imagePath", image.GetTString()}, {"mode", "similarity"}};
    std::string text;
    return JsonEncode(request, 0, text) == kSuccess ? std::optional(std::move(text)) : std::nullopt;
}

}  // namespace

bool FrameContentFacade::CanInvokeVisualSearch(const UIDList& items) const {
    if (items.Length() != 1) return false;
    // Without the library the command stays enabled, and choosing it fails.
    if (!FindPanel()) return true;

    const UIDRef item = items.First();
    const Utils<IPageItemTypeUtils> types;
    if (!types->IsFrameTypeOneOrThree(item) && !types->IsPlacedGraphic(item)) return false;
    if (!SearchedContent(item).uid) return false;

    const UIDList contents = Utils<IFrameContentUtils>()->CollectFramesWithFittableContent(items);
    if (contents.IsEmpty()) return false;
    const auto hierarchy = Query<IHierarchy>(contents.First());
    const Utils<IAssetLibraryItemFilter> filter;
    return hierarchy && !(filter && filter->IsExcluded(*hierarchy, items.GetDataBase()));
}

ErrorCode FrameContentFacade::InvokeVisualSearch(const UIDList& items) const {
    const std::optional<Panel> found = FindPanel();
    if (!found) return kFailure;

    // The picture goes to the very file whose name was reserved, and the request names that file; what is not handed
    // on is removed.
    const std::optional<FvFile> image = FileUtils::CreateUniqueTemporaryFile(".png");
    if (!image) return kFailure;
    const Utils<IImageExportUtils> exporter;
    const bool exported = exporter && exporter->ExportToFile(items, *image, kImageSide, kImageSide,
                                                             IImageExportUtils::Format::kPNG) == kSuccess;
    const std::optional<std::string> request = exported ? EncodeRequest(*image) : std::nullopt;
    if (!request) {
        FileUtils::RemoveFile(*image);
        return kFailure;
    }

    if (found->panel->IsReady()) {
        ShowPanel(*found->panel);
        found->service->SendEvent({kEvent, 1, ApplicationCode(), 0, request->c_str()});
        return kSuccess;
    }
    const auto pending = QuerySession<IAssetLibraryRequests>();
    if (pending) pending->AddRequest(IAssetLibraryRequests::Kind::kVisualSearch, *request);
    ShowPanel(*found->panel);
    if (pending) return kSuccess;
    // With nowhere to keep the request, nobody would read the file or remove it.
    FileUtils::RemoveFile(*image);
    return kFailure;
}
