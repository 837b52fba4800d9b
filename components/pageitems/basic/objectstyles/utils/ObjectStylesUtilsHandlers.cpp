/*
 * Moves object style attributes between models, targets, styles and page items by passing each job
 * to the attribute handlers that the session's registry lists. Most methods check their arguments,
 * loop over the handlers in registry order and call one method on each. Two category lists steer
 * the work: the enabled list belongs to a style or target and is copied along with it, while the
 * apply list decides which handlers run on page items. Methods that write to a target or style
 * finish by invalidating or copying its cached description, which has to come after the last
 * write. NotifyHandlersAfterApply is a separate step that the apply itself does not call.
 */
#include <algorithm>

#include "host/commands/ErrorUtils.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/utils/ObjectStylesUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"

namespace {

// Without a registry the span is empty, so loops over the handlers do nothing and searches find
// nothing.
std::span<const InterfacePtr<IZ3ServiceProvider>> HandlerProviders() {
    const auto registry = QuerySession<IZ3ServiceRegistry>();
    if (!registry) return {};
    return registry->GetProviders(kObjStylesAttrHandlerService);
}

/// Every provider of the handler service that is a handler, in the registry's order, each once.
template <class Visit>
void ForEachHandler(Visit&& visit) {
    for (const auto& provider : HandlerProviders()) {
        if (const auto handler = Query<IObjStylesAttrHandler>(provider)) visit(*handler);
    }
}

// Stops at the first handler that says yes, so the handlers after it are not asked. With no
// handlers the answer is false.
template <class Test>
bool AnyHandler(Test&& test) {
    for (const auto& provider : HandlerProviders()) {
        const auto handler = Query<IObjStylesAttrHandler>(provider);
        if (handler && test(*handler)) return true;
    }
    return false;
}

// The result has the type that the collecting function returns. Lists are joined in registry order
// and duplicates stay: {A, B} from one handler and {B, C} from the next give {A, B, B, C}.
template <class Collect>
auto CollectFromHandlers(Collect&& collect) {
    decltype(collect(std::declval<IObjStylesAttrHandler&>())) all;
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        const auto some = collect(handler);
        all.insert(all.end(), some.begin(), some.end());
    });
    return all;
}

// This list has its own interface ID and is separate from the enabled categories: a category can
// be enabled on a target without being listed here. The result is nil for an object without the
// list.
InterfacePtr<IObjStylesAttrCategoriesList> ApplyList(const IVoUnknown* object) {
    return Query<IObjStylesAttrCategoriesList>(object, IID_IOBJSTYLESAPPLYCATEGORIESLIST);
}

/// Gives `to` the categories that `from` enables; false, reported, when either lacks its list.
bool CopyEnabledCategories(const IVoUnknown* from, const IVoUnknown* to) {
    const auto source = QueryEnabledCategories(from);
    const auto destination = QueryEnabledCategories(to);
    if (!Verify(source && destination, "sourceCatList && targetCatList")) return false;
    destination->SetCategories(source->GetCategories());
    return true;
}

// An object without a cache is left alone, so callers need not check for one.
void InvalidateCache(const IVoUnknown* object, IVoUnknown* workspace) {
    if (const auto cache = Query<IObjectStyleCache>(object)) cache->Invalidate(workspace);
}

/// A description is built only when someone reads it: an invalid one is not built here just to be copied.
void CopyCache(const IVoUnknown* from, const IVoUnknown* to, IVoUnknown* workspace) {
    const auto source = Query<IObjectStyleCache>(from);
    const auto destination = Query<IObjectStyleCache>(to);
    if (!destination) return;
    if (source && source->IsValid()) {
        destination->CopyFrom(source, workspace);
    } else {
        // The destination's old description must go even when the source has none to offer, since
        // it describes attributes that have just been replaced.
        destination->Invalidate(workspace);
    }
}

InterfacePtr<IVoUnknown> BossOf(const UIDRef& object) { return InterfacePtr<IVoUnknown>(object.FindBoss()); }

// A free function has no ObjectStylesUtils object at hand, so it goes through the utility
// interface.
InterfacePtr<IWorkspace> WorkspaceOfDataBase(IDataBase* database) {
    return Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database);
}

bool ListsAny(const IObjStylesAttrCategoriesList& list, const std::vector<CategoryID>& categories) {
    return std::ranges::any_of(categories, [&](CategoryID category) { return list.HasCategory(category); });
}

}  // namespace

// The categories are settled before the handlers read the model, and the cache is invalidated
// last. EnableAllCategories invalidates it too, but the handlers write to the target after that.
void ObjectStylesUtils::FillTargetFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace,
                                            bool enableAll) const {
    if (!Verify(model && target && workspace, "modelTargetBoss && target && ws")) return;
    if (enableAll) {
        EnableAllCategories(target);
        // A style made from a selection leaves these to be chosen on purpose.
        if (const auto enabled = QueryEnabledCategories(target)) {
            // The removal has to follow EnableAllCategories, which would otherwise add the three
            // categories again.
            for (const CategoryID category :
                 {kParagraphStyleAttributeCategory, kObjStylesFrameFittingCategory, kFlexLayoutCategory}) {
                enabled->RemoveCategory(category);
            }
        }
    }
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.FillStyleAttrsFromModel(model, target, workspace); });
    InvalidateCache(target, workspace);
}

// Unlike the apply to items, this consults no apply list: every handler is called, and
// clearCategories is passed on unchanged.
void ObjectStylesUtils::ApplyStyleAttrsToDefaults(IVoUnknown* target, IVoUnknown* workspace,
                                                  const std::vector<CategoryID>& clearCategories) const {
    if (!Verify(target && workspace, "targetBoss && ws")) return;
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        handler.SetStyleAttrsInDefaultSelection(target, workspace, clearCategories);
    });
    const auto suite = Query<IObjectStylesSuite>(workspace);
    // The cache that belongs to the selection suite is dropped after the handlers have changed the
    // defaults it may describe.
    if (const auto cache = Query<IObjectStylesSelectionCache>(suite)) cache->Invalidate();
}

// Runs the handlers whose accepted categories are in the target's apply list, with the fitting
// handler held back until the others are done. An empty item list is reported but goes on to the
// handlers, whereas a missing target or workspace ends the call.
void ObjectStylesUtils::ApplyStyleAttrsToItems(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                               const std::vector<CategoryID>& clearCategories) const {
    Verify(items.Length() > 0 && target && workspace, "list.Length() > 0 && targetBoss && ws");
    if (!target || !workspace) return;
    // Nothing reads this object again; it is named so that it lives until the function returns. A
    // temporary would be gone before the first handler ran.
    const SharedItemLists shared(items);
    const auto applyList = ApplyList(target);
    const auto providers = HandlerProviders();
    const auto count = static_cast<int32_t>(providers.size());
    // One listed category out of those a handler accepts is enough. Without an apply list no
    // handler counts as applied.
    const auto isApplied = [&](const IObjStylesAttrHandler& handler) {
        return applyList && ListsAny(*applyList, handler.GetAcceptedAttrCategories());
    };

    // The value -1 means that no fitting handler has been met, which is why the index and the
    // count are signed.
    int32_t lastIndex = -1;
    bool externalHandlerRan = false;
    for (int32_t i = 0; i < count; ++i) {
        const auto handler = Query<IObjStylesAttrHandler>(providers[i]);
        // The position is noted before the handler is tested, so the skip below already works in
        // the same pass. With the fitting handler at index 1 of 3 and all of them applied, the
        // loop runs 0 and 2, and index 1 follows after the loop.
        if (GetClass(providers[i]) == kFittingObjStylesAttrsHandlerBoss) lastIndex = i;
        if (!handler) continue;
        const bool applied = isApplied(*handler);
        if (applied && i == lastIndex) continue;
        if (applied) {
            handler->SetStyleAttrsInUIDList(items, target, workspace, clearCategories);
            externalHandlerRan = GetClass(providers[i]) == kExternalObjStylesAttrsHandlerBoss;
        }
        // An error left by one handler ends the loop, so the handlers after it in the registry are
        // not run on the items.
        if (ErrorUtils::VoGetGlobalErrorCode() != kSuccess) break;
    }

    // The fitting handler runs last, after the content has its final shape, and always sees its category applied.
    const bool addedFitting = applyList && !applyList->HasCategory(kObjStylesFrameFittingCategory);
    // The category is lent to the list for the fitting call and taken out again afterwards. The
    // flag makes sure that a category the caller had listed is not removed.
    if (addedFitting) applyList->AddCategory(kObjStylesFrameFittingCategory);
    if (lastIndex >= 0 && lastIndex < count) {
        const auto last = Query<IObjStylesAttrHandler>(providers[lastIndex]);
        if (last && (isApplied(*last) || externalHandlerRan)) {
            last->SetStyleAttrsInUIDList(items, target, workspace, clearCategories);
        }
    }
    if (addedFitting) applyList->RemoveCategory(kObjStylesFrameFittingCategory);
}

// Loads a style into a target and marks all the handlers' categories for applying. With a fallback
// style, the handlers also fill in from it what the style itself leaves disabled.
void ObjectStylesUtils::FillTargetFromStyle(const UIDRef& style, IVoUnknown* target, UID fallback) const {
    if (!Verify(target && style.uid != kInvalidUID, "target && objectStyleUIDRef.GetUID() != kInvalidUID")) return;
    const auto styleBoss = BossOf(style);
    // The target needs the style's enabled categories before the handlers run, because the
    // fallback copy below depends on which ones are disabled.
    CopyEnabledCategories(styleBoss, target);
    const auto applyList = ApplyList(target);
    // The fallback is looked up in the style's own database, so its UID must come from there.
    const UIDRef fallbackStyle{style.database, fallback};
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        handler.CopyStyleAttrsToTarget(style, target, CopyMode::kReplaceAll);
        if (applyList) {
            for (const CategoryID category : handler.GetAcceptedAttrCategories()) applyList->AddCategory(category);
        }
        if (fallback != kInvalidUID) {
            // The order matters: this copy is for categories that are disabled in the target, and
            // the next call adds the handler's categories to the target. The other way round,
            // nothing would be left for the fallback to fill.
            handler.CopyStyleAttrsToTarget(fallbackStyle, target, CopyMode::kDestinationDisabled);
            handler.AddAcceptedCategories(target);
        }
    });
    const auto workspace = WorkspaceOfDataBase(style.database);
    if (fallback != kInvalidUID) {
        // The target now holds more than the style: the style's description would describe it wrongly.
        InvalidateCache(target, workspace);
    } else {
        // Without a fallback the target holds what the style holds, so a valid description can be
        // taken over instead of being built again.
        CopyCache(styleBoss, target, workspace);
    }
}

// The reverse of FillTargetFromStyle: the enabled categories go to the style first, then the
// handlers copy the attributes. The mode is the caller's choice and is passed to each handler as
// it is.
void ObjectStylesUtils::StoreTargetInStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) const {
    if (!Verify(source && style.uid != kInvalidUID, "source && objectStyleUIDRef.GetUID() != kInvalidUID")) return;
    const auto styleBoss = BossOf(style);
    CopyEnabledCategories(source, styleBoss);
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.CopyTargetAttrsToStyle(style, source, mode); });
    // The target's description may predate direct edits of the target, so the style builds its own.
    InvalidateCache(styleBoss, WorkspaceOfDataBase(style.database));
}

void ObjectStylesUtils::CopyStyleAttrsAcrossWorkspaces(IVoUnknown* sourceWorkspace, UID sourceStyle,
                                                       IVoUnknown* targetWorkspace, UID targetStyle) const {
    if (!Verify(sourceWorkspace && targetWorkspace && targetStyle != kInvalidUID && sourceStyle != kInvalidUID,
                "sourceWS && targetWS && targetObjectStyle != kInvalidUID && sourceObjectStyle != kInvalidUID")) {
        return;
    }
    IDataBase* sourceDataBase = GetDataBase(sourceWorkspace);
    IDataBase* targetDataBase = GetDataBase(targetWorkspace);
    const auto source = BossOf({sourceDataBase, sourceStyle});
    const auto destination = BossOf({targetDataBase, targetStyle});
    CopyEnabledCategories(source, destination);
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        handler.CopyStyleAttrsToStyle(sourceWorkspace, sourceStyle, targetWorkspace, targetStyle);
        // UIDs stored among the attributes still refer to the source database after the copy. They
        // are converted only between two databases; within one they remain valid. The conversion
        // comes right after the same handler's copy, since it works on what was just written.
        if (sourceDataBase != targetDataBase) {
            handler.ConvertUIDAttrs(targetDataBase, destination, targetWorkspace, sourceDataBase);
        }
    });
    CopyCache(source, destination, sourceWorkspace);
}

// This method copies no enabled categories and leaves it to each handler to decide what is
// missing. The description is dropped even if nothing was added.
void ObjectStylesUtils::AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace,
                                             UID targetStyle) const {
    if (!Verify(sourceStyle && targetWorkspace && targetStyle != kInvalidUID,
                "sourceObjectStyle && targetWS && targetObjectStyle != kInvalidUID")) {
        return;
    }
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        handler.AddMissingStyleAttrs(sourceStyle, targetWorkspace, targetStyle);
    });
    InvalidateCache(BossOf({GetDataBase(targetWorkspace), targetStyle}), targetWorkspace);
}

// The isRootStyle flag goes to the handlers untouched; the text frame and frame grid variants
// below have no such distinction.
void ObjectStylesUtils::FillTargetWithGraphicFrameDefaults(IVoUnknown* workspace, IVoUnknown* target,
                                                           bool isRootStyle) const {
    if (!Verify(workspace && target, "ws && target")) return;
    ForEachHandler(
        [&](IObjStylesAttrHandler& handler) { handler.SetGraphicFrameDefaults(target, workspace, isRootStyle); });
    InvalidateCache(target, workspace);
}

void ObjectStylesUtils::FillTargetWithTextFrameDefaults(IVoUnknown* workspace, IVoUnknown* target) const {
    if (!Verify(workspace && target, "ws && target")) return;
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.SetTextFrameDefaults(target, workspace); });
    InvalidateCache(target, workspace);
}

void ObjectStylesUtils::FillTargetWithFrameGridDefaults(IVoUnknown* workspace, IVoUnknown* target) const {
    if (!Verify(workspace && target, "ws && target")) return;
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.SetFrameGridDefaults(target, workspace); });
    InvalidateCache(target, workspace);
}

// One handler that finds a difference is enough. A null categories pointer is allowed here and
// handed on, and the workspace is not checked.
bool ObjectStylesUtils::HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                     const std::vector<CategoryID>* categories) const {
    if (!Verify(model && style, "modelTargetBoss && style")) return false;
    return AnyHandler(
        [&](IObjStylesAttrHandler& handler) { return handler.HasOverrides(model, workspace, style, categories); });
}

// Names and descriptions are collected side by side, both in registry order. The names are
// appended to what the caller's map already holds, while the description starts empty.
CategoryAttrMap ObjectStylesUtils::GetStyleDescription(IVoUnknown* model, IVoUnknown* workspace, UID style,
                                                       CategoryNameMap& names,
                                                       const std::vector<CategoryID>* categories) const {
    if (!Verify(model && style != kInvalidUID, "modelTargetBoss && styleUID != kInvalidUID")) return {};
    CategoryAttrMap description;
    const auto styleBoss = BossOf({GetDataBase(workspace), style});
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        // Each handler gets an empty map of its own, so it does not see the names that others have
        // added.
        CategoryNameMap handlerNames;
        const CategoryAttrMap part =
            handler.GetOverridesDescription(model, workspace, styleBoss, categories, handlerNames);
        names.insert(names.end(), handlerNames.begin(), handlerNames.end());
        description.insert(description.end(), part.begin(), part.end());
    });
    return description;
}

bool ObjectStylesUtils::SelectionHasOverrides(IVoUnknown* model, IVoUnknown* suiteTarget,
                                              const std::vector<CategoryID>* categories) const {
    if (!Verify(model, "modelTargetBoss")) return false;
    std::vector<VoString> applied;
    if (const auto suite = Query<IObjectStylesSuite>(suiteTarget)) suite->GetAppliedObjectStyleNames(applied);
    // A comparison needs exactly one applied style. With none, which includes a target without a
    // suite, or with two or more, the answer is true and no handler is asked.
    if (!Verify(applied.size() == 1, "currentObjStyle.size() == 1")) return true;
    return AnyHandler(
        [&](IObjStylesAttrHandler& handler) { return handler.IsSelectionMixed(model, suiteTarget, categories); });
}

// The handlers work on three targets at once, and all three must be present. Just the first has
// its description invalidated here.
void ObjectStylesUtils::FillTargetForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, IVoUnknown* workspace,
                                           bool ignoreOld) const {
    if (!Verify(fill && apply && old, "fillTargetBoss && applyTargetBoss && oldTargetBoss")) return;
    ForEachHandler(
        [&](IObjStylesAttrHandler& handler) { handler.FillStyleAttrsForApply(fill, apply, old, ignoreOld); });
    // The fill target keeps its own overrides, so the apply target's description is not its own.
    InvalidateCache(fill, workspace);
}

void ObjectStylesUtils::EnableAllCategories(IVoUnknown* target) const {
    if (!Verify(target, "targetBoss")) return;
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.AddAcceptedCategories(target); });
    // No workspace is known at this point, so the cache is invalidated without one; the two
    // methods below do the same.
    InvalidateCache(target, nullptr);
}

void ObjectStylesUtils::CopyCategoriesFromStyle(const UIDRef& style, IVoUnknown* target) const {
    // When either side lacks its list nothing was copied, so the cached description still fits and
    // is kept.
    if (!CopyEnabledCategories(BossOf(style), target)) return;
    InvalidateCache(target, nullptr);
}

void ObjectStylesUtils::RemoveUnsupportedAttrs(const UIDRef& style) const {
    ForEachHandler([&](IObjStylesAttrHandler& handler) { handler.RemoveForeignAttrs(style); });
    InvalidateCache(BossOf(style), nullptr);
}

std::vector<CategoryID> ObjectStylesUtils::GetAllAttrCategories() const {
    return CollectFromHandlers([](IObjStylesAttrHandler& handler) { return handler.GetAcceptedAttrCategories(); });
}

// The parameter has no name because the answer depends on the registered handlers alone.
std::vector<VoIID> ObjectStylesUtils::GetAllHandlerAttrClasses(IVoUnknown*) const {
    return CollectFromHandlers([](IObjStylesAttrHandler& handler) { return handler.GetAttrDataIIDs(); });
}

std::vector<CategoryID> ObjectStylesUtils::GetAllTextDefaultsCategories() const {
    return CollectFromHandlers([](IObjStylesAttrHandler& handler) { return handler.GetTextDefaultsCategories(); });
}

std::vector<CategoryID> ObjectStylesUtils::GetAllGraphicDefaultsCategories() const {
    return CollectFromHandlers([](IObjStylesAttrHandler& handler) { return handler.GetGraphicDefaultsCategories(); });
}

// The class compared is that of the provider, not of the handler interface. A provider of the
// right class that is no handler is passed over and the search goes on; if it ends without a
// match, that is reported and the result is nil.
InterfacePtr<IObjStylesAttrHandler> ObjectStylesUtils::QueryHandlerByClass(ClassID handlerClass) const {
    if (!Verify(handlerClass != kInvalidClass, "handlerClass != kInvalidClass")) return nullptr;
    for (const auto& provider : HandlerProviders()) {
        if (GetClass(provider) != handlerClass) continue;
        if (auto handler = Query<IObjStylesAttrHandler>(provider)) return handler;
    }
    ASSERT_FUNC("iObjectStyleHandler != nil");
    return nullptr;
}

// Calls every handler, including those that ApplyStyleAttrsToItems left out because their
// categories were not in the apply list. Missing arguments or an empty item list end the call
// without a report.
void ObjectStylesUtils::NotifyHandlersAfterApply(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                                 const std::vector<CategoryID>& clearCategories) const {
    if (items.IsEmpty() || !target || !workspace) return;
    ForEachHandler([&](IObjStylesAttrHandler& handler) {
        handler.PostSetStyleAttrsInUIDList(items, target, workspace, clearCategories);
    });
}

// Ties the class to its implementation ID. This stands for the whole class, including the methods
// defined in ObjectStylesUtilsDefaults.cpp.
DEFINE_IMPLEMENTATION(ObjectStylesUtils, kObjectStylesUtilsImpl);
