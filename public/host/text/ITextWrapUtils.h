#pragma once

#include "host/database/UIDList.h"
#include "host/text/IStandOffData.h"

class ITextWrapUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTWRAPUTILS;

    /// The defaults for what text cannot wrap around.
    virtual ContourOptions GetContourOptions(const UIDRef& item) const = 0;
    /// One undo step. Passes over what text cannot wrap around.
    virtual void SetContourOptions(const UIDList& items, const ContourOptions& options) const = 0;
};
