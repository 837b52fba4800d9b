/*
 * Implements the object-style interfaces with fixed answers, for tests of code that merely has to
 * find such objects present. Questions return null, false, zero, -1 or empty values quietly. Most
 * changes go through a private Unexpected() of the class, which records a non-fatal gtest failure
 * and returns an error value, so the code under test runs on and the test still fails at its end.
 * The category and attribute doubles hold public data instead, and the attribute list also accepts
 * changes. The two BossEntry helpers belong in the boss table of a test and silence the responders
 * that would otherwise look for styles.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "host/notify/Signals.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IStyleGroupManager.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "styles/CHostStyleHandler.h"

// Bases for the stand-ins of object styles that a test puts in place of the module's. Each answers what a test leaves
// alone as nothing, and fails the test when it is asked to change something that the test did not expect.

/// A directory that knows no styles.
class StyleManagerDouble : public CVoUnknown<IStyleGroupManager> {
public:
    using CVoUnknown::CVoUnknown;

    // Null means that there is no tree at all, not an empty one, so code that walks the groups has
    // no node to start from.
    InterfacePtr<IStyleGroupHierarchy> GetRootHierarchy() const override { return nullptr; }
    UID GetDefaultStyleUID() const override { return kInvalidUID; }
    // The failure is recorded inside Unexpected(), whose invalid UID then serves as the answer, as
    // if there had been no default before.
    UID SetDefaultStyleUID(UID) override { return Unexpected(); }
    UID GetRootStyleUID() override { return kInvalidUID; }
    UID FindByName(UID, const VoString&) const override { return kInvalidUID; }
    // The match argument is left unwritten, so a caller that reads it after a miss sees whatever
    // it put there itself.
    UID FindByName(const VoString&, StyleNameMatch*) const override { return kInvalidUID; }
    bool IsBasedOn(UID, UID) const override { return false; }
    // The comma operator runs Unexpected() for its failure message, drops the UID it returns and
    // answers kFailure, because this method has to return an ErrorCode.
    ErrorCode Move(UID, UID, int32_t) override { return Unexpected(), kFailure; }
    void Remove(UID) override { Unexpected(); }
    // Agrees with the lookups above: a UID that no search can find is no member either.
    bool IsHierarchyMember(UID) const override { return false; }
    UID FindByShortcut(VirtualKey, int16_t, UID) const override { return kInvalidUID; }
    // A constant stamp tells a caller that compares stamps that nothing has changed, so a result
    // it cached stays in use for the whole test.
    uint64_t GetChangeStamp() const override { return 0; }
    void SetDefaultTextFrameStyleUID(UID) override { Unexpected(); }
    UID GetDefaultTextFrameStyleUID() const override { return kInvalidUID; }
    void SetDefaultGridStyleUID(UID) override { Unexpected(); }
    UID GetDefaultGridStyleUID() const override { return kInvalidUID; }
    void SetRootStyleUID(UID) override { Unexpected(); }
    ClassID GetStyleGroupClass() const override { return kInvalidClass; }
    VoString GetStyleName(UID) const override { return {}; }
    UID GetBasedOnStyleUID(UID) const override { return kInvalidUID; }
    void SetupRootHierarchyLink(UID) override { Unexpected(); }
    bool IsReservedStyleName(const VoString&) const override { return false; }

private:
    // Static, and returning a UID, so that UID setters can return it directly, while void methods
    // and Move ignore the value. ADD_FAILURE doesn't leave the function, so the return is reached.
    static UID Unexpected() {
        ADD_FAILURE() << "an unexpected change of the style directory";
        return kInvalidUID;
    }
};

/// A list of categories that a test fills as it likes, and that nobody else may change.
class CategoriesDouble : public CVoUnknown<IObjStylesAttrCategoriesList> {
public:
    using CVoUnknown::CVoUnknown;

    // Hands out the member itself, not a copy. A test that refills `categories` while a caller
    // iterates over this reference would invalidate the caller's iterators.
    const std::vector<CategoryID>& GetCategories() const override { return categories; }
    // Searches the list from end to end. A category entered twice counts 2 and still answers true;
    // an empty list answers false for any category.
    bool HasCategory(CategoryID category) const override { return std::ranges::count(categories, category) > 0; }
    // The four changing methods leave `categories` as it is, so after a failure the test still
    // sees the list it filled.
    void SetCategories(const std::vector<CategoryID>&) override { ADD_FAILURE(); }
    void AddCategory(CategoryID) override { ADD_FAILURE(); }
    void RemoveCategory(CategoryID) override { ADD_FAILURE(); }
    void ClearCategories() override { ADD_FAILURE(); }

    // Public so that a test can write it directly; going through SetCategories or AddCategory
    // would fail the test.
    std::vector<CategoryID> categories;
};

/// A list of attributes that a test fills as it likes.
class AttributeListDouble : public CVoUnknown<IObjectAttributeList> {
public:
    using CVoUnknown::CVoUnknown;

    // Unlike the other doubles, this one keeps real state: questions and changes are both passed
    // on to `attributes`, so what code under test applies can be read back from there.
    int32_t CountBosses() const override { return attributes.CountBosses(); }
    ClassID GetClassN(int32_t index) const override { return attributes.GetClassN(index); }
    // Works in two steps: the list finds the boss at the index, then Query asks that boss for the
    // interface `iid`. The result is typed as IVoUnknown whatever `iid` is, so the caller has to
    // treat it as the interface it asked for. The index is passed on unchecked.
    InterfacePtr<IVoUnknown> QueryBossN(int32_t index, VoIID iid) const override {
        return Query<IVoUnknown>(attributes.QueryBossN(index), iid);
    }
    // The same two steps as QueryBossN, with the boss found by its class.
    InterfacePtr<IVoUnknown> QueryByClassID(ClassID attributeClass, VoIID iid) const override {
        return Query<IVoUnknown>(attributes.QueryByClassID(attributeClass), iid);
    }
    // The class argument is ignored; the list gets the attribute alone. A test can't tell from
    // this double which class a caller passed.
    void ApplyAttribute(const IVoUnknown* attribute, ClassID) override { attributes.ApplyAttribute(attribute); }
    void ApplyAttributes(const AttributeBossList& others) override { attributes.ApplyAttributes(others); }
    void ClearOverride(ClassID attributeClass) override { attributes.ClearOverride(attributeClass); }
    void ClearOverrides(const AttributeBossList& others) override { attributes.ClearOverrides(others); }
    // Assigns an empty list to the same member, so a reference that GetAttributeBossList gave out
    // earlier remains valid and shows the emptied list.
    void ClearAllOverrides() override { attributes = {}; }
    bool ContainsAttribute(ClassID attributeClass) const override {
        return attributes.ContainsAttribute(attributeClass);
    }
    // A live view: attributes applied later appear through a reference taken now. It must not
    // outlive the double.
    const AttributeBossList& GetAttributeBossList() const override { return attributes; }

    AttributeBossList attributes;
};

/// A handler that has nothing to do.
class HandlerDouble : public CHostStyleHandler {
public:
    using CHostStyleHandler::CHostStyleHandler;

    // Leaves the object it is given untouched, so this handler adds no category to it.
    void AddAcceptedCategories(IVoUnknown*) override {}
    // Names no data interfaces, which fits a Copy that transfers nothing.
    std::vector<VoIID> GetAttrDataIIDs() const override { return {}; }

private:
    // Private here, but still reached through the virtual call of the base class. The target keeps
    // the values it had, and no failure is recorded, so a test can't notice from this double that
    // a copy was asked for.
    void Copy(const IVoUnknown*, IVoUnknown*, CopyMode) override {}
};

/// A facade of which a test expects only what it overrides.
class FacadeDouble : public CVoUnknown<Facade::IObjectStylesFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // A test that expects this call derives from the double and overrides it, as
    // BuiltInStylesFacadeDouble does below; the remaining methods then go on failing the test.
    ErrorCode NewObjectStyle(IVoUnknown*, IVoUnknown*, const VoString&, UID, bool, VirtualKey, int16_t, UID,
                             int32_t) const override {
        return Unexpected();
    }
    // No item is touched and no style is looked up, so neither the list nor the UID has to be
    // valid for the failure to be reported.
    ErrorCode ApplyObjectStyle(const UIDList&, IVoUnknown*, UID, const std::vector<CategoryID>&, bool) const override {
        return Unexpected();
    }
    ErrorCode EditObjectStyle(IVoUnknown*, const IObjectStyleInfo*, IVoUnknown*, const VoString&, int32_t,
                              bool) const override {
        return Unexpected();
    }
    ErrorCode ReplaceObjectStyle(IVoUnknown*, const std::vector<VoString>&, const VoString&) const override {
        return Unexpected();
    }
    ErrorCode BreakLinkWithObjectStyles(IVoUnknown*, const std::vector<VoString>&) const override {
        return Unexpected();
    }
    ErrorCode DeleteObjectStyles(IVoUnknown*, const std::vector<VoString>&, const VoString&, bool) const override {
        return Unexpected();
    }
    // Opens no dialog and reads no file, so an unexpected call can't block a test run.
    ErrorCode LoadObjectStylesWithDialog(const std::string&) const override { return Unexpected(); }
    // The path is not opened, so the same failure comes whether or not the file exists.
    ErrorCode LoadObjectStylesFromPath(IVoUnknown*, int16_t, const std::string&, const StyleLoadMaps&,
                                       int32_t) const override {
        return Unexpected();
    }
    ErrorCode LoadObjectStylesFromFile(IVoUnknown*, int16_t, const FvFile&, const StyleLoadMaps&,
                                       int32_t) const override {
        return Unexpected();
    }
    // Writes nothing to the given file, so an unexpected export leaves no trace on disk.
    ErrorCode ExportObjectStyles(IVoUnknown*, const FvFile&, const std::vector<VoString>&) const override {
        return Unexpected();
    }
    ErrorCode ImportObjectStyles(IVoUnknown*, const FvFile&) const override { return Unexpected(); }
    ErrorCode SortObjectStyles(IVoUnknown*) const override { return Unexpected(); }
    ErrorCode MoveObjectStyle(const UIDList&, int32_t, UID, const std::vector<StyleRemapEntry>&,
                              int32_t) const override {
        return Unexpected();
    }
    ErrorCode MoveObjectStylesByName(IVoUnknown*, const std::vector<VoString>&, int32_t, UID,
                                     const std::vector<StyleRemapEntry>&, int32_t) const override {
        return Unexpected();
    }
    ErrorCode SetDefaultTextFrameStyle(IVoUnknown*, UID, bool, bool) const override { return Unexpected(); }
    ErrorCode SetDefaultFrameGridStyle(IVoUnknown*, UID, bool, bool) const override { return Unexpected(); }
    ErrorCode RenameObjectStyle(IVoUnknown*, UID, const VoString&, bool) const override { return Unexpected(); }
    // The last argument, which a caller passes by reference, stays as it was. Code that goes on in
    // spite of kFailure works with its own earlier contents.
    ErrorCode DuplicateObjectStyles(IVoUnknown*, const std::vector<VoString>&, std::vector<VoString>&) const override {
        return Unexpected();
    }
    ErrorCode SetDefaultGraphicFrameStyle(IVoUnknown*, UID, bool, bool) const override { return Unexpected(); }
    // Asking for a default style's name is a question, so it gets an empty name and no failure.
    // Setting the default, next to it, does fail.
    VoString GetDefaultGraphicFrameStyleName(IVoUnknown*) const override { return {}; }
    VoString GetDefaultTextFrameStyleName(IVoUnknown*) const override { return {}; }
    VoString GetDefaultFrameGridStyleName(IVoUnknown*) const override { return {}; }
    ErrorCode CreateStyleGroup(IVoUnknown*, const VoString&, UID, int32_t) const override { return Unexpected(); }
    ErrorCode RenameStyleOrGroup(IVoUnknown*, UID, const VoString&) const override { return Unexpected(); }
    ErrorCode DuplicateStyleGroup(const UIDList&) const override { return Unexpected(); }
    ErrorCode DeleteStyleGroup(const UIDList&, const std::vector<StyleRemapEntry>&) const override {
        return Unexpected();
    }
    ErrorCode MoveObjectStylesByUID(const UIDList&, UID, int32_t, const std::vector<StyleRemapEntry>&,
                                    int32_t) const override {
        return Unexpected();
    }
    // Takes its list by reference, but neither clears nor fills it before it fails.
    ErrorCode SetAllUsedStyles(IVoUnknown*, std::vector<VoString>&) const override { return Unexpected(); }
    ErrorCode ResaveObjectStyle(IVoUnknown*, UID, const UIDList&, bool) const override { return Unexpected(); }

private:
    // Being private, this can't be called from a derived double. One that wants to reject some
    // arguments of an overridden method has to record its own failure or call the base's version
    // of that method.
    static ErrorCode Unexpected() {
        ADD_FAILURE() << "an unexpected call of the object-styles facade";
        return kFailure;
    }
};

/// A facade double under which a new workspace asks for its built-in styles and defaults, and gets none.
class BuiltInStylesFacadeDouble : public FacadeDouble {
public:
    using FacadeDouble::FacadeDouble;

    // Reports success without making anything, so the caller goes on as though the style existed,
    // although a StyleManagerDouble used beside it still finds nothing by that name.
    ErrorCode NewObjectStyle(IVoUnknown*, IVoUnknown*, const VoString&, UID, bool, VirtualKey, int16_t, UID,
                             int32_t) const override {
        return kSuccess;
    }
    // The three setters of defaults accept whatever UID they get, including an invalid one, which
    // matters because no style was made whose UID could be passed. The name getters are not
    // overridden and still answer empty.
    ErrorCode SetDefaultGraphicFrameStyle(IVoUnknown*, UID, bool, bool) const override { return kSuccess; }
    ErrorCode SetDefaultTextFrameStyle(IVoUnknown*, UID, bool, bool) const override { return kSuccess; }
    ErrorCode SetDefaultFrameGridStyle(IVoUnknown*, UID, bool, bool) const override { return kSuccess; }
};

/// For a table whose doubles stand in for the style directories: a new document then takes no styles from the
/// session, whose directory holds none to take.
inline BossEntry WithoutNewDocumentStyles() {
    // Puts NoResponder behind IID_IRESPONDER for this one boss class. The entry does nothing by
    // itself; it takes effect through the table that a test adds it to.
    return AddTo("ObjectStyleNewDocResponder"_class, {{IID_IRESPONDER, "NoResponder"_impl}});
}

/// The same for an opened document, whose styles then tell nothing of its grid flag.
inline BossEntry WithoutOpenedDocumentStyles() {
    // A separate entry from the one for new documents, because opening goes through another boss
    // class. A test that both makes and opens documents needs the two.
    return AddTo("ObjectStyleOpenDocResponder"_class, {{IID_IRESPONDER, "NoResponder"_impl}});
}

/// A selection with no styles: queries answer false, nothing or -1, and actions fail the test.
class SuiteDouble : public CVoUnknown<IObjectStylesSuite> {
public:
    using CVoUnknown::CVoUnknown;
    using Names = std::vector<VoString>;

    // Clears instead of leaving the list alone, so names from an earlier call can't pass for an
    // answer: a list of two names comes back with none.
    void GetAppliedObjectStyleNames(Names& names) const override { names.clear(); }
    InterfacePtr<IVoUnknown> CreateTargetFromStyle(const VoString&) const override { return nullptr; }
    bool CanCreateObjectStyle() const override { return false; }
    // The pointer to a name is not written, so a caller must not read a name from it after this
    // failure.
    ErrorCode NewObjectStyleFromSelection(VoString, VoString*, UID, int32_t) override { return Unexpected(); }
    ErrorCode NewObjectStyle(IObjectStyleInfo*, IVoUnknown*, UID, int32_t) override { return Unexpected(); }
    ErrorCode EditObjectStyle(IObjectStyleInfo*, IVoUnknown*, const VoString&, int32_t) override {
        return Unexpected();
    }
    // Code that asks first gets false and has no reason to call ApplyObjectStyle. A failure from
    // the action therefore points to code that acted without asking or ignored the answer.
    bool CanApplyObjectStyle() const override { return false; }
    ErrorCode ApplyObjectStyle(VoString, bool, bool, bool, bool) override { return Unexpected(); }
    ErrorCode ClearObjectStyleOverrides() override { return Unexpected(); }
    bool CanClearAttributesNotDefinedInStyle() const override { return false; }
    ErrorCode ClearAttributesNotDefinedInStyle() override { return Unexpected(); }
    bool HasObjectStyleTarget() const override { return false; }
    // False for an empty list of names as well, since the names are not looked at. The same goes
    // for CanDeleteObjectStyles.
    bool CanModifyObjectStyles(const Names&) const override { return false; }
    bool CanDeleteObjectStyles(const Names&) const override { return false; }
    ErrorCode DeleteObjectStyles(const Names&, const VoString&, bool) override { return Unexpected(); }
    ErrorCode SortObjectStyles() override { return Unexpected(); }
    ErrorCode LoadObjectStyles(int32_t, const FvFile&, const StyleLoadMaps&) override { return Unexpected(); }
    ErrorCode ExportObjectStyles(const FvFile&, const Names&) override { return Unexpected(); }
    ErrorCode ImportObjectStyles(const FvFile&) override { return Unexpected(); }
    ErrorCode ResaveObjectStyleAt(int32_t, const UIDList&) override { return Unexpected(); }
    ErrorCode CopyStyleAttributesToObjectStyles(const Names&, VoString) override { return Unexpected(); }
    bool CanRedefineObjectStyle() const override { return false; }
    // Fits the empty maps that GetOverriddenAttributes and GetOverriddenCategories return; an
    // override that changes one of them in a test should change the others too, or the suite
    // contradicts itself.
    bool HasObjectStyleOverrides() const override { return false; }
    ErrorCode RedefineObjectStyle() override { return Unexpected(); }
    ErrorCode SetDefaultTextFrameStyle(const VoString&) override { return Unexpected(); }
    VoString GetDefaultTextFrameStyleName() const override { return {}; }
    ErrorCode SetDefaultGraphicFrameStyle(const VoString&) override { return Unexpected(); }
    VoString GetDefaultGraphicFrameStyleName() const override { return {}; }
    ErrorCode SetDefaultFrameGridStyle(const VoString&) override { return Unexpected(); }
    VoString GetDefaultFrameGridStyleName() const override { return {}; }
    ErrorCode DuplicateObjectStyles(const Names&, Names*) override { return Unexpected(); }
    bool CanMoveObjectStyles(const Names&, int32_t) const override { return false; }
    ErrorCode MoveObjectStyles(const Names&, int32_t) override { return Unexpected(); }
    // Index, name and count agree with one another: with a count of 0 a loop over the styles
    // doesn't run, and an index given anyway gets an empty name.
    VoString GetObjectStyleName(int32_t) const override { return {}; }
    // -1 for any name, the empty one included, so it can't be mistaken for the first style at
    // index 0.
    int32_t GetObjectStyleIndex(const VoString&) const override { return -1; }
    int32_t GetObjectStyleCount() const override { return 0; }
    VoString GetUniqueDuplicateName(IStyleGroupHierarchy*, const VoString&) const override { return {}; }
    // Leaves the caller's string as it was passed in, whereas GetUniqueDuplicateName answers with
    // an empty one. A name proposed by the caller thus survives the call unchanged.
    void GetUniqueNewObjectStyleName(IStyleGroupHierarchy*, VoString&) const override {}
    bool CanBreakLinkToObjectStyle() const override { return false; }
    ErrorCode BreakLinkToObjectStyle() override { return Unexpected(); }
    ErrorCode SetAllUsedStyles(Names&) override { return Unexpected(); }
    bool CanBeBasedOnStyle(const VoString&, const VoString&) const override { return false; }
    InterfacePtr<IVoUnknown> CreateTargetFromSelection() const override { return nullptr; }
    bool HasOverridesAgainstStyle(UID) const override { return false; }
    bool HasOverridesAgainstStyleName(const VoString&) const override { return false; }
    VoString GetBasedOnStyleName(const VoString&) const override { return {}; }
    // The key is value-initialized, but the int16_t behind the pointer isn't written, so a caller
    // has to give it a value beforehand.
    VirtualKey GetObjectStyleShortcut(const VoString&, int16_t*) const override { return {}; }
    CategoryAttrMap GetOverriddenAttributes() const override { return {}; }
    CategoryNameMap GetOverriddenCategories() const override { return {}; }
    bool SelectionUsesNormalGridStyle() const override { return false; }
    // No styles doesn't count as a mixture of styles, so callers take the path for a uniform
    // selection.
    bool IsSelectionMixed() const override { return false; }
    // The caller owns what this returns; here that is an empty pointer, to be tested before use.
    std::unique_ptr<ObjStyleDialogLockStateObj> QueryDialogLockState(const VoString&) const override { return nullptr; }

private:
    // Has its own message, different from the facade's, so a failure tells whether the code under
    // test went through the suite or straight to the facade.
    static ErrorCode Unexpected() {
        ADD_FAILURE() << "an unexpected call of an object-styles suite";
        return kFailure;
    }
};

/// The script utilities of styles, with no style to edit: each edit is unexpected, and nothing is enabled.
class ObjectStylesScriptUtilsDouble : public CVoUnknown<IObjectStylesScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // The edit methods ignore the request and the script, so a test may pass null for both.
    // Nothing is read from the attributes either.
    ErrorCode EditStyleGraphicAttributes(IScriptRequestData*, IScript*, const AttributeBossList*, VoIID) override {
        return Unexpected();
    }
    ErrorCode EditStyleTextFrameOptions(IScriptRequestData*, IScript*, const ITextFrameOptionsData*) override {
        return Unexpected();
    }
    ErrorCode EditStyleTextWrap(IScriptRequestData*, IScript*, const IStandOffData*) override { return Unexpected(); }
    ErrorCode EditStyleInterface370F(IScriptRequestData*, IScript*, const IVoUnknown*) override { return Unexpected(); }
    ErrorCode EditStyleStoryOptions(IScriptRequestData*, IScript*, const IStyleStoryOptions*) override {
        return Unexpected();
    }
    ErrorCode EditStyleParagraphStyle(IScriptRequestData*, IScript*, UID) override { return Unexpected(); }
    ErrorCode EditStyleNamedGrid(IScriptRequestData*, IScript*, const IVoUnknown*) override { return Unexpected(); }
    ErrorCode EditStyleAnchoredObjectSettings(IScriptRequestData*, IScript*, const IAnchoredObjectData*) override {
        return Unexpected();
    }
    ErrorCode EditStyleExportOptions(IScriptRequestData*, IScript*, IObjectExportOptions*) override {
        return Unexpected();
    }
    // Emptying the vector is the answer here: a caller that reuses one vector for several
    // properties would otherwise see the categories of the one before.
    void GetCategoriesOfScriptProperty(ScriptID, std::vector<CategoryID>& categories) const override {
        categories.clear();
    }
    void GetCategoriesOfScriptPropertyEx(ScriptID, ScriptID, IScript*, IScriptRequestData&,
                                         std::vector<CategoryID>& categories) const override {
        categories.clear();
    }
    // The comma operator drops the ErrorCode, since a command pointer is wanted. The caller gets
    // null and so has no command to process.
    InterfacePtr<ICommand> ApplyScriptCategoryState(const IVoUnknown*, const IObjectStyleInfo*,
                                                    const std::vector<CategoryID>&, bool) const override {
        return Unexpected(), nullptr;
    }
    // Null says that no attribute list was found. As a mere question it records no failure, unlike
    // the edits above.
    const AttributeBossList* HasCategoryAttribute(const UIDRef&, ClassID, VoIID, const IObjectAttributeList*,
                                                  const IObjStylesAttrHandler*) const override {
        return nullptr;
    }

private:
    // Returns kFailure rather than success, so a script handler under test takes its error path
    // instead of reporting an edit that didn't happen.
    static ErrorCode Unexpected() {
        ADD_FAILURE() << "an unexpected call of the script utilities of styles";
        return kFailure;
    }
};
