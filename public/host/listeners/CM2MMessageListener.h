#pragma once

#include <memory>
#include <vector>

#include "host/listeners/ListenerIDs.h"
#include "host/listeners/MessageHelper.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/CVoUnknown.h"

class IVoStream;

/// The changes that a listener wants to hear of, by where they happen.
struct WatchedChanges {
    std::vector<VoIID> own{};
    std::vector<VoIID> ofAncestors{};
    std::vector<VoIID> ofDescendents{};
};

/// Keeps derived data in step with the model, as a provider of `kModelChangeListenerService`. Its handlers may run
/// commands, which join the open undo step. They do not run on undo and redo.
///
/// A setter's change goes by the ID of its interface, and that of a path or of a graphic's bounds by `IID_IGEOMETRY`
/// too. All that setters do to an item counts as one change until a command ends, a sequence begins or ends, or the
/// hierarchy changes.
///
/// Adding or removing an item is one change with the IDs `IID_IHIERARCHY_ROOT`, `IID_IHIERARCHY_SPREAD` and, for an
/// addition, `IID_IHIERARCHY_ADDED`, for the item and its descendants. Its ancestors hear of it as a descendant's
/// `IID_IHIERARCHY_CHILDADDED` or `IID_IHIERARCHY_CHILDREMOVED`. `IID_IHIERARCHY` tells a parent, and nobody else, that
/// its children or their order change.
class IM2MMessageListener : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IM2MMESSAGELISTENER;

    /// What the listener remembers during one change of one item.
    class PrivateData {
    public:
        virtual ~PrivateData() = default;

        /// Once for each ID of the change. A setter may be under way.
        virtual void HandlePreChange(const MessageHelper& /*helper*/) {}

        /// Once, after the change, unless the item has been deleted since.
        virtual void HandleChange(const MessageHelper& helper) = 0;

        /// For a host whose undo snapshots can fall inside a change.
        virtual void SnapshotReadWrite(IVoStream& /*stream*/) {}
    };

    /// One concern of a listener, with items, changes and private data of its own.
    class SubListener {
    public:
        /// Each of these two is asked once, the second with the first item of a class that changes.
        virtual WatchedChanges GetWatchedChanges() const = 0;
        virtual bool WatchesClassOf(const IVoUnknown* item) const = 0;

        /// Before a change of `item`. Nil passes the change over, which is the cheapest way to ignore one.
        virtual std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown* item) = 0;

        /// From what `SnapshotReadWrite` wrote. Nil passes the rest of the change over.
        virtual std::unique_ptr<PrivateData> ReadPrivateData(IVoStream& /*snapshot*/) { return nullptr; }

    protected:
        ~SubListener() = default;
    };

    virtual int32_t GetSubListenerCount() const = 0;

    /// Borrowed. An index beyond the count is reported, and may give nil.
    virtual SubListener* GetSubListener(int32_t index) = 0;

    /// Before the outermost command or sequence returns, for each database of which the listener has handled changes.
    virtual void FinishChanges(IDataBase* database) = 0;

    /// In its place, when those changes were rolled back or the database closes.
    virtual void DiscardChanges(IDataBase* database) = 0;
};

/// The base of a listener that is its own one sub-listener.
class CM2MMessageListener : public CVoUnknown<IM2MMessageListener>, public IM2MMessageListener::SubListener {
public:
    using CVoUnknown::CVoUnknown;
    using SubListener = IM2MMessageListener::SubListener;

    int32_t GetSubListenerCount() const override { return 1; }

    SubListener* GetSubListener(int32_t index) override {
        Verify(index == 0, "n == 0");
        return this;
    }

    void FinishChanges(IDataBase* /*database*/) override {}
    void DiscardChanges(IDataBase* /*database*/) override {}
};
