#pragma once

#include <initializer_list>
#include <vector>

#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/RequestContext.h"

/// Says which provider serves one ID of a script class, and of the classes that inherit from it.
struct ScriptBinding {
    enum class Kind { kProperty, kMethod, kCollection };

    Kind kind;
    ScriptID scriptClass;
    ScriptID id;  ///< None for a collection.
    ImplementationID provider;
    ScriptVersion firstVersion;
    bool readOnly = false;
    /// For creation and collections: the classes of parent that it serves, with theirs; none for any parent.
    std::vector<ScriptID> parents{};
};

/// The bindings of one provider. It needs no boss table: the engine makes its boss.
///
/// Of the bindings for a class and its bases, that with the highest first version not above the request's wins, and of
/// those the one of the nearest class.
class Provider {
public:
    using IDs = std::initializer_list<ScriptID>;

    explicit Provider(ImplementationID implementation, ScriptVersion firstVersion = {})
        : implementation_(implementation), firstVersion_(firstVersion) {}

    Provider& Properties(IDs classes, IDs properties);

    /// The engine refuses a put without asking the provider.
    Provider& ReadOnly(IDs classes, IDs properties);

    /// `m_Create` goes with the class that it creates, not with the parent's.
    Provider& Methods(IDs classes, IDs methods);

    /// `m_Create` of these classes, only under parents of `parents`.
    Provider& Creation(IDs classes, IDs parents);

    /// The provider finds the objects of these classes, under any parent or only under those of `parents`.
    Provider& Collections(IDs classes, IDs parents = {});

    ImplementationID Implementation() const { return implementation_; }
    const std::vector<ScriptBinding>& Bindings() const { return bindings_; }

private:
    Provider& Bind(ScriptBinding::Kind kind, IDs classes, IDs ids, bool readOnly = false, IDs parents = {});

    ImplementationID implementation_;
    ScriptVersion firstVersion_;
    std::vector<ScriptBinding> bindings_;
};

/// Define one at namespace scope, and its bindings hold from the first request on.
struct ScriptTable {
    ScriptTable(std::initializer_list<Provider> providers);
};

/// Likewise for the classes. Every class descends from `c_Object`.
struct ScriptClassTable {
    struct Family {
        ScriptID base;
        std::vector<ScriptID> derived;
    };

    ScriptClassTable(std::initializer_list<Family> families);
};

/// What a method's parameter must hold, in the words that `--ids` and the runner's refusals use.
enum class ParameterValue {
    kBoolean,
    kInteger,
    kNumber,
    kLength,
    kString,
    kEnumeration,
    kEnumerations,  ///< One enumeration, or a list of them.
    kObject,
    kObjects,
    kStyle,        ///< An object style, as an object: a name is refused.
    kStyleOrName,  ///< An object style, or its full path.
    kPoint,        ///< [x, y] in numbers.
    kOffset,       ///< [x, y] in lengths.
    kDestination,  ///< An object, or [x, y] in lengths.
    kLocation,     ///< An anchor, a point, or one of their longer forms.
    kSpace,        ///< A coordinate space, a bounds kind, or a list of both.
    kMatrix,       ///< A transformation matrix, or its six numbers.
    kNumbers,      ///< A list of numbers, or of lists of them.
    kAnything,
};

struct MethodParameter {
    /// Without a `kEither` parameter the method refuses to run, unless another of its `kEither` ones is given.
    enum class Need { kOptional, kRequired, kEither };

    ScriptID id;
    ParameterValue value;
    Need need = Need::kOptional;
};

/// The parameters of the methods of one provider: a row a method.
struct MethodParameters {
    struct Row {
        ScriptID method;
        std::vector<MethodParameter> parameters;
    };

    ImplementationID provider;
    std::vector<Row> methods;
};

/// Short names for the rows of a `MethodParameterTable`: `{p_By, kNumber, kRequired}`.
namespace ParameterRows {
using enum ParameterValue;
inline constexpr auto kRequired = MethodParameter::Need::kRequired;
inline constexpr auto kEither = MethodParameter::Need::kEither;
}  // namespace ParameterRows

/// Define one at namespace scope beside the provider's `ScriptTable`.
struct MethodParameterTable {
    MethodParameterTable(std::initializer_list<MethodParameters> providers);
};

/// What the tables say, taken together.
namespace ScriptTables {

/// Nil when nobody serves the ID at that version. For creation and collections, `parentClass` is the class of the
/// parent, and a binding for other parents does not count; with none, only bindings for any parent do.
const ScriptBinding* Find(ScriptBinding::Kind kind, ScriptID scriptClass, ScriptID id, ScriptVersion version,
                          ScriptID parentClass = {});

/// None for `c_Object`, which every other class descends from.
ScriptID BaseOf(ScriptID scriptClass);

/// Whether the class is `base`, or inherits from it.
bool IsKindOf(ScriptID scriptClass, ScriptID base);

ClassID BossOfProvider(ImplementationID provider);

/// In the order in which they were given.
const std::vector<ScriptBinding>& AllBindings();

/// The parameters of the method that a binding serves, in the order of its table; nil when its table has no row.
const std::vector<MethodParameter>* ParametersOf(const ScriptBinding& method);

}  // namespace ScriptTables
