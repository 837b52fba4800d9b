#pragma once

#include <map>
#include <memory>
#include <string>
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

/// The records of an object as a count, then for each its interface, implementation, length and bytes.
void XferRecords(IVoStream& stream, std::vector<DataBaseImage::Record>& records);

/// A whole image as one stream: the formats, the root and the last UID, then each object with its records. A read that
/// fails leaves the stream failed.
void XferImage(IVoStream& stream, DataBaseImage& image);

/// The same piece by piece: the image without its objects, and one object, made in the memory that `object` has.
DataBaseImage SummaryOf(const DataBase& database);
void Capture(VoControllingUnknown& boss, DataBaseImage::Object& object);

/// An unmodified database with the objects of an image in the current formats. An implementation without a record
/// keeps its defaults. Throws a `FileError` rather than drop a record or read it in part.
std::unique_ptr<DataBase> DataBaseFrom(const DataBaseImage& image);
