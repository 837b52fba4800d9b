#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"
#include "host/values/ErrorCode.h"

class IVoStream;

/// Makes files of exported styles. The styles are gathered in a hidden document, whose changes no step records, and
/// the file holds that document.
class IStyleFileExportUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEFILEEXPORTUTILS;

    /// The root of a new hidden document that no responder hears of: its workspace has the None swatch, the stroke
    /// styles and the root object style, and nothing else.
    virtual UIDRef NewScratchDocument() const = 0;
    /// Writes the style file of a hidden document; the stream is then to be closed.
    virtual ErrorCode WriteStyleFile(const UIDRef& scratch, IVoStream& stream) const = 0;
    virtual void CloseScratchDocument(const UIDRef& scratch) const = 0;
};
