#pragma once

#include "host/scripting/IScriptRequestData.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// How scripts make flex objects and change their settings. Each success goes to the usage log, except for clipping.
class IFlexLayoutScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTSCRIPTUTILS;

    /// What a target is. An object style is changed through the command that edits styles.
    enum class Owner { kPageItem, kObjectStyle };

    using Request = IScriptRequestData;

    /// Makes a 10 by 10 point container, and answers it to the request. The optional parameters `p_DestinationPage`,
    /// `p_DestinationLayer` and `p_PlacePoint` say where; a flex container or a group as `parent` then takes it in.
    virtual ErrorCode CreateFlexObjectFromScript(ScriptID method, Request& request, IScript* parent) const = 0;

    // Each changes one field, to any value. `kFailure` for a target without the record.

    virtual ErrorCode SetWidthMode(Request&, IScript* target, FlexSizeMode, Owner) const = 0;
    virtual ErrorCode SetHeightMode(Request&, IScript* target, FlexSizeMode, Owner) const = 0;
    virtual ErrorCode SetChildWidthMode(Request&, IScript* target, FlexSizeMode, Owner) const = 0;
    virtual ErrorCode SetChildHeightMode(Request&, IScript* target, FlexSizeMode, Owner) const = 0;
    virtual ErrorCode SetDirection(Request&, IScript* target, FlexDirection, Owner) const = 0;
    virtual ErrorCode SetWrap(Request&, IScript* target, FlexWrap, Owner) const = 0;
    virtual ErrorCode SetJustification(Request&, IScript* target, FlexJustification, Owner) const = 0;
    virtual ErrorCode SetAlignItems(Request&, IScript* target, FlexAlignItems, Owner) const = 0;
    virtual ErrorCode SetAlignContent(Request&, IScript* target, FlexAlignContent, Owner) const = 0;
    virtual ErrorCode SetFxClField(Request&, IScript* target, FlexClipContent, Owner) const = 0;

    // These treat an object style like a page item.

    virtual ErrorCode SetTopPadding(Request&, IScript* target, VoReal points) const = 0;
    virtual ErrorCode SetBottomPadding(Request&, IScript* target, VoReal points) const = 0;
    virtual ErrorCode SetLeftPadding(Request&, IScript* target, VoReal points) const = 0;
    virtual ErrorCode SetRightPadding(Request&, IScript* target, VoReal points) const = 0;
    virtual ErrorCode SetRowGap(Request&, IScript* target, VoReal points) const = 0;
    virtual ErrorCode SetColumnGap(Request&, IScript* target, VoReal points) const = 0;
};
