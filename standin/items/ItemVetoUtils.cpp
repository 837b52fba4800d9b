/*
 * Matches the database as well as the UID, since UIDs can repeat between databases.
 */
#include "items/ItemVetoUtils.h"

#include "objectmodel/HostImplementation.h"

bool ItemVetoUtils::Vetoes(const UIDRef& item) const {
    return item.database == vetoed.GetDataBase() && vetoed.Contains(item.uid);
}

DEFINE_HOST_IMPLEMENTATION(ItemVetoUtils);
