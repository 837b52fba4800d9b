#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/GatheredState.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On `kFlexLayoutOptionsDataBoss`: gathers the records of several items, to tell whether they agree. It keeps
/// the first record of each kind.
class IFlexLayoutOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTOPTIONSDATA;

    virtual const FlexContainerAttrs& GetContainerAttributes() const = 0;
    virtual void AddContainerAttributes(const FlexContainerAttrs& attributes) = 0;

    /// `kMixed` when any field of either record is, and otherwise `kNoValue`: never `kOneValue`.
    virtual GatheredState GetContainerState() const = 0;

    virtual const FlexContentAttrs& GetContentAttributes() const = 0;
    virtual void AddContentAttributes(const FlexContentAttrs& attributes) = 0;
    virtual GatheredState GetContentState() const = 0;
};
