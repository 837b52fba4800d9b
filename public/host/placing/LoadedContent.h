#pragma once

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"
#include "host/scripting/IScript.h"

/// On whatever a place gun can hold: how scripts see it.
class ILoadedScriptObjects : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILOADEDSCRIPTOBJECTS;

    virtual ScriptList GetScriptObjects(const RequestContext& context) const = 0;
};

/// On a loaded snippet, which also carries `IID_ILOADEDSNIPPET`: the items that it will place.
class ISnippetItemList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISNIPPETITEMLIST;

    virtual UIDList GetItems() const = 0;
};
