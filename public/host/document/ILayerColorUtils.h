#pragma once

#include <optional>

#include "host/attributes/RGBColor.h"
#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"
#include "host/values/VoString.h"

/// The list of colours that a document's layers and guides choose from.
class ILayerColorUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYERCOLORUTILS;

    /// -1 for what its document does not list.
    virtual int32_t GetColorIndex(const UIDRef& color) const = 0;
    /// Names nothing outside the list.
    virtual UIDRef GetNthColor(IDataBase* database, int32_t index) const = 0;
    /// How many colours the document of `database` lists.
    virtual int32_t GetColorCount(IDataBase* database) const = 0;
    /// What the user calls the colour at `index`; empty outside the list.
    virtual VoString GetColorName(IDataBase* database, int32_t index) const = 0;
    virtual std::optional<RGBColor> GetColorValue(const UIDRef& color) const = 0;

    /// Nothing for what is no spread layer, and for one without a colour.
    virtual std::optional<RGBColor> GetLayerColor(const UIDRef& spreadLayer) const = 0;
};
