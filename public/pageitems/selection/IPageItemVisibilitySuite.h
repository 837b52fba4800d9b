#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// On the abstract selection and on a layout selection: hides what is selected.
class IPageItemVisibilitySuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMVISIBILITYSUITE;

    virtual bool CanHideItems() const = 0;
    virtual ErrorCode HideItems() = 0;
};
