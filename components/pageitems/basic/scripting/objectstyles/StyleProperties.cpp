/*
 * Answers and carries out script reads and writes of an object style's properties. Apart from the
 * handlers for the named grid and the whole record, they work on the style that FindEditableStyle
 * returns and pass on its error when there is none. A write checks its value first and then hands
 * the change to an edit: Edit takes one callback for the style's record and one for the target
 * that carries its other attributes, while categories and named grids go through
 * IObjectStylesScriptUtils. The FVX dialect and the script version decide in what form names
 * travel, and the shortcut handlers do nothing outside FVX. Nothing is kept here between calls.
 */
#include <algorithm>
#include <limits>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "host/values/Translation.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/scripting/objectstyles/StyleAccess.h"
#include "pageitems/basic/scripting/objectstyles/StyleEdit.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

/// The edit-command pattern, with the style's directory's workspace.
ErrorCode Edit(const StyleTarget& style, const RecordChange& changeRecord, const TargetChange& changeTarget = {}) {
    // Either callback may be empty: a rename passes only the record change, the next-paragraph
    // flag only the target change.
    return EditStyleRecord(style.Workspace(), style.style, changeRecord, changeTarget);
}

// Gives the name as stored, not translated, so callers translate it themselves where they need to.
// It is an empty string when the root style has no info record.
VoString RootName(const StyleTarget& style) {
    const auto root = Query<IObjectStyleInfo>(style.style.database, style.manager->GetRootStyleUID());
    return root ? root->GetName() : VoString();
}

}  // namespace

// Name.

ErrorCode GetName(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    // A copy, because the steps below translate it or alter its translatable mark, and the style's
    // own name must stay as it is.
    VoString name = style->info->GetName();
    if (call.IsFVX()) {
        // FVX callers below this version get the bare name; from it on they get the full group
        // path in encoded form.
        if (!call.IsAtLeast(kRk3ScriptVersion)) return call.Answer(ScriptData::String(name));
        const auto node = Query<IStyleGroupHierarchy>(style->style);
        if (!Verify(node != nullptr, "hier")) return kFailure;
        VoString path = node->GetFullPath(false);
        // The path is a new string, so it takes over the translatable mark of the style's own name
        // before it is encoded.
        path.SetTranslatable(name.IsTranslatable());
        return call.Answer(ScriptData::String(Utils<IPrivateStyleUtils>()->EncodeStyleNameForFVX(path)));
    }
    // Newer scripts see the translated name; older ones get the stored text with its translatable
    // mark taken off.
    if (call.IsAtLeast(kRk4ScriptVersion)) {
        name.Translate();
    } else {
        name.SetTranslatable(false);
    }
    return call.Answer(ScriptData::String(name));
}

// Renames the style within its parent group. The value is decoded or validated first, then the
// style is looked up, then the name is tested for a clash, so a refused request leaves the style
// untouched.
ErrorCode PutName(ScriptCall& call) {
    auto name = call.NewValue(As::kString);
    if (call.Failed()) return call.Error();
    // Queried this early because decoding an FVX name needs the node. It may be null here, and
    // that is reported only further down, once the name and the style have passed.
    const auto node = Query<IStyleGroupHierarchy>(call.Object());
    if (call.IsAtLeast(kRk3ScriptVersion)) {
        if (call.IsFVX()) {
            // Not the whole value decoded: the path that a get answers, written back, would become the name.
            if (node) name = FVXNewName(*name, *node);
            // Must come before the test for an empty name, which dereferences the result of the
            // decoding.
            if (!name) return call.Invalid(p_Name);
        } else if (const ErrorCode invalid =
                       Utils<IPrivateStyleUtils>()->ValidateStyleName(*name, QueryStyleManager(call, call.Object()))) {
            return invalid;
        }
    }
    // A style without a name could never be found again, whatever the request.
    if (name->IsEmpty()) return kEmptyStyleNameError;
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    if (!Verify(node != nullptr, "hier")) return kFailure;
    const auto parent = node->QueryParent();
    if (!Verify(parent != nullptr, "parentHier")) return kFailure;
    // The name has to be free only where the parent's lookup searches. Finding the style itself
    // means it already answers to this name, so the call succeeds without an edit; finding another
    // style is a clash.
    if (const UID found = parent->FindByName(*name))
        return found == style->style.uid ? kSuccess : kStyleNameExistsError;
    return Edit(*style, [&](IObjectStyleInfo& record) { record.SetName(*name, false); });
}

// Based-on style.

ErrorCode GetBasedOn(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const UID basedOn = style->info->GetBasedOn();
    if (!basedOn) return kFailure;
    // The root style is answered as a name, while other parents go through AnswerStyle. FVX gets
    // the untranslated name, other callers the translated one.
    if (basedOn == style->manager->GetRootStyleUID()) {
        VoString name = RootName(*style);
        if (!call.IsFVX()) name.Translate();
        return call.Answer(ScriptData::String(name));
    }
    return AnswerStyle(call, style->style.database, basedOn);
}

namespace {

/// The style that a value of 'basd' names; nothing, with the fault noted, when it names none that may serve.
std::optional<UID> BasedOnCandidate(ScriptCall& call, const StyleTarget& style) {
    // Takes a string, an enumeration or an object. A branch that finds no match falls through to
    // the shared Invalid at the end, so an empty result always comes with an error noted on the
    // call, which PutBasedOn returns.
    const ScriptData* value = call.Request().ExtractRequestData(p_BasedOn);
    if (!value) return call.Missing(p_BasedOn), std::nullopt;
    const UID root = style.manager->GetRootStyleUID();
    if (const auto name = value->GetString()) {
        const VoString lower = LowerCased(*name);
        // Case does not matter: "None" and "NONE" both give the root. This is tested before the
        // search, so a style that is itself called "none" cannot be chosen by a string.
        if (lower.Text() == u"none" || lower.Text() == LowerCased(RootName(style)).Text()) return root;
        // The name is looked up twice, first as literal text and then marked translatable, so an
        // exact match on the literal text wins.
        if (const UID found = style.manager->FindByName(Untranslated(*name))) return found;
        VoString translated = *name;
        translated.SetTranslatable(true);
        if (const UID found = style.manager->FindByName(translated)) return found;
    } else if (const auto code = value->GetEnumeration()) {
        if (*code == en_None || *code == en_Nothing) return root;
    } else if (const auto object = value->QueryObject()) {
        // An object of the database that is no style names nothing: it is refused, not taken for one.
        const auto candidate = StyleOfDatabase(object, style.style.database, call.Context());
        // A style given as an object cannot become its own parent.
        if (candidate && *candidate != style.style.uid) return candidate;
    }
    call.Invalid(p_BasedOn);
    return std::nullopt;
}

}  // namespace

ErrorCode PutBasedOn(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto candidate = BasedOnCandidate(call, *style);
    if (!candidate) return call.Error();
    const auto workspace = Query<IVoUnknown>(style->Workspace());
    // The candidate may be an invalid UID, which is refused before CanBeBasedOn is asked.
    if (!*candidate || !Utils<IObjectStylesUtils>()->CanBeBasedOn(workspace, style->style.uid, *candidate)) {
        return call.Invalid(p_BasedOn);
    }
    // Read before the edit, because SetBasedOn replaces it and the second callback still needs the
    // former parent for its comparison.
    const UID oldParent = style->info->GetBasedOn();
    return Edit(
        *style, [&](IObjectStyleInfo& record) { record.SetBasedOn(*candidate); },
        [&](IVoUnknown& target) {
            // Only the link would change, and the style would take nothing from its new parent: it follows
            // the new parent where it agreed with the old one, and keeps its own departures.
            if (*candidate == oldParent) return;
            // Both parents are loaded as targets of their own, the new one as the source of values
            // and the old one as the base for comparison. With either missing, this step does
            // nothing.
            const auto oldTarget = NewTargetFromStyle({style->style.database, oldParent});
            const auto newTarget = NewTargetFromStyle({style->style.database, *candidate});
            if (!oldTarget || !newTarget) return;
            Utils<IObjectStylesUtils>()->FillTargetForApply(&target, newTarget.get(), oldTarget.get(), workspace.get(),
                                                            false);
        });
}

// The categories that a style enables.

namespace {

// One script property may stand for several categories. The list is empty when the utility is not
// available.
std::vector<CategoryID> CategoriesOf(ScriptID property) {
    std::vector<CategoryID> categories;
    const Utils<IObjectStylesScriptUtils> utils;
    if (utils) utils->GetCategoriesOfScriptProperty(property, categories);
    return categories;
}

}  // namespace

ErrorCode GetCategoryState(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto enabled = Query<IObjStylesAttrCategoriesList>(style->style);
    if (!enabled) return kFailure;
    const auto& held = enabled->GetCategories();
    const auto categories = CategoriesOf(call.ID());
    // One held category is enough: a property that maps to two categories, with only the second
    // held, reads as true. An empty list reads as false.
    const bool isOn = std::ranges::any_of(categories, [&](CategoryID id) { return std::ranges::count(held, id) > 0; });
    return call.Answer(ScriptData::Boolean(isOn));
}

ErrorCode PutCategoryState(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto enable = call.NewValue(As::kBoolean);
    if (call.Failed()) return call.Error();
    const Utils<IObjectStylesScriptUtils> utils;
    if (!utils) return kFailure;
    const auto command = utils->ApplyScriptCategoryState(Query<IVoUnknown>(style->Workspace()), style->info,
                                                         CategoriesOf(call.ID()), *enable);
    // A null command counts as nothing to run, not as an error.
    return command ? CmdUtils::ProcessCommand(command) : kSuccess;
}

// Apply the next paragraph style.

ErrorCode GetApplyNextParagraphStyle(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto flag = Query<IBoolData>(style->style, IID_IAPPLYNEXTPARASTYLEDATA);
    return flag ? call.Answer(ScriptData::Boolean(flag->Get())) : kFailure;
}

ErrorCode PutApplyNextParagraphStyle(ScriptCall& call) {
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto value = call.NewValue(As::kBoolean);
    if (call.Failed()) return call.Error();
    // The flag sits on the target, not in the style's record, so the record callback is left
    // empty.
    return Edit(*style, {}, [&](IVoUnknown& target) {
        if (const auto flag = Query<IBoolData>(&target, IID_IAPPLYNEXTPARASTYLEDATA)) flag->Set(*value);
    });
}

// Named grid.

ErrorCode GetNamedGrid(ScriptCall& call) {
    // Works on the call's object directly, without FindEditableStyle. An object that has no grid
    // reference gets the missing-object error.
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    if (!database) return kFailure;
    const auto reference = Query<IUIDData>(call.Object(), IID_INAMEDGRIDREF);
    if (!reference) return kScriptMissingObjectError;
    return AnswerStyle(call, database, reference->Get().uid);
}

namespace {

/// The grid that a value of 'Jang' names, `kInvalidUID` for none; a failure when it names none that may serve.
ErrorOr<UID> NamedGridOf(ScriptCall& call, IDataBase* database) {
    // Three outcomes must stay apart: a grid's UID, kInvalidUID as a valid request to clear the
    // reference, and a Failure that carries the error code.
    const ScriptData* value = call.Request().ExtractRequestData(p_CodeJang);
    if (!value) return Failure{call.Missing(p_CodeJang)};
    if (const auto name = value->GetString()) {
        // An empty string clears the reference; it is not looked up as a name.
        if (name->Text().empty()) return kInvalidUID;
        const auto grids = Utils<IStyleScriptUtils>()->QueryStyleNameTable(call.Object(), call.Context(), c_CodeJngd);
        // A missing name table gives the same invalid UID as an unknown name. Both are refused on
        // the next line, so neither can be mistaken for a request to clear.
        const UID found = grids ? grids->FindByName(*name) : kInvalidUID;
        if (!found) return Failure{call.Invalid(p_CodeJang)};
        return found;
    }
    if (const auto code = value->GetEnumeration()) {
        // Only this enumeration value clears the grid. The based-on property also accepts en_None;
        // here that is invalid.
        if (*code == en_Nothing) return kInvalidUID;
        return Failure{call.Invalid(p_CodeJang)};
    }
    // Tested by type and not by whether QueryObject returns something, because a nil object would
    // otherwise end in the failure at the bottom.
    if (value->GetType() == ScriptData::s_object) {
        // An object that is no grid, a nil one among them, clears the reference: the nil object is what none reads.
        const auto object = value->QueryObject();
        if (!Has(object, IID_INAMEDGRID)) return kInvalidUID;
        // A UID has meaning only within its own database, and PutNamedGrid pairs the result with
        // the style's database. A grid from another document would therefore point at an unrelated
        // object.
        if (object->GetDataBase(call.Context()) != database) return Failure{call.Invalid(p_CodeJang)};
        return GetUID(object);
    }
    return Failure{kFailure};
}

}  // namespace

ErrorCode PutNamedGrid(ScriptCall& call) {
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    if (!database) return kFailure;
    // Without a reference there is nothing to store the grid in.
    if (!Has(call.Object(), IID_INAMEDGRIDREF)) return kScriptMissingObjectError;
    const auto grid = NamedGridOf(call, database);
    if (!grid) return grid.Error();
    // The grid goes to the edit in a holder of its own, so that the style changes only inside the undoable edit.
    const auto holder = CreateObject<IUIDData>(kNamedGridRefHolderBoss, IID_INAMEDGRIDREF);
    const Utils<IObjectStylesScriptUtils> utils;
    if (!holder || !utils) return kFailure;
    // An invalid UID is stored as well; it is how the edit is told to clear the reference.
    holder->Set({database, *grid});
    return utils->EditStyleNamedGrid(&call.Request(), call.Object(), holder);
}

// Keyboard shortcut, in its two forms of the older XML interchange.

ErrorCode GetShortShortcut(ScriptCall& call) {
    // Outside FVX the call succeeds without setting an answer.
    if (!call.IsFVX()) return kSuccess;
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    int16_t context = 0;
    const VirtualKey key = style->info->GetKeyboardShortcut(context);
    const int16_t code = Utils<IPrivateStyleUtils>()->ShortcutToScriptCode(key);
    // A key without a short code is answered as 0, 0, whatever its context. PutShortShortcut takes
    // that pair as no change, so writing the answer back does not overwrite such a shortcut.
    if (code == 0) context = 0;
    return call.Answer(ScriptData::List({ScriptData::Integer(context), ScriptData::Integer(code)}));
}

namespace {

/// The integers that begin a list value; nothing when one of them is none, or lies outside `least` to `most`.
std::optional<std::vector<int32_t>> IntegersOf(ScriptCall& call, const ScriptListData& elements, std::size_t count,
                                               int32_t least = std::numeric_limits<int32_t>::min(),
                                               int32_t most = std::numeric_limits<int32_t>::max()) {
    // The elements are read without a size check, so the caller must make sure the list holds at
    // least `count` of them.
    std::vector<int32_t> values;
    for (std::size_t at = 0; at < count; ++at) {
        const auto value = elements[at].GetInt32();
        if (!value || *value < least || *value > most) return call.Invalid(call.ID()), std::nullopt;
        values.push_back(*value);
    }
    return values;
}

struct Shortcut {
    VirtualKey key;
    int16_t context;
};

/// Sets the shortcut from a list, for the older interchange alone. `decode` reads the list into the shortcut, or into
/// nothing for a list that changes nothing; it notes its faults on the call.
template <class Decode>
ErrorCode PutShortcut(ScriptCall& call, Decode decode) {
    if (!call.IsFVX()) return kSuccess;
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    const auto list = call.NewValue(As::kAnything);
    if (call.Failed()) return call.Error();
    const ScriptListData* elements = (*list)->GetList();
    if (!elements) return call.Invalid(call.ID());
    const std::optional<Shortcut> shortcut = decode(*elements);
    // `decode` returns nothing both for a fault and for a list that changes nothing. The call's
    // error tells them apart, so it has to be tested before the empty result is taken as success.
    if (call.Failed()) return call.Error();
    if (!shortcut) return kSuccess;
    return Edit(*style,
                [&](IObjectStyleInfo& record) { record.SetKeyboardShortcut(shortcut->key, shortcut->context); });
}

}  // namespace

ErrorCode PutShortShortcut(ScriptCall& call) {
    return PutShortcut(call, [&](const ScriptListData& elements) -> std::optional<Shortcut> {
        // A list of any other length is ignored and the call still succeeds.
        if (elements.size() != 2) return std::nullopt;
        const auto values =
            IntegersOf(call, elements, 2, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
        if (!values) return std::nullopt;
        const auto context = static_cast<int16_t>((*values)[0]);
        const auto code = static_cast<int16_t>((*values)[1]);
        // Only the pair 0, 0 means no change; a zero in just one place still sets the shortcut.
        if (context == 0 && code == 0) return std::nullopt;
        return Shortcut{Utils<IPrivateStyleUtils>()->ScriptCodeToShortcut(code), context};
    });
}

// Describes only shortcuts that the short form cannot express, as context, key value and a mark
// that is 1 for a character and 0 for a key code.
ErrorCode GetLongShortcut(ScriptCall& call) {
    if (!call.IsFVX()) return kSuccess;
    const auto style = FindEditableStyle(call);
    if (!style) return style.Error();
    int16_t context = 0;
    const VirtualKey key = style->info->GetKeyboardShortcut(context);
    const auto answer = [&](int32_t first, int32_t second, int32_t third) {
        return call.Answer(
            ScriptData::List({ScriptData::Integer(first), ScriptData::Integer(second), ScriptData::Integer(third)}));
    };
    // The short form already carries this key, so the long form is all zeros.
    if (Utils<IPrivateStyleUtils>()->ShortcutToScriptCode(key) != 0) return answer(0, 0, 0);
    constexpr VirtualKey kPadKeys[] = {kNumericPadDivide, kNumericPadMultiply, kNumericPadAdd, kNumericPadSubtract,
                                       kNumericPadPeriod};
    // Numeric pad keys are kept out of the characters even if IsPlainChar accepts them. Their mark
    // is 0, so PutLongShortcut rebuilds them with CodeKey and not with CharacterKey.
    const bool isCharacter = IsPlainChar(key) && std::ranges::count(kPadKeys, key) == 0;
    return answer(context, KeyValue(key), isCharacter ? 1 : 0);
}

ErrorCode PutLongShortcut(ScriptCall& call) {
    return PutShortcut(call, [&](const ScriptListData& elements) -> std::optional<Shortcut> {
        // Unlike the short form, a longer list is accepted; elements after the third are not read.
        if (elements.size() < 3) return std::nullopt;
        const auto values = IntegersOf(call, elements, 3);
        if (!values) return std::nullopt;
        const auto context = static_cast<int16_t>((*values)[0]);
        const int32_t value = (*values)[1];
        const bool isCharacter = (*values)[2] != 0;
        // A zero key value or context sets the null key, so 0, 0, 0 is a real change here, whereas
        // 0, 0 in the short form leaves the shortcut alone.
        if (value == 0 || context == 0) return Shortcut{kVirtualNullKey, context};
        return Shortcut{isCharacter ? CharacterKey(static_cast<char16_t>(value)) : CodeKey(value), context};
    });
}

// All properties as one record.

ErrorCode AccessPropertiesRecord(ScriptCall& call) {
    const Utils<IStyleScriptUtils> styles;
    if (!styles) return kFailure;
    return styles->AccessPropertiesRecord(call.Request(), call.Object(), p_CodePrst, p_CodePrst, true);
}
