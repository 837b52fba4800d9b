/*
 * Passes each object-style request on to the suites behind the current selection and hands back
 * one answer, keeping no state of its own. Control takes the same path for nearly every method:
 * the public method wraps its arguments in an operation, one of three private templates gives that
 * operation to a SuiteDispatch function together with this object, and the result is returned
 * unchanged. Yes-or-no questions, requests that change something and plain queries each have their
 * own template; a few queries call a SuiteDispatch function directly.
 */
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/selection/SuiteDispatch.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"

namespace {

using Suite = IObjectStylesSuite;
using Names = std::vector<VoString>;

/// Stands for whatever is selected: each call goes to the object-style suites of the current selection.
class ObjectStylesSuiteASB final : public CVoUnknown<Suite> {
    // Ahead of their users: they deduce what they answer.
    template <class Operation>
    bool AnyTrue(Operation operation) const {
        return SuiteDispatch_AnyTrue<Suite>(this, operation);
    }
    template <class Operation>
    ErrorCode InSequence(Operation operation) const {
        // Const although the operations change things: this object stays as it is, and the
        // operations take their suite by non-const reference. The ErrorCode that comes back is
        // passed on untouched, so callers must test it.
        return SuiteDispatch_InSequence<Suite>(this, operation);
    }
    template <class Operation>
    auto Answer(Operation operation) const {
        // The return type is deduced, so one template serves strings, numbers and pointers alike.
        return SuiteDispatch_Answer<Suite>(this, operation);
    }

public:
    using CVoUnknown::CVoUnknown;

    void GetAppliedObjectStyleNames(Names& names) const override {
        // The suite's method answers through an out parameter, while the dispatch works with
        // returned values. The lambda bridges the two with a fresh list for each call, so no call
        // sees names left by another, and the assignment replaces whatever the caller's list held.
        names = Answer([](const Suite& suite) {
            Names found;
            suite.GetAppliedObjectStyleNames(found);
            return found;
        });
    }
    InterfacePtr<IVoUnknown> CreateTargetFromStyle(const VoString& name) const override {
        // Arguments are captured by reference here and in the lambdas below. That requires the
        // dispatch to be finished before the method returns; an operation kept for later would
        // refer to parameters that no longer exist.
        return Answer([&](const Suite& suite) { return suite.CreateTargetFromStyle(name); });
    }

    // A method without arguments is given as a member pointer, and the call through it is still
    // virtual. The pointer can be deduced only while Suite has a single method of that name; an
    // overload added there would call for a lambda here.
    bool CanCreateObjectStyle() const override { return AnyTrue(&Suite::CanCreateObjectStyle); }
    ErrorCode NewObjectStyleFromSelection(VoString name, VoString* createdName, UID parentGroup,
                                          int32_t position) override {
        // The name is passed on, not moved, so that the lambda can run for more than one suite; a
        // moved-from string could leave a later one without the name. createdName is one shared
        // pointer, so a later suite that writes to it replaces what an earlier one wrote.
        return InSequence(
            [&](Suite& suite) { return suite.NewObjectStyleFromSelection(name, createdName, parentGroup, position); });
    }
    ErrorCode NewObjectStyle(IObjectStyleInfo* info, IVoUnknown* target, UID parentGroup, int32_t position) override {
        return InSequence([&](Suite& suite) { return suite.NewObjectStyle(info, target, parentGroup, position); });
    }
    ErrorCode EditObjectStyle(IObjectStyleInfo* info, IVoUnknown* target, const VoString& styleName,
                              int32_t creatorIDOffset) override {
        return InSequence(
            [&](Suite& suite) { return suite.EditObjectStyle(info, target, styleName, creatorIDOffset); });
    }
    bool CanApplyObjectStyle() const override { return AnyTrue(&Suite::CanApplyObjectStyle); }
    ErrorCode ApplyObjectStyle(VoString styleName, bool useDefaultStyle, bool ignoreCategoryPreference,
                               bool resetUndefinedCategories, bool spare) override {
        // Four neighbouring bools go on in the order of the signature; the compiler would not
        // notice if two of them were swapped.
        return InSequence([&](Suite& suite) {
            return suite.ApplyObjectStyle(styleName, useDefaultStyle, ignoreCategoryPreference,
                                          resetUndefinedCategories, spare);
        });
    }
    ErrorCode ClearObjectStyleOverrides() override { return InSequence(&Suite::ClearObjectStyleOverrides); }
    bool CanClearAttributesNotDefinedInStyle() const override {
        return AnyTrue(&Suite::CanClearAttributesNotDefinedInStyle);
    }
    ErrorCode ClearAttributesNotDefinedInStyle() override {
        return InSequence(&Suite::ClearAttributesNotDefinedInStyle);
    }
    bool HasObjectStyleTarget() const override { return AnyTrue(&Suite::HasObjectStyleTarget); }
    bool CanModifyObjectStyles(const Names& names) const override {
        return AnyTrue([&](const Suite& suite) { return suite.CanModifyObjectStyles(names); });
    }
    bool CanDeleteObjectStyles(const Names& names) const override {
        return AnyTrue([&](const Suite& suite) { return suite.CanDeleteObjectStyles(names); });
    }
    ErrorCode DeleteObjectStyles(const Names& names, const VoString& replacementName,
                                 bool preserveFormatting) override {
        return InSequence(
            [&](Suite& suite) { return suite.DeleteObjectStyles(names, replacementName, preserveFormatting); });
    }
    ErrorCode SortObjectStyles() override { return InSequence(&Suite::SortObjectStyles); }
    ErrorCode LoadObjectStyles(int32_t loadOption, const FvFile& file, const StyleLoadMaps& maps) override {
        return InSequence([&](Suite& suite) { return suite.LoadObjectStyles(loadOption, file, maps); });
    }
    ErrorCode ExportObjectStyles(const FvFile& file, const Names& names) override {
        return InSequence([&](Suite& suite) { return suite.ExportObjectStyles(file, names); });
    }
    ErrorCode ImportObjectStyles(const FvFile& file) override {
        return InSequence([&](Suite& suite) { return suite.ImportObjectStyles(file); });
    }
    ErrorCode ResaveObjectStyleAt(int32_t index, const UIDList& items) override {
        return InSequence([&](Suite& suite) { return suite.ResaveObjectStyleAt(index, items); });
    }
    ErrorCode CopyStyleAttributesToObjectStyles(const Names& names, VoString sourceName) override {
        return InSequence([&](Suite& suite) { return suite.CopyStyleAttributesToObjectStyles(names, sourceName); });
    }
    bool CanRedefineObjectStyle() const override { return AnyTrue(&Suite::CanRedefineObjectStyle); }
    bool HasObjectStyleOverrides() const override { return AnyTrue(&Suite::HasObjectStyleOverrides); }
    ErrorCode RedefineObjectStyle() override { return InSequence(&Suite::RedefineObjectStyle); }
    ErrorCode SetDefaultTextFrameStyle(const VoString& name) override {
        return InSequence([&](Suite& suite) { return suite.SetDefaultTextFrameStyle(name); });
    }
    VoString GetDefaultTextFrameStyleName() const override { return Answer(&Suite::GetDefaultTextFrameStyleName); }
    ErrorCode SetDefaultGraphicFrameStyle(const VoString& name) override {
        return InSequence([&](Suite& suite) { return suite.SetDefaultGraphicFrameStyle(name); });
    }
    VoString GetDefaultGraphicFrameStyleName() const override {
        return Answer(&Suite::GetDefaultGraphicFrameStyleName);
    }
    ErrorCode SetDefaultFrameGridStyle(const VoString& name) override {
        return InSequence([&](Suite& suite) { return suite.SetDefaultFrameGridStyle(name); });
    }
    VoString GetDefaultFrameGridStyleName() const override { return Answer(&Suite::GetDefaultFrameGridStyleName); }
    ErrorCode DuplicateObjectStyles(const Names& names, Names* createdNames) override {
        return InSequence([&](Suite& suite) { return suite.DuplicateObjectStyles(names, createdNames); });
    }
    bool CanMoveObjectStyles(const Names& names, int32_t position) const override {
        return AnyTrue([&](const Suite& suite) { return suite.CanMoveObjectStyles(names, position); });
    }
    ErrorCode MoveObjectStyles(const Names& names, int32_t position) override {
        return InSequence([&](Suite& suite) { return suite.MoveObjectStyles(names, position); });
    }
    VoString GetObjectStyleName(int32_t index) const override {
        return Answer([&](const Suite& suite) { return suite.GetObjectStyleName(index); });
    }
    int32_t GetObjectStyleIndex(const VoString& name) const override {
        return Answer([&](const Suite& suite) { return suite.GetObjectStyleIndex(name); });
    }
    int32_t GetObjectStyleCount() const override { return Answer(&Suite::GetObjectStyleCount); }
    VoString GetUniqueDuplicateName(IStyleGroupHierarchy* parentGroup, const VoString& name) const override {
        return Answer([&](const Suite& suite) { return suite.GetUniqueDuplicateName(parentGroup, name); });
    }
    void GetUniqueNewObjectStyleName(IStyleGroupHierarchy* parentGroup, VoString& name) const override {
        // The caller's own string goes to the suites, in contrast to the fresh list used for the
        // applied names: a suite can read what is already in it, and a later one sees what an
        // earlier one wrote.
        SuiteDispatch_Each<Suite>(this,
                                  [&](const Suite& suite) { suite.GetUniqueNewObjectStyleName(parentGroup, name); });
    }
    bool CanBreakLinkToObjectStyle() const override { return AnyTrue(&Suite::CanBreakLinkToObjectStyle); }
    ErrorCode BreakLinkToObjectStyle() override { return InSequence(&Suite::BreakLinkToObjectStyle); }
    ErrorCode SetAllUsedStyles(Names& names) override {
        // The suites receive the caller's list itself, not a copy, so what one adds is there for
        // the next.
        return InSequence([&](Suite& suite) { return suite.SetAllUsedStyles(names); });
    }
    bool CanBeBasedOnStyle(const VoString& name, const VoString& candidateName) const override {
        return AnyTrue([&](const Suite& suite) { return suite.CanBeBasedOnStyle(name, candidateName); });
    }
    InterfacePtr<IVoUnknown> CreateTargetFromSelection() const override {
        return Answer(&Suite::CreateTargetFromSelection);
    }
    bool HasOverridesAgainstStyle(UID style) const override {
        return AnyTrue([&](const Suite& suite) { return suite.HasOverridesAgainstStyle(style); });
    }
    bool HasOverridesAgainstStyleName(const VoString& name) const override {
        return AnyTrue([&](const Suite& suite) { return suite.HasOverridesAgainstStyleName(name); });
    }
    VoString GetBasedOnStyleName(const VoString& name) const override {
        return Answer([&](const Suite& suite) { return suite.GetBasedOnStyleName(name); });
    }
    VirtualKey GetObjectStyleShortcut(const VoString& name, int16_t* modifiers) const override {
        // The answer has two parts: the key is returned and the modifiers travel through the
        // pointer, so both must be taken from the same call.
        return Answer([&](const Suite& suite) { return suite.GetObjectStyleShortcut(name, modifiers); });
    }
    CategoryAttrMap GetOverriddenAttributes() const override {
        // This map and the category names below take the same dispatch function, not Answer.
        // Change the two together, since they describe the same overrides.
        return SuiteDispatch_One<Suite>(this, &Suite::GetOverriddenAttributes);
    }
    CategoryNameMap GetOverriddenCategories() const override {
        return SuiteDispatch_One<Suite>(this, &Suite::GetOverriddenCategories);
    }
    bool SelectionUsesNormalGridStyle() const override { return AnyTrue(&Suite::SelectionUsesNormalGridStyle); }
    // Each suite judges its own part; nothing here compares the styles of one suite with those of
    // another.
    bool IsSelectionMixed() const override { return AnyTrue(&Suite::IsSelectionMixed); }
    std::unique_ptr<ObjStyleDialogLockStateObj> QueryDialogLockState(const VoString& name) const override {
        // A unique_ptr can only be moved, so the state passes to the caller, who then owns it and
        // frees it by letting the pointer go.
        return Answer([&](const Suite& suite) { return suite.QueryDialogLockState(name); });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesSuiteASB, kObjectStylesSuiteASBImpl);
