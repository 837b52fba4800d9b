#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

enum class FlexGatheredState : int32_t { kNoValue = 0, kOneValue = 1, kMixed = 2 };

/// On `kFlexLayoutOptionsDataBoss`: gathers the records of several items, to tell whether they agree. It keeps
/// the first record of each kind.
class IFlexLayoutOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTOPTIONSDATA;

    virtual const FlexContainerAttrs& GetContainerAttributes() const = 0;
    virtual void AddContainerAttributes(const FlexContainerAttrs& attributes) = 0;

    /// `kMixed` when any field of either record is, and otherwise `kNoValue`: never `kOneValue`.
    virtual FlexGatheredState GetContainerState() const = 0;

    virtual const FlexContentAttrs& GetContentAttributes() const = 0;
    virtual void AddContentAttributes(const FlexContentAttrs& attributes) = 0;
    virtual FlexGatheredState GetContentState() const = 0;
};
