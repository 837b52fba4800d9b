#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/styles/StyleCmdData.h"
#include "host/text/TextIDs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/scripting/objectstyles/StyleAccess.h"
#include "pageitems/basic/scripting/objectstyles/StyleEdit.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

InterfacePtr<IVoUnknown> WorkspaceOf(const ScriptCall& call) {
    return Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
}

Utils<Facade::IObjectStylesFacade> StylesFacade() { return {}; }

/// The style in `manager` of `name`, tried as given and then lower-cased. A group's name names none.
UID FindNamed(const IStyleGroupManager& manager, const VoString& name) {
    if (const UID found = FindStyleNamed(manager, name)) return found;
    return FindStyleNamed(manager, LowerCased(name));
}

/// The full path of the style that a default-style value names; empty, with the fault noted, when it names none.
VoString ExtractStyleNameValue(ScriptCall& call, const StyleTarget& style) {
    const ScriptData* value = call.Request().ExtractRequestData(call.ID());
    if (!value) return call.Missing(call.ID()), VoString();
    if (auto name = value->GetString()) {
        name->SetTranslatable(false);
        // Names are matched as given before they are lower-cased: a lookup is exact.
        if (const UID found = FindNamed(*style.manager, *name)) return StylePathOf({style.style.database, found});
    } else if (const auto object = value->QueryObject()) {
        const auto named = StyleOfDatabase(object, style.style.database, call.Context());
        if (named && *named != style.style.uid) {
            Verify(Has<IStyleGroupHierarchy>(object), "styleHier");
            return StylePathOf({style.style.database, *named});
        }
    }
    call.Invalid(call.ID());
    return {};
}

}  // namespace

// The default styles, seen from any style.

namespace {

using DefaultSetter = ErrorCode (Facade::IObjectStylesFacade::*)(IVoUnknown*, UID, bool, bool) const;

struct StyleDefault {
    ScriptID property;
    UID (IStyleGroupManager::*uid)() const;
    /// None for the graphic frames, whose default the command gives the defaults directly.
    DefaultSetter set;
};

constexpr StyleDefault kStyleDefaults[] = {
    {p_DefaultGraphicFrameObjectStyle, &IStyleGroupManager::GetDefaultStyleUID, nullptr},
    {p_DefaultTextFrameObjectStyle, &IStyleGroupManager::GetDefaultTextFrameStyleUID,
     &Facade::IObjectStylesFacade::SetDefaultTextFrameStyle},
    {p_DefaultFrameGridObjectStyle, &IStyleGroupManager::GetDefaultGridStyleUID,
     &Facade::IObjectStylesFacade::SetDefaultFrameGridStyle},
};

const StyleDefault& StyleDefaultOf(ScriptID property) {
    return *std::ranges::find(kStyleDefaults, property, &StyleDefault::property);
}

}  // namespace

ErrorCode GetDefaultStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    const IStyleGroupManager& manager = *style->manager;
    return AnswerStyle(call, style->style.database, (manager.*StyleDefaultOf(call.ID()).uid)());
}

ErrorCode PutDefaultStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    const VoString name = ExtractStyleNameValue(call, *style);
    if (name.IsEmpty()) return kFailure;
    const auto workspace = WorkspaceOf(call);
    const auto styles = QueryObjectStyles(workspace);
    if (!styles || !StylesFacade()) return kFailure;
    if (const DefaultSetter set = StyleDefaultOf(call.ID()).set) {
        return (*StylesFacade().*set)(workspace, styles->FindByName(name), true, false);
    }
    const UIDRef defaultStyle(style->style.database, style->manager->FindByName(name));
    const auto target = NewTargetFromStyle(defaultStyle);
    if (!target) return kFailure;
    return NewCommand(kApplyObjStyleToDefaultsCmdBoss, UIDList(GetUIDRef(workspace)))
        .Set<IUIDData>(defaultStyle)
        .Set<IAttrTargetData>(target)
        .Process();
}

// The default styles of a workspace, by the kind of frame.

namespace {

struct DefaultKind {
    ScriptID property;
    VoString (Facade::IObjectStylesFacade::*name)(IVoUnknown*) const;
    DefaultSetter set;
};

constexpr DefaultKind kDefaultKinds[] = {
    {p_AppliedTextObjectStyle, &Facade::IObjectStylesFacade::GetDefaultTextFrameStyleName,
     &Facade::IObjectStylesFacade::SetDefaultTextFrameStyle},
    {p_AppliedGraphicObjectStyle, &Facade::IObjectStylesFacade::GetDefaultGraphicFrameStyleName,
     &Facade::IObjectStylesFacade::SetDefaultGraphicFrameStyle},
    {p_AppliedGridObjectStyle, &Facade::IObjectStylesFacade::GetDefaultFrameGridStyleName,
     &Facade::IObjectStylesFacade::SetDefaultFrameGridStyle},
};

const DefaultKind* KindOf(ScriptID property) {
    const auto kind = std::ranges::find(kDefaultKinds, property, &DefaultKind::property);
    if (kind != std::end(kDefaultKinds)) return kind;
    ASSERT_FUNC("Unknown default propID for getting/setting applied object style.");
    return nullptr;
}

}  // namespace

ErrorCode GetAppliedDefaultStyle(ScriptCall& call) {
    const DefaultKind* kind = KindOf(call.ID());
    const auto workspace = WorkspaceOf(call);
    const auto styles = QueryObjectStyles(workspace);
    if (!kind || !styles || !StylesFacade()) return kFailure;
    const UID found = styles->FindByName((*StylesFacade().*kind->name)(workspace));
    return AnswerStyle(call, GetDataBase(workspace), found);
}

ErrorCode PutAppliedDefaultStyle(ScriptCall& call) {
    const DefaultKind* kind = KindOf(call.ID());
    const auto workspace = WorkspaceOf(call);
    const auto styles = QueryObjectStyles(workspace);
    if (!kind || !styles || !StylesFacade()) return kFailure;
    const ScriptData* value = call.Request().ExtractRequestData(call.ID());
    if (!value) return call.Missing(call.ID());
    UID found = kInvalidUID;
    if (const auto name = value->GetString()) {
        found = FindStyleNamed(*styles, *name);
    } else if (const auto object = value->QueryObject()) {
        // A style object is looked up by its full path, and only among the styles of this workspace.
        if (const auto style = StyleOfDatabase(object, GetDataBase(workspace), call.Context())) {
            found = styles->FindByName(StylePathOf({GetDataBase(workspace), *style}));
        }
    }
    if (!found) return call.Invalid(call.ID());
    return (*StylesFacade().*kind->set)(workspace, found, true, true);
}

// The style applied to a page item.

ErrorCode GetAppliedStyle(ScriptCall& call) {
    const auto applied = Query<IUIDData>(call.Object(), IID_IOBJECTSTYLEUIDDATA);
    const UID style = applied ? applied->Get().uid : kInvalidUID;
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    return AnswerStyle(call, database, Has<IObjectStyleInfo>(UIDRef(database, style)) ? style : kInvalidUID);
}

namespace {

/// The categories to apply through 'aobs': the style's own, less the anchored-object options when the item lies in an
/// anchored object whose parent has the same style.
std::vector<CategoryID> CategoriesToApply(const ScriptCall& call, const UIDRef& style) {
    std::vector<CategoryID> categories;
    const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(style));
    if (Verify(enabled != nullptr, "categoryList")) categories = enabled->GetCategories();
    // Without the anchored-object options there is nothing for the rule to take out, and no parent to look for.
    if (std::ranges::find(categories, kAnchoredObjectSettingsCategory) == categories.end()) return categories;
    const auto parent = Query<IHierarchy>(call.Object()->QueryParent(IID_ISCRIPT, call.Context()));
    if (!parent) return categories;
    const auto root = parent->QueryRoot();
    const auto parentStyle = Query<IUIDData>(parent, IID_IOBJECTSTYLEUIDDATA);
    if (Has(root, IID_IANCHOREDOBJECTDATA) && parentStyle && parentStyle->Get().uid == style.uid) {
        std::erase(categories, kAnchoredObjectSettingsCategory);
    }
    return categories;
}

}  // namespace

ErrorCode PutAppliedStyle(ScriptCall& call) {
    const ScriptData* value = call.Request().ExtractRequestData(p_AppliedObjectStyle);
    if (!value) return call.Missing(p_AppliedObjectStyle);
    const auto object = value->QueryObject();
    // A name, number or null would reach the command as no style, apply nothing and answer success.
    if (!object && call.IsAtLeast(kRk3ScriptVersion)) return call.Invalid(p_AppliedObjectStyle);
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    const auto style = object ? StyleOfDatabase(object, database, call.Context()) : std::nullopt;
    // A style of another document, or an object that is no style, is refused rather than applied by its UID.
    if (object && !style) return call.Invalid(p_AppliedObjectStyle);
    if (style && call.IsAtLeast(kRk3ScriptVersion)) {
        const UIDRef styleRef(database, *style);
        const auto workspace = WorkspaceOf(call);
        if (!StylesFacade()) return kFailure;
        const ErrorCode result = StylesFacade()->ApplyObjectStyle(UIDList(call.Item()), workspace, *style,
                                                                  CategoriesToApply(call, styleRef), false);
        const Utils<IStyleLayoutUtils> layout;
        if (layout) layout->NotifyStyleChange(database, *style, IStyleLayoutUtils::StyleNotice::kApplied);
        return result;
    }
    NewCommand command(kApplyObjectStyleCmdBoss, UIDList(call.Item()));
    if (!command) return kFailure;
    const auto uidData = Query<IUIDData>(command.Get());
    if (!Verify(uidData != nullptr, "uidData")) return kFailure;
    uidData->Set(style ? UIDRef(database, *style) : UIDRef());
    return command.Process();
}

// Methods.

ErrorCode ApplyStyle(ScriptCall& call) {
    // Missing, of another kind or of another document: each is an invalid style.
    const auto given = call.IfReadable(p_Using, As::kObject);
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    const auto style = given ? StyleOfDatabase(given->get(), database, call.Context()) : std::nullopt;
    if (!style) return call.Invalid(p_Using);
    bool clearing = true;
    if (call.IsAtLeast(kRk3ScriptVersion)) {
        // The session's own preference, which 'cowa' reads and writes.
        const auto preference = QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF);
        clearing = preference && preference->Get();
    }
    clearing = call.Optional(p_ClearingOverrides, As::kBoolean).value_or(clearing);
    const bool throughRoot = call.Optional(p_ClearingOverridesThroughRootObjectStyle, As::kBoolean).value_or(false);
    if (call.Failed()) return call.Error();
    // An item that cannot carry a style is refused, not answered with success.
    const UIDList items = call.Items();
    if (!std::ranges::all_of(items, [](const UIDRef& item) { return Has(item, IID_IOBJECTSTYLEUIDDATA); })) {
        return kScriptMissingObjectError;
    }

    static const VoString kStepName("Apply Object Style");
    const CmdUtils::SequenceContext sequence(kStepName);
    std::vector<CategoryID> categories;
    if (clearing) {
        if (const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(UIDRef(database, *style)))) {
            categories = enabled->GetCategories();
        }
    }
    if (!StylesFacade()) return kFailure;
    return StylesFacade()->ApplyObjectStyle(items, WorkspaceOf(call), *style, categories, throughRoot);
}

ErrorCode CreateStyle(ScriptCall& call) {
    const auto manager = QueryStyleManager(call, call.Object());
    if (!manager) return kFailure;
    IDataBase* database = GetDataBase(manager);
    const auto given = call.IfReadable(p_Name, As::kString);
    if (given) {
        // A style without a name could never be found again.
        if (given->IsEmpty()) return kEmptyStyleNameError;
        if (const UID existing = manager->FindByName(*given)) {
            // A group of that name is no style to answer, and leaves the name taken.
            if (!Has<IObjectStyleInfo>(UIDRef(database, existing))) return kStyleNameExistsError;
            return AnswerStyle(call, database, existing);
        }
    }
    const VoString name =
        given ? *given : Utils<IStyleScriptUtils>()->MakeUniqueStyleName(manager->GetRootHierarchy(), "Object Style ");
    const auto workspace = Query<IVoUnknown>(GetUIDRef(manager));
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    NewCommand command(kNewObjectStyleCmdBoss, UIDList(GetUIDRef(manager)));
    if (!command || !target) return kFailure;
    Utils<IObjectStylesUtils>()->FillTargetWithGraphicFrameDefaults(workspace, target, false);
    command
        .With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
            record.SetName(name, false);
            record.SetBasedOn(manager->GetRootStyleUID());
            record.SetKeyboardShortcut(kVirtualNullKey, 0);
        })
        .Set<IAttrTargetData>(target);
    if (const ErrorCode error = command.Process()) return error;
    const UIDRef created = Query<IUIDData>(command.Get())->Get();
    if (!Has<IScript>(created)) return kFailure;
    return call.AnswerItem(created);
}

ErrorCode DeleteStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    const UID uid = style->style.uid;
    const IStyleGroupManager& manager = *style->manager;
    if (style->IsRoot() || uid == manager.GetDefaultStyleUID() || uid == manager.GetDefaultTextFrameStyleUID()) {
        return kScriptProtectedStyleError;
    }
    NewCommand command(kDeleteObjectStyleCmdBoss, UIDList(style->Workspace()));
    if (!command) return kFailure;
    const auto uidData = Query<IUIDData>(command.Get());
    if (!Verify(uidData != nullptr, "uidData")) return kFailure;
    uidData->Set(style->style);
    return command.Process();
}

ErrorCode DuplicateStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    NewCommand command(kDuplicateObjectStyleCmdBoss, UIDList(GetUIDRef(WorkspaceOf(call))));
    if (!command) return kFailure;
    command.Set<IUIDData>(style->style);
    if (const ErrorCode error = command.Process()) return error;
    const UIDRef copy = Query<IUIDData>(command.Get())->Get();
    if (!Verify(copy.database && copy.database->IsValidUID(copy.uid), "db && db->IsValidUID(resultStyleUID)")) {
        return kFailure;
    }
    if (!Has<IScript>(copy)) return kFailure;
    return call.AnswerItem(copy);
}

namespace {

/// Where 'move' puts the style among all the styles, which it places at the top of the tree: the place before which it
/// goes, or -1 for the end; nothing when the location is unusable.
std::optional<int32_t> MovePosition(const ScriptLocation& location, const UIDList& styles) {
    // Past the root's last child: the length of the list counts styles of groups, which the root does not hold.
    if (location.position == en_AtEnd) return -1;
    const auto indexOf = [&](const IScript* reference) -> std::optional<int32_t> {
        const int32_t at = styles.Location(GetUID(reference));
        return at >= 0 ? std::optional(at) : std::nullopt;
    };
    std::optional<int32_t> position;
    if (location.position == en_AtBeginning) position = kFirstUserPlaceAtRoot;
    if (location.position == en_Before) position = indexOf(location.reference);
    if (location.position == en_After) {
        if (const auto index = indexOf(location.reference)) position = *index + 1;
    }
    // The root style and the three normal styles keep the first places.
    if (position) position = std::max(*position, kFirstUserPlaceAtRoot);
    return position;
}

}  // namespace

ErrorCode MoveStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    // The root and the normal styles stay where they are.
    if (style->IsRoot() || Utils<IObjectStylesUtils>()->IsBuiltInStyleName(style->info->GetName())) {
        return call.Invalid(m_Move);
    }
    const auto location = Utils<IPrivateScriptUtils>()->GetLocationParameter(call.Request(), c_ObjectStyle);
    if (!location) return location.Error();
    ScriptLocation where = *location;
    if (where.position == en_Unknown) where.position = en_AtEnd;
    const bool isSibling = where.position == en_Before || where.position == en_After;
    if (!where.reference && isSibling) return kFailure;
    const auto reference =
        where.reference ? where.reference : Query<IScript>(call.Object()->QueryParent(IID_ISCRIPT, call.Context()));
    if (!reference || reference->GetDataBase(call.Context()) != style->style.database) return kFailure;

    const auto root = style->manager->GetRootHierarchy();
    UIDList styles(style->style.database);
    root->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
    const auto position = MovePosition(where, styles);
    if (!position) return kFailure;
    NewCommand command(kMoveObjectStyleCmdBoss, UIDList(style->style));
    if (!command) return kFailure;
    const auto place = Query<IStylePositionData>(command.Get());
    if (!Verify(place != nullptr, "posInfo")) return kFailure;
    place->SetParent(root);
    place->SetPosition(*position);
    if (const ErrorCode error = command.Process()) return error;
    return call.AnswerItem(style->style);
}

ErrorCode RenameStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    // "[None]" keeps its name, and a new name must be one that a style may have.
    if (style->IsRoot()) return kRootStyleAccessError;
    const auto name = call.IfReadable(p_Name, As::kString);
    if (!name) return kFailure;
    if (const ErrorCode invalid = Utils<IPrivateStyleUtils>()->ValidateStyleName(*name, style->manager)) return invalid;
    // Names clash among the children of one group, not with the bare names at the top.
    const auto node = Query<IStyleGroupHierarchy>(style->style);
    const auto parent = node ? node->QueryParent() : nullptr;
    if (const UID found = parent ? parent->FindByName(*name) : kInvalidUID) {
        return found == style->style.uid ? kSuccess : kStyleNameExistsError;
    }
    return EditStyleRecord(GetUIDRef(WorkspaceOf(call)), style->style,
                           [&](IObjectStyleInfo& record) { record.SetName(*name, false); });
}

ErrorCode DeleteReplacingStyle(ScriptCall& call) {
    const auto style = FindStyle(call);
    if (!style) return style.Error();
    // The root style is never overwritten by another.
    if (style->IsRoot()) return kRootStyleAccessError;
    const IStyleGroupManager& manager = *style->manager;
    // The defaults of new frames stay, as they do for a delete without a replacement.
    if (style->style.uid == manager.GetDefaultStyleUID() || style->style.uid == manager.GetDefaultTextFrameStyleUID()) {
        return kScriptProtectedStyleError;
    }
    const auto replacing = call.Required(p_Using, As::kString);
    if (call.Failed()) return call.Error();
    // The replacing style goes by its full path, exists, and does not descend from the style it replaces.
    const UID found = style->manager->FindByName(*replacing);
    const auto workspace = WorkspaceOf(call);
    if (!found || !Utils<IObjectStylesUtils>()->CanBeBasedOn(workspace, style->style.uid, found)) {
        return call.Invalid(p_Using);
    }
    if (!StylesFacade()) return kFailure;
    const UIDRef replacement(style->style.database, found);
    // A redefinition alone answered success and left the style in place: the style goes, and its page items and the
    // styles based on it pass to the replacing style, in one step of the same name.
    CmdUtils::SequenceContext sequence("Replace Object Style");
    const ErrorCode result = sequence.End(
        StylesFacade()->DeleteObjectStyles(workspace, {StylePathOf(style->style)}, StylePathOf(replacement), false));
    if (result) return result;
    return call.AnswerItem(replacement);
}
