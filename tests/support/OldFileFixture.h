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
        DataBaseImage image = ImageOf(DataBase::Of(*database));
        image.versions[version.plugIn] = version.format;
        for (const auto& [owner, records] : replaced) {
            for (const DataBaseImage::Record& record : records) {
                auto& stored = std::ranges::find(image.objects, owner, &DataBaseImage::Object::uid)->records;
                std::erase_if(stored, [&](const auto& other) { return other.iid == record.iid; });
                stored.push_back(record);
            }
        }
        const TemporaryFolder folder;
        WriteImage(image, folder / "old");
        return Documents::Open(folder / "old").database;
    }

    static std::string Stored(const UIDRef& object, VoIID iid) {
        return StoredBytesOf(object.database)[{object.uid, iid}];
    }
};
