// What scripts see of stroke styles and corner options.

#include "host/database/UIDRef.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptEnumProvider.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/IStrokeStyleScriptUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StrokeStyleScriptUtils final : public CVoUnknown<IStrokeStyleScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorOr<Style> ExtractStrokeStyle(IScriptRequestData& request, IScript* target, ScriptID property) const override {
        const RequestContext& context = request.GetRequestContext();
        const ScriptData* data = request.ExtractRequestData(property);
        if (!data) return Failure{Utils<IScriptErrorUtils>()->SetExtractError(request, property)};
        if (Utils<IPrivateScriptUtils>()->IsNothingValue(*data)) {
            return Style{target->GetDataBase(context), {kUnspecifiedStrokeBoss, kInvalidUID}};
        }
        const auto style = data->QueryObject();
        if (!style || !style->IsObjectType(context, c_StrokeStyle)) {
            return Failure{Utils<IScriptErrorUtils>()->SetInvalidValueError(request, property)};
        }
        return Style{style->GetDataBase(context), {GetClass(style), GetUID(style)}};
    }

    ErrorCode AppendStrokeStyle(IScriptRequestData& request, IScript* target, ScriptID property,
                                const Style& style) const override {
        const auto script = Query<IScript>(style.database, style.type.style);
        if (!script) return kScriptMissingObjectError;
        request.AppendReturnData(target, property, ScriptData::Object(script));
        return kSuccess;
    }
};

template <uint32_t kCode>
class ScriptEnum final : public CVoUnknown<IScriptEnumProvider> {
public:
    using CVoUnknown::CVoUnknown;

    ScriptID GetScriptEnum() const override { return ScriptID(kCode); }
};

using RoundedCornerEnum = ScriptEnum<en_RoundedCorner.Get()>;
using InverseRoundedCornerEnum = ScriptEnum<en_InverseRoundedCorner.Get()>;
using BevelCornerEnum = ScriptEnum<en_BevelCorner.Get()>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StrokeStyleScriptUtils);
DEFINE_HOST_IMPLEMENTATION(RoundedCornerEnum);
DEFINE_HOST_IMPLEMENTATION(InverseRoundedCornerEnum);
DEFINE_HOST_IMPLEMENTATION(BevelCornerEnum);
