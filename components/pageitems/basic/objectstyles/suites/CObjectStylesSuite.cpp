/*
 * Answers questions about the object styles of a workspace and of the current selection: which
 * exist, which are applied and what may be done with them. Callers pass names or list positions,
 * which become UIDs through the style manager or a walk over the style tree; an unknown one
 * becomes kInvalidUID. Applied styles and their overrides come from the selection cache, which is
 * invalidated when the selection's attributes change. A comparison with a style that is not the
 * single applied one fills a temporary attribute target instead.
 */
#include "pageitems/basic/objectstyles/suites/CObjectStylesSuite.h"

#include <unordered_set>

#include "host/objectmodel/Utils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/StateIDs.h"

namespace {

using StyleUtils = Utils<IObjectStylesUtils>;
using StylesFacade = Utils<Facade::IObjectStylesFacade>;

/// Pre-order, as the tree lists its descendants; answers false once `visit` has.
bool WalkStyles(const IStyleGroupHierarchy& group, const std::function<bool(UID)>& visit) {
    // The count is read once per group, so a visitor must not add or remove children. A node is
    // visited before its own children, and a false answer ends the loops of all the levels above
    // too.
    for (int32_t n = 0, count = group.GetChildCount(); n < count; ++n) {
        const auto child = group.QueryChild(n);
        if (!child) continue;
        if (Has(child, IID_IOBJECTSTYLEINFO) && !visit(GetUID(child))) return false;
        if (!WalkStyles(*child, visit)) return false;
    }
    return true;
}

/// The protocols whose changes the users of this suite hear of too.
constexpr VoIID kStyleProtocols[] = {IID_IOBJECTSTYLEINFO,  IID_ISTYLESETINFO,       IID_IOBJECTSTYLEGROUPMANAGER,
                                     IID_ISTYLEUSERCHANGES, IID_IANCHOREDOBJECTDATA, IID_ILOCKPOSITION,
                                     IID_ISTORYOPTIONS};

}  // namespace

// The root style heads the tree from outside it, so its path is its name.
VoString FullStyleName(IDataBase* database, UID style) {
    const auto hierarchy = Query<IStyleGroupHierarchy>(database, style);
    if (!hierarchy) return {};
    VoString path = hierarchy->GetFullPath(false);
    return path.IsEmpty() ? hierarchy->GetName(false) : path;
}

InterfacePtr<IStyleGroupManager> CObjectStylesSuite::QueryStyles() const { return QueryObjectStyles(QueryWorkspace()); }

InterfacePtr<IObjectStylesSelectionCache> CObjectStylesSuite::QueryCache() const {
    return Query<IObjectStylesSelectionCache>(this);
}

UID CObjectStylesSuite::FindStyleUID(const VoString& name) const {
    const auto styles = QueryStyles();
    if (!styles) return kInvalidUID;
    const UID found = styles->FindByName(name);
    // The manager finds groups too, and every caller takes what it answers for a style.
    return Has<IObjectStyleInfo>(UIDRef(GetDataBase(styles), found)) ? found : kInvalidUID;
}

void CObjectStylesSuite::ForEachStyle(const std::function<bool(UID)>& visit) const {
    const auto styles = QueryStyles();
    if (const auto root = styles ? styles->GetRootHierarchy() : nullptr) WalkStyles(*root, visit);
}

// The index comes from the caller unchecked: outside the list it names no style.
UID CObjectStylesSuite::GetStyleUIDAtIndex(int32_t index) const {
    UID found = kInvalidUID;
    if (index < 0) return found;
    ForEachStyle([&](UID style) {
        // Counts down to zero: for index 2 the first style leaves 1, the second leaves 0, and the
        // third fails the test and is the one found. An index past the end runs out of styles, and
        // the answer stays kInvalidUID.
        if (index-- > 0) return true;
        found = style;
        return false;
    });
    return found;
}

UID CObjectStylesSuite::ParentGroupOf(UID parentGroup) const {
    const auto styles = QueryStyles();
    if (!Verify(styles, "sgm")) return kInvalidUID;
    // kInvalidUID asks for the root group. Any other UID comes back only if it has a place in a
    // style hierarchy of the workspace's database.
    if (parentGroup == kInvalidUID) parentGroup = GetUID(styles->GetRootHierarchy());
    const auto workspace = QueryWorkspace();
    return Verify(Query<IStyleGroupHierarchy>(GetDataBase(workspace), parentGroup), "parentHier") ? parentGroup
                                                                                                  : kInvalidUID;
}

InterfacePtr<IVoUnknown> CObjectStylesSuite::NewTarget() {
    auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    Verify(target, "target");
    return target;
}

std::vector<VoString> CObjectStylesSuite::AppliedNames() const {
    const auto cache = QueryCache();
    // A missing cache reads as nothing applied, so the tests below that want exactly one applied
    // style fail.
    return cache ? cache->GetAppliedStyleNames() : std::vector<VoString>();
}

void CObjectStylesSuite::GetAppliedObjectStyleNames(std::vector<VoString>& names) const { names = AppliedNames(); }

bool CObjectStylesSuite::CanClearAttributesNotDefinedInStyle() const {
    const auto cache = QueryCache();
    return cache && cache->CanClearAttributesNotDefinedInStyle();
}

bool CObjectStylesSuite::HasObjectStyleTarget() const { return QueryStyles() != nullptr; }

bool CObjectStylesSuite::CanModifyObjectStyles(const std::vector<VoString>& names) const {
    const auto styles = QueryStyles();
    // Without a manager no name can be found, so just the empty list passes. That agrees with the
    // test below, where all_of over no names is true.
    if (!styles) return names.empty();
    const UID root = styles->GetRootStyleUID();
    return std::ranges::all_of(names, [&](const VoString& name) {
        const UID style = FindStyleUID(name);
        return style != kInvalidUID && style != root;
    });
}

bool CObjectStylesSuite::CanDeleteObjectStyles(const std::vector<VoString>& names) const {
    // Unlike modifying, deleting needs at least one name, and it refuses every built-in style, not
    // just the root.
    return !names.empty() && CanModifyObjectStyles(names) &&
           std::ranges::none_of(names, [](const VoString& name) { return StyleUtils()->IsBuiltInStyleName(name); });
}

// Unsigned, as the panel has always tested it: -1, the end, passes.
bool CObjectStylesSuite::CanMoveObjectStyles(const std::vector<VoString>& names, int32_t position) const {
    // Positions 0, 1 and 2 are refused. The cast turns a negative position into a very large
    // number, -1 into 4294967295, so it is not below 3.
    if (static_cast<uint32_t>(position) < 3) return false;
    return std::ranges::none_of(names, [](const VoString& name) { return StyleUtils()->IsBuiltInStyleName(name); });
}

bool CObjectStylesSuite::CanRedefineObjectStyle() const {
    const auto names = AppliedNames();
    if (names.size() != 1) return false;
    const UID style = FindStyleUID(names.front());
    const auto styles = QueryStyles();
    // A style that was found proves that there is a manager, so `styles` can be used unchecked,
    // but only after the first test.
    return style != kInvalidUID && style != styles->GetRootStyleUID() && HasOverridesAgainstStyle(style) &&
           !IsSelectionMixed();
}

bool CObjectStylesSuite::HasObjectStyleOverrides() const {
    const auto cache = QueryCache();
    // With two styles applied the answer is false whatever the cache holds, as overrides are told
    // against a single style.
    return AppliedNames().size() == 1 && cache && cache->HasOverrides();
}

VoString CObjectStylesSuite::GetDefaultTextFrameStyleName() const {
    const StylesFacade facade;
    return facade ? facade->GetDefaultTextFrameStyleName(QueryWorkspace()) : VoString();
}

VoString CObjectStylesSuite::GetDefaultGraphicFrameStyleName() const {
    const StylesFacade facade;
    return facade ? facade->GetDefaultGraphicFrameStyleName(QueryWorkspace()) : VoString();
}

VoString CObjectStylesSuite::GetDefaultFrameGridStyleName() const {
    const StylesFacade facade;
    return facade ? facade->GetDefaultFrameGridStyleName(QueryWorkspace()) : VoString();
}

VoString CObjectStylesSuite::GetObjectStyleName(int32_t index) const {
    return FullStyleName(GetDataBase(QueryWorkspace()), GetStyleUIDAtIndex(index));
}

int32_t CObjectStylesSuite::GetObjectStyleIndex(const VoString& name) const {
    const UID wanted = FindStyleUID(name);
    int32_t index = 0, found = -1;
    if (wanted == kInvalidUID) return found;
    ForEachStyle([&](UID style) {
        // The reverse of GetStyleUIDAtIndex: `index` is the number of styles met before this one,
        // so the third style gives 2. The walk stops as soon as `found` is set.
        if (style == wanted) found = index;
        ++index;
        return found < 0;
    });
    return found;
}

int32_t CObjectStylesSuite::GetObjectStyleCount() const {
    int32_t count = 0;
    // The comma expression counts and then answers true, so the walk never stops early.
    ForEachStyle([&](UID) { return ++count, true; });
    return count;
}

VoString CObjectStylesSuite::GetUniqueDuplicateName(IStyleGroupHierarchy* parentGroup, const VoString& name) const {
    return Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(parentGroup, name);
}

// The translated name is compared with each child's translated name, so the children's names are taken once.
void CObjectStylesSuite::GetUniqueNewObjectStyleName(IStyleGroupHierarchy* parentGroup, VoString& name) const {
    name = "Object Style ";
    name.Translate();
    // Taken after Translate(), because the children's names are collected in translated form.
    const WideString base = name.Text();
    std::unordered_set<WideString> taken;
    for (int32_t n = 0, count = parentGroup ? parentGroup->GetChildCount() : 0; n < count; ++n) {
        if (const auto child = parentGroup->QueryChild(n)) taken.insert(child->GetName(true).Text());
    }
    // The lowest free number wins: with 1, 2 and 4 taken, the name ends in 3. Without a group
    // nothing is taken and it ends in 1. The set is finite, so the loop ends.
    for (int64_t n = 1;; ++n) {
        const WideString candidate = base + VoString::FromUTF8(std::to_string(n)).Text();
        if (taken.contains(candidate)) continue;
        name = VoString(candidate);
        break;
    }
    // The text is already in its final, translated form, so it must not go through translation
    // again.
    name.SetTranslatable(false);
}

bool CObjectStylesSuite::CanBeBasedOnStyle(const VoString& name, const VoString& candidateName) const {
    const UID style = FindStyleUID(name), candidate = FindStyleUID(candidateName);
    return style != kInvalidUID && candidate != kInvalidUID &&
           StyleUtils()->CanBeBasedOn(QueryWorkspace(), style, candidate);
}

InterfacePtr<IVoUnknown> CObjectStylesSuite::CreateTargetFromStyle(const VoString& styleName) const {
    const UID style = FindStyleUID(styleName);
    // An unknown name gives no target at all, so a caller can tell it from a style with few
    // attributes.
    if (style == kInvalidUID) return nullptr;
    auto target = NewTarget();
    if (target) StyleUtils()->FillTargetFromStyle({GetDataBase(QueryWorkspace()), style}, target, kInvalidUID);
    return target;
}

InterfacePtr<IVoUnknown> CObjectStylesSuite::CreateTargetFromSelection() const {
    auto target = NewTarget();
    // The suite hands itself over as the model to read from; the call takes it without const,
    // hence the cast.
    if (target)
        StyleUtils()->FillTargetFromModel(const_cast<CObjectStylesSuite*>(this), target, QueryWorkspace(), true);
    return target;
}

bool CObjectStylesSuite::HasOverridesAgainstStyle(UID style) const {
    const auto cache = QueryCache();
    if (!cache) return false;
    const auto applied = cache->GetAppliedStyleUIDs();
    // kInvalidUID asks about the selection as the cache sees it. An unknown name passed to
    // HasOverridesAgainstStyleName ends here too.
    if (style == kInvalidUID) return cache->HasOverrides();
    const auto workspace = QueryWorkspace();
    const UIDRef styleRef{GetDataBase(workspace), style};
    const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(styleRef));
    if (applied.size() == 1 && applied.front() == style) {
        const auto& categories = cache->GetOverriddenCategories();
        // One overridden category that the style does not enable is enough to have the cache
        // invalidated before it is asked. If the style enables A and B and the cache lists A and
        // then C, C is met first, from the back, and the loop stops. Without `enabled`, the first
        // entry met does the same.
        for (const auto& entry : categories | std::views::reverse) {
            if (enabled && enabled->HasCategory(entry.categoryID)) continue;
            cache->Invalidate();
            // `categories` may refer to what the cache held, so the loop must not go on after the
            // invalidation.
            break;
        }
        return cache->HasOverrides();
    }
    const auto target = NewTarget();
    if (!target || !enabled) return false;
    StyleUtils()->FillTargetFromStyle(styleRef, target, kInvalidUID);
    // Only the categories that the style enables are compared, so a difference in another one is
    // no override.
    const std::vector<CategoryID> categories = enabled->GetCategories();
    return StyleUtils()->HasOverrides(const_cast<CObjectStylesSuite*>(this), workspace, target, &categories);
}

bool CObjectStylesSuite::HasOverridesAgainstStyleName(const VoString& name) const {
    return HasOverridesAgainstStyle(FindStyleUID(name));
}

// An unknown name has no record to read: it answers as a style based on the root style.
VoString CObjectStylesSuite::GetBasedOnStyleName(const VoString& name) const {
    const auto workspace = QueryWorkspace();
    const auto info = Query<IObjectStyleInfo>(GetDataBase(workspace), FindStyleUID(name));
    VoString basedOn = kRootStyleName;
    // A style based on nothing, or on the style at index 0, answers with the root style's name.
    if (info && info->GetBasedOn() != kInvalidUID && info->GetBasedOn() != GetStyleUIDAtIndex(0)) {
        basedOn = FullStyleName(GetDataBase(workspace), info->GetBasedOn());
    }
    return basedOn;
}

// An unknown name has no shortcut, and leaves the modifiers alone.
VirtualKey CObjectStylesSuite::GetObjectStyleShortcut(const VoString& name, int16_t* modifiers) const {
    const auto info = Query<IObjectStyleInfo>(GetDataBase(QueryWorkspace()), FindStyleUID(name));
    if (!info) return kVirtualNullKey;
    // The record writes into a local, so a caller that does not want the modifiers may pass null.
    int16_t read = 0;
    const VirtualKey key = info->GetKeyboardShortcut(read);
    if (modifiers) *modifiers = read;
    return key;
}

CategoryAttrMap CObjectStylesSuite::GetOverriddenAttributes() const {
    const auto cache = QueryCache();
    return cache ? cache->GetOverriddenAttributes() : CategoryAttrMap();
}

CategoryNameMap CObjectStylesSuite::GetOverriddenCategories() const {
    const auto cache = QueryCache();
    return cache ? cache->GetOverriddenCategories() : CategoryNameMap();
}

bool CObjectStylesSuite::IsSelectionMixed() const {
    const auto cache = QueryCache();
    return cache && cache->IsSelectionMixed();
}

std::unique_ptr<ObjStyleDialogLockStateObj> CObjectStylesSuite::QueryDialogLockState(const VoString& name) const {
    // An unknown name still gets an object, built with kInvalidUID, and the caller owns it.
    return std::make_unique<MyObjStyleDialogLockStateObj>(GetDataBase(QueryWorkspace()), FindStyleUID(name));
}

void CObjectStylesSuite::InvalidateSelectionCache(SuiteBroadcast* /*broadcast*/, ClassID /*message*/) const {
    if (const auto cache = QueryCache()) cache->Invalidate();
}

void CObjectStylesSuite::SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message,
                                                   const Notification& change) const {
    // Comes before the checks, so the cache is dropped even when there is no broadcast or the
    // change is not passed on.
    InvalidateSelectionCache();
    // Reported, and then not written to.
    if (!Verify(broadcast, "CObjectStylesSuite::SelectionAttributeChanged. broadcastData is nil")) return;
    // The suite is announced only when both hold: the message is kSelectionItemsChange and the
    // protocol is in kStyleProtocols.
    if (message != kSelectionItemsChange ||
        std::ranges::find(kStyleProtocols, change.protocol) == std::end(kStyleProtocols)) {
        return;
    }
    broadcast->insert(IID_IOBJECTSTYLESUITE);
}

std::vector<VoIID> CObjectStylesSuite::CreateObservedProtocolList() const {
    std::vector<VoIID> protocols{IID_ISTYLEUSERCHANGES, IID_IOBJECTSTYLEGROUPMANAGER, IID_ISTYLESETINFO,
                                 IID_IOBJECTSTYLEINFO};
    // The handlers' protocols depend on the workspace, so the list is built anew on each call.
    // They are appended without looking for duplicates of the fixed ones.
    for (const VoIID iid : StyleUtils()->GetAllHandlerAttrClasses(QueryWorkspace())) protocols.push_back(iid);
    return protocols;
}
