#include "database/DataBaseImage.h"

#include <cstring>
#include <limits>
#include <unordered_map>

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
    RecordStream(VoControllingUnknown& boss, ImplementationID implementation, std::string_view bytes,
                 std::vector<std::pair<UID, UID>>* owned)
        : ReadStream(bytes), boss_(boss), implementation_(implementation), owned_(owned) {}

    void XferReference(UID& target) override {
        XferID(target);
        if (!target) return;
        for (const auto& watcher : Session::Current().History().Watchers()) {
            watcher->ReferenceRead(boss_, implementation_, target);
        }
    }

    void XferObject(UID& target) override {
        XferID(target);
        if (owned_ && target) owned_->emplace_back(boss_.GetUID(), target);
    }

private:
    VoControllingUnknown& boss_;
    ImplementationID implementation_;
    std::vector<std::pair<UID, UID>>* owned_;
};

/// Reads the records of one object, and notes what it owns as writing its stored parts would show it.
class ObjectReader {
public:
    explicit ObjectReader(OwnedObjects* owned) : owned_(owned) {}

    void Start(VoControllingUnknown& boss) {
        boss_ = &boss;
        bossClass_ = &BossAccess::ClassOf(boss);
        if (!owned_) return;
        ownedBefore_ = owned_->links.size();
        previous_ = {};
        linked_ = 0;
        inOrder_ = true;
    }

    void Read(ImplementationID implementation, VoIID iid, std::string_view bytes) {
        const int index = bossClass_->FindRow(iid);
        const BossClass::Row* row = index < 0 ? nullptr : &bossClass_->Rows()[index];
        const bool isStored = row && row->implementation == implementation && row->hooks->readWrite;
        IVoUnknown* part = isStored ? boss_->Find(iid) : nullptr;

        if (!part) throw Damaged(boss_->GetUID(), "has data that its class does not store");
        // The links of a cache are no ownership: the structure check passes over them.
        const bool notesLinks = owned_ && row->storage != Storage::kCache;
        RecordStream stream(*boss_, implementation, bytes, notesLinks ? &owned_->links : nullptr);
        if (!StoredPart{*row, *part}.Read(stream)) throw Damaged(boss_->GetUID(), "has malformed data");
        if (!notesLinks) return;
        inOrder_ = inOrder_ && previous_ < iid;
        previous_ = iid;
        ++linked_;
    }

    void Finish() {
        if (!owned_ || (inOrder_ && linked_ == LinkedParts(*bossClass_))) return;
        owned_->links.resize(ownedBefore_);
        owned_->unread.push_back(boss_->GetUID());
    }

private:
    /// As writing the object would find them: each installed part that is stored, and no cache.
    int LinkedParts(const BossClass& bossClass) {
        const auto [counted, isNew] = linkedParts_.try_emplace(&bossClass, 0);
        if (isNew) {
            for (const BossClass::Row& row : bossClass.Rows()) {
                counted->second += row.hooks->readWrite && row.hooks->create && row.storage != Storage::kCache;
            }
        }
        return counted->second;
    }

    OwnedObjects* owned_;
    VoControllingUnknown* boss_ = nullptr;
    const BossClass* bossClass_ = nullptr;
    std::size_t ownedBefore_ = 0;
    // Records in the order of their interfaces, each once, as saving writes them; any other file is read once more.
    VoIID previous_;
    int linked_ = 0;
    bool inOrder_ = true;
    std::unordered_map<const BossClass*, int> linkedParts_;
};

/// Makes every object before any implementation, since constructors look at other objects, then reads the records of
/// each through `readRecords(object, reader)`.
std::unique_ptr<DataBase> Build(UID root, UID lastUID, const auto& objects, OwnedObjects* owned, auto readRecords) {
    if (lastUID > kHighestStoredUID) throw Damaged(lastUID, "is out of range");
    auto database = std::make_unique<DataBase>();
    const DBChangesMonitorDisabler unmonitored(database.get());
    database->ReserveUIDsUpTo(lastUID);
    database->SetRootUID(root);

    for (const auto& object : objects) {
        if (object.uid > lastUID) throw Damaged(object.uid, "is out of range");
        if (!database->Recreate(object.uid, object.classID)) throw Damaged(object.uid, "is of no known class");
    }
    if (root && !database->IsValidUID(root)) throw Damaged(root, "is the root, and is missing");

    ObjectReader reader(owned);
    for (const auto& object : objects) {
        reader.Start(*database->FindBoss(object.uid));
        readRecords(object, reader);
        reader.Finish();
    }
    return database;
}

/// Replaces `records` with those of a stored form that is known to be whole.
void Decode(std::string_view stored, std::vector<DataBaseImage::Record>& records) {
    records.clear();
    ForEachStoredRecord(stored, [&](const StoredRecord& record) {
        records.push_back({record.iid, record.implementation, std::string(record.bytes)});
    });
}

// Each holds an interface, an implementation and a length at least.
constexpr std::size_t kRecordHeadSize = 12;
static_assert(sizeof(VoIID) + sizeof(ImplementationID) + sizeof(int32_t) == kRecordHeadSize);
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

void CaptureRecords(VoControllingUnknown& boss, std::string& records) {
    // The count and each length go in once they are known.
    const auto patch = [&](std::size_t at, std::size_t number) {
        const auto stored = static_cast<int32_t>(number);
        std::memcpy(records.data() + at, &stored, sizeof stored);
    };
    records.assign(sizeof(int32_t), '\0');
    std::size_t count = 0;
    ForEachStoredPart(boss, [&](const StoredPart& part) {
        // The interface, the implementation and room for the length, in one go.
        char head[kRecordHeadSize] = {};
        std::memcpy(head, &part.row.iid, sizeof(VoIID));
        std::memcpy(head + sizeof(VoIID), &part.row.implementation, sizeof(ImplementationID));
        records.append(head, sizeof head);
        const std::size_t lengthAt = records.size() - sizeof(int32_t);
        WriteStream stream(records);
        part.Transfer(stream);
        patch(lengthAt, records.size() - lengthAt - sizeof(int32_t));
        ++count;
    });
    patch(0, count);
}

DataBaseImage ImageOf(StoredImage stored) {
    DataBaseImage image{std::move(stored.versions), stored.root, stored.lastUID, {}};
    image.objects.reserve(stored.objects.size());
    for (StoredObject& object : stored.objects) {
        auto& decoded = image.objects.emplace_back(DataBaseImage::Object{object.uid, object.classID, {}});
        Decode(object.records, decoded.records);
        object.records = {};
    }
    return image;
}

DataBaseImage SummaryOf(const DataBase& database) {
    return {CurrentFormatVersions(), database.GetRootUID(), database.GetLastUID(), {}};
}

void Capture(VoControllingUnknown& boss, DataBaseImage::Object& object) {
    object.uid = boss.GetUID();
    object.classID = boss.GetClassID();
    std::string stored;
    CaptureRecords(boss, stored);
    Decode(stored, object.records);
}

DataBaseImage ImageOf(const DataBase& database) {
    DataBaseImage image = SummaryOf(database);
    for (VoControllingUnknown* boss : database.Objects()) Capture(*boss, image.objects.emplace_back());
    return image;
}

std::unique_ptr<DataBase> DataBaseFrom(const DataBaseImage& image, OwnedObjects* owned) {
    return Build(image.root, image.lastUID, image.objects, owned,
                 [](const DataBaseImage::Object& object, ObjectReader& reader) {
                     for (const auto& record : object.records) {
                         reader.Read(record.implementation, record.iid, record.bytes);
                     }
                 });
}

std::unique_ptr<DataBase> DataBaseFrom(const StoredImage& image, OwnedObjects* owned) {
    return Build(image.root, image.lastUID, image.objects, owned, [](const StoredObject& object, ObjectReader& reader) {
        const bool isWhole = ForEachStoredRecord(object.records, [&](const StoredRecord& record) {
            reader.Read(record.implementation, record.iid, record.bytes);
        });
        if (!isWhole) throw Damaged(object.uid, "has malformed data");
    });
}
