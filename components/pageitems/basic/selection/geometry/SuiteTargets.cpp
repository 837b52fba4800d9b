#include "pageitems/basic/selection/geometry/SuiteTargets.h"

#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelection.h"
#include "host/selection/TextSelection.h"
#include "host/session/WLocaleSetting.h"
#include "host/text/ITextUtils.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"

namespace {

UIDList GetStoryFrames(const IVoUnknown* selection, TextOnPathFrames textOnPath) {
    const auto target = Query<ITextTarget>(selection);
    if (!Verify(target, "textTarget")) return {};
    const auto story = target->QueryTextModel();
    const Utils<ITextUtils> text;
    if (!story || text->IsStorySkipped(*story)) return {};

    auto frames = text->CollectFrames(*story, IID_IGRAPHICFRAMEDATA);
    if (!frames && textOnPath == TextOnPathFrames::kAccept) frames = text->CollectFrames(*story, IID_ITEXTONPATHFRAME);
    return frames.value_or(UIDList());
}

ErrorCode SelectCopies(const IVoUnknown* boss, const UIDList& copies) {
    const auto selection = Query<IConcreteSelection>(boss);
    const auto layout = selection ? selection->QuerySelectionInterface<ILayoutSelection>() : nullptr;
    if (copies.IsEmpty() || !layout) return kFailure;
    if (Query<ITextTarget>(boss)) selection->DeselectAll();
    layout->Select(copies, SelectionAction::kReplace);
    return kSuccess;
}

}  // namespace

InterfacePtr<IPathSelection> QuerySelectedPoints(const IVoUnknown* selection) {
    const auto points = Query<IPathSelection>(selection);
    if (!Verify(points, "pathPointsTarget")) return nullptr;
    return points->GetSelectionMode() != PathSelectionMode::kWholeItems && !points->IsEmpty() ? points : nullptr;
}

std::optional<UIDList> FindFirstStoryFrame(const IVoUnknown* selection, TextOnPathFrames textOnPath) {
    if (WLocaleSetting::GetLocale().IsProduct(Product::kCopyEditor)) return std::nullopt;
    const UIDRef frame = GetStoryFrames(selection, textOnPath).First();
    return frame ? std::optional(UIDList(frame)) : std::nullopt;
}

UIDRef GetLayerForCopies(const UIDList& items) {
    const auto first = Query<IHierarchy>(items.First());
    return {items.GetDataBase(), first ? first->GetLayerUID() : kInvalidUID};
}

InterfacePtr<ICommand> CreateCopiesCommand(const UIDList& items) {
    return Utils<IPageItemScrapUtils>()->CreateDuplicateCommand(items, {}, GetLayerForCopies(items),
                                                                /*keepLayers=*/true);
}

ErrorCode ChangeCopies(const IVoUnknown* selection, ICommand* duplicate, const ItemChange& change) {
    if (!duplicate) return kFailure;
    CmdUtils::SequenceContext sequence;
    ErrorCode result = CmdUtils::ProcessCommand(duplicate);
    if (result == kSuccess) result = SelectCopies(selection, duplicate->GetItemList());
    if (result == kSuccess) result = change(duplicate->GetItemList());
    return sequence.End(result);
}

ErrorCode ChangeStoryFrames(const IVoUnknown* selection, ActOn target, const ItemChange& change) {
    const UIDList frames = GetStoryFrames(selection, TextOnPathFrames::kAccept);
    if (frames.IsEmpty()) return kSuccess;
    return target == ActOn::kOriginals ? change(frames) : ChangeCopies(selection, CreateCopiesCommand(frames), change);
}
