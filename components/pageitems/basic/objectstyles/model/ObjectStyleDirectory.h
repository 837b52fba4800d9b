#pragma once

#include <utility>

#include "host/objectmodel/Utils.h"
#include "pageitems/basic/objectstyles/model/RootStyle.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

/// What the two directories of object styles add alike to the host's: the root style on demand, the defaults of text
/// frames and frame grids, and names and based-on styles from the styles' records.
template <class HostDirectory>
class ObjectStyleDirectory : public HostDirectory {
public:
    template <class... Arguments>
    explicit ObjectStyleDirectory(Arguments&&... arguments) : HostDirectory(std::forward<Arguments>(arguments)...) {}

    UID GetRootStyleUID() override {
        return EnsureRootStyle(this, this->GetStoredRootStyleUID(), [this](UID root) { this->SetRootStyleUID(root); });
    }

    void SetDefaultTextFrameStyleUID(UID style) override { this->Store(textFrameDefault_, style); }
    UID GetDefaultTextFrameStyleUID() const override { return textFrameDefault_; }
    void SetDefaultGridStyleUID(UID style) override { this->Store(frameGridDefault_, style); }
    UID GetDefaultGridStyleUID() const override { return frameGridDefault_; }

    VoString GetStyleName(UID style) const override { return StyleNameOf({GetDataBase(this), style}); }
    UID GetBasedOnStyleUID(UID style) const override { return BasedOnOf({GetDataBase(this), style}); }

    bool IsReservedStyleName(const VoString& name) const override {
        const Utils<IObjectStylesUtils> styles;
        return styles && styles->IsBuiltInStyleName(name);
    }

protected:
    UID textFrameDefault_;
    UID frameGridDefault_;
};
