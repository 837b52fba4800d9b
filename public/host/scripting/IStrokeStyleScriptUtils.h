#pragma once

#include "host/attributes/Stroke.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/values/ErrorOr.h"

/// Converts between stroke types and the stroke styles that scripts see.
class IStrokeStyleScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTROKESTYLESCRIPTUTILS;

    struct Style {
        IDataBase* database;
        StrokeType type;
    };

    /// `en_Nothing` is `kUnspecifiedStrokeBoss`, in the target's database. A failure is noted on the request.
    virtual ErrorOr<Style> ExtractStrokeStyle(IScriptRequestData& request, IScript* target,
                                              ScriptID property) const = 0;
    virtual ErrorCode AppendStrokeStyle(IScriptRequestData& request, IScript* target, ScriptID property,
                                        const Style& style) const = 0;
};
