#pragma once

#include <span>

#include "database/DataBaseImage.h"
#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"

/// An implementation that has had another ID since a format.
struct RenumberedImplementation {
    VersionID since;
    ImplementationID from;
    ImplementationID to;
};

std::span<const RenumberedImplementation> RenumberedImplementations();

/// One interface of one class whose data moved to another implementation that stores the same bytes, in whatever
/// format the file was written.
struct MovedRecord {
    ClassID owner;
    VoIID iid;
    ImplementationID from;
    ImplementationID to;
};

std::span<const MovedRecord> MovedRecords();

/// Takes the records through the providers' steps, to the current formats. The image's versions stay as they were
/// stored. Throws a `FileError` for a record that a step cannot read.
void ConvertRecords(DataBaseImage& image);

/// Lets the responders bring a document up to date, if any of its stored formats is an older one.
ErrorCode SignalPhase2Conversion(const UIDRef& document, const FormatVersions& stored);
