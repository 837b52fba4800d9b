#include "database/DataBaseImage.h"
#include "pageitems/PluginIDs.h"

const FormatVersions& CurrentFormatVersions() {
    static const FormatVersions versions{
        {kPageItemsPluginID, {27, 1}},
        {kClipPluginID, {2, 1}},
    };
    return versions;
}
