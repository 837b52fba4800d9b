/*
 * Keeps the session's single selection, switches it between documents and kinds, and tells suites
 * and observers about it. Replacing it runs through Activate, which empties the selection left
 * behind, then Empty, which drops the snapshot, then the new aim, then Announce. Page items live
 * in the layout target, text and spread aims in aim_, so the current kind is computed from both.
 * Deletions are gathered in WillDelete and announced in FinishBatch, while CaptureView and
 * RestoreView save the selection and bring it back.
 */
#include "selection/SelectionManager.h"

#include <ranges>

#include "database/DataBase.h"
#include "database/MemoryStream.h"
#include "database/UndoHistory.h"
#include "host/document/IDocument.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IPathSelection.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

// The layout string holds what the snapshot hooks wrote, in the order of kViewInterfaces, and has
// to be read back in that order. The document is held weakly, so a snapshot does not keep a closed
// document's selections alive; RestoreView then finds none and deselects.
struct ViewSnapshot {
    std::weak_ptr<DocumentSelections> document;
    SelectionManager::Aim aim;
    std::string layout;
};

namespace {

/// The view interfaces that snapshots keep and a new selection resets. The target comes first: the path selection
/// takes its database from there.
constexpr std::pair<SelectionKind, VoIID> kViewInterfaces[] = {
    {SelectionKind::kLayout, IID_ILAYOUTTARGET},
    {SelectionKind::kLayout, IID_IPATHSELECTION},
    {SelectionKind::kLayout, IID_IOBJECTSTYLESSELECTIONCACHE},
    {SelectionKind::kText, IID_IOBJECTSTYLESSELECTIONCACHE},
};

/// Calls `use(implementation, row)` for each view interface that a boss carries.
template <class Use>
void ForViewInterfaces(const DocumentSelections& document, Use use) {
    for (const auto& [kind, iid] : kViewInterfaces) {
        VoControllingUnknown& boss = document.Of(kind).boss->GetBoss();
        const BossClass& bossClass = BossAccess::ClassOf(boss);
        if (IVoUnknown* implementation = boss.Find(iid)) use(implementation, bossClass.Rows()[bossClass.FindRow(iid)]);
    }
}

/// Lets the caches among the view interfaces read a snapshot that holds nothing, which makes them forget.
void ForgetCaches(const DocumentSelections& document) {
    const std::string empty;
    ReadStream stream(empty);
    ForViewInterfaces(document, [&](IVoUnknown* implementation, const BossClass::Row& row) {
        if (row.iid == IID_IOBJECTSTYLESSELECTIONCACHE && row.hooks->snapshotReadWrite) {
            row.hooks->snapshotReadWrite(implementation, stream, row.implementation);
        }
    });
}

// Serves both ways: the stream passed in decides whether the hooks write or read, so the two
// orders cannot drift apart.
void TransferLayout(const DocumentSelections& document, IVoStream& stream) {
    ForViewInterfaces(document, [&](IVoUnknown* implementation, const BossClass::Row& row) {
        if (row.hooks->snapshotReadWrite) row.hooks->snapshotReadWrite(implementation, stream, row.implementation);
    });
}

}  // namespace

SelectionManager* SelectionManager::current_ = nullptr;

SelectionManager::SelectionManager(IVoUnknown* boss) : CVoUnknown(boss) {
    if (current_) return;
    current_ = this;
    Session::Current().History().SetViewKeeper(this);
}

SelectionManager::~SelectionManager() {
    if (current_ != this) return;
    current_ = nullptr;
    if (Session::IsRunning()) Session::Current().History().SetViewKeeper(nullptr);
}

const std::shared_ptr<DocumentSelections>& SelectionManager::Share(IDataBase* database) {
    auto& document = documents_[database];
    if (!document) {
        document = std::make_shared<DocumentSelections>(database);
        document->Startup(*this);
    }
    return document;
}

DocumentSelections& SelectionManager::Active() {
    if (active_) return *active_;
    const auto& databases = Session::Current().DataBases();
    for (const auto& database : databases | std::views::reverse) {
        if (QueryDocument(database.get())) return Of(database.get());
    }
    return Of(databases.front().get());
}

// Items in the layout target outrank aim_: with a text aim and one item the kind is kLayout. While
// active_ is nil aim_ is empty, so a kind other than kDefault implies an active document.
SelectionKind SelectionManager::Kind() const {
    const auto* target = active_ ? active_->Layout<ILayoutTarget>() : nullptr;
    return target && target->HasItems() ? SelectionKind::kLayout : aim_.kind;
}

void SelectionManager::Activate(IDataBase* database) {
    if (active_ && active_->GetDataBase() == database) return;
    // Runs while the old document is still active, so that its own suites hear of the loss if
    // anything was selected. The Replace it may call comes back here with that same old database
    // and returns at once.
    DeselectAll();
    active_ = Share(database);
    ++generation_;
}

void SelectionManager::SelectText(const TextFocus& text) {
    Replace(text.story.database, {SelectionKind::kText, text, {}});
}

void SelectionManager::SelectSpread(IDataBase* database, const UIDRef& targetItem) {
    Replace(database, {SelectionKind::kSpread, {}, targetItem});
}

void SelectionManager::DeselectAll() {
    if (Kind() != SelectionKind::kDefault) return Replace(active_->GetDataBase(), {});
    // A key object and path points can be held while no item is selected.
    if (active_) Empty();
}

void SelectionManager::Replace(IDataBase* database, const Aim& aim) {
    Activate(database);
    // Read after Activate, to be the kind in this document, and before Empty, which would leave
    // kDefault.
    const SelectionKind before = Kind();
    Empty();
    aim_ = aim;
    Announce(before);
}

void SelectionManager::Empty() {
    SelectionWillChange();
    aim_ = {};
    ForViewInterfaces(*active_, [](IVoUnknown* self, const BossClass::Row& row) {
        if (row.hooks->resetState) row.hooks->resetState(self);
    });
}

SelectionManager::LayoutChange::LayoutChange(IDataBase* database) {
    Current().Activate(database);
    before_ = Current().Kind();
}

SelectionManager::LayoutChange::~LayoutChange() {
    SelectionManager& manager = Current();
    // An older text or spread aim must go, or it would come back as the selection once the last
    // item is removed.
    if (manager.Kind() == SelectionKind::kLayout) manager.aim_ = {};
    manager.RememberAndAnnounce(before_);
}

void SelectionManager::SelectionWillChange() {
    ++generation_;
    // While this is set, CaptureView returns it without looking at the selection, so it has to go
    // before anything changes.
    snapshot_ = nullptr;
    InvalidateStories();
}

// Also runs alone when watched objects change or are restored: the same items may then hold other
// stories, while the snapshot and the count stay.
void SelectionManager::InvalidateStories() {
    if (active_) active_->Layout<ILayoutTextCache>()->Invalidate();
}

void SelectionManager::RememberAndAnnounce(SelectionKind before) {
    if (auto* target = active_->Layout<ILayoutTarget>()) target->RememberItemList();
    Announce(before);
}

void SelectionManager::Announce(SelectionKind before) {
    // Counts again, since a value derived between SelectionWillChange and here may come from a
    // half-changed selection.
    ++generation_;
    // This announcement covers pending deletions too, so FinishBatch has none left to make.
    kindBeforeDeleting_.reset();
    SuiteBroadcast suites;
    const auto tell = [&](SelectionKind kind) {
        for (auto* extension : active_->Of(kind).extensions)
            extension->SelectionChanged(&suites, kSelectionItemsChange);
    };
    // Going from layout to text, the layout extensions are told first and then the text ones; with
    // the kind unchanged, just one set is told.
    if (before != Kind()) tell(before);
    tell(Kind());
    TellObservers(suites);
}

void SelectionManager::Update(const Notification& notification, const LazyNotificationData*) {
    // The manager observes each document it shares, so changes in inactive ones arrive here as
    // well and are dropped.
    if (GetDataBase(notification.origin) != Active().GetDataBase()) return;
    const DocumentSelections::Concrete& concrete = CurrentConcrete();
    if (!concrete.observedProtocols.contains(notification.protocol)) return;
    SuiteBroadcast suites;
    for (auto* extension : concrete.extensions) {
        extension->SelectionAttributeChanged(&suites, kSelectionItemsChange, notification);
    }
    TellObservers(suites);
}

void SelectionManager::TellObservers(const SuiteBroadcast& suites) {
    for (const VoIID suite : suites) Sibling<ISubject>()->Change({kSelectionItemsChange, suite});
}

// The object leaves at once, but the suites hear of it as the step ends: once, however many objects go.
void SelectionManager::WillDelete(VoControllingUnknown& object) {
    const UIDRef dying = GetUIDRef(&object);
    if (!active_ || dying.database != active_->GetDataBase()) return;

    const SelectionKind before = Kind();
    auto* target = active_->Layout<ILayoutTarget>();
    auto* paths = active_->Layout<IPathSelection>();
    if (dying == aim_.text.story || dying == aim_.spreadTarget) {
        SelectionWillChange();
        // Without its story a text selection is over, but a spread selection stays one, with no
        // target item.
        aim_ = dying == aim_.text.story ? Aim() : Aim{SelectionKind::kSpread, {}, {}};
    } else if (target && paths &&
               (target->Contains(dying.uid) || target->GetKeyObject() == dying || paths->IsItemSelected(dying))) {
        target->RemoveItem(dying.uid);
        paths->DeselectItems(dying);
        if (!target->HasItems()) paths->Clear();
    } else {
        return;
    }
    // Only the first deletion of a batch sets this, so that Announce compares with the kind before
    // all of them and not with one in between.
    if (!kindBeforeDeleting_) kindBeforeDeleting_ = before;
}

void SelectionManager::FinishBatch() {
    if (kindBeforeDeleting_) RememberAndAnnounce(*kindBeforeDeleting_);
}

void SelectionManager::WillClose(IDataBase& database) {
    const auto closing = documents_.extract(&database);
    if (!closing) return;
    closing.mapped()->Shutdown(*this);
    ++generation_;
    if (closing.mapped() != active_) return;
    active_ = nullptr;
    aim_ = {};
    snapshot_ = nullptr;
    kindBeforeDeleting_.reset();
}

SharedView SelectionManager::CaptureView() {
    // Nil stands for nothing selected, and RestoreView takes it so. Captures with no change
    // between them share one snapshot.
    if (snapshot_ || Kind() == SelectionKind::kDefault) return snapshot_;
    ViewSnapshot view{active_, aim_, {}};
    WriteStream stream(view.layout);
    TransferLayout(*active_, stream);
    return snapshot_ = std::make_shared<const ViewSnapshot>(std::move(view));
}

void SelectionManager::RestoreView(const SharedView& view) {
    ++generation_;
    // The selection is the snapshot still, but what the caches knew of it may have changed with the step.
    if (view && view == snapshot_) return ForgetCaches(*active_);
    const auto document = view ? view->document.lock() : nullptr;
    if (!document) return DeselectAll();

    Activate(document->GetDataBase());
    const SelectionKind before = Kind();
    aim_ = view->aim;
    ReadStream stream(view->layout);
    TransferLayout(*document, stream);
    DropDeadObjects();
    // Set after the restoring steps, so that none of them can clear it; the next CaptureView then
    // reuses it.
    snapshot_ = view;
    Announce(before);
}

// What was deleted outside undo does not come back with the snapshot that names it.
void SelectionManager::DropDeadObjects() {
    if (aim_.kind == SelectionKind::kText && !aim_.text.story.Exists()) aim_ = {};
    if (!aim_.spreadTarget.Exists()) aim_.spreadTarget = {};
    if (Kind() != SelectionKind::kLayout) return;
    auto* target = active_->Layout<ILayoutTarget>();
    if (!target->GetKeyObject().Exists()) target->SetKeyObject({});
    auto* paths = active_->Layout<IPathSelection>();
    paths->DeselectItems(paths->GetItemList().Where([](const UIDRef& item) { return !item.Exists(); }));
}

DEFINE_HOST_IMPLEMENTATION(SelectionManager);
