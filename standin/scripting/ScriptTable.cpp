/*
 * Collects which provider serves which ID of which script class, and answers lookups from it. The
 * table constructors only add to one shared store; the first call of Find flattens inheritance
 * into an index that is never rebuilt, so bindings and classes must all be in the store by then.
 * BaseOf and ParametersOf read the store directly.
 */
#include "scripting/ScriptTable.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "objectmodel/BossTable.h"

namespace {

using Kind = ScriptBinding::Kind;

struct Contributions {
    std::vector<ScriptBinding> bindings;
    std::map<std::pair<ImplementationID, ScriptID>, std::vector<MethodParameter>> parameters;
    std::unordered_map<ScriptID, ScriptID> baseOf;
    std::unordered_set<ImplementationID> providers;
};

// Built on first use, so tables at namespace scope can fill it in whatever order their source
// files are initialised.
Contributions& Contributed() {
    static Contributions contributions;
    return contributions;
}

using ScriptTables::BaseOf;

// The class takes the upper 32 bits and the ID the lower: class 2 with ID 5 gives 0x200000005.
uint64_t KeyOf(ScriptID scriptClass, ScriptID id) { return uint64_t{scriptClass.Get()} << 32 | id.Get(); }

/// For each class and ID, its own bindings and the inherited ones, the strongest first.
using Dispatch = std::unordered_map<uint64_t, std::vector<const ScriptBinding*>>;

// The index points into the stored bindings, so it holds only while that vector does not grow.
Dispatch Flatten() {
    std::unordered_map<ScriptID, std::vector<const ScriptBinding*>> own;
    for (const ScriptBinding& binding : Contributed().bindings) own[binding.scriptClass].push_back(&binding);

    // A class that only the class table names as derived has no bindings of its own, but still
    // needs entries for the inherited ones. The separate set also matters because own[giver] below
    // may insert into the map, which must not happen while looping over it.
    std::unordered_set<ScriptID> classes;
    for (const auto& entry : own) classes.insert(entry.first);
    for (const auto& entry : Contributed().baseOf) classes.insert(entry.first);

    Dispatch dispatch;
    for (const ScriptID scriptClass : classes) {
        // Goes from the class up to c_Object, whose base is none, so nearer classes come first. A
        // cycle among the bases would never end.
        for (ScriptID giver = scriptClass; giver; giver = BaseOf(giver)) {
            for (const auto* binding : own[giver]) dispatch[KeyOf(scriptClass, binding->id)].push_back(binding);
        }
    }
    // Being stable, the sort keeps the nearest class first among equal versions. If a class binds
    // an ID from version 1 and its base from version 3, a request at 3 gets the base's binding and
    // one at 2 the class's own.
    for (auto& entry : dispatch) std::ranges::stable_sort(entry.second, std::greater(), &ScriptBinding::firstVersion);
    return dispatch;
}

}  // namespace

Provider& Provider::Properties(IDs classes, IDs properties) { return Bind(Kind::kProperty, classes, properties); }
Provider& Provider::ReadOnly(IDs classes, IDs properties) { return Bind(Kind::kProperty, classes, properties, true); }
Provider& Provider::Methods(IDs classes, IDs methods) { return Bind(Kind::kMethod, classes, methods); }
Provider& Provider::Creation(IDs classes, IDs parents) {
    return Bind(Kind::kMethod, classes, {m_Create}, false, parents);
}
Provider& Provider::Collections(IDs classes, IDs parents) {
    // A collection is stored under an empty ID, so a lookup for one must pass an empty ID too.
    return Bind(Kind::kCollection, classes, {ScriptID()}, false, parents);
}

// Adds a binding for each pair of class and ID: two classes and three IDs make six.
Provider& Provider::Bind(Kind kind, IDs classes, IDs ids, bool readOnly, IDs parents) {
    for (const ScriptID scriptClass : classes) {
        for (const ScriptID id : ids)
            bindings_.push_back({kind, scriptClass, id, implementation_, firstVersion_, readOnly, parents});
    }
    return *this;
}

ScriptTable::ScriptTable(std::initializer_list<Provider> providers) {
    for (const Provider& provider : providers) {
        std::ranges::copy(provider.Bindings(), std::back_inserter(Contributed().bindings));
        const ImplementationID id = provider.Implementation();
        // A provider may appear several times, for instance with different first versions. Its
        // bindings add up, but its boss is made once.
        if (!Contributed().providers.insert(id).second) continue;
        BossTable{Boss(ScriptTables::BossOfProvider(id), {{IID_ISCRIPTPROVIDER, id}})};
    }
}

ScriptClassTable::ScriptClassTable(std::initializer_list<Family> families) {
    for (const Family& family : families) {
        // If a class is listed twice, the later base replaces the earlier one.
        for (const ScriptID derived : family.derived) Contributed().baseOf[derived] = family.base;
    }
}

MethodParameterTable::MethodParameterTable(std::initializer_list<MethodParameters> providers) {
    for (const MethodParameters& provider : providers) {
        for (const auto& [method, parameters] : provider.methods)
            Contributed().parameters[{provider.provider, method}] = parameters;
    }
}

const ScriptBinding* ScriptTables::Find(Kind kind, ScriptID scriptClass, ScriptID id, ScriptVersion version,
                                        ScriptID parentClass) {
    static const Dispatch dispatch = Flatten();
    const auto found = dispatch.find(KeyOf(scriptClass, id));
    if (found == dispatch.end()) return nullptr;
    // A binding without parents serves any request, also one that names no parent. One with
    // parents needs a parent class that is, or inherits from, one of them.
    const auto servesParent = [&](const ScriptBinding& binding) {
        return binding.parents.empty() || std::ranges::any_of(binding.parents, [&](ScriptID parent) {
                   return parentClass && IsKindOf(parentClass, parent);
               });
    };
    // Bindings of different kinds can share a key, so the kind is checked here. The list has the
    // strongest first, so the first match wins.
    for (const ScriptBinding* binding : found->second) {
        if (binding->kind == kind && binding->firstVersion <= version && servesParent(*binding)) return binding;
    }
    return nullptr;
}

// A class that no family lists counts as derived directly from c_Object.
ScriptID ScriptTables::BaseOf(ScriptID scriptClass) {
    if (scriptClass == c_Object) return {};
    const auto found = Contributed().baseOf.find(scriptClass);
    return found == Contributed().baseOf.end() ? c_Object : found->second;
}

// The walk ends at the base or runs out past c_Object, so an empty class or an empty base gives
// false.
bool ScriptTables::IsKindOf(ScriptID scriptClass, ScriptID base) {
    while (scriptClass && scriptClass != base) scriptClass = BaseOf(scriptClass);
    return static_cast<bool>(scriptClass);
}

// Computed from the provider's ID alone, so the boss that ScriptTable registers can be found again
// without storing its class.
ClassID ScriptTables::BossOfProvider(ImplementationID provider) {
    return ClassID((provider.Get() ^ HashName("ScriptProvider")) | kNamedIDBit);
}

const std::vector<ScriptBinding>& ScriptTables::AllBindings() { return Contributed().bindings; }

// Rows are kept by provider and method, not by class, so a provider that serves a method for two
// classes has one parameter list for both.
const std::vector<MethodParameter>* ScriptTables::ParametersOf(const ScriptBinding& method) {
    const auto found = Contributed().parameters.find({method.provider, method.id});
    return found == Contributed().parameters.end() ? nullptr : &found->second;
}
