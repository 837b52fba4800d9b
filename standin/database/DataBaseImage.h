#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/VersionID.h"

class DataBase;
class IVoStream;
class VoControllingUnknown;

using FormatVersions = std::map<PluginID, FormatVersion>;

/// The formats that are written now.
const FormatVersions& CurrentFormatVersions();

/// All that a file keeps of a database, as plain data: the form in which older formats are converted.
struct DataBaseImage {
    /// What the ReadWrite hook of one implementation wrote.
    struct Record {
        VoIID iid;
        ImplementationID implementation;
        std::string bytes;

        bool operator==(const Record&) const = default;
    };

    struct Object {
        UID uid;
        ClassID classID;
        std::vector<Record> records;

        bool operator==(const Object&) const = default;
    };

    FormatVersions versions;
    UID root;
    UID lastUID;
    std::vector<Object> objects;  ///< In the order of their UIDs.

    bool operator==(const DataBaseImage&) const = default;
};

DataBaseImage ImageOf(const DataBase& database);

/// An object as a file keeps it: its records still in the stored form that `XferRecords` gives.
struct StoredObject {
    UID uid;
    ClassID classID;
    std::string records;
};

/// A whole file's database with its objects in their stored form, which are decoded only once, into the objects that
/// they make.
struct StoredImage {
    FormatVersions versions;
    UID root;
    UID lastUID;
    std::vector<StoredObject> objects;  ///< In the order of their UIDs.
};

/// One record of a `StoredObject`, which it points into.
struct StoredRecord {
    VoIID iid;
    ImplementationID implementation;
    std::string_view bytes;
    std::size_t implementationAt;  ///< Where the implementation's ID lies in the stored form.
};

/// Calls `visit(StoredRecord)` for each record of a stored form, in order. False, after the records before the fault,
/// when the bytes are not exactly what `XferRecords` reads without failing.
template <class Visit>
bool ForEachStoredRecord(std::string_view records, Visit visit) {
    // The checks of `XferRecords` on reading, in the same order: a count, then each record's head and its bytes.
    constexpr std::size_t kRecordHeadSize = 12;
    std::string_view rest = records;
    const auto take = [&](auto& value) {
        if (rest.size() < sizeof value) return false;
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return true;
    };
    int32_t count = 0;
    if (!take(count) || count < 0 || static_cast<std::size_t>(count) * kRecordHeadSize > rest.size()) return false;
    for (int32_t index = 0; index < count; ++index) {
        StoredRecord record{};
        int32_t length = 0;
        if (!take(record.iid)) return false;
        record.implementationAt = records.size() - rest.size();
        if (!take(record.implementation) || !take(length)) return false;
        if (length < 0 || static_cast<std::size_t>(length) > rest.size()) return false;
        record.bytes = rest.substr(0, length);
        rest.remove_prefix(length);
        visit(record);
    }
    return rest.empty();
}

/// What `XferRecords` would write of `boss`'s stored parts, to `records`, which it replaces.
void CaptureRecords(VoControllingUnknown& boss, std::string& records);

/// The decoded form, for the conversion of older formats.
DataBaseImage ImageOf(StoredImage stored);

/// The objects that reading found each object to own, for the structure check, which need not then write the stored
/// data again to find them. Owners come in the order of their UIDs, and what each owns in the order of its records.
struct OwnedObjects {
    std::vector<std::pair<UID, UID>> links;  ///< An owner and what it owns.
    /// Objects that the file did not give exactly one record for each stored part, whose defaults or doubles only
    /// writing them shows.
    std::vector<UID> unread;
};

/// The records of an object as a count, then for each its interface, implementation, length and bytes.
void XferRecords(IVoStream& stream, std::vector<DataBaseImage::Record>& records);

/// A whole image as one stream: the formats, the root and the last UID, then each object with its records. A read that
/// fails leaves the stream failed.
void XferImage(IVoStream& stream, DataBaseImage& image);

/// The same piece by piece: the image without its objects, and one object, made in the memory that `object` has.
DataBaseImage SummaryOf(const DataBase& database);
void Capture(VoControllingUnknown& boss, DataBaseImage::Object& object);

/// An unmodified database with the objects of an image in the current formats. An implementation without a record
/// keeps its defaults. Throws a `FileError` rather than drop a record or read it in part. Notes in `owned`, if given,
/// what each object owns.
std::unique_ptr<DataBase> DataBaseFrom(const DataBaseImage& image, OwnedObjects* owned = nullptr);
std::unique_ptr<DataBase> DataBaseFrom(const StoredImage& image, OwnedObjects* owned = nullptr);
