// What scripts see of stroke styles, corner options, line ends and searches.

#include "host/database/UIDRef.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptEnumProvider.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/IStrokeStyleScriptUtils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "objectmodel/HostImplementation.h"

namespace {

// Converts in both directions between a stroke style's script object and a Style, which holds a
// database and a pair of boss class and UID.
class StrokeStyleScriptUtils final : public CVoUnknown<IStrokeStyleScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // A missing parameter and a wrong object give different errors. In both cases the Failure
    // carries the code that IScriptErrorUtils returned for the request.
    ErrorOr<Style> ExtractStrokeStyle(IScriptRequestData& request, IScript* target, ScriptID property) const override {
        const RequestContext& context = request.GetRequestContext();
        const ScriptData* data = request.ExtractRequestData(property);
        if (!data) return Failure{Utils<IScriptErrorUtils>()->SetExtractError(request, property)};
        // Nothing is an enumeration, not an object, so it is settled before the object test below.
        if (Utils<IPrivateScriptUtils>()->IsNothingValue(*data)) {
            // There is no style object to ask here, so the database is the target's and the UID
            // stays invalid.
            return Style{target->GetDataBase(context), {kUnspecifiedStrokeBoss, kInvalidUID}};
        }
        const auto style = data->QueryObject();
        if (!style || !style->IsObjectType(context, c_StrokeStyle)) {
            return Failure{Utils<IScriptErrorUtils>()->SetInvalidValueError(request, property)};
        }
        return Style{style->GetDataBase(context), {GetClass(style), GetUID(style)}};
    }

    // Looks the script object up by database and UID alone and ignores the class in the pair. If
    // none is found, the request gets no return data.
    ErrorCode AppendStrokeStyle(IScriptRequestData& request, IScript* target, ScriptID property,
                                const Style& style) const override {
        const auto script = Query<IScript>(style.database, style.type.style);
        if (!script) return kScriptMissingObjectError;
        request.AppendReturnData(target, property, ScriptData::Object(script));
        return kSuccess;
    }
};

// Answers one fixed enumeration value. The value is a template argument, so every alias below is a
// type of its own and can be registered separately.
template <uint32_t kCode>
class ScriptEnum final : public CVoUnknown<IScriptEnumProvider> {
public:
    using CVoUnknown::CVoUnknown;

    ScriptID GetScriptEnum() const override { return ScriptID(kCode); }
};

using RoundedCornerEnum = ScriptEnum<en_RoundedCorner.Get()>;
using InverseRoundedCornerEnum = ScriptEnum<en_InverseRoundedCorner.Get()>;
using BevelCornerEnum = ScriptEnum<en_BevelCorner.Get()>;
using ArrowLineEndEnum = ScriptEnum<en_ArrowLineEnd.Get()>;
using CircleLineEndEnum = ScriptEnum<en_CircleLineEnd.Get()>;
using BarLineEndEnum = ScriptEnum<en_BarLineEnd.Get()>;

/// Gives scripts the object. The providers of the attributes serve its properties.
template <uint32_t kClass, uint32_t kProperty>
class SearchScriptProvider final : public PrefsScriptProvider {
public:
    // Ties the class of the preferences object to the property that leads to it.
    explicit SearchScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(ScriptID(kClass), ScriptID(kProperty));
    }
};

using FindObjectScriptProvider = SearchScriptProvider<c_FindObjectPreferences.Get(), p_FindObjectPreferences.Get()>;
using ChangeObjectScriptProvider =
    SearchScriptProvider<c_ChangeObjectPreferences.Get(), p_ChangeObjectPreferences.Get()>;

}  // namespace

// The aliases give the template instances plain names for this macro. A further enumeration or
// search object needs both an alias and a line here.
DEFINE_HOST_IMPLEMENTATION(StrokeStyleScriptUtils);
DEFINE_HOST_IMPLEMENTATION(RoundedCornerEnum);
DEFINE_HOST_IMPLEMENTATION(InverseRoundedCornerEnum);
DEFINE_HOST_IMPLEMENTATION(BevelCornerEnum);
DEFINE_HOST_IMPLEMENTATION(ArrowLineEndEnum);
DEFINE_HOST_IMPLEMENTATION(CircleLineEndEnum);
DEFINE_HOST_IMPLEMENTATION(BarLineEndEnum);
DEFINE_HOST_IMPLEMENTATION(FindObjectScriptProvider);
DEFINE_HOST_IMPLEMENTATION(ChangeObjectScriptProvider);
