#pragma once

#include "host/document/DocumentIDs.h"
#include "host/document/IDocument.h"
#include "host/plugins/FvFile.h"

/// On the session: the documents that are open, with the files they were opened from or saved to.
class IDocumentList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTLIST;

    /// The open document of the file, by its path as given; nil when there is none.
    virtual InterfacePtr<IDocument> FindDocByFile(const FvFile& file) const = 0;
    /// The open document of the same file on the disk, however its path is written; nil when there is none.
    virtual InterfacePtr<IDocument> FindDocByFileSystemEntry(const FvFile& file) const = 0;
};
