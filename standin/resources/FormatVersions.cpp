#include "conversion/FormatConversion.h"
#include "conversion/Schema.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/fitting/FittingIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

const FormatVersions& CurrentFormatVersions() {
    static const FormatVersions versions{
        // Since 27.2 object styles store their story options, their second text wrap and their size and position.
        // Files before it hold none of these, and their styles take the records' defaults, which give items nothing.
        {kPageItemsPluginID, {27, 2}},
        {kClipPluginID, {2, 1}},
    };
    return versions;
}

std::span<const RenumberedImplementation> RenumberedImplementations() {
    static constexpr RenumberedImplementation kRenumbered[]{
        {VersionID{kClipPluginID, {2, 1}}, kOldClipSettingsImpl, kImageItemClipSettingsImpl},
        // Files kept an object style's named grid in a plain stored UID before it had a reference of its own.
        {std::nullopt, "StoredUIDData"_impl, kObjStyleNamedGridRefImpl, kObjectStyleBoss, IID_INAMEDGRIDREF},
    };
    return kRenumbered;
}

const std::vector<Schema>& Schemas() {
    static const std::vector<Schema> schemas{
        // Bucket, class and priority of the adornments; then bucket and class of the handle adornments.
        {kPageItemAdornmentListImpl,
         {kPageItemsPluginID, {}},
         {{int32_t(), ClassID(), VoReal()}, {int32_t(), ClassID()}}},
    };
    return schemas;
}
