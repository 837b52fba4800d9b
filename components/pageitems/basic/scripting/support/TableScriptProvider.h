#pragma once

#include <algorithm>
#include <span>

#include "host/scripting/CScriptProvider.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"

using ScriptHandler = ErrorCode (*)(ScriptCall& call);

struct PropertyRow {
    ScriptID id;
    ScriptHandler get;
    ScriptHandler put = nullptr;   ///< Without one, a put is a read-only error.
    ErrorCode neither = kFailure;  ///< The answer to a request that neither gets nor puts.
};

struct MethodRow {
    /// Whether the handler runs for each target, or once for all. All are alive and lie in one database, but there may
    /// be none.
    enum Scope { kEachObject, kAllObjects };

    ScriptID id;
    ScriptHandler run;
    Scope scope = kEachObject;
};

/// Runs a method of the scope `kAllObjects` and reports its outcome, unless its targets are unfit.
void RunOnAllObjects(const MethodRow& method, IScriptRequestData& request, const ScriptList& objects);

/// A provider that is two tables, which outlive it. IDs that they lack go to `Base`.
///
///     constexpr PropertyRow kProperties[] = {{p_Name, GetName, PutName}, {p_ParentPage, GetParentPage}};
///     constexpr MethodRow kMethods[] = {{m_Rotate, Rotate, MethodRow::kAllObjects}};
///
///     class NameScriptProvider final : public TableScriptProvider<> {
///     public:
///         explicit NameScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}
///     };
template <class Base = CScriptProvider>
class TableScriptProvider : public Base {
public:
    TableScriptProvider(IVoUnknown* boss, std::span<const PropertyRow> properties,
                        std::span<const MethodRow> methods = {})
        : Base(boss), properties_(properties), methods_(methods) {}

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const auto row = std::ranges::find(properties_, property, &PropertyRow::id);
        if (row == properties_.end()) return Base::AccessProperty(property, request, object);
        ScriptCall call(property, request, object);
        if (request.IsPropertyGet()) return row->get(call);
        if (!request.IsPropertyPut()) return row->neither;
        return row->put ? row->put(call) : call.ReadOnly();
    }

    void HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) override {
        const auto row = std::ranges::find(methods_, method, &MethodRow::id);
        if (row != methods_.end() && row->scope == MethodRow::kAllObjects) {
            RunOnAllObjects(*row, request, objects);
        } else {
            Base::HandleMethodOnObjects(method, request, objects);
        }
    }

protected:
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) override {
        const auto row = std::ranges::find(methods_, method, &MethodRow::id);
        if (row == methods_.end()) return Base::HandleMethod(method, request, object);
        if (row->scope == MethodRow::kAllObjects) return kScriptSingleObjectError;
        ScriptCall call(method, request, object);
        return row->run(call);
    }

private:
    std::span<const PropertyRow> properties_;
    std::span<const MethodRow> methods_;
};
