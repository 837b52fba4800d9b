#include "support/ScriptFixture.h"

#include <cmath>

#include "host/document/ILayerList.h"
#include "host/scripting/IPrivateScriptUtils.h"

namespace {

constexpr VoReal kTolerance = 1e-6;

std::optional<ScriptListData> ElementsOf(const ScriptData& value) {
    if (const ScriptListData* list = value.GetList()) return *list;
    if (value.GetType() != ScriptData::s_objectList) return std::nullopt;
    ScriptListData elements;
    const ScriptList objects = *value.GetObjectList();
    for (const auto& object : objects) elements.push_back(ScriptData::Object(object));
    return elements;
}

bool AreAlike(const ScriptData& a, const ScriptData& b) {
    if (const auto x = a.GetUnit(UnitType::kPoints, {}), y = b.GetUnit(UnitType::kPoints, {}); x && y) {
        return std::abs(*x - *y) <= kTolerance;
    }
    if (const auto x = ElementsOf(a), y = ElementsOf(b); x && y) return std::ranges::equal(*x, *y, AreAlike);
    if (const auto x = a.QueryObject(), y = b.QueryObject(); x && y && GetClass(x) == GetClass(y))
        return x->IsEqual(y, {});
    return a == b;
}

std::vector<ScriptParameter> Plain(const std::vector<std::pair<ScriptID, ScriptValue>>& parameters) {
    std::vector<ScriptParameter> plain;
    for (const auto& [id, value] : parameters) plain.push_back({id, value});
    return plain;
}

std::string Describe(ErrorCode error, ScriptID id) {
    return "error " + std::to_string(error) + (id ? " on " + testing::PrintToString(ScriptData::Enumeration(id)) : "");
}

MATCHER_P2(AnswerThat, text, test, text) { return test(arg); }

}  // namespace

ScriptValue::ScriptValue(const ScriptAnswer& answer) : ScriptData(answer.value) { EXPECT_THAT(answer, Succeeds()); }

std::vector<UIDRef> ScriptValue::Items() const {
    std::vector<UIDRef> items;
    for (const auto& object : GetObjectList().value_or(ScriptList())) items.push_back(GetUIDRef(object));
    return items;
}

void PrintTo(const ScriptAnswer& answer, std::ostream* out) {
    if (answer.error == kSuccess) {
        *out << answer.value;
    } else {
        *out << Describe(answer.error, answer.id);
    }
}

testing::Matcher<const ScriptAnswer&> Succeeds() {
    return AnswerThat("succeeds", [](const ScriptAnswer& answer) { return answer.error == kSuccess; });
}

testing::Matcher<const ScriptAnswer&> Gives(const ScriptValue& value) {
    return AnswerThat("gives " + testing::PrintToString<ScriptData>(value), [value](const ScriptAnswer& answer) {
        return answer.error == kSuccess && AreAlike(answer.value, value);
    });
}

testing::Matcher<const ScriptAnswer&> FailsWith(ErrorCode error, ScriptID culprit) {
    return AnswerThat("is " + Describe(error, culprit), [=](const ScriptAnswer& answer) {
        return answer.error == error && (!culprit || answer.id == culprit);
    });
}

ScriptAnswer ScriptFixture::Get(const ScriptValue& object, ScriptID property) const {
    return engine.Get(object.QueryObject(), property);
}

ScriptAnswer ScriptFixture::Set(const ScriptValue& object, ScriptID property, const ScriptValue& value) const {
    return Set(object, {{property, value}});
}

ScriptAnswer ScriptFixture::Set(const ScriptValue& object, const Parameters& values) const {
    return engine.Set(object.QueryObject(), Plain(values));
}

ScriptAnswer ScriptFixture::Call(const ScriptValue& objects, ScriptID method, const Parameters& parameters) const {
    return engine.Call(objects.GetObjectList().value(), method, Plain(parameters));
}

ScriptAnswer ScriptFixture::Create(const ScriptValue& parent, ScriptID objectClass,
                                   const Parameters& parameters) const {
    return engine.Call({parent.QueryObject()}, m_Create, Plain(parameters), objectClass);
}

ScriptAnswer ScriptFixture::All(const ScriptValue& parent, ScriptID objectClass) const {
    return engine.GetAll(parent.QueryObject(), objectClass);
}

ScriptValue ScriptFixture::Application() { return Utils<IPrivateScriptUtils>()->QueryApplication(); }

UIDRef ScriptFixture::DocumentLayer() const {
    return {database, Query<ILayerList>(document)->GetLayerUID(ILayerList::kFirstUserLayer)};
}

void ScriptFixture::ExpectRefused(ErrorCode error, ScriptID culprit, const std::function<ScriptAnswer()>& request) {
    ExpectNoChange([&] { EXPECT_THAT(request(), FailsWith(error, culprit)); });
}
