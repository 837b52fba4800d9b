/*
 * Carries the export-tagging part of an object style between styles, attribute targets and page
 * items. Applying a style compares what an object holds with its old style: an entry that still
 * matches is replaced, one that differs counts as the object's own and stays. Two small writers
 * behind one interface hide the difference between styles, which are set directly, and page items,
 * which are changed by a command. Copying between styles and targets skips that comparison and
 * goes by mode or unconditionally. The describing methods turn a mask of differing parts into
 * lines of text.
 */
#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/styles/IStyleExportTags.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/PreviousStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

namespace {

/// The export format whose tags styles give their items.
const VoString kEPUBKey = VoString::FromUTF8("EPUB");

// One bit for each part of an entry that can be described. GetOverrideFlags joins them with OR and
// BuildDescription tests them one by one, so a new part needs a bit of its own and a place in
// kAllFlags.
constexpr int32_t kTagFlag = 0x1;
constexpr int32_t kClassFlag = 0x2;
constexpr int32_t kEmitCSSFlag = 0x4;
constexpr int32_t kAllFlags = kTagFlag | kClassFlag | kEmitCSSFlag;

bool EnablesTagging(const IVoUnknown* owner) { return EnablesCategory(owner, kObjStylesExportTaggingCategory); }

/// An object whose EPUB entry a style writes, with the test whether it still holds another's entry.
class ObjectStyleApplyToTarget {
public:
    // Callers ask this before Apply, and only where there is an old style to compare with. A true
    // result means the object has no entry of its own to lose.
    virtual bool IsEqual(const IStyleExportTags& other) const = 0;
    virtual void Apply(const IStyleExportTags& source) = 0;

protected:
    // Protected and not virtual: the writers live as locals of the method that uses them, and
    // nobody can delete one through this base.
    ~ObjectStyleApplyToTarget() = default;
};

/// The map of a style or attribute target, set directly, attributes and all.
class ObjectStyleApplyToStyleTarget final : public ObjectStyleApplyToTarget {
public:
    // Borrows the interface. The caller's own pointer must outlive this writer, as fillTags does
    // in FillStyleAttrsForApply.
    explicit ObjectStyleApplyToStyleTarget(IStyleExportTags& tags) : tags_(tags) {}
    bool IsEqual(const IStyleExportTags& other) const override {
        return tags_.GetTag(kEPUBKey) == other.GetTag(kEPUBKey);
    }
    void Apply(const IStyleExportTags& source) override { tags_.SetTag(kEPUBKey, source.GetTag(kEPUBKey)); }

private:
    IStyleExportTags& tags_;
};

/// A page item, which takes the tag and the class through the undoable set-export-tags command.
class ObjectStyleApplyToUID final : public ObjectStyleApplyToTarget {
public:
    ObjectStyleApplyToUID(const UIDRef& item, InterfacePtr<IStyleExportTags> tags)
        : item_(item), tags_(std::move(tags)) {}
    // Items are never given the attributes: compared too, they would make every item differ from its old style.
    bool IsEqual(const IStyleExportTags& other) const override {
        const StyleExportTag own = tags_->GetTag(kEPUBKey), theirs = other.GetTag(kEPUBKey);
        return own.tag == theirs.tag && own.cssClass == theirs.cssClass;
    }
    // The item's own interface is only read, in IsEqual; the change itself goes through the
    // command. The entry travels as three strings, told apart by their interface IDs: the format
    // key, the tag and the class.
    void Apply(const IStyleExportTags& source) override {
        const StyleExportTag entry = source.GetTag(kEPUBKey);
        NewCommand(kSetStyleExportTagsCmdBoss, UIDList(item_))
            .SetAt<IStringData>(IID_IEXPORTKEYDATA, kEPUBKey)
            .SetAt<IStringData>(IID_IEXPORTTAGDATA, entry.tag)
            .SetAt<IStringData>(IID_IEXPORTCLASSDATA, entry.cssClass)
            .Process();
    }

private:
    UIDRef item_;
    InterfacePtr<IStyleExportTags> tags_;
};

/// The export tags of a style: the tag, class and attributes that EPUB export gives its items, and a few settings of
/// that export. Items keep a tag or class that they set apart from their old style.
class ExportTaggingObjectStylesAttrsHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    // Reads the style reference of the first item, not the item's own tags. With no layout, no
    // items, no style on the first item or no tags on that style, the target is left as it was.
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown*) override {
        // Items keep the tags of their style, so a style made from a selection takes those of the first item's style.
        const auto layout = Query<ILayoutTarget>(model);
        if (!layout) return;
        const UIDList items = layout->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep);
        if (items.IsEmpty()) return;
        const UIDRef first = items.GetRef(0);
        const auto hierarchy = Query<IHierarchy>(first);
        const auto styleData = Query<IUIDData>(hierarchy, IID_IOBJECTSTYLEUIDDATA);
        // An item can carry the style data and still name no style; the invalid UID has to be
        // caught before a reference is made of it.
        if (!styleData || styleData->Get().uid == kInvalidUID) return;
        const auto styleTags = Query<IStyleExportTags>(UIDRef{first.database, styleData->Get().uid});
        const auto targetTags = Query<IStyleExportTags>(target);
        if (!styleTags || !targetTags) return;
        // Copies the entries of every format the style has, where CopyExportTags takes the EPUB
        // one alone. Keys that only the target has are not removed.
        for (int32_t index = 0; index < styleTags->CountKeys(); ++index) {
            const VoString key = styleTags->GetKey(index);
            targetTags->SetTag(key, styleTags->GetTag(key));
        }
        // Set separately because CopySettings leaves this flag out.
        targetTags->SetFirstFlag(styleTags->GetFirstFlag());
        CopySettings(*styleTags, *targetTags);
    }

    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}

    // Decides for each item whether the new entry may replace the one it has. For example, if the
    // old style has tag h1 and the new one h2, an item with h1 and the old style's class becomes
    // h2, while an item set to p keeps p.
    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        bool inClear = false;
        // The search below looks for the one tagging category, which answers for the whole handler
        // only while that is the sole category it accepts. If the check fails, nothing counts as
        // cleared.
        if (!clearCategories.empty() && CheckCategories()) {
            inClear = clearsTagging_.Of(clearCategories, [&] {
                return std::ranges::find(clearCategories, kObjStylesExportTaggingCategory) != clearCategories.end();
            });
        }
        UIDList expanded;
        // Must not outlive `expanded`, which is handed in as the storage for a list that differs
        // from `items`.
        const UIDList& targets = StyledItemsOf(items, expanded);
        const auto source = Query<IStyleExportTags>(target);
        if (!Verify(source, "iObjExpOptsData")) return;
        const bool targetEnables = EnablesTagging(target);

        using Previous = PreviousStyles<IStyleExportTags, bool>;
        // True for an old style that leaves tagging off. Its entry says nothing about where the
        // item's tags came from, so comparing with it would be pointless.
        Previous previous([](const IVoUnknown* style) { return !EnablesTagging(style); });
        ForEachItemRecord<IStyleExportTags>(
            targets, previous, inClear,
            [&](const UIDRef& item, InterfacePtr<IStyleExportTags> tags, const Previous::Entry* old) {
                ObjectStyleApplyToUID apply(item, std::move(tags));
                // With no old entry to compare with, the source is written whether or not the
                // target enables tagging. With one, the target must enable tagging, and the item
                // must either be forced or still match its old style.
                if (!old) {
                    apply.Apply(*source);
                } else if (targetEnables && (old->force || apply.IsEqual(*old->record))) {
                    apply.Apply(*source);
                }
            });
    }

    void SetGraphicFrameDefaults(IVoUnknown*, IVoUnknown*, bool) override {}
    void SetTextFrameDefaults(IVoUnknown*, IVoUnknown*) override {}
    void SetFrameGridDefaults(IVoUnknown*, IVoUnknown*) override {}

    // The same decision as for items, made for a style being filled. Without old tags the applied
    // ones are always written. If the old style enables tagging, the filled entry must still equal
    // the old one; if not, it is enough that the applied style enables tagging.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool) override {
        const auto fillTags = Query<IStyleExportTags>(fill);
        const auto applyTags = Query<IStyleExportTags>(apply);
        if (!Verify(fillTags, "styleToFillObjectExpData")) return;
        if (!Verify(applyTags, "applyObjExptOptsData")) return;
        const bool applyEnables = EnablesTagging(apply);
        ObjectStyleApplyToStyleTarget target(*fillTags);
        const auto oldTags = Query<IStyleExportTags>(old);
        if (!oldTags) {
            target.Apply(*applyTags);
        } else if (EnablesTagging(old)) {
            if (applyEnables && target.IsEqual(*oldTags)) target.Apply(*applyTags);
        } else if (applyEnables) {
            target.Apply(*applyTags);
        }
    }

    // The style is the source here, so kSourceEnabled asks the style and kDestinationDisabled asks
    // the target.
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        const auto source = Query<IStyleExportTags>(style);
        const auto destination = Query<IStyleExportTags>(target);
        if (!Verify(source && destination, "iSourceObjectAttributes && iTargetObjectAttributes")) return;
        CopyByMode(*source, *destination, mode);
    }

    // Roles are swapped against CopyStyleAttrsToTarget: the style is now the destination, and
    // kDestinationDisabled asks whether the style leaves tagging off.
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        const auto from = Query<IStyleExportTags>(source);
        const auto destination = Query<IStyleExportTags>(style);
        if (!Verify(from && destination, "iSourceObjectAttributes && iTargetObjectAttributes")) return;
        CopyByMode(*from, *destination, mode);
    }

    // Copies whatever categories either style enables. The two UIDs are resolved in the databases
    // of their own workspaces, and CopyExportTags checks both results for null.
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        const auto source = Query<IStyleExportTags>(UIDRef{GetDataBase(sourceWorkspace), sourceStyle});
        const auto destination = Query<IStyleExportTags>(UIDRef{GetDataBase(targetWorkspace), targetStyle});
        CopyExportTags(source, destination);
    }

    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }

    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableCategories(target, fAcceptedAttrCategories); }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }

    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                                            const std::vector<CategoryID>* categories,
                                            CategoryNameMap& names) override {
        // The names are cleared on failure too, so that the caller is not left with names from an
        // earlier call beside an empty description.
        const auto tags = Query<IStyleExportTags>(style);
        const auto enabled = QueryEnabledCategories(style);
        if (!Verify(tags && enabled, "objectExptOpts && categoryList")) {
            names.clear();
            return {};
        }
        return BuildDescription(*tags, GetOverrideFlags(model, *tags, categories), names);
    }

    // Passes every flag, so all three lines are listed even when the tag or class is empty.
    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown*, CategoryNameMap& names) override {
        const auto tags = Query<IStyleExportTags>(style);
        if (!Verify(tags, "iObjectExptOpts")) {
            names.clear();
            return {};
        }
        return BuildDescription(*tags, kAllFlags, names);
    }

    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_ISTYLEEXPORTTAGS}; }
    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return fAcceptedAttrCategories; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return fAcceptedAttrCategories; }
    // Leaves the category as the caller set it.
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    bool CheckCategories() const {
        return Verify(fAcceptedAttrCategories.size() == 1, "fAcceptedAttrCategories.size() == 1");
    }

    /// All but the first flag, which stays the destination's.
    static void CopySettings(const IStyleExportTags& source, IStyleExportTags& destination) {
        destination.SetEmitCss(source.GetEmitCss());
        destination.SetThirdFlag(source.GetThirdFlag());
        destination.SetFirstText(source.GetFirstText());
        destination.SetSecondText(source.GetSecondText());
        destination.SetNumber(source.GetNumber());
    }

    /// The EPUB entry and the settings; entries of other formats stay the destination's.
    static void CopyExportTags(const IStyleExportTags* source, IStyleExportTags* destination) {
        // Takes pointers and checks them here, so that callers can pass query results straight in.
        if (!Verify(source && destination, "iSourceAttributes && iTargetAttributes")) return;
        destination->SetTag(kEPUBKey, source->GetTag(kEPUBKey));
        CopySettings(*source, *destination);
    }

    static void CopyByMode(const IStyleExportTags& source, IStyleExportTags& destination, CopyMode mode) {
        // A mode other than these three copies nothing. The enabling tests must run on the objects
        // as they are before the copy.
        const bool copy = mode == CopyMode::kReplaceAll            ? true
                          : mode == CopyMode::kSourceEnabled       ? EnablesTagging(&source)
                          : mode == CopyMode::kDestinationDisabled ? !EnablesTagging(&destination)
                                                                   : false;
        if (copy) CopyExportTags(&source, &destination);
    }

    /// Which of the tag, the class and the emit-CSS flag the model sets apart from the style.
    static int32_t GetOverrideFlags(const IVoUnknown* model, const IStyleExportTags& style,
                                    const std::vector<CategoryID>* categories) {
        // A style that leaves tagging off has nothing to override. Null categories mean no filter,
        // while an empty list matches nothing and gives 0.
        if (!EnablesTagging(&style)) return 0;
        if (categories && std::ranges::find(*categories, kObjStylesExportTaggingCategory) == categories->end()) {
            return 0;
        }
        const auto modelTags = Query<IStyleExportTags>(model);
        if (!modelTags) return 0;
        const StyleExportTag own = modelTags->GetTag(kEPUBKey);
        const StyleExportTag styles = style.GetTag(kEPUBKey);
        // A model with another tag and another emit-CSS setting but the same class gives 0x1 | 0x4
        // = 0x5, which BuildDescription turns into two lines.
        return (own.tag != styles.tag ? kTagFlag : 0) | (own.cssClass != styles.cssClass ? kClassFlag : 0) |
               (modelTags->GetEmitCss() != style.GetEmitCss() ? kEmitCSSFlag : 0);
    }

    // The flags choose the lines, but the values shown are those of the style, not of the model
    // that differs from it.
    static CategoryAttrMap BuildDescription(const IStyleExportTags& style, int32_t flags, CategoryNameMap& names) {
        names.clear();
        const StyleExportTag entry = style.GetTag(kEPUBKey);
        std::vector<AttributeDescription> lines;
        if (flags & kTagFlag) lines.push_back({"ObjStylesExportTag", Untranslated(entry.tag)});
        if (flags & kClassFlag) lines.push_back({"ObjStylesExportClass", Untranslated(entry.cssClass)});
        if (flags & kEmitCSSFlag) {
            lines.push_back({"ObjStylesExportEmitCSS", YesNoText(style.GetEmitCss())});
        }
        // Returning before the name is added keeps the two results in step: a category is named
        // only if it has lines.
        if (lines.empty()) return {};
        names.push_back({kObjStylesExportTaggingCategory, "kObjStylesExportTaggingCategory"});
        return {{kObjStylesExportTaggingCategory, std::move(lines)}};
    }

    // Must stay a single entry, as CheckCategories verifies; the clear test, the filter and the
    // descriptions all name this category directly.
    std::vector<CategoryID> fAcceptedAttrCategories{kObjStylesExportTaggingCategory};
    ByClearCategories<bool> clearsTagging_;  ///< Whether a list of clear categories names the tagging one.
};

}  // namespace

DEFINE_IMPLEMENTATION(ExportTaggingObjectStylesAttrsHandler, kExportTaggingObjectStylesAttrsHandlerImpl);
