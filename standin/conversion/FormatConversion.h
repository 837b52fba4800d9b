#pragma once

#include <optional>
#include <span>

#include "database/DataBaseImage.h"
#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"

/// An implementation that has had another ID: in the files of the formats before `since`, or without it in files of
/// every format. With an `owner`, only the records of its interface `iid`: their data moved to an implementation of its
/// own that stores the same bytes.
struct RenumberedImplementation {
    std::optional<VersionID> since;
    ImplementationID from;
    ImplementationID to;
    ClassID owner{};
    VoIID iid{};
};

std::span<const RenumberedImplementation> RenumberedImplementations();

/// Takes the records through the providers' steps, to the current formats. The image's versions stay as they were
/// stored. Throws a `FileError` for a record that a step cannot read.
void ConvertRecords(DataBaseImage& image);

/// Whether any provider has a step for the stored formats. Without one, `ConvertRecords` only renumbers.
bool NeedsConversionSteps(const FormatVersions& stored);

/// What `ConvertRecords` does to an image that needs no step, done in place on the stored form.
void RenumberRecords(StoredImage& image);

/// Lets the responders bring a document up to date, if any of its stored formats is an older one.
ErrorCode SignalPhase2Conversion(const UIDRef& document, const FormatVersions& stored);
