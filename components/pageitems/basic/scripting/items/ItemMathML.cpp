/*
 * Connects script properties and methods with the MathML utilities of the host. Those utilities
 * may be absent, so most handlers test for them first and report a failure instead of calling into
 * nothing. Text crosses the border as UTF-8 on the MathML side and as VoString on the script side.
 */
#include "host/items/MathML.h"
#include "host/objectmodel/Utils.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"

namespace PageItemHandlers {
namespace {

bool HasMathML() { return Verify(bool(Utils<IMathMLUtils>()), "mathMLUtils.Exists()"); }

/// A value that is no string makes an empty request.
ErrorOr<std::string> ReadRequestText(ScriptCall& call) {
    if (!call.Has(p_MathMLRequestString)) return Failure{call.Missing(p_MathMLRequestString)};
    if (!HasMathML()) return Failure{kFailure};
    return call.IfReadable(p_MathMLRequestString, As::kString).value_or(VoString()).ToUTF8();
}

}  // namespace

ErrorCode GetIsMathMLObject(ScriptCall& call) {
    if (!HasMathML()) return kFailure;
    return call.Answer(ScriptData::Boolean(Utils<IMathMLUtils>()->IsMathMLObject(call.Item())));
}

// Fails on every call and changes nothing: whether an item is a MathML object can be read but not
// set.
ErrorCode PutIsMathMLObject(ScriptCall&) {
    Verify(false, "Why are you here???");
    return kFailure;
}

ErrorCode GetMathMLFlag(ScriptCall& call) {
    const Utils<IMathMLExportUtils> flag;
    return HasMathML() && flag ? call.Answer(ScriptData::Boolean(flag->Get())) : kFailure;
}

// A value that is no boolean gives a plain failure, and the flag keeps its former state.
ErrorCode PutMathMLFlag(ScriptCall& call) {
    const Utils<IMathMLExportUtils> flag;
    const auto value = call.IfReadable(call.ID(), As::kBoolean);
    if (!HasMathML() || !flag || !value) return kFailure;
    flag->Set(*value);
    return kSuccess;
}

ErrorCode GetMathMLSource(ScriptCall& call) {
    // The source is an interface of the object itself, so an object without it is answered with
    // missing data, just as when the utilities are absent.
    const auto source = Query<IMathMLSource>(call.Object());
    if (!HasMathML() || !source) return kScriptMissingDataError;
    return call.Answer(ScriptData::String(VoString::FromUTF8(source->Get())));
}

ErrorCode PutMathMLSource(ScriptCall& call) {
    const auto source = Query<IMathMLSource>(call.Object());
    if (!HasMathML() || !source) return kScriptMissingDataError;
    const auto text = call.NewValue(As::kString);
    if (text) source->Set(text->ToUTF8());
    // Reports success once the text was read and stored; otherwise it holds the reading error, and
    // the old source stays.
    return call.Error();
}

// Passes the method ID on, so the creation utilities can tell which kind of creation was asked
// for.
ErrorCode CreateMathML(ScriptCall& call) {
    const Utils<IMathMLCreationUtils> creator;
    return creator ? creator->CreateFormula(call.ID(), call.Request(), call.Object()) : kFailure;
}

ErrorCode MathMLGlobalRequest(ScriptCall& call) {
    const auto text = ReadRequestText(call);
    if (text) Utils<IMathMLUtils>()->HandleGlobalRequest(*text);
    return text.Error();
}

ErrorCode MathMLItemRequest(ScriptCall& call) {
    const auto text = ReadRequestText(call);
    if (text) Utils<IMathMLUtils>()->HandleItemRequest(call.Item(), *text);
    return text.Error();
}

ErrorCode GetMathMLSessionString(ScriptCall& call) {
    using Key = FolvaneSessionDataStoreKeyType;
    // One method ID selects the output; every other ID routed here gets the error text.
    VoString text =
        GetSessionDataString(call.ID() == m_GetMathMLSessionString109 ? Key::kMathMLOutputKey : Key::kMathMLErrorKey);
    // The text is data and not a key of the user interface, so it must not be translated.
    text.SetTranslatable(false);
    return call.Answer(ScriptData::String(std::move(text)));
}

}  // namespace PageItemHandlers
