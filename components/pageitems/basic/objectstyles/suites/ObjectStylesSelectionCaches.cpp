/*
 * Remembers, for the current selection, which object styles it shows, which attributes and
 * categories override them, whether its items disagree, and whether attributes outside the style
 * could be cleared. A base class holds the values and the order in which they are found; three
 * subclasses, for page items, workspace defaults and text, supply the workspace, the style names
 * and the variations. Data flows one way: names come from the selection, UIDs from the names, and
 * the flags and override maps follow from these. Reading a flag or a map triggers the whole
 * computation, and invalidating empties everything at once.
 */
#include <unordered_set>

#include "host/commands/CommandData.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/StyleIDs.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

using StyleUtils = Utils<IObjectStylesUtils>;

// The root style heads the tree from outside it, so its path is its name.
VoString PathOf(const IStyleGroupHierarchy& hierarchy) {
    VoString path = hierarchy.GetFullPath(false);
    return path.IsEmpty() ? hierarchy.GetName(false) : path;
}

// Answers an empty string when the style has no hierarchy. The callers below turn that into an
// empty list, so such a style counts as none.
VoString FullName(IDataBase* database, UID style) {
    const auto hierarchy = Query<IStyleGroupHierarchy>(database, style);
    return Verify(hierarchy, "styleHier") ? PathOf(*hierarchy) : VoString();
}

/// The one style that the selection shows; `kInvalidUID` for none, several, or a name that finds none.
UID OnlyStyle(const std::vector<UID>& styles) { return styles.size() == 1 ? styles.front() : kInvalidUID; }

/// Computes the answers about the selection's styles once and keeps them until the selection, one of its attributes
/// or the style list changes. Names and UIDs are collected apart from the rest and survive while the flags are found.
class CObjectStylesSelectionCache : public CViewInterface<IObjectStylesSelectionCache> {
public:
    using CViewInterface::CViewInterface;

    // A mixed selection counts as overridden even though its attribute map stays empty, because
    // the map is not computed when the items disagree.
    bool HasOverrides() override {
        Refresh();
        return mixed_ || !overriddenAttributes_.empty();
    }
    bool IsSelectionMixed() override { return Refresh(), mixed_; }
    bool CanClearAttributesNotDefinedInStyle() override { return Refresh(), canClear_; }
    // Hands out a reference into the cache: the next Invalidate clears the map behind it, so a
    // caller that needs it longer must copy it.
    const CategoryAttrMap& GetOverriddenAttributes() override { return Refresh(), overriddenAttributes_; }
    const CategoryNameMap& GetOverriddenCategories() override { return Refresh(), overriddenCategories_; }

    std::vector<VoString> GetAppliedStyleNames() override {
        // Emptiness is the sign of "not yet collected". A selection without style names is
        // therefore collected anew at every call, while a non-empty list is reused even when
        // valid_ is false.
        if (appliedNames_.empty()) appliedNames_ = CollectAppliedStyleNames();
        return appliedNames_;
    }
    std::vector<UID> GetAppliedStyleUIDs() override {
        if (appliedUIDs_.empty()) FindAppliedUIDs(QueryObjectStyles(QueryWorkspace()));
        return appliedUIDs_;
    }

    void Invalidate() override {
        // Nothing held means nothing to drop, so repeated invalidations end here without
        // WillChange. The names and UIDs are tested beside valid_ because their own getters can
        // fill them before any Refresh.
        if (!valid_ && appliedNames_.empty() && appliedUIDs_.empty() && overriddenAttributes_.empty() &&
            overriddenCategories_.empty()) {
            return;
        }
        WillChange();
        appliedNames_.clear();
        appliedUIDs_.clear();
        overriddenAttributes_.clear();
        overriddenCategories_.clear();
        valid_ = canClear_ = mixed_ = false;
    }
    bool IsValid() const override { return valid_; }
    void Reset() override { Invalidate(); }

    CategoryAttrMap ComputeOverrides(CategoryNameMap& overriddenCategories) override {
        // Reads the member directly, so it relies on Refresh having filled the UIDs beforehand.
        // Two styles, or none, give an empty map and leave overriddenCategories untouched.
        const UID style = OnlyStyle(appliedUIDs_);
        if (style == kInvalidUID) return {};
        return StyleUtils()->GetStyleDescription(this, QueryWorkspace(), style, overriddenCategories, nullptr);
    }

    // Looks for attributes in the categories that the root style enables and the selection's one
    // style does not. If the root enables A, B and C and the style enables only A, the list ends
    // as B and C. The answer is true when the selection has overrides in those categories, or when
    // the check against a target filled from the style finds some.
    bool ComputeCanClearAttributesNotDefinedInStyle() override {
        const UID style = OnlyStyle(appliedUIDs_);
        if (style == kInvalidUID) return false;
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!styles) return false;
        IDataBase* database = GetDataBase(workspace);
        const UID root = styles->GetRootStyleUID();
        const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
        const auto rootEnabled = QueryEnabledCategories(Query<IVoUnknown>(database, root));
        const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(database, style));
        if (!target || !rootEnabled || !enabled) return false;
        StyleUtils()->FillTargetFromStyle({database, style}, target, root);
        std::vector<CategoryID> undefined = rootEnabled->GetCategories();
        std::erase_if(undefined, [&](CategoryID category) { return enabled->HasCategory(category); });
        FilterApplicableCategories(undefined);
        return StyleUtils()->SelectionHasOverrides(this, this, &undefined) ||
               StyleUtils()->HasOverrides(this, workspace, target, &undefined);
    }

    // The hook at which a subclass narrows the list; without an override the list stays as it is.
    void FilterApplicableCategories(std::vector<CategoryID>& /*categories*/) const override {}

    /// A restored snapshot leaves nothing to trust; nothing is kept in it.
    void SnapshotReadWrite(IVoStream& stream) {
        if (stream.IsReading()) Invalidate();
    }
    void ResetState() { Reset(); }

private:
    void Refresh() {
        if (valid_) return;
        const auto workspace = QueryWorkspace();
        WillChange();
        // Set before the work, not after it: the computations below hand this object to the style
        // utilities, and a getter called back from there must find the cache valid and return at
        // once instead of starting Refresh again. Such a call sees the values found so far.
        valid_ = true;
        // Order matters from here on: UIDs are looked up from the names, the later computations
        // need the UIDs, and overrides are sought only once the selection is known not to be
        // mixed. The empty checks keep lists already collected and stop FindAppliedUIDs from
        // appending a second set.
        if (appliedNames_.empty()) appliedNames_ = CollectAppliedStyleNames();
        if (appliedUIDs_.empty()) FindAppliedUIDs(QueryObjectStyles(workspace));
        mixed_ = ComputeIsSelectionMixed();
        if (!mixed_) overriddenAttributes_ = ComputeOverrides(overriddenCategories_);
        canClear_ = ComputeCanClearAttributesNotDefinedInStyle();
    }

    // Appends one UID per held name, in the same order, and adds nothing while no names are held.
    // A name that is not found still takes a place, so a single unknown name gives one
    // kInvalidUID, which OnlyStyle passes on as no style.
    void FindAppliedUIDs(const InterfacePtr<IStyleGroupManager>& styles) {
        if (!styles) return;
        for (const VoString& name : appliedNames_) appliedUIDs_.push_back(styles->FindByName(name));
    }

    bool valid_ = false;
    bool canClear_ = false;
    bool mixed_ = false;
    CategoryAttrMap overriddenAttributes_;
    CategoryNameMap overriddenCategories_;
    std::vector<VoString> appliedNames_;
    std::vector<UID> appliedUIDs_;
};

/// Page items are selected.
class ObjectStylesLayoutSelectionCache final : public CObjectStylesSelectionCache {
public:
    using CObjectStylesSelectionCache::CObjectStylesSelectionCache;

    InterfacePtr<IWorkspace> QueryWorkspace() const override {
        // Stand-offs are kept here, unlike in the collection of names, so a selection made only of
        // them still leads to a database and its workspace.
        IDataBase* database = Items(StandOffFilter::kKeep).GetDataBase();
        return database ? StyleUtils()->QueryWorkspaceOfDataBase(database) : nullptr;
    }

    // Locked items count: they show their style although it cannot be applied to them. Each style is named once, so
    // its path is asked once however many items carry it.
    std::vector<VoString> CollectAppliedStyleNames() override {
        std::vector<VoString> names;
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        const UIDList items = Items(StandOffFilter::kStrip);
        std::unordered_set<UID> seen;
        UID root = kInvalidUID;
        for (const UIDRef item : items) {
            const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
            if (!applied) continue;
            UID style = applied->Get().uid;
            // An item whose UID is invalid counts as carrying the root style, which is looked up
            // when the first such item comes. Items with styles 5, 5 and none, under root 7, give
            // the paths of 5 and 7: the second 5 is dropped by seen.
            if (style == kInvalidUID) {
                if (root == kInvalidUID && styles) root = styles->GetRootStyleUID();
                style = root;
            }
            if (!seen.insert(style).second) continue;
            const auto hierarchy = Query<IStyleGroupHierarchy>(items.GetDataBase(), style);
            if (!hierarchy) continue;
            VoString name = PathOf(*hierarchy);
            // The set above compares UIDs only, so two styles with an equal path both reach this
            // point; the path is still listed once.
            if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
        }
        return names;
    }

    bool ComputeIsSelectionMixed() override {
        // One item cannot disagree with itself. With several, any number of names other than one
        // counts as mixed, zero included; with exactly one name the items can still be mixed
        // through overrides in the categories which that style enables.
        if (Items(StandOffFilter::kStrip).Length() <= 1) return false;
        const auto names = GetAppliedStyleNames();
        if (names.size() != 1) return true;
        const auto uids = GetAppliedStyleUIDs();
        const auto enabled =
            uids.empty() ? nullptr
                         : QueryEnabledCategories(Query<IVoUnknown>(GetDataBase(QueryWorkspace()), uids.front()));
        const std::vector<CategoryID> categories = enabled ? enabled->GetCategories() : std::vector<CategoryID>();
        return StyleUtils()->SelectionHasOverrides(this, this, &categories);
    }

private:
    UIDList Items(StandOffFilter standOffs) const {
        const auto* target = Sibling<ILayoutTarget>();
        return target ? target->GetItemList(standOffs, LockFilter::kKeep) : UIDList();
    }
};

/// Nothing is selected: the default style of the workspace, as its flags choose it.
class ObjectStylesDefaultSelectionCache final : public CObjectStylesSelectionCache {
public:
    using CObjectStylesSelectionCache::CObjectStylesSelectionCache;

    InterfacePtr<IWorkspace> QueryWorkspace() const override { return Query<IWorkspace>(this); }

    std::vector<VoString> CollectAppliedStyleNames() override {
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!styles) return {};
        // The text flag wins when both flags are set; the grid style is taken only when the text
        // flag is off.
        const UID style = TextFlag()   ? styles->GetDefaultTextFrameStyleUID()
                          : GridFlag() ? styles->GetDefaultGridStyleUID()
                                       : styles->GetDefaultStyleUID();
        if (!Verify(style != kInvalidUID, "defaultStyleUID != kInvalidUID")) return {};
        if (!Has(Query<IVoUnknown>(GetDataBase(workspace), style), IID_IOBJECTSTYLEINFO)) return {};
        VoString name = FullName(GetDataBase(workspace), style);
        return name.IsEmpty() ? std::vector<VoString>() : std::vector<VoString>{std::move(name)};
    }

    // Walking from the end, as the defaults have always been narrowed; the order that stays is the same.
    void FilterApplicableCategories(std::vector<CategoryID>& categories) const override {
        const auto applicable = TextFlag() || GridFlag() ? StyleUtils()->GetAllTextDefaultsCategories()
                                                         : StyleUtils()->GetAllGraphicDefaultsCategories();
        const std::unordered_set<CategoryID> kept(applicable.begin(), applicable.end());
        std::erase_if(categories, [&](CategoryID category) { return !kept.contains(category); });
    }

    CategoryAttrMap ComputeOverrides(CategoryNameMap& overriddenCategories) override {
        const UID style = OnlyStyle(GetAppliedStyleUIDs());
        if (style == kInvalidUID) return {};
        const auto workspace = QueryWorkspace();
        const auto enabled = QueryEnabledCategories(Query<IVoUnknown>(GetDataBase(workspace), style));
        // Only categories that the style enables and that suit the current kind of defaults are
        // described. With A and B enabled and B and C applicable, only B is passed on.
        std::vector<CategoryID> categories = enabled ? enabled->GetCategories() : std::vector<CategoryID>();
        FilterApplicableCategories(categories);
        return StyleUtils()->GetStyleDescription(this, workspace, style, overriddenCategories, &categories);
    }

    bool ComputeIsSelectionMixed() override { return false; }

private:
    bool TextFlag() const { return Flag(IID_ITEXTSTYLEDEFAULTFLAG); }
    bool GridFlag() const { return Flag(IID_IGRIDSTYLEDEFAULTFLAG); }
    bool Flag(VoIID iid) const {
        const auto* flag = Sibling<IBoolData>(iid);
        return flag && flag->Get();
    }
};

/// Text is selected: it shows the default text-frame style, and nothing else.
class ObjectStylesTextSelectionCache final : public CObjectStylesSelectionCache {
public:
    using CObjectStylesSelectionCache::CObjectStylesSelectionCache;

    InterfacePtr<IWorkspace> QueryWorkspace() const override {
        const auto* selection = Sibling<IConcreteSelection>();
        if (!Verify(selection, "iConcreteSelection != nil")) return nullptr;
        IDataBase* database = selection->GetSelectionDataBase();
        return database ? StyleUtils()->QueryWorkspaceOfDataBase(database) : nullptr;
    }

    std::vector<VoString> CollectAppliedStyleNames() override {
        const auto workspace = QueryWorkspace();
        const auto styles = QueryObjectStyles(workspace);
        if (!styles) return {};
        VoString name = FullName(GetDataBase(workspace), styles->GetDefaultTextFrameStyleUID());
        return name.IsEmpty() ? std::vector<VoString>() : std::vector<VoString>{std::move(name)};
    }

    // With no overrides and no mixed state, HasOverrides stays false for a text selection, while
    // the style name is still shown.
    CategoryAttrMap ComputeOverrides(CategoryNameMap&) override { return {}; }
    bool ComputeIsSelectionMixed() override { return false; }
    bool ComputeCanClearAttributesNotDefinedInStyle() override { return false; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesLayoutSelectionCache, kObjectStylesLayoutSelectionCacheImpl);
DEFINE_IMPLEMENTATION(ObjectStylesDefaultSelectionCache, kObjectStylesDefaultSelectionCacheImpl);
DEFINE_IMPLEMENTATION(ObjectStylesTextSelectionCache, kObjectStylesTextSelectionCacheImpl);
