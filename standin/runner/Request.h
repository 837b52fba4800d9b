#pragma once

#include "runner/JsonValues.h"
#include "runner/LineValues.h"
#include "runner/ScriptNames.h"
#include "scripting/ScriptEngine.h"

/// "4.0" and the like. Fails with a `RequestError`.
ScriptVersion ParseVersion(std::string_view text);

/// The fields of one line. Reading one that is missing or has the wrong form fails with a `RequestError`.
class Request {
public:
    Request(const LineValue& line, JsonValues& values);

    JsonValues& Values() const { return values_; }

    /// On the terms that `version` and `fvx` give.
    const ScriptEngine& Engine() const { return engine_; }

    /// Fails for a field that is neither one of these nor open to any request: it would be passed over in silence.
    void ExpectOnly(std::span<const std::string_view> fields) const;

    bool Has(const char* field) const;
    std::string_view Text(const char* field) const;
    ScriptID ID(const char* field, IDKind kind) const { return ParseID(kind, Text(field)); }
    ScriptData Value(const char* field) const { return values_.Read(Field(field)); }

    /// A list of exactly `count` numbers, each between the bounds.
    std::vector<VoReal> Numbers(const char* field, std::size_t count, int32_t least, int32_t most) const;

    /// {id: value}, in the order written.
    std::vector<ScriptParameter> Parameters(const char* field) const;

    /// The field `on`.
    InterfacePtr<IScript> Target() const;
    ScriptList Targets() const;

private:
    const LineValue& Field(const char* field) const;

    const LineValue& line_;
    JsonValues& values_;
    ScriptEngine engine_;
};
