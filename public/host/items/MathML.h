#pragma once

#include <string>

#include "host/commands/CommandData.h"
#include "host/database/UIDRef.h"
#include "host/items/ItemIDs.h"

class IScript;
class IScriptRequestData;

// Placed formulas. All their text is UTF-8.

/// On a formula: what it was made from.
using IMathMLSource = IValueData<std::string, IID_IMATHMLSOURCE>;

/// A utility: the session's switch for the export of formulas.
using IMathMLExportUtils = IValueData<bool, IID_IMATHMLEXPORTUTILS>;

class IMathMLUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMATHMLUTILS;

    virtual bool IsMathMLObject(const UIDRef& item) const = 0;

    /// These two pass a request on to the formula editor, which leaves its answers in the session data.
    virtual void HandleGlobalRequest(const std::string& request) = 0;
    virtual void HandleItemRequest(const UIDRef& item, const std::string& request) = 0;
};

/// A utility of a host that can typeset formulas.
class IMathMLCreationUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMATHMLCREATIONUTILS;

    /// Reads the request's parameters, and answers it.
    virtual ErrorCode CreateFormula(ScriptID method, IScriptRequestData& request, IScript* target) = 0;
};
