#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"

/// A utility of a host that lets the user choose how styles travel with content between documents.
class IStyleTransferUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLETRANSFERUTILS;

    /// Whether content copied into `target` takes the target's styles of the same names, whatever they hold.
    virtual bool UseExistingStyles(IDataBase* target) const = 0;
};
