/*
 * Connects scripting to the object styles of a document or application: it counts, lists and finds
 * styles, and routes properties and methods to accessors through two tables. The accessors share
 * the lookup helpers defined first, which turn a script call into a style with its directory, or a
 * name into a UID. Apart from applying one style to several objects at once, method calls go
 * through the table handling of the base class.
 */
#include <cwctype>

#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/objectstyles/StyleAccess.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

// Gives null both when the style utilities are unavailable and when they find no directory, so
// callers test a single pointer.
InterfacePtr<IStyleGroupManager> QueryStyleManager(const ScriptCall& call, const IScript* object) {
    const Utils<IStyleScriptUtils> styles;
    return styles ? styles->QueryStyleGroupManager(object, call.Context(), c_ObjectStyle) : nullptr;
}

ErrorOr<StyleTarget> FindStyle(const ScriptCall& call) {
    StyleTarget target{Query<IObjectStyleInfo>(call.Object()), QueryStyleManager(call, call.Object()), call.Item()};
    // Both pointers are checked here, so accessors that get a target can use info and manager
    // without testing them again.
    if (!target.info || !target.manager) return Failure{kScriptMissingObjectError};
    return target;
}

ErrorOr<StyleTarget> FindEditableStyle(const ScriptCall& call) {
    auto target = FindStyle(call);
    // The root test runs only on a target that was found. A failure from FindStyle passes through
    // with its own error code.
    if (target && target->IsRoot()) return Failure{kRootStyleAccessError};
    return target;
}

std::optional<UID> StyleOfDatabase(const IScript* object, IDataBase* database, const RequestContext& context) {
    // A UID has meaning only inside its own database, so the databases are compared before a UID
    // is given out. Otherwise a style of another document could be mistaken for a local one with
    // the same number.
    if (!object || object->GetDataBase(context) != database) return std::nullopt;
    const auto info = Query<IObjectStyleInfo>(object);
    if (!info) return std::nullopt;
    return GetUID(info);
}

UID FindStyleNamed(const IStyleGroupManager& manager, const VoString& name) {
    const UID found = manager.FindByName(name);
    // The directory finds groups as well as styles by name. Testing for IObjectStyleInfo turns a
    // group's UID into kInvalidUID, so callers need only one test.
    return Has<IObjectStyleInfo>(UIDRef(GetDataBase(&manager), found)) ? found : kInvalidUID;
}

ErrorCode AnswerStyle(const ScriptCall& call, IDataBase* database, UID style) {
    // A zero UID is answered as an empty UIDRef, without the database, so that "no style" is a
    // valid answer and not an error.
    return call.AnswerItem(style ? UIDRef(database, style) : UIDRef());
}

VoString LowerCased(const VoString& name) {
    WideString lower = name.Text();
    // Each UTF-16 unit is converted alone, so the length never changes. The mapping of
    // std::towlower follows the current C locale, which makes the result fit for comparing but not
    // for display.
    for (char16_t& character : lower) character = static_cast<char16_t>(std::towlower(character));
    return VoString(std::move(lower));
}

namespace {

// Maps each property to its reader and writer. Rows may share accessors, which then have to tell
// the properties apart by the call: p_Name and p_CodeSnam both use GetName and PutName, and
// p_CodePrst uses one function for both directions. Each property routed to GetCategoryState also
// has a row in PropertyTable in ObjectStylesScriptUtils.cpp, so a new category property needs an
// entry in both places.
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

/// The object styles of a document or of the application, and the properties and methods of a style.
class ObjectStylesScriptProvider final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit ObjectStylesScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

    // Applying a style to many items in one call of the facade fills its target once and writes the items whose
    // attributes agree in one command. Targets of which one is unfit, and requests whose targets each keep their own
    // outcome, are walked one by one, which reports each alone.
    void HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) override {
        // The size test comes before CanTakeStyles, which reads the first object and so needs a
        // list that is not empty. For example, five live items of one document go through
        // ApplyStyle once, but if one of the five has been deleted, all five take the path of the
        // base class.
        if (method == m_ApplyObjectStyle && objects.size() > 1 && request.GetObjectMode() == ObjectMode::kTogether &&
            CanTakeStyles(objects, request)) {
            ScriptCall call(method, request, objects);
            // There is one outcome for the whole group, so the same error code is recorded for all
            // the objects.
            request.SetErrorForObjects(objects, method, ApplyStyle(call));
            return;
        }
        TableScriptProvider::HandleMethodOnObjects(method, request, objects);
    }

protected:
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        // Count and index access both go through the top-style helpers with the same parent and
        // context, so that an index below this count refers to the same sequence in
        // AppendNthObject.
        return CountTopStyles(parent, request.GetRequestContext());
    }

    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        AppendTopStyle(parent, request.GetRequestContext(), index, objects);
        return kSuccess;
    }

    ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects) override {
        const auto root = ObjectStyleRootOf(parent, request.GetRequestContext());
        // A parent without a style root has no styles, which is an empty result and not an error.
        if (!root) return kSuccess;
        UIDList styles(GetDataBase(root));
        // The interface ID limits the descendants to those that carry style info, which keeps
        // groups out of the list.
        root->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
        for (const UIDRef& style : styles) {
            if (auto script = Query<IScript>(style)) objects.push_back(std::move(script));
        }
        return kSuccess;
    }

    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        const auto name = request.GetNameParameter().GetString();
        // A missing name is an invalid request. A name that matches nothing is not: it leaves the
        // list empty and still returns kSuccess.
        if (!name) return Utils<IScriptErrorUtils>()->SetInvalidValueError(request, request.GetDesiredType());
        ScriptList found;
        const ScriptCall call(request.GetDesiredType(), request, parent);
        if (const auto manager = QueryStyleManager(call, parent)) {
            if (const UID style = FindStyleNamed(*manager, *name)) {
                if (auto script = Query<IScript>(GetDataBase(manager), style)) found.push_back(std::move(script));
            }
        }
        // The return data is appended on success even when nothing was found, so the caller gets
        // an empty object list for an unknown name.
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Objects(std::move(found)));
        return kSuccess;
    }

private:
    /// Live items of one database, each of which can carry a style.
    static bool CanTakeStyles(const ScriptList& objects, const IScriptRequestData& request) {
        const RequestContext& context = request.GetRequestContext();
        // The first object sets the database that the others must match. A null first object gives
        // a null database and so refuses the whole group.
        IDataBase* database = objects.front() ? objects.front()->GetDataBase(context) : nullptr;
        return database && std::ranges::all_of(objects, [&](const InterfacePtr<IScript>& object) {
                   return object && !object->HasBeenDeleted(context) && object->GetDataBase(context) == database &&
                          Has(object, IID_IOBJECTSTYLEUIDDATA);
               });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesScriptProvider, kObjectStylesScriptProviderImpl);
