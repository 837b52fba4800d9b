#pragma once

#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

#include "host/scripting/IScript.h"
#include "host/values/VoString.h"

class ScriptData;
using ScriptListData = std::vector<ScriptData>;
using ScriptStream = std::vector<uint8_t>;  ///< All the bytes of a stream.

/// A value on its way to or from a script.
///
/// A getter gives nothing for a value of another kind, which its caller reports as `kScriptInvalidValueError`. The few
/// conversions are named at the getters.
class ScriptData {
public:
    enum Type : int32_t {
        s_empty = 0,
        s_string = 1,
        s_boolean = 2,
        s_integer = 4,
        s_real = 5,
        s_unit = 6,
        s_object = 7,
        s_objectList = 8,
        s_list = 9,
        s_enumeration = 12,
        s_stream = 13,
    };

    ScriptData() = default;

    static ScriptData String(VoString text) { return ScriptData(std::move(text)); }
    static ScriptData Boolean(bool value) { return ScriptData(value); }
    static ScriptData Integer(int32_t value) { return ScriptData(value); }
    static ScriptData Real(VoReal value) { return ScriptData(value); }
    static ScriptData Enumeration(ScriptID code) { return ScriptData(code); }
    static ScriptData Object(IScript* object) { return ScriptData(InterfacePtr<IScript>(object)); }
    static ScriptData Objects(ScriptList objects) { return ScriptData(std::move(objects)); }
    static ScriptData List(ScriptListData elements) { return ScriptData(std::move(elements)); }
    static ScriptData Stream(ScriptStream bytes) { return ScriptData(std::move(bytes)); }
    static ScriptData Reals(std::initializer_list<VoReal> values);

    /// A measurement of `points`, in the script's units.
    static ScriptData Unit(VoReal points, UnitType type, const RequestContext& context);

    Type GetType() const;
    bool IsEmpty() const { return Peek<std::monostate>() != nullptr; }

    std::optional<VoString> GetString() const { return Copy<VoString>(); }
    std::optional<bool> GetBoolean() const { return Copy<bool>(); }
    std::optional<int32_t> GetInt32() const { return Copy<int32_t>(); }

    /// An integer passes too.
    std::optional<VoReal> GetVoReal() const;

    /// An integer passes too, as the code with its number.
    std::optional<ScriptID> GetEnumeration() const;

    /// In points. Any number passes, and is taken to be in the script's units.
    std::optional<VoReal> GetUnit(UnitType type, const RequestContext& context) const;

    InterfacePtr<IScript> QueryObject() const { return Copy<InterfacePtr<IScript>>().value_or(nullptr); }

    /// One object passes too, and so does a list that holds nothing but objects.
    std::optional<ScriptList> GetObjectList() const;

    /// Borrowed from this value; nil when it is no list.
    const ScriptListData* GetList() const { return Peek<ScriptListData>(); }

    /// Borrowed too; nil when it is no stream.
    const ScriptStream* GetStream() const { return Peek<ScriptStream>(); }

    /// Values of different kinds are never equal.
    bool operator==(const ScriptData& other) const;

private:
    struct Measurement {
        VoReal units;
        bool operator==(const Measurement&) const = default;
    };

    template <class T>
    requires(!std::is_base_of_v<ScriptData, T>) explicit ScriptData(T value)
        : value_(std::in_place_type<T>, std::move(value)) {}

    template <class T>
    const T* Peek() const {
        return std::get_if<T>(&value_);
    }

    template <class T>
    std::optional<T> Copy() const {
        const T* value = Peek<T>();
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    friend std::ostream& operator<<(std::ostream& out, const ScriptData& data);

    std::variant<std::monostate, VoString, bool, int32_t, VoReal, Measurement, InterfacePtr<IScript>, ScriptList,
                 ScriptListData, ScriptID, ScriptStream>
        value_;
};

/// Specifies an object among those of its parent.
struct ScriptObject {
    ScriptData key;
    ScriptID type;
    ScriptID form;  ///< `en_ByID`, `en_ByName` or `en_ByProperty`.
};
