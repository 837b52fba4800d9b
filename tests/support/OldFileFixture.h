#pragma once

#include <map>

#include "database/DataBaseFile.h"
#include "support/TemporaryFolder.h"
#include "support/TextFixture.h"

/// The bytes of numbers as a stream stores them.
template <class... Fields>
std::string Packed(Fields... fields) {
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

/// Writes the document as an older version would have, and opens that beside it.
class OldFileFixture : public TextFixture {
protected:
    /// `records` take the place of those that `owner` has for the same interfaces.
    IDataBase* OpenAs(const VersionID& version, const UIDRef& owner = {},
                      const std::vector<DataBaseImage::Record>& records = {}) {
        return OpenAs(version, {{owner.uid, records}});
    }

    /// The same for several owners at once.
    IDataBase* OpenAs(const VersionID& version, const std::map<UID, std::vector<DataBaseImage::Record>>& replaced) {
        DataBaseImage image = ImageAs(version);
        for (const auto& [owner, records] : replaced) {
            for (const DataBaseImage::Record& record : records) {
                auto& stored = RecordsOf(image, owner);
                std::erase_if(stored, [&](const auto& other) { return other.iid == record.iid; });
                stored.push_back(record);
            }
        }
        return Open(image);
    }

    /// As a version that did not yet store those interfaces of `owner`.
    IDataBase* OpenWithout(const VersionID& version, const UIDRef& owner, const std::vector<VoIID>& iids) {
        DataBaseImage image = ImageAs(version);
        std::erase_if(RecordsOf(image, owner.uid),
                      [&](const auto& record) { return std::ranges::count(iids, record.iid) > 0; });
        return Open(image);
    }

    static std::string Stored(const UIDRef& object, VoIID iid) {
        return StoredBytesOf(object.database)[{object.uid, iid}];
    }

private:
    DataBaseImage ImageAs(const VersionID& version) const {
        DataBaseImage image = ImageOf(DataBase::Of(*database));
        image.versions[version.plugIn] = version.format;
        return image;
    }

    static std::vector<DataBaseImage::Record>& RecordsOf(DataBaseImage& image, UID owner) {
        return std::ranges::find(image.objects, owner, &DataBaseImage::Object::uid)->records;
    }

    static IDataBase* Open(const DataBaseImage& image) {
        const TemporaryFolder folder;
        WriteImage(image, folder / "old");
        return Documents::Open(folder / "old").database;
    }
};
