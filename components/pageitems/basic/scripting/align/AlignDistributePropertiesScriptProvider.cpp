#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/align/AlignToChoice.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

namespace {

ErrorCode GetAlignTo(ScriptCall& call) { return call.Answer(ScriptData::Enumeration(SessionAlignTo().code)); }

ErrorCode PutAlignTo(ScriptCall& call) {
    // An enumeration outside the table is refused, rather than taken for the items.
    const auto choice = call.NewValue(kAlignToCodes);
    if (!choice) return call.Error();
    if (choice->action == QuerySessionPreferences<IActionIDData>()->GetActionID()) return kSuccess;
    // The command's failure is the property's: a setting that did not change is not reported as set.
    return NewSetAlignToCommand(choice->action).Process();
}

template <OffsetRecord kRecord>
ErrorCode GetEnabled(ScriptCall& call) {
    return call.Answer(ScriptData::Boolean(QuerySessionOffsets(kRecord)->IsOffsetEnabled()));
}

template <OffsetRecord kRecord>
ErrorCode PutEnabled(ScriptCall& call) {
    const auto enabled = call.NewValue(As::kBoolean);
    if (!enabled) return call.Error();
    NewCommand command(kSetDistributeOffsetStateCmdBoss);
    return command.Set<IDistributeSpaceFlagData>(kRecord).template Set<IBoolData>(*enabled).Process();
}

template <OffsetRecord kRecord>
ErrorCode GetOffset(ScriptCall& call) {
    return call.AnswerUnit(QuerySessionOffsets(kRecord)->GetOffset(), UnitType::kHorizontal);
}

template <OffsetRecord kRecord>
ErrorCode PutOffset(ScriptCall& call) {
    const auto offset = call.NewValue(As::Unit(UnitType::kHorizontal));
    if (!offset) return call.Error();
    NewCommand command(kSetDistributeOffsetCmdBoss);
    return command.Set<IDistributeSpaceFlagData>(kRecord).template Set<IRealData>(*offset).Process();
}

using enum OffsetRecord;

constexpr PropertyRow kProperties[] = {
    {p_AlignDistributeBounds, GetAlignTo, PutAlignTo},
    {p_DistributeByValueEnabled, GetEnabled<kEdges>, PutEnabled<kEdges>},
    {p_DistributeByValue, GetOffset<kEdges>, PutOffset<kEdges>},
    {p_DistributeSpacingEnabled, GetEnabled<kSpaces>, PutEnabled<kSpaces>},
    {p_DistributeSpacingValue, GetOffset<kSpaces>, PutOffset<kSpaces>},
};

class AlignDistributePropertiesScriptProvider final : public TableScriptProvider<PrefsScriptProvider> {
public:
    explicit AlignDistributePropertiesScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties) {
        DefinePreference(c_AlignDistributePreferences, p_AlignDistributePreferences);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(AlignDistributePropertiesScriptProvider, kAlignDistributePropertiesScriptProviderImpl);
