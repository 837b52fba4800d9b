#include "runner/ErrorMessages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "host/commands/IErrorStringService.h"
#include "host/document/DocumentIDs.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/export/ExportOptionTexts.h"
#include "pageitems/export/IOEOptionsEpubUtils.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "runner/RequestError.h"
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

std::string Quoted(const VoString& text) { return '"' + text.ToUTF8() + '"'; }

/// What the failed request said, as far as a message needs it. A field that cannot be read tells nothing.
class FailedRequest {
public:
    FailedRequest(const ScriptAnswer& answer, const Request& request, IDKind kind)
        : answer(answer), request(request), kind(kind) {}

    const RequestContext& Context() const { return request.Engine().context; }

    /// The objects that the request was made on.
    ScriptList Targets() const {
        return Reading([&] { return request.Value("on").GetObjectList().value_or(ScriptList()); });
    }

    /// The first of them; nil for none.
    InterfacePtr<IScript> Target() const {
        const ScriptList targets = Targets();
        return targets.empty() ? nullptr : targets.front();
    }

    /// The method that a call ran; none for other requests.
    ScriptID Method() const {
        return Reading([&] { return request.Text("op") == "call" ? request.ID("id", IDKind::kMethod) : ScriptID(); });
    }

    /// What the request gave for a property or a parameter.
    std::optional<ScriptData> Given(ScriptID id) const {
        return Reading([&]() -> std::optional<ScriptData> {
            if (request.Has("value") && request.ID("id", IDKind::kProperty) == id) return request.Value("value");
            for (const char* field : {"values", "with"}) {
                if (!request.Has(field)) continue;
                for (const ScriptParameter& parameter : request.Parameters(field)) {
                    if (parameter.id == id) return parameter.value;
                }
            }
            return std::nullopt;
        });
    }

    /// Whether the request was a "set" of several "values".
    bool SetsSeveral() const {
        return Reading([&] {
            return request.Text("op") == "set" && request.Has("values") && request.Parameters("values").size() > 1;
        });
    }

    /// Every value of the request's "value", "values" and "with".
    std::vector<ScriptData> AllGiven() const {
        return Reading([&] {
            std::vector<ScriptData> values;
            if (request.Has("value")) values.push_back(request.Value("value"));
            for (const char* field : {"values", "with"}) {
                if (!request.Has(field)) continue;
                for (const ScriptParameter& parameter : request.Parameters(field)) values.push_back(parameter.value);
            }
            return values;
        });
    }

    const ScriptAnswer& answer;
    const Request& request;
    IDKind kind;

private:
    template <class Read>
    static auto Reading(Read read) -> decltype(read()) {
        try {
            return read();
        } catch (const RequestError&) {
            return {};
        }
    }
};

// Why, where the error and the request tell it. Each answers nothing when they do not.

using Why = std::optional<std::string>;

/// Names the classes that have a property or method, each with its first version.
std::string WhoHas(const FailedRequest& failure) {
    const IDKind kind = failure.kind;
    const ScriptID id = failure.answer.id;
    if (kind == IDKind::kClass) return "objects of this class cannot be listed";
    const auto wanted = kind == IDKind::kMethod ? ScriptBinding::Kind::kMethod : ScriptBinding::Kind::kProperty;
    std::map<std::string, ScriptVersion> owners;
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        if (binding.kind != wanted || binding.id != id) continue;
        const auto owner = owners.emplace(DescribeID(IDKind::kClass, binding.scriptClass), binding.firstVersion).first;
        owner->second = std::min(owner->second, binding.firstVersion);
    }
    const char* noun = kind == IDKind::kMethod ? "method" : "property";
    if (owners.empty()) {
        if (id == p_ObjectClass)
            return R"(no class has such a property; the class of a new object is given as "class" in a call of Create)";
        // The names of properties are those of parameters too.
        if (kind == IDKind::kProperty && IsNamed(kind, id)) {
            return R"(no class has such a property; it is a parameter, given in the "with" of a call)";
        }
        return std::string("no class has such a ") + noun + "; pagehost --ids lists them";
    }
    // The class of every target has it, and a provider turned it down.
    const ScriptList targets = failure.Targets();
    const auto hasIt = [&](const InterfacePtr<IScript>& target) {
        return target &&
               ScriptTables::Find(wanted, target->GetObjectType(failure.Context()), id, failure.Context().version);
    };
    if (id != m_Create && !targets.empty() && std::ranges::all_of(targets, hasIt)) {
        return DescribeID(IDKind::kClass, targets.front()->GetObjectType(failure.Context())) + " has this " + noun +
               ", but this host does not support it";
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

/// A style may not come to inherit from itself, and is looked up in the target's own document.
Why BasedOnLoop(const FailedRequest& failure) {
    const auto target = failure.Target();
    const auto given = failure.Given(p_BasedOn);
    if (!target || !given) return std::nullopt;
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(target, failure.Context());
    const auto styles = Query<IStyleGroupManager>(workspace);
    if (!styles) return std::nullopt;
    UID candidate;
    if (const auto name = given->GetString()) {
        candidate = styles->FindByName(*name);
        if (!candidate) return "no style has the full path " + Quoted(*name);
    } else if (const auto object = given->QueryObject()) {
        if (object->GetDataBase(failure.Context()) != GetDataBase(workspace)) return "the style is of another document";
        candidate = GetUID(object);
    } else {
        return std::nullopt;
    }
    const auto node = Query<IStyleGroupHierarchy>(GetDataBase(workspace), candidate);
    if (!node || node->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyle) return "it is not a style";
    const UID style = GetUID(target);
    if (candidate == style) return "a style cannot be based on itself";
    if (styles->IsBasedOn(candidate, style)) return "it would make the based-on chain loop";
    return std::nullopt;
}

/// Applying takes the style itself, where other style properties take a name too.
Why StyleByName(const FailedRequest& failure) {
    const ScriptID id = failure.answer.id;
    if ((id != p_Using || failure.Method() == m_DeleteReplacing) && id != p_AppliedObjectStyle) return std::nullopt;
    const auto given = failure.Given(id);
    if (!given || !given->GetString()) return std::nullopt;
    return R"(give the style as an object, not by its name: the answer of its Create, or of "all" on $doc with )"
           R"("class":"ObjectStyle")";
}

/// The facts of a picture file come by its link, which the picture has and its frame does not.
Why ImageFacts(const FailedRequest& failure) {
    const ScriptID fact = failure.answer.id;
    if (fact != p_ImageTypeName && fact != p_ImageColorSpace && fact != p_ActualPpi && fact != p_EffectivePpi)
        return std::nullopt;
    const auto target = Query<IHierarchy>(failure.Target());
    if (target && target->GetChildCount() > 0)
        return R"(a frame has no picture facts of its own; ask the picture in it, which "place" answered)";
    return "only a picture placed from a PNG or JPEG file has this";
}

/// Bounds and points are lists of a fixed length.
Why Numbers(const FailedRequest& failure, std::size_t count, const char* form) {
    const auto given = failure.Given(failure.answer.id);
    if (!given) return std::nullopt;
    const ScriptListData* list = given->GetList();
    if (list && list->size() == count) return std::nullopt;
    return std::string(count == 4 ? "four" : "two") + " numbers are needed, " + form;
}

Why Bounds(const FailedRequest& failure) { return Numbers(failure, 4, "[top, left, bottom, right]"); }

Why Offset(const FailedRequest& failure) {
    const ScriptID method = failure.Method();
    if (method != m_Move && method != m_Duplicate) return std::nullopt;
    return Numbers(failure, 2, "[x, y]");
}

/// From here on, adding a coordinate of the page to a number loses the coordinate.
constexpr double kLargestExact = 9007199254740992.0;

std::optional<double> LargestNumber(const ScriptData& value) {
    if (const ScriptListData* elements = value.GetList()) {
        std::optional<double> largest;
        for (const ScriptData& element : *elements) {
            const auto number = LargestNumber(element);
            if (number && (!largest || std::abs(*number) > std::abs(*largest))) largest = number;
        }
        return largest;
    }
    if (value.GetType() != ScriptData::s_integer && value.GetType() != ScriptData::s_real) return std::nullopt;
    return value.GetVoReal();
}

/// Geometry refuses a number so large that the item would lose its size or its place.
Why Overflow(const FailedRequest& failure) {
    for (const ScriptData& value : failure.AllGiven()) {
        const auto number = LargestNumber(value);
        if (!number || std::abs(*number) < kLargestExact) continue;
        std::ostringstream out;
        out << *number << " is too large: the result would not be finite, or not exact enough to keep the item's size";
        return out.str();
    }
    return std::nullopt;
}

/// Every term that an EPUB type accepts, as the module's check holds them.
std::string EpubTermList() {
    std::string list;
    for (const std::u16string_view term : ExportOptionTexts::kEpubTypeTerms) {
        if (!list.empty()) list += ", ";
        // The terms are plain ASCII.
        for (const char16_t c : term) list += static_cast<char>(c);
    }
    return list;
}

/// The module's own check names the terms.
Why EpubTerms(const FailedRequest& failure) {
    const auto given = failure.Given(p_EpubType);
    const Utils<IOEOptionsEpubUtils> epub;
    if (!given || !given->GetString() || !epub) return std::nullopt;
    VoString types = *given->GetString();
    epub->NormalizeLabel(types);
    VoString valid, unlisted, repeated;
    if (epub->ValidateEpubTypes(types, valid, unlisted, repeated)) return std::nullopt;
    std::string why;
    if (!unlisted.IsEmpty()) {
        why = "no EPUB type has the term " + Quoted(unlisted) + " (the terms are these " +
              std::to_string(ExportOptionTexts::kEpubTypeTerms.size()) + ", in lower case: " + EpubTermList() + ")";
    }
    if (!repeated.IsEmpty()) why += (why.empty() ? "the term " : ", and the term ") + Quoted(repeated) + " repeats";
    return why;
}

/// An object of another document than the target's.
Why OfAnotherDocument(const FailedRequest& failure) {
    const auto target = failure.Target();
    const auto given = failure.Given(failure.answer.id);
    if (!target || !given) return std::nullopt;
    const auto objects = given->GetObjectList();
    if (!objects) return std::nullopt;
    IDataBase* database = target->GetDataBase(failure.Context());
    for (const auto& object : *objects) {
        if (object && database && object->GetDataBase(failure.Context()) != database) {
            return "the object is of another document";
        }
    }
    return std::nullopt;
}

/// The export options of a graphic inside a frame are its frame's: the graphic's own 'ObEx' object reaches none.
Why NoOptionsOfItsOwn(const FailedRequest& failure) {
    const auto target = failure.Target();
    if (!target || target->GetObjectType(failure.Context()) != c_ObjectExportOptions) return std::nullopt;
    if (Query<IObjectExportOptions>(target->QueryParent(IID_IOBJECTEXPORTOPTIONS, failure.Context())))
        return std::nullopt;
    return "a graphic inside a frame takes no export options of its own; its frame does: get the frame's "
           "ObjectExportOptions";
}

struct Reason {
    ErrorCode error;
    ScriptID id;  ///< None for any.
    Why (*why)(const FailedRequest& failure);
};

/// The first that tells why wins.
constexpr Reason kReasons[] = {
    {kScriptInvalidValueError, p_BasedOn, BasedOnLoop},
    {kScriptMissingDataError, {}, ImageFacts},
    {kScriptInvalidValueError, {}, StyleByName},
    {kScriptInvalidValueError, p_GeometricBounds, Bounds},
    {kScriptInvalidValueError, p_VisibleBounds, Bounds},
    {kScriptInvalidValueError, p_By, Offset},
    {kScriptInvalidValueError, {}, OfAnotherDocument},
    {kTooSmallError, {}, Overflow},
    {kTooLargeError, {}, Overflow},
    {kOutOfBoundsError, {}, Overflow},
    {kFailure, {}, Overflow},
    {kFailure, {}, NoOptionsOfItsOwn},
    {kInvalidEpubTypeError, p_EpubType, EpubTerms},
};

std::string Explain(const FailedRequest& failure) {
    const ScriptAnswer& answer = failure.answer;
    if (answer.error == kScriptUnsupportedError) return WhoHas(failure);
    for (const Reason& reason : kReasons) {
        if (reason.error != answer.error || (reason.id && reason.id != answer.id)) continue;
        if (Why why = reason.why(failure)) return *std::move(why);
    }
    const auto message = std::ranges::find(kMessages, answer.error, &Message::error);
    return message == std::end(kMessages) ? HostsWordsFor(answer.error) : std::string(message->text);
}

}  // namespace

std::string DescribeFailure(const ScriptAnswer& answer, const Request& request, IDKind kind) {
    std::ostringstream out;
    if (answer.id) out << DescribeID(kind, answer.id) << ": ";
    const FailedRequest failure(answer, request, kind);
    out << Explain(failure);
    if (answer.error == kScriptRangeError && !answer.value.IsEmpty()) out << " (" << answer.value << ')';
    out << '.';
    // A put is one step, which a failure takes back whole: the values that were fine are not set either.
    if (failure.SetsSeveral()) out << " None of the values was set.";
    return out.str();
}
