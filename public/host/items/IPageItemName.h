#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/VoString.h"

class IPageItemName : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMNAME;

    /// Empty until the item is given a name.
    virtual VoString GetPageItemName() const = 0;
    /// The translation key that stands for the item while it has no name.
    virtual VoString GetDefaultNameForObject() const = 0;
    virtual void SetPageItemName(const VoString& name) = 0;
    /// Whether the user may choose the name.
    virtual bool CanBeRenamed() const = 0;
};

/// Stores the name, and calls an unnamed item after its kind.
class CPageItemName : public CVoUnknown<IPageItemName> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetPageItemName() const override { return name_; }
    VoString GetDefaultNameForObject() const override;
    void SetPageItemName(const VoString& name) override { Store(name_, name); }
    bool CanBeRenamed() const override { return false; }

    void ReadWrite(IVoStream& stream) { name_.ReadWrite(stream); }

private:
    VoString name_;
};
