#include "support/SelectionFixture.h"

#include "host/selection/ILayoutTarget.h"
#include "selection/SelectionManager.h"

namespace {

SelectionManager& Manager() { return SelectionManager::Current(); }

IPathPointSelection& SelectForPathPoints(const UIDList& items) {
    Query<ILayoutSelectionSuite>(&Manager())->SelectPageItems(items);
    Utils<IPathSelectionModeUtils>()->SetSelectionMode(PathSelectionMode::kPathPoints);
    return *Manager().Active().Layout<IPathPointSelection>();
}

}  // namespace

SelectionFixture::SelectionFixture(const PageSetup& setup) : TextFixture(setup) {
    Manager().Activate(database);
    Query<ISubject>(&Manager())->AttachObserver(*this, IID_IVOUNKNOWN);
}

SelectionFixture::~SelectionFixture() { Query<ISubject>(&Manager())->DetachObserver(*this); }

void SelectionFixture::Select(const UIDList& items) {
    Utils<IPathSelectionModeUtils>()->SetSelectionMode(PathSelectionMode::kWholeItems);
    Query<ILayoutSelectionSuite>(&Manager())->SelectPageItems(items);
}

void SelectionFixture::SelectPoints(const UIDRef& item, const std::vector<PointSelector>& components) {
    PathSelectionList list(item.database);
    list.Add(item, components);
    SelectForPathPoints(item).SelectPathPoints(list, SelectionAction::kReplace);
}

void SelectionFixture::SelectPaths(const UIDList& items) { SelectForPathPoints(items).SelectItems(items); }

void SelectionFixture::SelectText(const UIDRef& frame, TextIndex start, TextIndex end) {
    Manager().SelectText({StoryOf(frame), start, end});
}

void SelectionFixture::SelectSpread(const UIDRef& targetItem) { Manager().SelectSpread(database, targetItem); }
void SelectionFixture::SelectNothing() { Manager().DeselectAll(); }

UIDList SelectionFixture::Selected() const {
    return LayoutSuite<ILayoutTarget>()->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep);
}

InterfacePtr<IVoUnknown> SelectionFixture::LayoutSelection() const {
    return Manager().Of(database).Of(SelectionKind::kLayout).boss;
}

void SelectionFixture::Update(const Notification& notification, const LazyNotificationData*) {
    notified_.push_back(notification.protocol);
}
