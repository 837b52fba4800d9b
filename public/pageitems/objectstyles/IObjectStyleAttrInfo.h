#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// On an attribute of object styles: how the user interface lists it.
class IObjectStyleAttrInfo : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLEATTRINFO;

    struct Category {
        CategoryID id;
        VoString name;  ///< A translation key.
    };

    /// Empty when the attribute has none.
    virtual VoString GetAttrName() const = 0;
    virtual Category GetCategory() const = 0;
};
