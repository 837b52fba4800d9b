#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/commands/CmdUtils.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/Session.h"

class IPlugIn;

template <class Tag>
void PrintTo(IDType<Tag> id, std::ostream* out) {
    *out << std::hex << std::showbase << id.Get() << std::dec << std::noshowbase;
}

inline void PrintTo(const UIDRef& object, std::ostream* out) { *out << '@' << object.uid.Get(); }

/// The real module, loaded once for the process.
IPlugIn* LoadedPlugIn();

/// The stored bytes of a database by object and interface, without caches and what is kept outside undo.
using StoredBytes = std::map<std::pair<UID, VoIID>, std::string>;
StoredBytes StoredBytesOf(IDataBase* database);

/// Those of every database that keeps undo, in the session's order.
std::vector<StoredBytes> AllStoredBytes();

/// Names the first part that differs, which says more than two dumps of bytes.
testing::AssertionResult StoredBytesAre(const std::vector<StoredBytes>& expected);

/// Hears every broadcast of one subject for as long as it lives.
class BroadcastLog final : public IObserver {
public:
    struct Entry {
        ClassID change;
        VoIID protocol;
        UID origin;
        std::vector<UID> added;  ///< From a `ListLazyNotificationData<UID>`, as is the next.
        std::vector<UID> changed;
    };

    explicit BroadcastLog(const UIDRef& subject);
    /// For a subject outside the databases, such as the session.
    explicit BroadcastLog(InterfacePtr<ISubject> subject);
    ~BroadcastLog();

    /// The broadcasts on one protocol.
    std::vector<Entry> On(VoIID protocol) const;

    std::vector<Entry> entries;

private:
    void Update(const Notification& notification, const LazyNotificationData* details) override;

    InterfacePtr<ISubject> subject_;
};

/// A fresh session with the module loaded. The test fails when an assertion was reported that it did not expect, or a
/// reference leaked.
class SessionFixture : public testing::Test {
    int bossesBefore_;
    std::vector<std::string> unexcused_;

protected:
    SessionFixture();
    ~SessionFixture() override;

    /// Expects that an assertion containing `text` was reported since the last call, and excuses all that do.
    void ExpectAssertion(std::string_view text);

    /// Each answers the step's name, and fails the test when there is no step.
    VoString Undo();
    VoString Redo();
    int UndoCount() const;

    /// Expects that `action` changes no stored byte of any database and makes no undo step.
    void ExpectNoChange(const std::function<void()>& action);

    /// Expects that `action` makes one undo step, and that undo and redo restore the stored bytes of every database.
    /// Leaves the step done, and answers its name.
    VoString ExpectUndoable(const std::function<void()>& action);

    std::unique_ptr<Session> session;
};
