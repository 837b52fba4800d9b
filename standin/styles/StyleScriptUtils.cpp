#include <unordered_set>

#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/values/Translation.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptEngine.h"
#include "scripting/ScriptTable.h"

namespace {

/// `base` with the first number from 1 up for which `isTaken` is false.
VoString NumberedName(const VoString& base, const std::function<bool(const VoString&)>& isTaken) {
    VoString candidate;
    int64_t number = 0;
    do {
        candidate = VoString(Translated(base).Text()).AppendNumber(++number);
    } while (isTaken(candidate));
    return candidate;
}

/// The properties that win for the object's class at the request's version, in the order of the tables.
std::vector<ScriptID> ReadableProperties(ScriptID objectClass, ScriptVersion version) {
    std::vector<ScriptID> found;
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        if (binding.kind != ScriptBinding::Kind::kProperty) continue;
        if (ScriptTables::Find(binding.kind, objectClass, binding.id, version) != &binding) continue;
        if (std::ranges::count(found, binding.id) == 0) found.push_back(binding.id);
    }
    return found;
}

class StyleScriptUtils final : public CVoUnknown<IStyleScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// Only object styles have a manager in this host.
    InterfacePtr<IStyleGroupManager> QueryStyleGroupManager(const IScript* object, const RequestContext&,
                                                            ScriptID styleClass) const override {
        // The groups of object styles share their styles' manager.
        if (!object || (styleClass != c_ObjectStyle && styleClass != c_ObjectStyleGroup)) return nullptr;
        return Query<IStyleGroupManager>(GetWorkspaceRef(GetDataBase(object)));
    }

    VoString MakeUniqueNameInGroup(const IStyleGroupHierarchy* parent, const VoString& base) const override {
        return NumberedName(base, [&](const VoString& name) { return parent && parent->FindByName(name); });
    }

    /// The names are gathered once, so that each number costs a probe.
    VoString MakeUniqueStyleName(const IStyleGroupHierarchy* root, const VoString& base) const override {
        std::unordered_set<WideString> taken;
        if (root) {
            UIDList styles(GetDataBase(root));
            root->GetDescendents(styles, IID_ISTYLEGROUPHIERARCHY);
            for (const UIDRef& style : styles) {
                if (const auto node = Query<IStyleGroupHierarchy>(style)) taken.insert(node->GetName(true).Text());
            }
        }
        return NumberedName(base, [&](const VoString& name) { return taken.contains(name.Text()); });
    }

    InterfacePtr<IStyleNameTable> QueryStyleNameTable(const IScript* object, const RequestContext&,
                                                      ScriptID styleClass) const override {
        if (!object) return nullptr;
        const UIDRef workspace = GetWorkspaceRef(GetDataBase(object));
        if (styleClass == c_ObjectStyle) return Query<IStyleNameTable>(workspace, IID_IOBJECTSTYLENAMETABLE);
        if (styleClass == c_CodeJngd) return Query<IStyleNameTable>(workspace, IID_INAMEDGRIDNAMETABLE);
        return nullptr;
    }

    ErrorCode AccessPropertiesRecord(IScriptRequestData& request, IScript* object, ScriptID property, ScriptID answerID,
                                     bool skipFailures) const override {
        const RequestContext& context = request.GetRequestContext();
        const ScriptEngine engine{context};
        if (request.IsPropertyPut()) return PutRecord(request, engine, object, property);
        ScriptListData record;
        for (const ScriptID id : ReadableProperties(object->GetObjectType(context), context.version)) {
            if (id == property) continue;
            ScriptAnswer answer = engine.Get(object, id);
            if (answer.error != kSuccess) {
                if (skipFailures) continue;
                return answer.error;
            }
            // A property that answers nothing for this request, such as one of the older interchange, is left out.
            if (answer.value.IsEmpty()) continue;
            record.push_back(ScriptData::List({ScriptData::Enumeration(id), std::move(answer.value)}));
        }
        request.AppendReturnData(object, answerID, ScriptData::List(std::move(record)));
        return kSuccess;
    }

private:
    static ErrorCode PutRecord(IScriptRequestData& request, const ScriptEngine& engine, IScript* object,
                               ScriptID property) {
        const Utils<IScriptErrorUtils> errors;
        const RequestContext& context = request.GetRequestContext();
        const ScriptID objectClass = object->GetObjectType(context);
        const ScriptData* value = request.ExtractRequestData(property);
        if (!value) return errors->SetExtractError(request, property);
        const ScriptListData* pairs = value->GetList();
        if (!pairs) return errors->SetInvalidValueError(request, property);
        std::vector<ScriptParameter> values;
        for (const ScriptData& pair : *pairs) {
            const ScriptListData* elements = pair.GetList();
            const auto id = elements && elements->size() == 2 ? (*elements)[0].GetEnumeration() : std::nullopt;
            if (!id || *id == property) return errors->SetInvalidValueError(request, property);
            // What the record reads can be put back whole: the entries that only read are passed by.
            const ScriptBinding* binding =
                ScriptTables::Find(ScriptBinding::Kind::kProperty, objectClass, *id, context.version);
            if (binding && binding->readOnly) continue;
            values.push_back({*id, (*elements)[1]});
        }
        return engine.Set(object, values).error;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleScriptUtils);
