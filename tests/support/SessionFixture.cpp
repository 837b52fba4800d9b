#include "support/SessionFixture.h"

#include "commands/CommandProcessor.h"
#include "database/DataBase.h"
#include "database/StoredData.h"
#include "objectmodel/AssertionLog.h"
#include "objectmodel/Module.h"
#include "support/BuildPaths.h"

namespace {

void Gather(std::vector<std::string>& assertions) {
    for (const Assertion& assertion : TakeAssertions()) {
        assertions.push_back(assertion.message + " (" + assertion.file + ":" + std::to_string(assertion.line) + ")");
    }
}

}  // namespace

std::vector<StoredBytes> AllStoredBytes() {
    std::vector<StoredBytes> all;
    for (const auto& database : Session::Current().DataBases()) {
        if (database->SupportsUndo()) all.push_back(StoredBytesOf(database.get()));
    }
    return all;
}

testing::AssertionResult StoredBytesAre(const std::vector<StoredBytes>& expected) {
    const std::vector<StoredBytes> actual = AllStoredBytes();
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        const auto [was, is] = std::ranges::mismatch(expected[i], actual[i]);
        if (was == expected[i].end() && is == actual[i].end()) continue;
        const bool wasFirst = is == actual[i].end() || (was != expected[i].end() && was->first < is->first);
        const auto [uid, iid] = wasFirst ? was->first : is->first;
        return testing::AssertionFailure() << "database " << i << ", object " << uid.Get() << ", interface "
                                           << testing::PrintToString(iid) << " differs";
    }
    return testing::AssertionSuccess();
}

IPlugIn* LoadedPlugIn() {
    static const Module module(ModulePath());
    return module.PlugIn();
}

StoredBytes StoredBytesOf(IDataBase* database) {
    StoredBytes bytes;
    for (VoControllingUnknown* object : DataBase::Of(*database).Objects()) {
        bytes[{object->GetUID(), IID_IVOUNKNOWN}] = std::to_string(object->GetClassID().Get());
        ForEachStoredPart(*object, [&](const StoredPart& part) {
            const bool isUndone = part.row.storage == Storage::kSnapshots || part.row.storage == Storage::kEdits;
            if (isUndone) bytes[{object->GetUID(), part.row.iid}] = part.Write();
        });
    }
    return bytes;
}

BroadcastLog::BroadcastLog(const UIDRef& subject) : BroadcastLog(Query<ISubject>(subject)) {}

BroadcastLog::BroadcastLog(InterfacePtr<ISubject> subject) : subject_(std::move(subject)) {
    subject_->AttachObserver(*this, IID_IVOUNKNOWN);
}

BroadcastLog::~BroadcastLog() { subject_->DetachObserver(*this); }

std::vector<BroadcastLog::Entry> BroadcastLog::On(VoIID protocol) const {
    std::vector<Entry> heard = entries;
    std::erase_if(heard, [&](const Entry& entry) { return entry.protocol != protocol; });
    return heard;
}

void BroadcastLog::Update(const Notification& notification, const LazyNotificationData* details) {
    Entry entry{notification.change, notification.protocol, GetUID(notification.origin), {}, {}};
    if (const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(details)) {
        entry.added = list->GetAdded();
        entry.changed = list->GetChanged();
    }
    entries.push_back(std::move(entry));
}

SessionFixture::SessionFixture()
    : bossesBefore_(ObjectModel::LiveBossCount()), session(std::make_unique<Session>(LoadedPlugIn())) {}

SessionFixture::~SessionFixture() {
    EXPECT_FALSE(session && session->Processor().IsStepOpen()) << "a command or sequence was left open";
    session.reset();
    Gather(unexcused_);
    EXPECT_THAT(unexcused_, testing::IsEmpty()) << "assertions that the test did not expect";
    EXPECT_EQ(ObjectModel::LiveBossCount(), bossesBefore_) << "a reference leaked";
}

void SessionFixture::ExpectAssertion(std::string_view text) {
    Gather(unexcused_);
    const auto excused = std::erase_if(unexcused_, [&](const std::string& one) { return one.find(text) != one.npos; });
    EXPECT_GT(excused, 0u) << "nobody reported: " << text;
}

VoString SessionFixture::Undo() {
    const auto name = session->Processor().Undo();
    EXPECT_TRUE(name) << "nothing to undo";
    return name.value_or(VoString());
}

VoString SessionFixture::Redo() {
    const auto name = session->Processor().Redo();
    EXPECT_TRUE(name) << "nothing to redo";
    return name.value_or(VoString());
}

int SessionFixture::UndoCount() const { return session->History().UndoCount(); }

void SessionFixture::ExpectNoChange(const std::function<void()>& action) {
    const auto before = AllStoredBytes();
    const int steps = UndoCount();
    action();
    EXPECT_TRUE(StoredBytesAre(before));
    EXPECT_EQ(UndoCount(), steps);
}

VoString SessionFixture::ExpectUndoable(const std::function<void()>& action) {
    const auto before = AllStoredBytes();
    const int steps = UndoCount();
    action();
    const auto after = AllStoredBytes();
    EXPECT_EQ(UndoCount(), steps + 1) << "not exactly one undo step";
    if (UndoCount() != steps + 1) return {};

    const VoString name = Undo();
    EXPECT_TRUE(StoredBytesAre(before)) << "after undo";
    Redo();
    EXPECT_TRUE(StoredBytesAre(after)) << "after redo";
    return name;
}
