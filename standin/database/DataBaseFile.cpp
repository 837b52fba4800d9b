/*
 * Saves a database as an SQLite file and opens it again, reporting failures as a FileError.
 * Writing passes the objects one by one through a lazy view to WriteTables, which fills a
 * replacement file that is committed at the end. Reading goes from CheckHeader to ReadTables,
 * which verifies checksums, order and count. OpenDataBase then refuses newer formats and either
 * decodes the image for the conversion steps or renumbers it in place and builds the objects
 * straight from it. Both directions share the checksum helpers, so changing what these cover makes
 * existing files unreadable.
 */
#include "database/DataBaseFile.h"

#include <cstring>
#include <fstream>
#include <ranges>
#include <span>

#include "conversion/FormatConversion.h"
#include "database/Checksum.h"
#include "database/MemoryStream.h"
#include "database/ReplacementFile.h"
#include "database/Sqlite.h"

namespace {

using enum FileError::Reason;
using Path = std::filesystem::path;

constexpr uint32_t kApplicationID = "PgIt"_id.Get();

/// Of the tables below. The data inside the objects has the versions of the plug-ins.
constexpr uint32_t kContainerVersion = 1;

constexpr const char* kTables = R"(
    CREATE TABLE document (root INTEGER, last_uid INTEGER, object_count INTEGER, checksum INTEGER);
    CREATE TABLE versions (plug_in INTEGER PRIMARY KEY, major INTEGER, minor INTEGER);
    CREATE TABLE objects (uid INTEGER PRIMARY KEY, class INTEGER, checksum INTEGER, records BLOB);
)";

uint32_t Crc(uint32_t crc, std::span<const std::byte> bytes) { return Crc32(crc, bytes); }

// Each number counts as eight bytes whatever the width of its field, so writer and reader must
// pass the same numbers in the same order.
uint32_t Crc(uint32_t crc, std::initializer_list<int64_t> numbers) {
    return Crc32(crc, std::as_bytes(std::span(numbers)));
}

// With the UID and class included, records that ended up in another object's row fail the check
// too.
uint32_t ObjectChecksum(const StoredObject& object, std::string_view records) {
    return Crc(Crc(0, {object.uid.Get(), object.classID.Get()}), std::as_bytes(std::span(records)));
}

// Takes either kind of image, since saving has a DataBaseImage and reading a StoredImage. The
// versions are chained in the order of the map, so that order is part of the checksum.
uint32_t DocumentChecksum(const auto& image, int64_t objectCount) {
    uint32_t crc = Crc(0, {image.root.Get(), image.lastUID.Get(), objectCount});
    for (const auto& [plugIn, format] : image.versions) crc = Crc(crc, {plugIn.Get(), format.major, format.minor});
    return crc;
}

void WriteTables(const DataBaseImage& summary, const auto& objects, const Path& path) {
    Sqlite::Connection file(path, Sqlite::Connection::Access::kWrite);
    // Nobody sees this file until it is complete, so it needs no journal.
    file.Execute("PRAGMA page_size = 16384; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    file.Execute("PRAGMA application_id = " + std::to_string(kApplicationID));
    file.Execute("PRAGMA user_version = " + std::to_string(kContainerVersion));
    file.Execute(kTables);

    const int64_t count = std::ranges::ssize(objects);
    Sqlite::Statement(file, "INSERT INTO document VALUES (?, ?, ?, ?)")
        .Run(summary.root.Get(), summary.lastUID.Get(), count, DocumentChecksum(summary, count));

    Sqlite::Statement addVersion(file, "INSERT INTO versions VALUES (?, ?, ?)");
    for (const auto& [plugIn, format] : summary.versions) addVersion.Run(plugIn.Get(), format.major, format.minor);

    Sqlite::Statement addObject(file, "INSERT INTO objects VALUES (?, ?, ?, ?)");
    // Each step of the view may refill one shared StoredObject, so a row has to be inserted before
    // the loop moves on, and no reference may be kept.
    for (const StoredObject& object : objects) {
        addObject.Run(object.uid.Get(), object.classID.Get(), ObjectChecksum(object, object.records), object.records);
    }
    file.Execute("COMMIT");
}

/// Tells the kinds of bad file apart by the header of the SQLite format, which the library reports all alike.
void CheckHeader(const Path& path) {
    constexpr std::string_view kMagic{"SQLite format 3", 16};
    constexpr int kPageSizeAt = 16, kPageCountAt = 28, kUserVersionAt = 60, kApplicationIDAt = 68, kHeaderSize = 100;

    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    // Comes before the test of error, which a missing path can set as well.
    if (type == std::filesystem::file_type::not_found) throw FileError(kMissing, "");
    if (error) throw FileError(kUnreadable, error.message());
    if (type != std::filesystem::file_type::regular) throw FileError(kForeign, "");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError(kUnreadable, std::strerror(errno));

    std::string header(kHeaderSize, '\0');
    header.resize(file.read(header.data(), kHeaderSize).gcount());
    // Compares only as much as was read: a file cut off after `SQLite for`, or an empty one,
    // passes here and is then reported as truncated rather than foreign.
    if (!kMagic.starts_with(header.substr(0, kMagic.size()))) throw FileError(kForeign, "");
    if (header.size() < kHeaderSize) throw FileError(kTruncated, "");

    // The header stores its numbers with the high byte first: 0x40 0x00 at byte 16 gives 64 * 256
    // = 16384, the page size that WriteTables sets.
    const auto bigEndian = [&](int at, int length) {
        uint64_t value = 0;
        for (const unsigned char byte : header.substr(at, length)) value = value << 8 | byte;
        return value;
    };
    if (bigEndian(kApplicationIDAt, 4) != kApplicationID) throw FileError(kForeign, "");
    if (bigEndian(kUserVersionAt, 4) > kContainerVersion) throw FileError(kNewerFormat, "");
    // Ten pages of 16384 bytes need 163840 bytes. If the size cannot be read, file_size returns
    // the largest value, so that failure does not pass for a truncated file.
    if (std::filesystem::file_size(path, error) < bigEndian(kPageSizeAt, 2) * bigEndian(kPageCountAt, 4)) {
        throw FileError(kTruncated, "");
    }
}

/// Checks the records' checksum and their form, and keeps them in the stored form, in the memory of `object`.
void ReadObject(const Sqlite::Statement& row, StoredObject& object) {
    object.uid = UID(row.Integer(0));
    object.classID = ClassID(row.Integer(1));
    const auto damaged = [&](const char* fault) {
        return FileError(kDamaged, "object " + std::to_string(object.uid.Get()) + fault);
    };

    const std::string_view records = row.Bytes(3);
    if (row.Integer(2) != ObjectChecksum(object, records)) throw damaged(" fails its checksum");
    // The walk with an empty visitor only tests the form; ImageOf later decodes these records
    // without checking again.
    if (!ForEachStoredRecord(records, [](const StoredRecord&) {})) throw damaged(" has malformed data");
    object.records = records;
}

StoredImage ReadTables(const Path& path) {
    Sqlite::Connection file(path, Sqlite::Connection::Access::kRead);
    StoredImage image;

    // The versions come first because the checksum of the summary covers them.
    for (Sqlite::Statement row(file, "SELECT plug_in, major, minor FROM versions"); row.Next();) {
        image.versions[PluginID(row.Integer(0))] = {int32_t(row.Integer(1)), int32_t(row.Integer(2))};
    }

    Sqlite::Statement document(file, "SELECT root, last_uid, object_count, checksum FROM document");
    if (!document.Next()) throw FileError(kDamaged, "its summary is missing");
    image.root = UID(document.Integer(0));
    image.lastUID = UID(document.Integer(1));
    const int64_t count = document.Integer(2);
    if (document.Integer(3) != DocumentChecksum(image, count))
        throw FileError(kDamaged, "its summary fails its checksum");

    for (Sqlite::Statement row(file, "SELECT uid, class, checksum, records FROM objects ORDER BY uid"); row.Next();) {
        // Taken before emplace_back adds the new last element. UIDs must rise strictly from
        // kInvalidUID, so a repeated UID is refused as well: 5 after 5 fails.
        const UID previous = image.objects.empty() ? kInvalidUID : image.objects.back().uid;
        ReadObject(row, image.objects.emplace_back());
        if (image.objects.back().uid <= previous) throw FileError(kDamaged, "its objects are out of order");
    }
    // Finds missing rows, which the checksums of the remaining objects cannot show.
    if (std::ssize(image.objects) != count) throw FileError(kDamaged, "it has the wrong number of objects");
    return image;
}

void RefuseNewerFormats(const FormatVersions& stored) {
    for (const auto& [plugIn, format] : stored) {
        // A stored plug-in that the current versions do not list counts as newer too.
        const auto current = CurrentFormatVersions().find(plugIn);
        if (current == CurrentFormatVersions().end() || format > current->second) throw FileError(kNewerFormat, "");
    }
}

const char* Verdict(FileError::Reason reason) {
    switch (reason) {
        case kMissing: return "does not exist";
        case kUnreadable: return "cannot be read";
        case kForeign: return "is not a document";
        case kTruncated: return "is truncated";
        case kDamaged: return "is damaged";
        case kNewerFormat: return "was saved in a newer format";
        case kUnwritable: break;
    }
    return "cannot be written";
}

/// Runs `work`, whose errors hold a detail at most, and makes a whole message of them.
auto NamingTheFile(const Path& path, auto work) {
    try {
        return work();
    } catch (const FileError& error) {
        const std::string detail = error.what();
        // Gives, for example, `"plan" is damaged: object 7 fails its checksum`. Nesting this
        // function would put the path in twice.
        throw FileError(error.GetReason(), '"' + path.string() + "\" " + Verdict(error.GetReason()) +
                                               (detail.empty() ? "" : ": " + detail));
    }
}

void WriteFile(const DataBaseImage& summary, const auto& objects, const Path& path) {
    NamingTheFile(path, [&] {
        ReplacementFile replacement(path);
        WriteTables(summary, objects, replacement.Path());
        // WriteTables has closed its connection by now. If it throws, Commit is not reached.
        replacement.Commit();
    });
}

StoredImage ReadStoredImage(const Path& path) {
    return NamingTheFile(path, [&] {
        CheckHeader(path);
        return ReadTables(path);
    });
}

}  // namespace

void WriteImage(const DataBaseImage& image, const Path& path) {
    StoredObject object;
    const auto stored = [&](const DataBaseImage::Object& decoded) -> const StoredObject& {
        object.uid = decoded.uid;
        object.classID = decoded.classID;
        object.records.clear();
        WriteStream stream(object.records);
        // The cast is there because XferRecords serves both reading and writing and so takes a
        // mutable list; the stream here writes.
        XferRecords(stream, const_cast<DataBaseImage::Object&>(decoded).records);
        return object;
    };
    WriteFile(image, image.objects | std::views::transform(stored), path);
}

DataBaseImage ReadImage(const Path& path) { return ImageOf(ReadStoredImage(path)); }

void SaveDataBase(DataBase& database, const Path& path) {
    // One object at a time, so that saving needs no second copy of the document.
    StoredObject object;
    const auto captured = [&](VoControllingUnknown* boss) -> const StoredObject& {
        object.uid = boss->GetUID();
        object.classID = boss->GetClassID();
        CaptureRecords(*boss, object.records);
        return object;
    };
    // The view refers to this vector, which therefore has to outlive WriteFile.
    const std::vector<VoControllingUnknown*> bosses = database.Objects();
    WriteFile(SummaryOf(database), bosses | std::views::transform(captured), path);
    // Not reached when writing throws, so a failed save leaves the flag as it was.
    database.SetModified(false);
}

OpenedDataBase OpenDataBase(const Path& path) {
    // Stays outside the block below, as it already names the file in its errors.
    StoredImage stored = ReadStoredImage(path);
    return NamingTheFile(path, [&] {
        RefuseNewerFormats(stored.versions);
        if (NeedsConversionSteps(stored.versions)) return OpenImage(ImageOf(std::move(stored)));
        // Records that need no step are decoded once, straight into their objects.
        RenumberRecords(stored);
        OpenedDataBase opened{nullptr, stored.versions, {}};
        opened.database = DataBaseFrom(stored, &opened.owned);
        return opened;
    });
}

OpenedDataBase OpenImage(DataBaseImage image) {
    // Repeated for callers that come with an image of their own, since ReadImage accepts any
    // formats.
    RefuseNewerFormats(image.versions);
    OpenedDataBase opened{nullptr, image.versions, {}};
    ConvertRecords(image);
    opened.database = DataBaseFrom(image, &opened.owned);
    return opened;
}
