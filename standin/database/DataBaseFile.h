#pragma once

#include <filesystem>

#include "database/DataBase.h"
#include "database/DataBaseImage.h"
#include "database/FileError.h"

// Everything here reports failure by a `FileError` whose message names the file.

/// Saves completely or not at all, and then counts the database as unmodified.
void SaveDataBase(DataBase& database, const std::filesystem::path& path);

struct OpenedDataBase {
    std::unique_ptr<DataBase> database;  ///< Not yet adopted by the session.
    FormatVersions storedVersions;       ///< As the file had them.
    OwnedObjects owned;                  ///< As reading found them, for the structure check.
};

/// Reads the whole file, which is not needed afterwards, and converts the records of older formats. No other database
/// is touched.
OpenedDataBase OpenDataBase(const std::filesystem::path& path);

/// The half of `OpenDataBase` that follows the reading: refuses newer formats and converts older ones.
OpenedDataBase OpenImage(DataBaseImage image);

/// The halves of the two above that deal with the file. They take any image, in whatever formats.
void WriteImage(const DataBaseImage& image, const std::filesystem::path& path);
DataBaseImage ReadImage(const std::filesystem::path& path);
