#include <cwctype>

#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/objectstyles/StyleAccess.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

InterfacePtr<IStyleGroupManager> QueryStyleManager(const ScriptCall& call, const IScript* object) {
    const Utils<IStyleScriptUtils> styles;
    return styles ? styles->QueryStyleGroupManager(object, call.Context(), c_ObjectStyle) : nullptr;
}

ErrorOr<StyleTarget> FindStyle(const ScriptCall& call) {
    StyleTarget target{Query<IObjectStyleInfo>(call.Object()), QueryStyleManager(call, call.Object()), call.Item()};
    if (!target.info || !target.manager) return Failure{kScriptMissingObjectError};
    return target;
}

ErrorOr<StyleTarget> FindEditableStyle(const ScriptCall& call) {
    auto target = FindStyle(call);
    if (target && target->IsRoot()) return Failure{kRootStyleAccessError};
    return target;
}

std::optional<UID> StyleOfDatabase(const IScript* object, IDataBase* database, const RequestContext& context) {
    if (!object || object->GetDataBase(context) != database) return std::nullopt;
    const auto info = Query<IObjectStyleInfo>(object);
    if (!info) return std::nullopt;
    return GetUID(info);
}

ErrorCode AnswerStyle(const ScriptCall& call, IDataBase* database, UID style) {
    return call.AnswerItem(style ? UIDRef(database, style) : UIDRef());
}

VoString LowerCased(const VoString& name) {
    WideString lower = name.Text();
    for (char16_t& character : lower) character = static_cast<char16_t>(std::towlower(character));
    return VoString(std::move(lower));
}

namespace {

constexpr PropertyRow kProperties[] = {
    {p_Name, GetName, PutName},
    {p_CodeSnam, GetName, PutName},
    {p_BasedOn, GetBasedOn, PutBasedOn},
    {p_CodePrst, AccessPropertiesRecord, AccessPropertiesRecord},
    {p_KeyboardShortcut, GetShortShortcut, PutShortShortcut},
    {p_CodePKBE, GetLongShortcut, PutLongShortcut},
    {p_CodeOsnp, GetApplyNextParagraphStyle, PutApplyNextParagraphStyle},
    {p_CodeJang, GetNamedGrid, PutNamedGrid},

    {p_EnableFillCategory, GetCategoryState, PutCategoryState},
    {p_EnableStrokeCategory, GetCategoryState, PutCategoryState},
    {p_EnableCornerCategory, GetCategoryState, PutCategoryState},
    {p_CodeObCc, GetCategoryState, PutCategoryState},
    {p_CodeObdc, GetCategoryState, PutCategoryState},
    {p_CodeOboc, GetCategoryState, PutCategoryState},
    {p_EnableTransparency, GetCategoryState, PutCategoryState},
    {p_EnableParagraphStyleCategory, GetCategoryState, PutCategoryState},
    {p_EnableTextFrameGeneralCategory, GetCategoryState, PutCategoryState},
    {p_EnableBaselineOptionsCategory, GetCategoryState, PutCategoryState},
    {p_EnableAutoSizeCategory, GetCategoryState, PutCategoryState},
    {p_EnableFootnoteOptionsCategory, GetCategoryState, PutCategoryState},
    {p_EnableColumnRuleCategory, GetCategoryState, PutCategoryState},
    {p_EnableTextWrapCategory, GetCategoryState, PutCategoryState},
    {p_EnableAnchoredObjectCategory, GetCategoryState, PutCategoryState},
    {p_EnableFrameFittingCategory, GetCategoryState, PutCategoryState},
    {p_EnableExportTaggingCategory, GetCategoryState, PutCategoryState},
    {p_EnableSizeAndPositionCategory, GetCategoryState, PutCategoryState},
    {p_EnableAltTextCategory, GetCategoryState, PutCategoryState},
    {p_EnableTaggedPDFCategory, GetCategoryState, PutCategoryState},
    {p_EnableEPUBAndHTMLCategory, GetCategoryState, PutCategoryState},
    {p_EnableFlexLayoutCategory, GetCategoryState, PutCategoryState},

    {p_AppliedObjectStyle, GetAppliedStyle, PutAppliedStyle},
    {p_DefaultGraphicFrameObjectStyle, GetDefaultStyle, PutDefaultStyle},
    {p_DefaultTextFrameObjectStyle, GetDefaultStyle, PutDefaultStyle},
    {p_DefaultFrameGridObjectStyle, GetDefaultStyle, PutDefaultStyle},
    {p_AppliedTextObjectStyle, GetAppliedDefaultStyle, PutAppliedDefaultStyle},
    {p_AppliedGraphicObjectStyle, GetAppliedDefaultStyle, PutAppliedDefaultStyle},
    {p_AppliedGridObjectStyle, GetAppliedDefaultStyle, PutAppliedDefaultStyle},
};

constexpr MethodRow kMethods[] = {
    {m_ApplyObjectStyle, ApplyStyle},
    {m_Create, CreateStyle},
    {m_Delete, DeleteStyle},
    {m_Duplicate, DuplicateStyle},
    {m_Move, MoveStyle},
    {m_RenameStyle, RenameStyle},
    {m_DeleteReplacing, DeleteReplacingStyle},
};

/// Whether the node is a style, which the root group also holds groups beside.
bool IsStyle(const IStyleGroupHierarchy* node) {
    return node && node->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyleGroup;
}

/// The object styles of a document or of the application, and the properties and methods of a style.
class ObjectStylesScriptProvider final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit ObjectStylesScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

protected:
    // The root's children include groups; only the styles among them count.
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        const auto root = RootOf(request, parent);
        if (!root) return 0;
        int32_t count = 0;
        for (int32_t at = 0; at < root->GetChildCount(); ++at) count += IsStyle(root->QueryChild(at)) ? 1 : 0;
        return count;
    }

    // An index beyond the styles appends nothing; the walk stops at the style asked for.
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        const auto root = RootOf(request, parent);
        if (!root || index < 0) return kSuccess;
        for (int32_t at = 0, styles = 0; at < root->GetChildCount(); ++at) {
            const auto child = root->QueryChild(at);
            if (!IsStyle(child)) continue;
            if (styles++ < index) continue;
            if (auto script = Query<IScript>(child)) objects.push_back(std::move(script));
            break;
        }
        return kSuccess;
    }

    ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects) override {
        const auto root = RootOf(request, parent);
        if (!root) return kSuccess;
        UIDList styles(GetDataBase(root));
        root->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
        for (const UIDRef& style : styles) {
            if (auto script = Query<IScript>(style)) objects.push_back(std::move(script));
        }
        return kSuccess;
    }

    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        const auto name = request.GetNameParameter().GetString();
        if (!name) return Utils<IScriptErrorUtils>()->SetInvalidValueError(request, request.GetDesiredType());
        ScriptList found;
        const ScriptCall call(request.GetDesiredType(), request, parent);
        if (const auto manager = QueryStyleManager(call, parent)) {
            if (const UID style = manager->FindByName(*name)) {
                if (auto script = Query<IScript>(GetDataBase(manager), style)) found.push_back(std::move(script));
            }
        }
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Objects(std::move(found)));
        return kSuccess;
    }

private:
    static InterfacePtr<IStyleGroupHierarchy> RootOf(const IScriptRequestData& request, IScript* parent) {
        const Utils<IStyleScriptUtils> styles;
        const auto manager =
            styles ? styles->QueryStyleGroupManager(parent, request.GetRequestContext(), c_ObjectStyle) : nullptr;
        return manager ? manager->GetRootHierarchy() : nullptr;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesScriptProvider, kObjectStylesScriptProviderImpl);
