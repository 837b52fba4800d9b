/*
 * Implements the variant value that scripts and providers exchange. Factories fill one alternative
 * and the getters read it back, converting only where that is harmless to meaning: integers pass
 * as reals or enumerations, and a single object or a list of objects passes as an object list. A
 * getter that cannot convert answers nullopt. Measurements are stored in the context's units, so
 * writing and reading one need contexts with the same unit settings to give the same points.
 */
#include "host/scripting/ScriptData.h"

#include <ostream>

#include "scripting/ScriptCode.h"

namespace {

VoReal PointsPerUnit(UnitType type, const RequestContext& context) {
    switch (type) {
        case UnitType::kHorizontal: return context.horizontalUnit;
        case UnitType::kVertical: return context.verticalUnit;
        case UnitType::kStroke: return context.strokeUnit;
        case UnitType::kPoints: break;
    }
    return 1;
}

std::ostream& PrintList(std::ostream& out, const ScriptListData& elements) {
    out << '[';
    // The separator is chosen by address: only the first element lies at data(), so the others get
    // a comma before them.
    for (const ScriptData& element : elements) out << (&element == elements.data() ? "" : ", ") << element;
    return out << ']';
}

}  // namespace

std::string CodeOf(ScriptID id) {
    std::string code;
    // Takes the highest byte first, the cast keeping the low eight bits of each shift: 0x41424344
    // gives "ABCD".
    for (const int shift : {24, 16, 8, 0}) code += static_cast<char>(id.Get() >> shift);
    return code;
}

ScriptData ScriptData::Reals(std::initializer_list<VoReal> values) {
    ScriptListData elements;
    elements.reserve(values.size());
    for (const VoReal value : values) elements.push_back(Real(value));
    return List(std::move(elements));
}

ScriptData ScriptData::Unit(VoReal points, UnitType type, const RequestContext& context) {
    // With a unit of 12 points, 24 points are stored as 2 units, and GetUnit multiplies by 12 to
    // get 24 back.
    return ScriptData(Measurement{points / PointsPerUnit(type, context)});
}

ScriptData::Type ScriptData::GetType() const {
    // Indexed by the variant's position, so the order must follow the alternatives of value_. The
    // assertion below compares only the lengths; two swapped entries would compile and report
    // wrong types.
    static constexpr Type kTypeOfAlternative[] = {s_empty,  s_string,     s_boolean, s_integer,     s_real,  s_unit,
                                                  s_object, s_objectList, s_list,    s_enumeration, s_stream};
    static_assert(std::size(kTypeOfAlternative) == std::variant_size_v<decltype(value_)>);
    return kTypeOfAlternative[value_.index()];
}

std::optional<VoReal> ScriptData::GetVoReal() const {
    if (const int32_t* integer = Peek<int32_t>()) return *integer;
    return Copy<VoReal>();
}

std::optional<ScriptID> ScriptData::GetEnumeration() const {
    // The cast keeps the bit pattern, so a code that arrived as a negative integer still becomes
    // the right ID: -1 turns into 0xFFFFFFFF.
    if (const int32_t* integer = Peek<int32_t>()) return ScriptID(static_cast<uint32_t>(*integer));
    return Copy<ScriptID>();
}

std::optional<VoReal> ScriptData::GetUnit(UnitType type, const RequestContext& context) const {
    const Measurement* measurement = Peek<Measurement>();
    // A plain number is taken to be in the context's units already, not in points: 3 with a
    // 12-point unit answers 36.
    const std::optional<VoReal> units = measurement ? measurement->units : GetVoReal();
    if (!units) return std::nullopt;
    return *units * PointsPerUnit(type, context);
}

std::optional<ScriptList> ScriptData::GetObjectList() const {
    if (GetType() == s_object) return ScriptList{QueryObject()};
    const ScriptListData* elements = GetList();
    // What is not a generic list is either stored as an object list, which is copied, or yields
    // nullopt.
    if (!elements) return Copy<ScriptList>();

    ScriptList objects;
    objects.reserve(elements->size());
    for (const ScriptData& element : *elements) {
        // One element of another type rejects the whole list; an empty list passes and gives an
        // empty object list.
        if (element.GetType() != s_object) return std::nullopt;
        objects.push_back(element.QueryObject());
    }
    return objects;
}

bool ScriptData::operator==(const ScriptData& other) const { return value_ == other.value_; }

std::ostream& operator<<(std::ostream& out, const ScriptData& data) {
    // The type is settled before a getter is dereferenced, which keeps the optionals and pointers
    // below from being empty.
    switch (data.GetType()) {
        case ScriptData::s_string: return out << '"' << *data.GetString() << '"';
        case ScriptData::s_boolean: return out << (*data.GetBoolean() ? "true" : "false");
        case ScriptData::s_integer: return out << *data.GetInt32();
        case ScriptData::s_real: return out << *data.GetVoReal();
        case ScriptData::s_unit: return out << data.Peek<ScriptData::Measurement>()->units << " units";
        case ScriptData::s_object: return out << "an object";
        case ScriptData::s_objectList: return out << data.Peek<ScriptList>()->size() << " objects";
        case ScriptData::s_list: return PrintList(out, *data.GetList());
        case ScriptData::s_enumeration: return out << '\'' << CodeOf(*data.GetEnumeration()) << '\'';
        case ScriptData::s_stream: return out << data.GetStream()->size() << " bytes";
        case ScriptData::s_empty: break;
    }
    return out << "nothing";
}
