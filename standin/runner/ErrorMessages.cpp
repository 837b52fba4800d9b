#include "runner/ErrorMessages.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <utility>

#include "host/commands/IErrorStringService.h"
#include "host/document/DocumentIDs.h"
#include "pageitems/ErrorIDs.h"
#include "scripting/ScriptTable.h"

namespace {

struct Message {
    ErrorCode error;
    std::string_view text;
};

/// Where the author of a script needs other words than the host has for its users.
constexpr Message kMessages[] = {
    {kFailure, "this object does not allow it, or not with that value"},
    {kLayerLockedError, "the parent or its layer is locked; unlock it first"},
    {kSingularMatrixError, "the transformation would flatten the item; use no scale of zero"},
    {kItemLockedError, "the item or its layer is locked; unlock it first"},
    {kMixedValuesError, "the members differ in this property; ask each of them"},
    {kNoCreationTargetError, "there is no place for the new item; check the parent and the layer"},
    {kScriptReadOnlyError, "the property can only be read"},
    {kScriptObjectDeletedError, "the object has been deleted; undo brings it back"},
    {kScriptInvalidValueError, "the value has the wrong type or form, or does not suit this object"},
    {kScriptMissingParameterError, "the parameter is required"},
    {kScriptInvalidParentError, "nothing can be created there; choose a page, a spread or an item"},
};

/// The host's sentence, as a clause.
std::string HostsWordsFor(ErrorCode error) {
    std::string text = ErrorUtils::VoGetErrorString(error).ToUTF8();
    if (text.ends_with('.')) text.pop_back();
    if (!text.empty()) text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

/// Names the classes that have a property or method, each with its first version.
std::string WhoHas(IDKind kind, ScriptID id) {
    if (kind == IDKind::kClass) return "objects of this class cannot be listed";
    const auto wanted = kind == IDKind::kMethod ? ScriptBinding::Kind::kMethod : ScriptBinding::Kind::kProperty;
    std::map<std::string, ScriptVersion> owners;
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        if (binding.kind != wanted || binding.id != id) continue;
        const auto owner = owners.emplace(DescribeID(IDKind::kClass, binding.scriptClass), binding.firstVersion).first;
        owner->second = std::min(owner->second, binding.firstVersion);
    }
    if (owners.empty()) {
        return std::string("no class has such a ") + (kind == IDKind::kMethod ? "method" : "property") +
               "; pagehost --ids lists them";
    }
    std::ostringstream out;
    // Creating goes by the class asked for, not by the object.
    const char* lead =
        id == m_Create ? "this class cannot be created, only kinds of " : "this object does not have it; it is for ";
    for (const auto& [name, version] : owners) {
        out << std::exchange(lead, ", ") << name;
        if (version > ScriptVersion()) out << " from version " << version.major << '.' << version.minor;
    }
    return out.str();
}

std::string Explain(const ScriptAnswer& answer, IDKind kind) {
    if (answer.error == kScriptUnsupportedError) return WhoHas(kind, answer.id);
    const auto message = std::ranges::find(kMessages, answer.error, &Message::error);
    return message == std::end(kMessages) ? HostsWordsFor(answer.error) : std::string(message->text);
}

}  // namespace

std::string DescribeFailure(const ScriptAnswer& answer, IDKind kind) {
    std::ostringstream out;
    if (answer.id) out << DescribeID(kind, answer.id) << ": ";
    out << Explain(answer, kind);
    if (answer.error == kScriptRangeError && !answer.value.IsEmpty()) out << " (" << answer.value << ')';
    out << '.';
    return out.str();
}
