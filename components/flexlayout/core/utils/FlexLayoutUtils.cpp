/*
 * Finds the outermost flex container on the way up from an item, the item included, and registers
 * the implementation class.
 */
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/items/IHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"

InterfacePtr<IHierarchy> FlexLayoutUtils::QueryRootFlexContainer(const IHierarchy* item) const {
    InterfacePtr<IHierarchy> root;
    for (auto level = Query<IHierarchy>(item); level; level = level->QueryParent()) {
        // Each container found higher up replaces the last, and ancestors that are not flex
        // containers do not end the climb.
        if (QueryFlexContainer(level)) root = level;
    }
    return root;
}

DEFINE_IMPLEMENTATION(FlexLayoutUtils, kFlexLayoutUtilsImpl);
