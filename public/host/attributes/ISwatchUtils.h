#pragma once

#include <optional>

#include "host/attributes/AttributeIDs.h"
#include "host/attributes/RGBColor.h"
#include "host/database/UIDRef.h"
#include "host/values/VoString.h"

/// The swatches of a document or of the session. Each has None and Black from the start.
class ISwatchUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHUTILS;

    /// `kInvalidUID` for a database without a workspace.
    virtual UID GetNoneSwatchUID(IDataBase* database) const = 0;
    virtual UID GetBlackSwatchUID(IDataBase* database) const = 0;

    /// Adds a swatch as one undo step. `kInvalidUID`, with the global error code set, when a component lies
    /// outside 0 to 1.
    virtual UID CreateColorSwatch(IDataBase* database, const RGBColor& color) const = 0;

    /// None for the None swatch, and for anything else that is no colour.
    virtual std::optional<RGBColor> GetColor(const UIDRef& swatch) const = 0;
    /// What the user calls the swatch; empty for what is no swatch.
    virtual VoString GetSwatchName(const UIDRef& swatch) const = 0;
};
