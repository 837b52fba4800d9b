#pragma once

#include <string>

#include "host/database/IDataBase.h"
#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// Finds documents by the files that hold them.
class IDocumentPathUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTPATHUTILS;

    /// The database of the document in the file at `path`, opened when it is not open yet; nil when there is none.
    virtual IDataBase* QueryDataBaseOfPath(const std::string& path) const = 0;
};
