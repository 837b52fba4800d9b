/*
 * Answers script requests about object styles and style groups, both the collections under a
 * parent and the properties and methods of their members. The provider class at the end passes two
 * tables to its base, linking script IDs to the functions above it, while its own overrides walk
 * the style tree to count, list and find members. A handler that changes the tree reads its
 * arguments from the ScriptCall, finds the node and its surroundings, and settles its refusals
 * before it processes a host command. Places in the tree are therefore computed while the moved or
 * deleted node is still where it was.
 */
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/session/SessionState.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/objectstyles/StyleCreation.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

// Properties.

ErrorCode GetAllStyles(ScriptCall& call) {
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
    const auto manager = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    if (!Verify(manager, "ssm")) return kFailure;
    // At the top of the tree the walk starts from the manager's root; on a group it starts from
    // the group's own node. Either way it gathers descendants, so styles in nested groups are
    // answered too.
    const auto hierarchy = IsTopOfStyleTree(call.Object(), call.Context()) ? manager->GetRootHierarchy()
                                                                           : Query<IStyleGroupHierarchy>(call.Object());
    if (!hierarchy) return kFailure;
    UIDList styles(GetDataBase(hierarchy));
    hierarchy->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
    return call.AnswerItems(styles);
}

/// The preference that applying a style clears the overrides in its categories; on when the session has none.
ErrorCode GetClearsOverrides(ScriptCall& call) {
    const auto preference = QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF);
    return call.Answer(ScriptData::Boolean(!preference || preference->Get()));
}

// A value that does not read as a boolean is answered with the error noted on the call. A session
// without the preference still answers success, with nothing stored.
ErrorCode PutClearsOverrides(ScriptCall& call) {
    const auto clears = call.NewValue(As::kBoolean);
    if (!clears) return call.Error();
    if (const auto preference = QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF)) preference->Set(*clears);
    return kSuccess;
}

// The name has three forms. The XML interchange gets the encoded full path, which PutGroupName can
// take back. Scripts from kRk4ScriptVersion on get the translated bare name, and older ones get
// the bare name marked as not translatable.
ErrorCode GetGroupName(ScriptCall& call) {
    if (!Has<IStyleSetInfo>(call.Object())) return kScriptMissingObjectError;
    const auto hierarchy = Query<IStyleGroupHierarchy>(call.Object());
    if (!Verify(hierarchy, "hier")) return kFailure;
    if (call.IsFVX()) {
        return call.Answer(
            ScriptData::String(Utils<IPrivateStyleUtils>()->EncodeStyleNameForFVX(hierarchy->GetFullPath(false))));
    }
    VoString name = hierarchy->GetName(false);
    if (call.IsAtLeast(kRk4ScriptVersion)) {
        name.Translate();
    } else {
        name.SetTranslatable(false);
    }
    return call.Answer(ScriptData::String(name));
}

// Sets the name in stages: read it, reduce an interchange path to a bare name, refuse an empty or
// invalid one, look for a clash among the siblings, and only then build the command.
ErrorCode PutGroupName(ScriptCall& call) {
    if (!Has<IStyleSetInfo>(call.Object())) return kScriptMissingObjectError;
    auto name = call.NewValue(As::kString);
    if (!name) return call.Error();
    const auto hierarchy = Query<IStyleGroupHierarchy>(call.Object());
    if (call.IsFVX()) {
        // Not the whole value decoded: the path that a get answers, written back, would become the name.
        name = hierarchy ? FVXNewName(*name, *hierarchy) : std::nullopt;
        if (!name) return call.Invalid(p_Name);
    }
    if (name->IsEmpty()) return kEmptyStyleGroupNameError;
    // A name from the XML interchange has already been through FVXNewName, so this validation is
    // for names given by ordinary scripts.
    if (!call.IsFVX()) {
        const auto manager = hierarchy ? hierarchy->QueryStyleGroupManager() : nullptr;
        if (const ErrorCode error = Utils<IPrivateStyleUtils>()->ValidateStyleName(*name, manager.get())) return error;
    }
    const auto parent = hierarchy ? hierarchy->QueryParent() : nullptr;
    // A group outside every tree has no siblings to clash with, and no tree to be renamed in.
    if (!Verify(parent, "parentHier")) return kFailure;
    // The lookup finds the group itself when the name does not change. Renaming "A" to "A" thus
    // succeeds without a command, while "A" to "B" beside an existing "B" is refused.
    if (const UID found = parent->FindByName(*name)) {
        return found == call.Item().uid ? kSuccess : kStyleGroupNameExistsError;
    }
    NewCommand rename(kRenameStyleOrSetCmdBoss, UIDList(call.Item()));
    // The command must carry the string interface before the name is set on it; otherwise it would
    // run with no new name.
    if (!Verify(rename, "renameStyelSetCmd") || !Verify(Has<IStringData>(rename.Get()), "strData")) return kFailure;
    return rename.Set<IStringData>(*name).Process();
}

constexpr PropertyRow kProperties[] = {
    {p_CodePaos, GetAllStyles},
    {p_CodeCowa, GetClearsOverrides, PutClearsOverrides},
    {p_Name, GetGroupName, PutGroupName},
};

// Creating.

ErrorCode CreateStyleOrGroup(ScriptCall& call) {
    // The requested type selects a style or a group, and with it the tree, the command and the
    // error for an empty name. The command is made before the name is read, so failing to get one
    // ends the call early.
    const ScriptID kind = call.Request().GetDesiredType();
    const bool isStyle = kind == c_ObjectStyle;
    const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(call.Object(), call.Context(), kind);
    if (!Verify(manager, "ssm")) return kFailure;
    auto parent = StyleTreeOf(call.Object(), call.Context(), kind);
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
    if (!parent || !workspace) return kFailure;
    NewStyleCommand command(isStyle, workspace);
    if (!command) return kFailure;

    auto given = call.IfReadable(p_Name, As::kString);
    // Without a readable name a unique one is generated under the parent, so neither the
    // empty-name check nor the clash check below is needed.
    if (!given) return command.Create(call, *manager, parent, UniqueNewName(isStyle, parent));
    if (given->IsEmpty()) return isStyle ? kEmptyStyleNameError : kEmptyStyleGroupNameError;
    const Utils<IPrivateStyleUtils> styleUtils;
    VoString name;
    if (call.IsFVX()) {
        VoString path;
        // The value is split while still encoded, and only its last part is decoded into the name.
        // A path such as group plus style replaces the parent with the group it names; an empty
        // path keeps the parent found from the object.
        styleUtils->SplitFVXStylePath(*given, path, name);
        if (!path.IsEmpty()) {
            parent = GroupOfPath(path, *manager, workspace);
            if (!parent) return kFailure;
        }
        name = styleUtils->DecodeStyleNameFromFVX(name);
    } else {
        if (const ErrorCode error = styleUtils->ValidateStyleName(*given, manager.get())) return error;
        name = *std::move(given);
    }
    // A taken name is an error for an ordinary script. The XML interchange goes to AnswerExisting
    // instead of creating a second member with that name.
    if (const UID existing = parent->FindByName(name)) {
        return call.IsFVX() ? AnswerExisting(call, *parent, existing) : kStyleNameExistsError;
    }
    return command.Create(call, *manager, parent, name);
}

// Deleting a group.

/// The style that takes the place of the group's styles, `kInvalidUID` for none; nothing when it cannot be used.
std::optional<UID> Replacement(ScriptCall& call, const IStyleGroupHierarchy& group) {
    // There are three outcomes: kInvalidUID when no replacement was given, a UID when one was, and
    // an empty optional once a fault has been noted on the call. A caller must test the optional
    // before the UID, since kInvalidUID is a valid answer here.
    const ScriptData* value = call.Request().ExtractRequestData(p_CodeRplc);
    if (!value || Utils<IPrivateScriptUtils>()->IsNothingValue(*value)) return kInvalidUID;
    UIDRef chosen;
    // The replacement may be an object or a name, and a name is looked up from the root of the
    // group tree. A value of another kind leaves `chosen` empty and ends as an invalid argument
    // below.
    if (const auto object = value->QueryObject()) {
        chosen = GetUIDRef(object);
    } else if (const auto name = value->GetString()) {
        const auto manager =
            Utils<IStyleScriptUtils>()->QueryStyleGroupManager(call.Object(), call.Context(), c_ObjectStyleGroup);
        const auto root = manager ? manager->GetRootHierarchy() : nullptr;
        if (root) chosen = {GetDataBase(root), root->FindByName(*name)};
    }
    // The group itself is passed back although it is no style, so that DeleteGroup can answer the
    // more exact self-replacement error rather than an invalid value.
    if (chosen.uid && chosen.uid == GetUID(&group)) return chosen.uid;
    // A replacement must be a style of this document that outlives the group.
    UIDList doomed(GetDataBase(&group));
    group.GetDescendents(doomed, IID_IOBJECTSTYLEINFO);
    const auto node = Query<IStyleGroupHierarchy>(chosen);
    // The database is compared because a UID has meaning only within its own database. The doomed
    // list covers styles at any depth of the group: with styles 10 and 11 inside it, naming 11 is
    // refused, since 11 would go with the group.
    const bool isUsable = chosen.uid && chosen.database == GetDataBase(&group) && Has<IObjectStyleInfo>(chosen) &&
                          node && node->GetHierarchyType() == kHierarchyTypeStyle && !doomed.Contains(chosen.uid);
    if (isUsable) return chosen.uid;
    call.Invalid(p_CodeRplc);
    return std::nullopt;
}

// Works in two steps: settle what replaces the group's styles, then hand the command one remap
// entry for each style below the group. The command itself is processed last, after the list is
// complete.
ErrorCode DeleteGroup(ScriptCall& call) {
    const auto group = Query<IStyleGroupHierarchy>(call.Object());
    if (!group || group->GetHierarchyType() != kHierarchyTypeStyleGroup) return kScriptMissingObjectError;
    const auto replacement = Replacement(call, *group);
    if (!replacement) return call.Error();
    if (*replacement == call.Item().uid) return kScriptSelfReplacementError;
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
    if (!workspace) return kFailure;
    NewCommand command(kDeleteObjectStyleGroupCmdBoss, UIDList(call.Item()));
    if (!Verify(command, "deleteStyleGroupCmd")) return kFailure;

    // The styles are gathered while the group still exists, because the command needs to be told
    // about them before it removes the group.
    UIDList styles(GetDataBase(group));
    group->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
    // One entry for each style, found by its UID, so that a large group costs no more than its styles.
    std::vector<StyleRemapEntry> entries;
    std::unordered_map<UID, std::size_t> entryOf;
    entries.reserve(styles.Length());
    for (const UID style : styles.UIDs()) {
        // The last member is true when there is no replacement. With styles 10 and 11 and
        // replacement 20 the entries are {10, 20, false} and {11, 20, false}; without one they are
        // {10, kInvalidUID, true} and {11, kInvalidUID, true}.
        const StyleRemapEntry entry{style, *replacement, *replacement == kInvalidUID};
        // The map holds each style's index in the vector, which keeps the order of first sight. A
        // walk giving 10, 11, 10 makes two entries, and the repeated 10 overwrites entry 0.
        const auto [known, isNew] = entryOf.try_emplace(style, entries.size());
        if (isNew) {
            entries.push_back(entry);
        } else {
            entries[known->second] = entry;
        }
    }
    if (!Verify(Has<IStyleRemapData>(command.Get()), "cmdData")) return kFailure;
    return command.With<IStyleRemapData>([&](IStyleRemapData& remap) { remap.Set(std::move(entries)); }).Process();
}

// Duplicating.

ErrorCode Duplicate(ScriptCall& call) {
    // The two commands pass their results differently. The group command takes the group as its
    // item and leaves the copy in its item list; the style command works on the workspace and uses
    // its UID data for both the source and the copy.
    const ScriptID kind = call.Request().GetDesiredType();
    if (kind == c_ObjectStyleGroup) {
        NewCommand command(kDuplicateObjectStyleGroupCmdBoss, UIDList(call.Item()));
        if (!Verify(command, "cmdDuplicateStyleGroup")) return kFailure;
        if (const ErrorCode error = command.Process()) return error;
        // Read after the command has run: before that, the item list still holds the group that
        // was to be copied.
        const UIDList& copies = command.Get()->GetItemList();
        const auto copy = copies.IsEmpty() ? nullptr : Query<IScript>(copies.First());
        return copy ? call.Answer(ScriptData::Object(copy)) : kFailure;
    }
    if (kind != c_ObjectStyle) return kSuccess;
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
    if (!Verify(workspace, "ws")) return kFailure;
    NewCommand command(kDuplicateObjectStyleCmdBoss, UIDList(GetUIDRef(workspace)));
    if (!Verify(command, "cmdDuplicateStyleCmd")) return kFailure;
    if (!Verify(Has<IUIDData>(command.Get()), "uidData")) return kFailure;
    if (const ErrorCode error = command.Set<IUIDData>(call.Item()).Process()) return error;
    // The same UID data held the source style until Process replaced it with the copy, so this
    // read cannot move above it.
    const auto script = Query<IScript>(Query<IUIDData>(command.Get())->Get());
    return script ? call.Answer(ScriptData::Object(script)) : kFailure;
}

// Moving.

/// Where a style or group goes: the parent, and its place there once it has left where it was.
struct Destination {
    InterfacePtr<IStyleGroupHierarchy> parent;
    // Counts from zero. CommandPosition turns it into the number that the move command expects.
    int32_t index = 0;
};

// Resolves the location argument against the current parent `at`. An empty result usually comes
// with a fault noted on the call; a parent in another database gives none, and Move then answers a
// plain failure.
std::optional<Destination> DestinationOf(ScriptCall& call, const IStyleGroupManager& manager,
                                         const IStyleGroupHierarchy& node,
                                         const InterfacePtr<IStyleGroupHierarchy>& at) {
    const auto location = Utils<IPrivateScriptUtils>()->GetLocationParameter(call.Request(), c_Object);
    if (!location) {
        call.Invalid(p_ReferenceObjectPosition);
        return std::nullopt;
    }
    // No position means the end, as it does for the engine's other methods.
    const ScriptID position = location->position == en_Unknown ? en_AtEnd : location->position;
    const IScript* reference = location->reference;
    const bool isSibling = position == en_Before || position == en_After;

    Destination destination;
    // Without a reference, beginning and end refer to the current parent. Before and after have
    // nothing to be measured from and are refused.
    if (!reference) {
        if (isSibling) return call.Invalid(p_ReferenceObjectPosition), std::nullopt;
        destination.parent = at;
    } else if (isSibling) {
        // Before and after reorder within the current parent only. A reference that lies in
        // another group is not found among its children further down, and is refused there.
        destination.parent = at;
    } else {
        const ScriptID type = reference->GetObjectType(call.Context());
        // A document reference fits only a manager whose database belongs to a document, and an
        // application reference only one whose database does not. This keeps a style from being
        // sent to the other's root.
        const bool isDocument = Has<IDocument>(GetRootRef(GetDataBase(&manager)));
        if (type == c_Document || type == c_Application) {
            if ((type == c_Document) != isDocument) return call.Invalid(p_KeyObject), std::nullopt;
            destination.parent = const_cast<IStyleGroupManager&>(manager).GetRootHierarchy();
        } else {
            destination.parent = Query<IStyleGroupHierarchy>(reference);
            // Only a group can take children: a style or any other object as the new parent is refused.
            const bool isGroup = destination.parent && destination.parent->GetHierarchyType() != kHierarchyTypeStyle;
            if (!isGroup) return call.Invalid(p_KeyObject), std::nullopt;
        }
    }
    if (!destination.parent) return call.Invalid(p_KeyObject), std::nullopt;

    // The checks for cycles and name clashes apply to a change of parent. Within the same parent
    // the name lookup would find the moved node itself and refuse every reordering.
    const bool staysInParent = IsSameObject(destination.parent, at);
    if (!staysInParent) {
        // A group cannot go into itself or below itself.
        UIDList ancestors(GetDataBase(&node));
        destination.parent->GetAncestors(ancestors, IID_ISTYLEGROUPHIERARCHY);
        if (IsSameObject(destination.parent, &node) || ancestors.Contains(GetUID(&node))) {
            return call.Invalid(p_KeyObject), std::nullopt;
        }
        if (destination.parent->FindByName(node.GetName(false))) return call.Invalid(p_KeyObject), std::nullopt;
    }
    if (GetDataBase(destination.parent) != GetDataBase(&node)) return std::nullopt;

    // Both numbers are taken with the node still in place, so a count for the same parent includes
    // it.
    const int32_t current = at->GetChildIndex(&node);
    const int32_t count = destination.parent->GetChildCount();
    if (position == en_AtBeginning) {
        // The first place of the new parent: a 2 would put a group's new first child behind two others. At the top the
        // floor below still keeps the root and the normal styles ahead of it.
        destination.index = 0;
    } else if (position == en_AtEnd) {
        // Into another parent the end is past its last child, which nothing has to leave.
        destination.index = staysInParent ? count - 1 : count;
    } else {
        const auto sibling = Query<IStyleGroupHierarchy>(reference);
        const int32_t index = sibling ? destination.parent->GetChildIndex(sibling) : -1;
        if (index < 0) return call.Invalid(p_KeyObject), std::nullopt;
        // Leaving from ahead of the sibling shifts the sibling down by one. Among A, B, C, D,
        // moving A (0) after C (2) gives 2 and before C gives 1; moving D (3) after B (1) gives 2
        // and before B gives 1.
        const bool fromBehind = current >= index;
        destination.index = position == en_After ? (fromBehind ? index + 1 : index) : (fromBehind ? index : index - 1);
    }
    // The floor holds for every position, so placing a style before one of the reserved first
    // entries also lands on the first user place. Groups below the root have no such floor.
    if (GetUID(destination.parent) == destination.parent->GetRootUID()) {
        destination.index = std::max(destination.index, kFirstUserPlaceAtRoot);
    }
    return destination;
}

/// The move command counts the place before the object leaves it: past the object's old place, one further.
int32_t CommandPosition(const Destination& destination, const IStyleGroupHierarchy& at,
                        const IStyleGroupHierarchy& node) {
    // Among A, B, C, D, A going after C has index 2, which is not below its current 0, so the
    // command gets 3. D going before B has index 1, below 3, and stays 1. An index equal to the
    // current place gives the slot just past the node, which leaves it where it is.
    const int32_t current = at.GetChildIndex(&node);
    const bool staysInParent = IsSameObject(destination.parent, &at);
    return staysInParent && destination.index >= current ? destination.index + 1 : destination.index;
}

// Refuses what must not move, resolves the destination, converts it to the command's counting and
// runs the command that fits the kind. The answer is the object that was moved.
ErrorCode Move(ScriptCall& call) {
    const ScriptID kind = call.Request().GetDesiredType();
    const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(call.Object(), call.Context(), kind);
    if (!manager) return call.Invalid(m_Move);
    const auto node = Query<IStyleGroupHierarchy>(call.Object());
    if (!Verify(node, "currentStyleHier") || !Verify(GetUID(node) != kInvalidUID, "currentUID != kInvalidUID")) {
        return kFailure;
    }
    // The root is recognised in two ways: as the manager's root style, and as the root node of its
    // tree. The built-in names are tested for styles alone, so a group that happens to share one
    // can still move.
    const bool isRoot = call.Item().uid == manager->GetRootStyleUID() || GetUID(node) == node->GetRootUID();
    const bool isBuiltIn =
        kind == c_ObjectStyle && Utils<IObjectStylesUtils>()->IsBuiltInStyleName(node->GetFullPath(false));
    if (isRoot || isBuiltIn) return call.Invalid(m_Move);
    const auto parent = node->QueryParent();
    if (!Verify(parent, "currentParent")) return call.Invalid(m_Move);

    const auto destination = DestinationOf(call, *manager, *node, parent);
    // Failed tells a fault noted on the call from an empty result without one.
    if (!destination) return call.Failed() ? call.Error() : kFailure;
    NewCommand command(kind == c_ObjectStyle ? kMoveObjectStyleCmdBoss : kMoveObjectStyleGroupCmdBoss,
                       UIDList(call.Item()));
    if (!Verify(command, "moveStyleOrSetCmd")) return kFailure;
    if (!Verify(Has<IStylePositionData>(command.Get()), "posInfo")) return kFailure;
    // Must be worked out before the command runs, since it depends on the node's index in its old
    // parent.
    const int32_t position = CommandPosition(*destination, *parent, *node);
    command.With<IStylePositionData>([&](IStylePositionData& data) {
        data.SetParent(destination->parent);
        data.SetPosition(position);
    });
    if (const ErrorCode error = command.Process()) return error;
    return call.Answer(ScriptData::Object(call.Object()));
}

// Clearing overrides.

/// Sets the session's scripting state for as long as it lives, and then puts back the one before.
class ScriptingStateScope {
public:
    // Does nothing at either end when the session has no scripting state; the destructor makes the
    // same test.
    explicit ScriptingStateScope(ScriptingState state) : state_(QuerySession<IScriptingState>()) {
        if (!state_) return;
        saved_ = state_->Get();
        state_->Set(state);
    }
    ~ScriptingStateScope() {
        if (state_) state_->Set(saved_);
    }
    // A copy would put the saved state back a second time, possibly over a state set in between.
    ScriptingStateScope(const ScriptingStateScope&) = delete;
    ScriptingStateScope& operator=(const ScriptingStateScope&) = delete;

private:
    InterfacePtr<IScriptingState> state_;
    // Has meaning only while `state_` is set, and the constructor then overwrites this initial
    // value.
    ScriptingState saved_ = ScriptingState::kIdle;
};

ErrorCode ClearOverrides(ScriptCall& call) {
    // Declared ahead of the sequence and so destroyed after it: the state lasts until the sequence
    // is gone, and is put back on the early returns too.
    const ScriptingStateScope clearing(ScriptingState::kClearingOverrides);
    CmdUtils::SequenceContext sequence("Clear Object Style Overrides");
    const auto workspace = Utils<IPrivateScriptUtils>()->QueryWorkspace(call.Object(), call.Context());
    if (!workspace) return kFailure;
    UIDList items(GetDataBase(workspace));
    UID style;
    // An object that carries an applied style is handled alone. For any other object the style
    // comes from the active selection, and only when the selection has exactly one style name; the
    // workspace then stands as the item.
    if (const auto applied = Query<IUIDData>(call.Object(), IID_IOBJECTSTYLEUIDDATA)) {
        style = applied->Get().uid;
        items.Append(call.Item().uid);
    } else {
        const auto suite = Utils<IActiveSelectionUtils>()->QuerySuite<IObjectStylesSuite>();
        std::vector<VoString> names;
        if (suite) suite->GetAppliedObjectStyleNames(names);
        if (!names.empty() && Verify(names.size() == 1, "stylesCurrentingSelected.size() == 1")) {
            if (const auto manager = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)) {
                style = manager->FindByName(names.front());
            }
            items.Append(GetUID(workspace));
        }
    }
    // With no single style to work from there is nothing to clear, which counts as success. So
    // does a style without a category list.
    if (!style || items.IsEmpty()) return kSuccess;
    const auto categories = Query<IObjStylesAttrCategoriesList>(items.GetDataBase(), style);
    if (!categories) return kSuccess;
    // Clearing is done by applying the item's own style again with the style's categories.
    // ApplyStyle passes the same list when it is asked to clear overrides, and an empty one when
    // it is not.
    const ErrorCode result = Utils<Facade::IObjectStylesFacade>()->ApplyObjectStyle(items, workspace, style,
                                                                                    categories->GetCategories(), false);
    return sequence.End(result);
}

constexpr MethodRow kMethods[] = {
    {m_Create, CreateStyleOrGroup},
    {m_Delete, DeleteGroup},
    {m_Duplicate, Duplicate},
    {m_Move, Move},
    {m_ClearObjectStyleOverrides, ClearOverrides},
};

/// Styles and style groups under documents, the application and groups: their collections, creation and tree.
class ObjectStylesScriptProvider50 final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit ObjectStylesScriptProvider50(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

protected:
    // Counts with the walk that AppendNthObject and AppendAllObjects also use, so that the count
    // and the indexes refer to the same members in the same order.
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        int32_t count = 0;
        ForEachMember(request, parent, [&](UID) { return ++count, true; });
        return count;
    }

    // An index outside the members appends nothing; the walk stops at the member asked for.
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        const auto members = MembersOf(request, parent);
        const UID member = members ? NthOfStyleTree(*members->tree, members->iid, members->walk, index) : kInvalidUID;
        if (auto script = member ? Query<IScript>(GetDataBase(parent), member) : nullptr) {
            objects.push_back(std::move(script));
        }
        return kSuccess;
    }

    ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects) override {
        IDataBase* database = GetDataBase(parent);
        ForEachMember(request, parent, [&](UID member) {
            // A member that answers no script object is left out of the list, and the walk goes on
            // to the next.
            if (auto script = Query<IScript>(database, member)) objects.push_back(std::move(script));
            return true;
        });
        return kSuccess;
    }

    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        auto name = request.GetNameParameter().GetString();
        if (!name) return Utils<IScriptErrorUtils>()->SetInvalidValueError(request, en_ByName);
        // The name is translated before the lookup, as group names are when current scripts read
        // them.
        name->Translate();
        const ScriptID kind = request.GetDesiredType();
        const auto hierarchy = StyleTreeOf(parent, request.GetRequestContext(), kind);
        const UIDRef found(GetDataBase(parent), hierarchy ? hierarchy->FindByName(*name) : kInvalidUID);
        ScriptList objects;
        // Styles and groups share their names' room: a hit of the other kind is no member.
        if (auto script = Has(Query<IVoUnknown>(found), KindInterface(kind)) ? Query<IScript>(found) : nullptr) {
            objects.push_back(std::move(script));
        }
        // Data is returned even when the list is empty, so an unknown name answers an empty result
        // with success, not an error.
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Objects(std::move(objects)));
        return kSuccess;
    }

private:
    /// Where the members of a collection are found, and how.
    struct Members {
        InterfacePtr<IStyleGroupHierarchy> tree;
        // The interface that a node must have to count as a member; it separates styles from
        // groups in the one tree they share.
        VoIID iid;
        StyleTreeWalk walk;
    };

    /// The styles or groups that the request lists under the parent; nothing when there is no tree of them.
    static std::optional<Members> MembersOf(const IScriptRequestData& request, const IScript* parent) {
        const RequestContext& context = request.GetRequestContext();
        const ScriptID kind = request.GetDesiredType();
        // The manager is queried only as a test that the parent has a tree of this kind; the tree
        // itself comes from StyleTreeOf.
        if (!Utils<IStyleScriptUtils>()->QueryStyleGroupManager(parent, context, kind)) return std::nullopt;
        auto tree = StyleTreeOf(parent, context, kind);
        if (!tree) return std::nullopt;
        // The older XML interchange knows no groups, and reads the whole tree as one list.
        const StyleTreeWalk walk = context.isFVX ? StyleTreeWalk::kAllDescendants : StyleTreeWalk::kChildren;
        return Members{std::move(tree), KindInterface(kind), walk};
    }

    /// Calls `visit` for each member, until it answers false.
    static void ForEachMember(const IScriptRequestData& request, const IScript* parent,
                              const std::function<bool(UID)>& visit) {
        if (const auto members = MembersOf(request, parent)) {
            VisitStyleTree(*members->tree, members->iid, members->walk, visit);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesScriptProvider50, kObjectStylesScriptProvider50Impl);
