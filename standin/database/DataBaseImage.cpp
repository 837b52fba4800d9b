#include "database/DataBaseImage.h"

#include <limits>

#include "database/DataBase.h"
#include "database/FileError.h"
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "database/UndoHistory.h"
#include "objectmodel/Session.h"

namespace {

/// Leaves room for any number of new objects.
constexpr UID kHighestStoredUID{std::numeric_limits<int32_t>::max()};

FileError Damaged(UID uid, const std::string& fault) {
    return {FileError::Reason::kDamaged, "object " + std::to_string(uid.Get()) + " " + fault};
}

/// Reads one record, and tells the watchers of the references that go by.
class RecordStream final : public ReadStream {
public:
    RecordStream(VoControllingUnknown& boss, const DataBaseImage::Record& record)
        : ReadStream(record.bytes), boss_(boss), implementation_(record.implementation) {}

    void XferReference(UID& target) override {
        XferID(target);
        if (!target) return;
        for (const auto& watcher : Session::Current().History().Watchers()) {
            watcher->ReferenceRead(boss_, implementation_, target);
        }
    }

private:
    VoControllingUnknown& boss_;
    ImplementationID implementation_;
};

void ReadRecord(VoControllingUnknown& boss, const DataBaseImage::Record& record) {
    const BossClass& bossClass = BossAccess::ClassOf(boss);
    const int index = bossClass.FindRow(record.iid);
    const BossClass::Row* row = index < 0 ? nullptr : &bossClass.Rows()[index];
    const bool isStored = row && row->implementation == record.implementation && row->hooks->readWrite;
    IVoUnknown* implementation = isStored ? boss.Find(record.iid) : nullptr;

    if (!implementation) throw Damaged(boss.GetUID(), "has data that its class does not store");
    RecordStream stream(boss, record);
    if (!StoredPart{*row, *implementation}.Read(stream)) throw Damaged(boss.GetUID(), "has malformed data");
}

// Each holds an interface, an implementation and a length at least.
constexpr std::size_t kRecordHeadSize = 12;
// A format is a plug-in and two numbers; an object a UID, a class and a count of records.
constexpr std::size_t kFormatSize = 12;
constexpr std::size_t kObjectHeadSize = 12;

}  // namespace

void XferRecords(IVoStream& stream, std::vector<DataBaseImage::Record>& records) {
    stream.XferList(records, kRecordHeadSize, [&](DataBaseImage::Record& record) {
        stream.XferID(record.iid);
        stream.XferID(record.implementation);
        const std::size_t length = stream.XferCount(record.bytes.size(), 1);
        if (stream.IsReading()) record.bytes.resize(length);
        stream.XferBytes(record.bytes.data(), length);
    });
}

void XferImage(IVoStream& stream, DataBaseImage& image) {
    std::vector<std::pair<PluginID, FormatVersion>> versions(image.versions.begin(), image.versions.end());
    stream.XferList(versions, kFormatSize, [&](std::pair<PluginID, FormatVersion>& format) {
        stream.XferID(format.first);
        stream.XferInt32(format.second.major);
        stream.XferInt32(format.second.minor);
    });
    if (stream.IsReading()) image.versions = FormatVersions(versions.begin(), versions.end());
    stream.XferID(image.root);
    stream.XferID(image.lastUID);
    stream.XferList(image.objects, kObjectHeadSize, [&](DataBaseImage::Object& object) {
        stream.XferID(object.uid);
        stream.XferID(object.classID);
        XferRecords(stream, object.records);
    });
}

DataBaseImage SummaryOf(const DataBase& database) {
    return {CurrentFormatVersions(), database.GetRootUID(), database.GetLastUID(), {}};
}

void Capture(VoControllingUnknown& boss, DataBaseImage::Object& object) {
    object.uid = boss.GetUID();
    object.classID = boss.GetClassID();
    std::size_t count = 0;
    ForEachStoredPart(boss, [&](const StoredPart& part) {
        if (count == object.records.size()) object.records.emplace_back();
        DataBaseImage::Record& record = object.records[count++];
        record.iid = part.row.iid;
        record.implementation = part.row.implementation;
        record.bytes.clear();
        WriteStream stream(record.bytes);
        part.Transfer(stream);
    });
    object.records.resize(count);
}

DataBaseImage ImageOf(const DataBase& database) {
    DataBaseImage image = SummaryOf(database);
    for (VoControllingUnknown* boss : database.Objects()) Capture(*boss, image.objects.emplace_back());
    return image;
}

std::unique_ptr<DataBase> DataBaseFrom(const DataBaseImage& image) {
    if (image.lastUID > kHighestStoredUID) throw Damaged(image.lastUID, "is out of range");
    auto database = std::make_unique<DataBase>();
    const DBChangesMonitorDisabler unmonitored(database.get());
    database->ReserveUIDsUpTo(image.lastUID);
    database->SetRootUID(image.root);

    // Every object exists before any implementation does, since constructors look at other objects.
    for (const auto& object : image.objects) {
        if (object.uid > image.lastUID) throw Damaged(object.uid, "is out of range");
        if (!database->Recreate(object.uid, object.classID)) throw Damaged(object.uid, "is of no known class");
    }
    if (image.root && !database->IsValidUID(image.root)) throw Damaged(image.root, "is the root, and is missing");

    for (const auto& object : image.objects) {
        for (const auto& record : object.records) ReadRecord(*database->FindBoss(object.uid), record);
    }
    return database;
}
