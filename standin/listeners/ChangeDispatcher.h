#pragma once

#include <array>
#include <deque>
#include <optional>

#include "database/IChangeWatcher.h"
#include "listeners/ListenerTable.h"

class IHierarchy;

/// One change of one item, as one listener knows it.
struct OpenModelChange {
    /// What one item told one listener, each kind once. An item mostly tells of one or two kinds, so those need no
    /// memory of their own.
    class Heard {
    public:
        /// False when it was told already.
        bool Add(const ModelChange& change);
        std::span<const ModelChange> All() const { return more_.empty() ? std::span(few_).first(count_) : more_; }

    private:
        std::array<ModelChange, 2> few_{};
        std::size_t count_ = 0;
        std::vector<ModelChange> more_;
    };

    InterfacePtr<VoControllingUnknown> item;  ///< Nil once the change is closed.
    std::size_t listener = 0;
    std::unique_ptr<IM2MMessageListener::PrivateData> data;
    Heard changes;
    OpenModelChange* nextOfItem = nullptr;  ///< The item's other open changes, for other listeners, start at the item.
};

/// Takes the changes of every database to the model-change listeners.
///
/// A setter announces its change, but not that it has finished. So a change stays open, and further changes of the same
/// item join it, until `Settle` runs the post-change handlers at a moment when no setter can be under way.
class ChangeDispatcher final : public CVoUnknown<IChangeWatcher> {
public:
    explicit ChangeDispatcher(IVoUnknown* boss);
    ~ChangeDispatcher() override;

    /// That of the running session.
    static ChangeDispatcher& Current() { return *current_; }

    /// Each opens a change and runs the pre-change handlers: for one item, for the descendants of a changing item, and
    /// for an ancestor of `original` with all above it.
    void Announce(const IVoUnknown& item, std::span<const VoIID> iids, ChangeOrigin origin, UID original);
    void AnnounceBelow(const IHierarchy& item, std::span<const VoIID> iids);
    void AnnounceFrom(const IHierarchy* ancestor, VoIID iid, UID original);

    /// Closes the open changes that are not held, and those that their handlers make.
    void Settle();

    /// Keeps the changes that are open now from being settled, until `EndHold` is given the result.
    std::size_t Hold() { return std::exchange(held_, open_.size()); }
    void EndHold(std::size_t outerHold) { held_ = outerHold; }

    Events Follows() const override { return Event(WatchedEvent::kWillChange) | Event(WatchedEvent::kWorkDone); }
    void WillChange(VoControllingUnknown& object, VoIID iid) override;
    /// Mostly nothing is open, which costs less to see than how many are.
    void WorkDone() override {
        if (!open_.empty()) Settle();
    }
    void FinishBatch() override;
    void BatchDiscarded() override;
    void WillClose(IDataBase& database) override;

private:
    struct Unfinished {
        IM2MMessageListener* listener;
        IDataBase* database;

        bool operator==(const Unfinished&) const = default;
    };

    /// Made at the first change, when the plug-ins have been loaded.
    ListenerTable& Listeners();

    OpenModelChange* FindOrOpen(VoControllingUnknown& item, std::size_t listener);
    void Tell(VoControllingUnknown& item, std::size_t listener, const ModelChange& change);
    OpenModelChange Close(OpenModelChange& change);

    static ChangeDispatcher* current_;

    std::optional<ListenerTable> listeners_;
    std::deque<OpenModelChange> open_;  ///< Handlers add to it, and its elements must stay where they are.
    std::size_t held_ = 0;
    std::vector<Unfinished> unfinished_;
};
