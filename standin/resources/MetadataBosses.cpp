/*
 * Registers metadata interfaces: a command for creating page item metadata, with a buffer as its
 * data, bosses for metadata access and XML element attributes, and the references that image items
 * and stories carry.
 */
#include "host/items/ItemIDs.h"
#include "host/metadata/MetadataIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"

const BossTable kMetadataBosses{
    CommandBoss(kPageItemCreateMetaDataCmdBoss, kPageItemCreateMetaDataCmdImpl,
                {{IID_IMETADATABUFFER, "MetadataBuffer"_impl}}),
    Boss(kMetadataBoss, {{IID_IMETADATAACCESS, "MetadataAccess"_impl}}),
    Boss(kXMLElementBoss, {{IID_IXMLELEMENTATTRIBUTES, "XMLElementAttributes"_impl}}),
    AddTo(kImageItemBoss, {{IID_IMETADATAREFERENCE, "MetadataReference"_impl}}),
    AddTo(kStoryBoss, {{IID_IXMLREFERENCEDATA, "XMLReferenceData"_impl}}),
};
