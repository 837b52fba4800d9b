#pragma once

#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptEngine.h"
#include "support/DocumentFixture.h"

/// A script's value, written as itself: `true`, `3`, `1.5`, `"text"`, `en_None`, an item, `{1, {2, 3}}`. Braces always
/// make a list, and `{}` is the empty one.
struct ScriptValue : ScriptData {
    ScriptValue() : ScriptData(List({})) {}
    ScriptValue(ScriptData data) : ScriptData(std::move(data)) {}
    ScriptValue(bool value) : ScriptData(Boolean(value)) {}
    ScriptValue(int32_t value) : ScriptData(Integer(value)) {}
    ScriptValue(VoReal value) : ScriptData(Real(value)) {}
    ScriptValue(const char* text) : ScriptData(String(VoString::FromUTF8(text))) {}
    ScriptValue(ScriptID code) : ScriptData(Enumeration(code)) {}
    ScriptValue(std::nullptr_t) : ScriptData(Object(nullptr)) {}
    ScriptValue(const InterfacePtr<IScript>& object) : ScriptData(Object(object)) {}
    ScriptValue(std::initializer_list<ScriptValue> elements) : ScriptData(List({elements.begin(), elements.end()})) {}

    /// A nil object for an item that is dead: to reach one after deleting it, keep its value from before.
    ScriptValue(const UIDRef& item) : ScriptData(Object(Query<IScript>(item))) {}

    /// What a request answered. Fails the test when the request failed.
    ScriptValue(const ScriptAnswer& answer);

    UIDRef Item() const { return GetUIDRef(QueryObject()); }
    std::vector<UIDRef> Items() const;
};

void PrintTo(const ScriptAnswer& answer, std::ostream* out);

testing::Matcher<const ScriptAnswer&> Succeeds();

/// Succeeds with that value. Numbers of any kind match within 1e-6, measurements in the script's units; objects match
/// when they are equal to scripts, and a list of objects is a list.
testing::Matcher<const ScriptAnswer&> Gives(const ScriptValue& value);

/// With `culprit`, also expects which parameter or property is blamed.
testing::Matcher<const ScriptAnswer&> FailsWith(ErrorCode error, ScriptID culprit = {});

/// Plays requests through the engine:
///
///     engine.context.version = kRk4ScriptVersion;
///     EXPECT_THAT(Call({first, second}, m_Move, {{p_By, {10, 20}}}), Succeeds());
///     EXPECT_THAT(Get(first, p_GeometricBounds), Gives({20, 10, 120, 110}));
class ScriptFixture : public DocumentFixture {
protected:
    using Parameters = std::vector<std::pair<ScriptID, ScriptValue>>;
    using DocumentFixture::DocumentFixture;

    ScriptAnswer Get(const ScriptValue& object, ScriptID property) const;
    ScriptAnswer Set(const ScriptValue& object, ScriptID property, const ScriptValue& value) const;
    ScriptAnswer Set(const ScriptValue& object, const Parameters& values) const;

    /// On one object or a list.
    ScriptAnswer Call(const ScriptValue& objects, ScriptID method, const Parameters& parameters = {}) const;
    ScriptAnswer Create(const ScriptValue& parent, ScriptID objectClass, const Parameters& parameters = {}) const;
    ScriptAnswer All(const ScriptValue& parent, ScriptID objectClass) const;

    static ScriptValue Application();

    /// The first of the user's document layers.
    UIDRef DocumentLayer() const;

    /// Expects that the request fails like that, and changes nothing.
    void ExpectRefused(ErrorCode error, ScriptID culprit, const std::function<ScriptAnswer()>& request);

    /// Its members set the version, the units, FVX and the modes of the requests that follow.
    ScriptEngine engine;
};
