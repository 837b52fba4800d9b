/*
 * Provides a scriptable dial with a reading, served by two providers that write their calls to a
 * shared log. OldDialProvider holds the whole behaviour, and NewDialProvider differs only in the
 * name it logs and answers, which shows which of them was chosen. The tables at the end assign
 * classes, properties, methods and a script version to the two providers. Property and method
 * calls pass through the log first and then reach the stored integer of the dial.
 */
#include "Dial.h"

#include "host/objectmodel/Utils.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "runner/ScriptNames.h"
#include "scripting/ScriptTable.h"

std::vector<std::string>& DialLog() {
    // Created on the first call, so it does not depend on the order in which static objects of
    // different files are initialized.
    static std::vector<std::string> log;
    return log;
}

using namespace ParameterRows;

namespace {

ErrorCode Answer(IScriptRequestData& request, IScript* object, ScriptData value) {
    request.AppendReturnData(object, {}, std::move(value));
    return kSuccess;
}

ErrorCode SetReading(IScriptRequestData& request, IScript* dial, ScriptID id, int32_t reading) {
    const CmdUtils::SequenceContext sequence("Turn");
    // The reading is written before the range check. For 101 the error is returned while the new
    // value is already set inside the sequence; 100 itself is accepted.
    Query<IIntData>(dial)->Set(reading);
    return reading > 100 ? Utils<IScriptErrorUtils>()->SetRangeError(request, id, ScriptData::Integer(reading))
                         : kSuccess;
}

class OldDialProvider : public PrefsScriptProvider {
public:
    explicit OldDialProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(kDialPrefsClass, kDialPrefs);
    }

    // Log returns kSuccess, so that these hooks can record the event and let the access continue
    // in one expression.
    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData&, IScript*) override { return Log("pre"); }
    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData&, IScript*) override { return Log("post"); }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        Log(CodeOf(property));
        if (property == kDialPrefs) return PrefsScriptProvider::AccessProperty(property, request, object);
        if (property == kServer) return Answer(request, object, ScriptData::String(Name()));
        // Other properties, such as the fill colour, are only logged and reported as successful,
        // with no answer attached.
        if (property != kReading) return kSuccess;
        if (request.IsPropertyGet())
            return Answer(request, object, ScriptData::Integer(Query<IIntData>(object)->Get()));
        return SetReading(request, object, property, request.ExtractRequestData(property)->GetInt32().value());
    }

private:
    virtual const char* Name() const { return "old"; }

    ErrorCode Log(const std::string& event) const {
        // The inner brackets build a string first. Without them, the character would be added to
        // the pointer from Name.
        DialLog().push_back(Name() + (' ' + event));
        return kSuccess;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) override {
        Log(CodeOf(method));
        if (method == m_Create) {
            IDataBase* database = GetDataBase(object);
            const auto dial = Query<IScript>(database, database->NewUID("Dial"_class));
            // Dials and knobs share one boss, so the requested class has to be stored on the new
            // object for it to be known by that type.
            dial->SetObjectType(request.GetObjectClass());
            return Answer(request, object, ScriptData::Object(dial));
        }
        if (method == m_Delete) {
            GetDataBase(object)->DeleteUID(GetUID(object));
            return kSuccess;
        }
        // This must agree with the parameter table below, where turning takes p_By and the two
        // application methods take p_With.
        const ScriptID parameter = method == kTurn ? p_By : p_With;
        const ScriptData* value = request.ExtractRequestData(parameter);
        if (!value) return Utils<IScriptErrorUtils>()->SetExtractError(request, parameter);
        if (method == kEcho) return Answer(request, object, *value);
        if (method == kDump) {
            ASSERT_FUNC("dumped");
            const std::string text = value->GetString().value().ToUTF8();
            return Answer(request, object, ScriptData::Stream({text.begin(), text.end()}));
        }
        // Only turning gets this far. The methods of the application have returned by now, so the
        // object here is a dial with a reading.
        const int32_t sum = Query<IIntData>(object)->Get() + value->GetInt32().value();
        // The range error names the parameter but carries the sum: turning a dial at 60 by 50
        // reports 110, not 50.
        if (const ErrorCode error = SetReading(request, object, p_By, sum)) return error;
        return Answer(request, object, ScriptData::Integer(sum));
    }
};

class NewDialProvider final : public OldDialProvider {
public:
    using OldDialProvider::OldDialProvider;

private:
    const char* Name() const override { return "new"; }
};

using DialScript = CScript;

DEFINE_HOST_IMPLEMENTATION(OldDialProvider);
DEFINE_HOST_IMPLEMENTATION(NewDialProvider);
DEFINE_HOST_IMPLEMENTATION(DialScript);

const BossTable kDialBosses{
    Boss("Dial"_class, {{IID_ISCRIPT, "DialScript"_impl}, {IID_IINTDATA, "StoredIntData"_impl}}),
};

const ScriptClassTable kDialClasses{{c_Object, {kDialClass, kDialPrefsClass}}, {kDialClass, {kKnobClass}}};

// Turning appears twice, for the dial with the old provider and for the knob with the new one. The
// last provider entry is tied to a script version and lists kServer for the dial again, so the
// answer, "old" or "new", tells which entry was used.
const ScriptTable kDialScripting{
    Provider("OldDialProvider"_impl)
        .Properties({kDialClass}, {kReading, p_FillColor, p_StrokeType})
        .ReadOnly({kDialClass}, {kServer, kDialPrefs})
        .Methods({kDialClass}, {m_Create, m_Delete, kTurn})
        .Methods({c_Application}, {kEcho, kDump}),
    Provider("NewDialProvider"_impl).Methods({kKnobClass}, {kTurn}),
    Provider("NewDialProvider"_impl, kRk5ScriptVersion)
        .ReadOnly({kDialClass}, {kServer})
        .Properties({kDialClass}, {p_StrokeWeight}),
};

const MethodParameterTable kDialMethodParameters{
    {"OldDialProvider"_impl,
     {{m_Create, {}},
      {m_Delete, {}},
      {kTurn, {{p_By, kInteger, kRequired}}},
      {kEcho, {{p_With, kAnything, kRequired}}},
      {kDump, {{p_With, kString, kRequired}}}}},
    {"NewDialProvider"_impl, {{kTurn, {{p_By, kInteger, kRequired}}}}},
};

}  // namespace
