#pragma once

#include <map>

#include "database/IChangeWatcher.h"
#include "database/IViewKeeper.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/TextSelection.h"
#include "selection/DocumentSelections.h"

/// The one selection of a session, on the abstract selection's boss. It lies in the active document, and is of one kind
/// at a time.
class SelectionManager final : public CVoUnknown<IChangeWatcher>, private IViewKeeper, private IObserver {
public:
    /// What is selected, where that is not page items.
    struct Aim {
        SelectionKind kind = SelectionKind::kDefault;
        TextFocus text;
        UIDRef spreadTarget;
    };

    explicit SelectionManager(IVoUnknown* boss);
    ~SelectionManager() override;

    static SelectionManager& Current() { return *current_; }

    /// Those of the document that was last activated. Failing that the newest document's, or else the session's.
    DocumentSelections& Active();
    DocumentSelections& Of(IDataBase* database) { return *Share(database); }

    const DocumentSelections::Concrete& CurrentConcrete() { return Active().Of(Kind()); }
    const Aim& GetAim() const { return aim_; }

    /// Another document than the active one begins with nothing selected.
    void Activate(IDataBase* database);
    void SelectText(const TextFocus& text);
    void SelectSpread(IDataBase* database, const UIDRef& targetItem);
    void DeselectAll();

    /// Brackets changes to the layout target and the path selection of a document, and announces them as one.
    class [[nodiscard]] LayoutChange {
    public:
        explicit LayoutChange(IDataBase* database);
        LayoutChange(const LayoutChange&) = delete;
        ~LayoutChange();

    private:
        SelectionKind before_;
    };

    /// The latest snapshot is about to go stale.
    void SelectionWillChange();

    /// Grows whenever what is selected may change: what was derived from the selection at one count holds while the
    /// count, and the stored data it was read from, stay. Zero while the session has no selection.
    static uint64_t GetGeneration() { return current_ ? current_->generation_ : 0; }

private:
    const std::shared_ptr<DocumentSelections>& Share(IDataBase* database);
    SelectionKind Kind() const;
    void Replace(IDataBase* database, const Aim& aim);
    void Empty();
    void DropDeadObjects();
    void InvalidateStories();
    void RememberAndAnnounce(SelectionKind before);
    void Announce(SelectionKind before);
    void TellObservers(const SuiteBroadcast& suites);

    Events Follows() const override { return Event(WatchedEvent::kWillChange) | Event(WatchedEvent::kWillDelete); }
    void WillChange(VoControllingUnknown&, VoIID) override { InvalidateStories(); }
    void Restored(std::span<VoControllingUnknown* const>) override { InvalidateStories(); }
    void WillDelete(VoControllingUnknown& object) override;
    void FinishBatch() override;
    void WillClose(IDataBase& database) override;

    SharedView CaptureView() override;
    void RestoreView(const SharedView& view) override;

    void Update(const Notification& notification, const LazyNotificationData*) override;

    static SelectionManager* current_;

    std::map<IDataBase*, std::shared_ptr<DocumentSelections>> documents_;
    std::shared_ptr<DocumentSelections> active_;
    Aim aim_;
    SharedView snapshot_;                              ///< Nil once it is stale.
    std::optional<SelectionKind> kindBeforeDeleting_;  ///< Set while deletions await their announcement.
    uint64_t generation_ = 1;
};
