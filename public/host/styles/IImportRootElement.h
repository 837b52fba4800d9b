#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"

/// On a document and on the session's workspace: where imported content goes.
class IImportRootElement : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IIMPORTROOTELEMENT;

    /// The workspace that takes imported styles: the document's, or the session's own.
    virtual UIDRef GetImportWorkspace() const = 0;
};
