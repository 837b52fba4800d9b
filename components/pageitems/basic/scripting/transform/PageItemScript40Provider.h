#pragma once

#include "host/values/ErrorOr.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

/// The transform interface of scripting version 4.0: angles and percentages, about a reference point.
class PageItemScript40Provider final : public TableScriptProvider<> {
public:
    explicit PageItemScript40Provider(IVoUnknown* boss);

    void HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) override;

    /// The targets as items. `kItemLockedError` when there are some, and all are locked in place or by their layer.
    static ErrorOr<UIDList> BuildItemList(const ScriptCall& call, bool skipLocked, bool checkPlaceGun = false);

    // In PageItemScript40ProviderTransform.cpp
    static ErrorCode TransformBy(ScriptCall& call);
    static ErrorCode Flip(ScriptCall& call);

    // In PageItemScript40ProviderAgain.cpp
    enum class Replay { kIndividually = 1, kTogether = 2 };
    static ErrorCode TransformAgain(ScriptCall& call, Replay mode);
    static ErrorCode TransformSequenceAgain(ScriptCall& call, Replay mode);

private:
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) override;
};
