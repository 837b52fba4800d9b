/*
 * Calls script methods with their parameters checked against the binding that will serve them, and
 * lists what a class offers. An ordinary call is checked as the engine finds each binding. A
 * creation is sorted beforehand into parameters of the create method and properties of the new
 * object, which are set after it is made, within one command sequence. The listing goes through
 * the same binding tables and words the parameters by the same names as the error messages, so
 * both tell a script author the same thing.
 */
#include "runner/Methods.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "host/commands/CmdUtils.h"
#include "runner/RequestError.h"
#include "runner/ScriptNames.h"
#include "scripting/ScriptTable.h"

namespace {

using Kind = ScriptBinding::Kind;

// Indexed by the number of a ParameterValue, so the order must be that of the enumeration. The
// assertion below catches a missing entry but not two that are swapped.
constexpr std::string_view kValueWords[] = {
    "true or false",
    "an integer",
    "a number",
    "a length",
    "a string",
    "an enumeration",
    "an enumeration, or a list of them",
    "an object",
    "a list of objects",
    "an object style, as an object (not its name)",
    "an object style, or its full path",
    "[x,y] in numbers",
    "[x,y] in lengths",
    "an object, or [x,y] in lengths",
    "an anchor, [x,y], or a list that adds a bounds kind, a space or a ruler",
    "a coordinate space, a bounds kind, or a list of both",
    "a transformation matrix, or its six numbers",
    "a list of numbers, or of lists of them",
    "any value",
};
static_assert(std::size(kValueWords) == static_cast<std::size_t>(ParameterValue::kAnything) + 1);

// In the order of MethodParameter::Need, by which it is indexed.
constexpr std::string_view kNeedWords[] = {"optional", "required", "required, unless another marked so is given"};
static_assert(std::size(kNeedWords) == static_cast<std::size_t>(MethodParameter::Need::kEither) + 1);

/// `GeometricBounds`, without its four characters.
std::string NameOf(IDKind kind, ScriptID id) {
    std::string text = DescribeID(kind, id);
    // Cuts the description before the code in brackets; without one, the whole text is the name.
    const std::size_t code = text.find(" ('");
    return code == std::string::npos ? text : text.substr(0, code);
}

/// As "with" takes it: a parameter that shares its code with a class, such as the layers of a new item, by its code.
std::string ParameterName(ScriptID parameter) {
    const std::string name = NameOf(IDKind::kProperty, parameter);
    // The name is offered only if it parses back to the same ID. If it leads to another ID, or to
    // none and so throws, the quoted code is given instead, since a script that copied the name
    // would otherwise miss the parameter.
    try {
        if (ParseID(IDKind::kProperty, name) == parameter) return name;
    } catch (const RequestError&) {
    }
    return "'" + CodeOf(parameter) + "'";
}

/// Creation is served by one binding, which the parent's class may choose; nil when the engine is to refuse the call
/// anyway, for want of a provider or of a parent that is alive.
const ScriptBinding* CreationOf(const ScriptEngine& engine, const ScriptList& targets, ScriptID objectClass) {
    const RequestContext& context = engine.context;
    if (!targets.empty() && (!targets.front() || targets.front()->HasBeenDeleted(context))) return nullptr;
    // The first target alone decides the parent class. A call without targets looks with an empty
    // ID, which stands for no particular parent.
    const ScriptID parentClass = targets.empty() ? ScriptID() : targets.front()->GetObjectType(context);
    return ScriptTables::Find(Kind::kMethod, objectClass, m_Create, context.version, parentClass);
}

// A binding without a parameter list takes nothing.
bool Takes(const ScriptBinding& binding, ScriptID parameter) {
    const auto* parameters = ScriptTables::ParametersOf(binding);
    return parameters && std::ranges::find(*parameters, parameter, &MethodParameter::id) != parameters->end();
}

std::string ParameterNames(const ScriptBinding& binding) {
    const auto* parameters = ScriptTables::ParametersOf(binding);
    if (!parameters || parameters->empty()) return "it takes none";
    std::string names = "it takes ";
    for (const MethodParameter& parameter : *parameters) {
        if (&parameter != &parameters->front()) names += ", ";
        names += ParameterName(parameter.id);
    }
    return names;
}

// Only builds the error, which the caller throws. For a creation it also names the class, as the
// entry could have been one of its properties.
RequestError NotAParameter(ScriptID method, ScriptID objectClass, const ScriptBinding& binding, ScriptID parameter) {
    std::string text = DescribeID(IDKind::kMethod, method);
    if (method == m_Create) text += " of " + NameOf(IDKind::kClass, objectClass);
    text += " has no parameter " + DescribeID(IDKind::kProperty, parameter);
    if (method == m_Create) text += ", nor is it a property of " + NameOf(IDKind::kClass, objectClass);
    return RequestError(text + ", so nothing was done; " + ParameterNames(binding));
}

struct Sorted {
    std::vector<ScriptParameter> parameters;
    std::vector<ScriptParameter> properties;  ///< Of the new object.
};

// An entry that is both a parameter and a property counts as a parameter, so it is passed to the
// provider and not set again. An entry that is neither throws here, before anything has been made.
Sorted SortCreation(const ScriptEngine& engine, const ScriptBinding& creation, ScriptID objectClass,
                    const std::vector<ScriptParameter>& with) {
    Sorted sorted;
    for (const ScriptParameter& entry : with) {
        if (Takes(creation, entry.id)) {
            sorted.parameters.push_back(entry);
        } else if (ScriptTables::Find(Kind::kProperty, objectClass, entry.id, engine.context.version)) {
            sorted.properties.push_back(entry);
        } else {
            throw NotAParameter(m_Create, objectClass, creation, entry.id);
        }
    }
    return sorted;
}

// Sets the properties one at a time, in the order given, on every object made. The first failure
// ends it and is returned, so the error belongs to a single property; what was set before is left
// to the caller's sequence. If the value holds no object list, nothing is set.
ScriptAnswer SetOnEach(const ScriptEngine& engine, const ScriptData& made,
                       std::span<const ScriptParameter> properties) {
    for (const auto& object : made.GetObjectList().value_or(ScriptList())) {
        for (const ScriptParameter& property : properties) {
            if (ScriptAnswer answer = engine.Set(object, {&property, 1}); answer.error != kSuccess) return answer;
        }
    }
    return {};
}

// Listing a class.

std::string VersionText(ScriptVersion version) {
    return std::to_string(version.major) + '.' + std::to_string(version.minor);
}

void ListParameters(std::ostream& out, const ScriptBinding& method) {
    const auto* parameters = ScriptTables::ParametersOf(method);
    if (!parameters) return;
    for (const MethodParameter& parameter : *parameters) {
        const std::string name = ParameterName(parameter.id);
        // A name that begins with a quote is already the code, so it is not printed twice.
        out << "    parameter " << (name.starts_with('\'') ? name : "'" + CodeOf(parameter.id) + "' " + name) << ": "
            << kValueWords[static_cast<int>(parameter.value)] << ", " << kNeedWords[static_cast<int>(parameter.need)];
        if (const std::string_view about = AboutID(IDKind::kProperty, parameter.id); !about.empty())
            out << "; " << about;
        out << '\n';
    }
}

/// Creation is asked of the parent, whose class may choose the provider.
void ListCreation(std::ostream& out, ScriptID objectClass, ScriptVersion version) {
    // Gathers every parent class that some create binding names, and the empty ID for a parent of
    // any other class. Each is then looked up as a real call would do it.
    std::set<ScriptID> parentClasses{ScriptID()};
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        if (binding.kind == Kind::kMethod && binding.id == m_Create)
            parentClasses.insert(binding.parents.begin(), binding.parents.end());
    }
    // Parents served by the same binding are grouped, so its parameters are listed once under all
    // their names.
    std::map<const ScriptBinding*, std::vector<ScriptID>> parentsOf;
    for (const ScriptID parent : parentClasses) {
        if (const auto* binding = ScriptTables::Find(Kind::kMethod, objectClass, m_Create, version, parent))
            parentsOf[binding].push_back(parent);
    }
    for (const auto& [binding, parents] : parentsOf) {
        out << "method '" << CodeOf(m_Create) << "' Create, called on ";
        // The binding found without a particular parent class is the general one, so no classes
        // are named for it.
        if (parents.front() == ScriptID()) {
            out << "the parent";
        } else {
            for (const ScriptID parent : parents)
                out << (parent == parents.front() ? "" : ", ") << NameOf(IDKind::kClass, parent);
        }
        out << '\n';
        ListParameters(out, *binding);
    }
}

}  // namespace

ScriptAnswer CallMethod(const ScriptEngine& engine, const ScriptList& targets, ScriptID method, ScriptID objectClass,
                        const std::vector<ScriptParameter>& with) {
    if (method != m_Create) {
        // An entry that the method does not know would be passed over in silence, and the script think it done.
        // The engine tells each target's class anyway, and a long list is not walked twice.
        ScriptEngine checking = engine;
        checking.onMethodBinding = [&](const ScriptBinding& binding) {
            for (const ScriptParameter& entry : with) {
                if (!Takes(binding, entry.id)) throw NotAParameter(method, objectClass, binding, entry.id);
            }
        };
        return checking.Call(targets, method, with, objectClass);
    }
    // The provider of a create reads only its parameters: the new object's properties are set once it is made.
    const ScriptBinding* creation = with.empty() ? nullptr : CreationOf(engine, targets, objectClass);
    // Where no binding was found, the entries go to the engine unsorted, and the answer or the
    // error is its own.
    if (!creation) return engine.Call(targets, method, with, objectClass);
    const Sorted sorted = SortCreation(engine, *creation, objectClass, with);
    // Without properties the creation is a single call and needs no sequence around it.
    if (sorted.properties.empty()) return engine.Call(targets, method, sorted.parameters, objectClass);

    // Opened before the creation, so that the new object and its properties end as one step,
    // together with the error of either.
    CmdUtils::SequenceContext step;
    ScriptAnswer answer = engine.Call(targets, method, sorted.parameters, objectClass);
    if (answer.error == kSuccess) {
        // The creation's answer holds the new objects and is kept when all properties are set; a
        // failure replaces it as a whole.
        if (ScriptAnswer failure = SetOnEach(engine, answer.value, sorted.properties); failure.error != kSuccess)
            answer = std::move(failure);
    }
    // A property that fails takes the new object back with it.
    if (const ErrorCode error = step.End(answer.error); error != answer.error) return {error, method};
    return answer;
}

// Prints nothing and answers false when the tables hold nothing for the class, so a caller can
// tell an unknown class from one that is listed.
bool ListClass(std::ostream& out, ScriptID objectClass, ScriptVersion version) {
    std::map<std::string, const ScriptBinding*> properties;
    std::map<std::string, const ScriptBinding*> methods;
    bool isCreated = false;
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        // Bindings of the classes it derives from count as well. Collections are passed over, as
        // they are neither properties nor methods.
        if (binding.kind == Kind::kCollection || !ScriptTables::IsKindOf(objectClass, binding.scriptClass)) continue;
        // Creation is kept apart from the methods, since its binding depends on the parent's class
        // and not on this class alone.
        if (binding.id == m_Create) {
            isCreated = true;
            continue;
        }
        // The binding met in this loop may belong to a base class or another version. Find picks
        // the one that would serve a request, and that one is listed.
        const auto* served = ScriptTables::Find(binding.kind, objectClass, binding.id, version);
        if (!served) continue;
        auto& list = binding.kind == Kind::kProperty ? properties : methods;
        // The map sorts by name, and emplace keeps the first entry, so a member declared by both a
        // class and its base is listed once.
        list.emplace(NameOf(binding.kind == Kind::kProperty ? IDKind::kProperty : IDKind::kMethod, binding.id), served);
    }
    if (properties.empty() && methods.empty() && !isCreated) return false;

    out << "class '" << CodeOf(objectClass) << "' " << NameOf(IDKind::kClass, objectClass) << " at version "
        << VersionText(version);
    // The exchange gives the long phrase for the first base and a comma for those after it. The
    // walk ends at a class without a base, whose empty ID is false.
    const char* lead = ", which is a kind of ";
    for (ScriptID base = ScriptTables::BaseOf(objectClass); base; base = ScriptTables::BaseOf(base))
        out << std::exchange(lead, ", ") << NameOf(IDKind::kClass, base);
    out << '\n';
    for (const auto& [name, binding] : properties) {
        out << "property '" << CodeOf(binding->id) << "' " << name << (binding->readOnly ? ", read only" : "") << '\n';
    }
    if (isCreated) ListCreation(out, objectClass, version);
    for (const auto& [name, binding] : methods) {
        out << "method '" << CodeOf(binding->id) << "' " << name << '\n';
        ListParameters(out, *binding);
    }
    return true;
}
