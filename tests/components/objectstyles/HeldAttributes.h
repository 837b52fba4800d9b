#pragma once

#include <cstdint>
#include <vector>

#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

/// What a handler's test reads and writes on a style or an attribute target: the attribute list that the handler
/// keeps under `listIID`, and the categories that the owner enables.
template <uint32_t listIID>
struct HeldAttributes {
    static InterfacePtr<IObjectAttributeList> List(const IVoUnknown* owner) {
        return Query<IObjectAttributeList>(owner, VoIID{listIID});
    }
    static InterfacePtr<IObjStylesAttrCategoriesList> Enabled(const IVoUnknown* owner) {
        return Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST);
    }
    static const AttributeBossList& Attributes(const IVoUnknown* owner) { return List(owner)->GetAttributeBossList(); }

    /// The owner holds exactly `attributes`, and enables exactly `categories`.
    static void Hold(const IVoUnknown* owner, const AttributeBossList& attributes,
                     const std::vector<CategoryID>& categories) {
        List(owner)->ClearAllOverrides();
        List(owner)->ApplyAttributes(attributes);
        Enabled(owner)->SetCategories(categories);
    }
};
