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
        {kPageItemsPluginID, {27, 1}},
        {kClipPluginID, {2, 1}},
    };
    return versions;
}

std::span<const RenumberedImplementation> RenumberedImplementations() {
    static constexpr RenumberedImplementation kRenumbered[]{
        {{kClipPluginID, {2, 1}}, kOldClipSettingsImpl, kImageItemClipSettingsImpl},
    };
    return kRenumbered;
}

std::span<const MovedRecord> MovedRecords() {
    static constexpr MovedRecord kMoved[]{
        // Files written before object styles kept their named grid in a reference of its own.
        {kObjectStyleBoss, IID_INAMEDGRIDREF, "StoredUIDData"_impl, kObjStyleNamedGridRefImpl},
    };
    return kMoved;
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
