#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// What export takes for the name of a tag, or for one word of a class.
class IExportTagScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IEXPORTTAGSCRIPTUTILS;

    /// A letter or an underscore, then letters, digits, hyphens, underscores and full stops; letters of any script.
    /// Never empty.
    virtual bool IsValidTagName(const VoString& name) const = 0;
};
