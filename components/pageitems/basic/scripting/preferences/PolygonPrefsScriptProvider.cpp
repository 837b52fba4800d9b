/*
 * Serves the number of sides and the star inset of the session's polygon preferences to scripts.
 * Reads go straight to the preferences. Both properties share one `Put`, which sends the two
 * values together in a single command, so whichever the request leaves out is filled in from the
 * current preferences.
 */
#include "host/commands/CmdUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/paths/IRegPolyPrefs.h"

namespace {

// The getter is a template argument, so each table row gets a plain function pointer, as
// `ScriptHandler` demands.
template <auto kGetter>
ErrorCode Get(ScriptCall& call) {
    const auto prefs = QuerySessionPreferences<IRegPolyPrefs>();
    return prefs ? call.Answer(ScriptData::Integer((*prefs.*kGetter)())) : kFailure;
}

// A value outside the bounds is still returned, with the failure noted in `call`; test `Failed()`
// before using it. An absent value is no failure.
std::optional<int32_t> ReadWithin(ScriptCall& call, ScriptID property, int32_t least, int32_t most) {
    const auto value = call.Optional(property, As::kInteger);
    if (value && (*value < least || *value > most)) call.OutOfRange(property, ScriptData::Integer(*value));
    return value;
}

/// These preferences are never rolled back, so all that the request has of them is checked before either changes.
ErrorCode Put(ScriptCall& call) {
    const auto prefs = QuerySessionPreferences<IRegPolyPrefs>();
    if (!prefs) return kFailure;
    // With a current inset of 20, a put of 6 sides alone sends 6 and 20.
    const int32_t sides = ReadWithin(call, p_NumberOfSides, IRegPolyPrefs::kFewestSides, IRegPolyPrefs::kMostSides)
                              .value_or(prefs->GetNumSides());
    const int32_t inset =
        ReadWithin(call, p_InsetPercentage, 0, IRegPolyPrefs::kDeepestInset).value_or(prefs->GetStarInset());
    if (call.Failed()) return call.Error();
    return NewCommand(kSetRegPolyPrefsCmdBoss).Set<IRegPolyPrefsCmdData>(sides, inset).Process();
}

constexpr PropertyRow kProperties[] = {
    {p_NumberOfSides, Get<&IRegPolyPrefs::GetNumSides>, Put},
    {p_InsetPercentage, Get<&IRegPolyPrefs::GetStarInset>, Put},
};

class PolygonPrefsScriptProvider final : public TableScriptProvider<PrefsScriptProvider> {
public:
    explicit PolygonPrefsScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties) {
        DefinePreference(c_PolygonPreferences, p_PolygonPreferences);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PolygonPrefsScriptProvider, kPolygonPrefsScriptProviderImpl);
