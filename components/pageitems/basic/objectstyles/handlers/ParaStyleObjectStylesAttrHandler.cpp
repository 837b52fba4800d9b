/*
 * Carries a paragraph style and its "apply next style" flag between object styles, selections,
 * text stories and the defaults of a workspace. Both values are stored on the style's boss, and
 * they count only while that boss enables the paragraph style category. Applying first resolves
 * the stored UID to a real paragraph style, then decides for the defaults or for each story
 * whether the new style may replace what is there, and last issues the change. That decision
 * compares the text with the previous object style, unless the category is to be cleared.
 * Descriptions and override checks read the same two values and change no text.
 */
#include <algorithm>
#include <optional>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ITextAttributeSuite.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/ITextStyleInfo.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IParaStyleRunData.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextFrameUtils.h"
#include "host/text/ITextModelCommands.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/PreviousStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/state/Locks.h"

namespace {

/// The paragraph style that a style without one of its own stands for, where the workspace has it.
const VoString kNormalParagraphStyleName = VoString::FromUTF8("NormalParagraphStyle");

// Bits that choose the lines of a description. They combine with `|`: 0x1 | 0x2 gives both lines,
// 0 gives an empty description.
constexpr int32_t kStyleLine = 0x1;
constexpr int32_t kApplyNextLine = 0x2;

// The interface ID matters here: `IUIDData` is a general holder of a UID, and this ID picks the
// one that holds the paragraph style. The result can be null, so callers test it before use.
InterfacePtr<IUIDData> QueryParaStyle(const IVoUnknown* owner) { return Query<IUIDData>(owner, IID_IPARASTYLEUIDDATA); }
InterfacePtr<IBoolData> QueryApplyNext(const IVoUnknown* owner) {
    return Query<IBoolData>(owner, IID_IAPPLYNEXTPARASTYLEDATA);
}
InterfacePtr<IStyleGroupManager> QueryParaStyles(const IVoUnknown* workspace) {
    return Query<IStyleGroupManager>(workspace, IID_IPARASTYLEGROUPMANAGER);
}

// A stored paragraph style says nothing by itself. Unless the category is enabled, the style
// leaves paragraphs alone, whatever UID it holds.
bool EnablesParaStyle(const IVoUnknown* owner) { return EnablesCategory(owner, kParagraphStyleAttributeCategory); }

bool Holds(const std::vector<CategoryID>& categories) {
    return std::ranges::find(categories, kParagraphStyleAttributeCategory) != categories.end();
}

/// The style that follows `style` in a chain of next styles; none for what is no paragraph style.
UID NextStyleOf(IDataBase* database, UID style) {
    // A UID of another kind has no `ITextStyleInfo` and gives kInvalidUID, so callers can compare
    // the result with a paragraph's style without a null check.
    const auto info = Query<ITextStyleInfo>(database, style);
    return info ? info->GetNextStyle() : kInvalidUID;
}

/// The paragraph styles of the workspace, listed as the tree holds them.
UIDList ParagraphStylesOf(const IStyleGroupManager& styles) {
    // The list is tied to the database of the style manager. Without a root it stays empty, and
    // callers read an empty list as a workspace that has no paragraph styles.
    UIDList found(GetDataBase(&styles));
    if (const auto root = styles.GetRootHierarchy()) root->GetDescendents(found, IID_ITEXTSTYLEINFO);
    return found;
}

/// What a style's paragraph style stands for: the style itself, or for none "NormalParagraphStyle" and else the
/// workspace's default. `kInvalidUID` when the workspace has none of them.
UID ResolveParagraphStyle(UID stored, const IVoUnknown* workspace) {
    // A stored UID is returned without a look at the workspace. The fallback runs just for a
    // stored kInvalidUID: first by name, then the default style. With a stored 0 and no
    // "NormalParagraphStyle", the result is what `GetDefaultStyleUID` gives.
    if (stored) return stored;
    const auto styles = QueryParaStyles(workspace);
    if (!Verify(styles, "paraStyleNameTable")) return kInvalidUID;
    UID result = styles->FindByName(kNormalParagraphStyleName);
    if (!result) result = styles->GetDefaultStyleUID();
    // A workspace without any paragraph style has nothing to fall back on, which is no fault of its styles.
    if (!result && !ParagraphStylesOf(*styles).IsEmpty()) Verify(false, "result != kInvalidUID");
    return result;
}

/// What an item's previous style said of paragraphs: its stored paragraph style, unresolved, and its chain flag.
struct PreviousParagraphs {
    // The default values describe a previous style that said nothing of paragraphs, which is what
    // `PreviousParagraphsOf` returns for a style without the category.
    bool enables = false;
    bool applyNext = false;
};

PreviousParagraphs PreviousParagraphsOf(const IVoUnknown* style) {
    if (!EnablesParaStyle(style)) return {};
    const auto applyNext = QueryApplyNext(style);
    Verify(applyNext, "oldApplyNextParaStyleData");
    // A missing flag record is reported but costs just the flag: the style still counts as
    // enabling the category, with its chain off.
    return {true, applyNext && applyNext->Get()};
}

/// What applying a target gives: the paragraph style that its own stands for, and whether with its chain.
struct Applying {
    UID style;
    bool applyNext = false;
};

/// Nothing for a target that does not enable the paragraph style, or whose style stands for none.
std::optional<Applying> ApplyingFrom(const IVoUnknown* target, const IVoUnknown* workspace) {
    // Shared entry check of both apply methods. Resolving the UID here, once, means that the rest
    // of the apply code works with a real paragraph style and can rely on its UID not being
    // kInvalidUID.
    const auto style = QueryParaStyle(target);
    const auto enabled = QueryEnabledCategories(target);
    const auto applyNext = QueryApplyNext(target);
    if (!Verify(style && enabled && applyNext, "iSourceStyleAttr && categoryList && iSourceApplyNextParaStyleData")) {
        return std::nullopt;
    }
    // The category is tested before the UID is resolved, so a target that leaves paragraphs alone
    // triggers none of the lookups or reports of `ResolveParagraphStyle`.
    if (!enabled->HasCategory(kParagraphStyleAttributeCategory)) return std::nullopt;
    const UID resolved = ResolveParagraphStyle(style->Get().uid, workspace);
    // With no paragraph style to stand for it, the stories and the defaults would be given none at all.
    if (!resolved) return std::nullopt;
    return Applying{resolved, applyNext->Get()};
}

/// The paragraph style of an object style: applying the style restyles the whole story of each of its text frames,
/// and applying it to the defaults sets the default paragraph style of the workspace.
class ParaStyleObjectStylesAttrHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    // Reads the paragraph style from the text of the selection, but the flag from the object style
    // applied to it, since the text suite is asked for no such flag.
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown*) override {
        const auto style = QueryParaStyle(target);
        if (!Verify(style, "iTargetStyleAttr")) return;
        const auto text = Query<ITextAttributeSuite>(model);
        // With several paragraph styles selected the first one is taken. With none, the target
        // keeps the UID it already holds.
        if (Verify(text, "textSuite") && text->CountParagraphStyles() >= 1) {
            style->Set({GetDataBase(target), text->GetNthParagraphStyle(0)});
        }

        bool applyNext = false;
        if (const auto styles = Query<IObjectStylesSuite>(model)) {
            std::vector<VoString> applied;
            styles->GetAppliedObjectStyleNames(applied);
            // The flag can be taken over from one applied object style only. With no name or with
            // several there is no single source, so it stays false.
            if (applied.size() == 1) {
                const auto appliedTarget = styles->CreateTargetFromStyle(applied.front());
                if (const auto flag = QueryApplyNext(appliedTarget.get())) applyNext = flag->Get();
            } else {
                Verify(false,
                       "Precondition failed -- this cannot be the default selection since we don't have a "
                       "mixed selection!");
            }
        }
        // Written in each case that gets this far, also when no applied style was found, so that
        // the target does not keep a flag from an earlier use.
        if (const auto flag = QueryApplyNext(target)) flag->Set(applyNext);
    }

    void SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                         const std::vector<CategoryID>& clearCategories) override {
        const auto applying = ApplyingFrom(target, workspace);
        if (!applying) return;
        const auto text = Query<ITextAttributeSuite>(workspace);
        if (!Verify(text, "textSuite")) return;
        // A cleared category forces the style onto the defaults. Otherwise the defaults take it
        // only if they still follow their previous object style, so that a default paragraph style
        // chosen separately survives.
        if (Holds(clearCategories) || DefaultsFollowPreviousStyle(*text, workspace)) {
            text->ApplyStyle(applying->style, applying->applyNext);
        }
    }

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                const std::vector<CategoryID>& clearCategories) override {
        const auto applying = ApplyingFrom(target, workspace);
        if (!applying) return;
        const bool inCategories = Holds(clearCategories);

        UIDList expanded;
        const UIDList& targets = StyledItemsOf(items, expanded);
        // One reader serves all items of the loop. For each item it gives back the old paragraph
        // style as `record` and the result of the lambda as `force`, and `FollowsPreviousStyle`
        // needs both.
        PreviousStyles<IUIDData, PreviousParagraphs> previous(
            [](const IVoUnknown* old) { return PreviousParagraphsOf(old); }, IID_IPARASTYLEUIDDATA,
            {.missingStyleData = "oldObjStyleUIDData", .missingRecord = "oldParaStyleData && oldCategoryList"});
        const Utils<ITextFrameUtils> frames;
        for (const UIDRef item : targets) {
            // The way from a page item to its text: item, text content, frame data, text model. An
            // item without text drops out at the null check, as does a story locked against
            // editing.
            const auto frame = Query<ITextFrameAutoSizeData>(item.database, frames->GetTextContentUID(item.FindBoss()));
            const auto story = frame ? frame->QueryTextModel() : nullptr;
            if (!story || IsEditLocked(story.get())) continue;
            // A story that runs through several frames is restyled once, through the frame where it begins.
            if (!frame->IsFirstInStory()) continue;
            // Asked before the command is made, because the answer depends on the paragraph styles
            // that the story has now, and the command would replace them.
            if (!inCategories && !FollowsPreviousStyle(item, *story, applying->style, previous)) continue;
            const auto commands = Query<ITextModelCommands>(story);
            if (!commands) continue;
            // The range starts at 0 and spans the total length, so the whole story is restyled,
            // including text that runs on into later frames.
            CmdUtils::ProcessCommand(
                commands->CreateApplyStyleCmd({0, story->GetTotalLength()}, applying->style, applying->applyNext));
        }
    }

    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool) override {
        // Graphic frames get the root style, whereas text frames get the workspace's default
        // paragraph style. `SetDefaults` does the rest for both.
        SetDefaults(target, workspace, [](IStyleGroupManager& styles) { return styles.GetRootStyleUID(); });
    }

    void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetDefaults(target, workspace, [](IStyleGroupManager& styles) { return styles.GetDefaultStyleUID(); });
    }

    void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetTextFrameDefaults(target, workspace);
    }

    // Merges `apply` into `fill`, one value at a time: a value is replaced only while it still
    // equals the one in `old`. With old A, fill A and apply B, fill becomes B; with fill C it
    // stays C, because C was set since.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto fillStyle = QueryParaStyle(fill);
        const auto applyStyle = QueryParaStyle(apply);
        const auto fillNext = QueryApplyNext(fill);
        const auto applyNext = QueryApplyNext(apply);
        if (!Verify(fillStyle && applyStyle && fillNext && applyNext,
                    "fillingStyleData && applyingFromData && fillingApplyNextParaStyleData && "
                    "applyingFromApplyNextParaStyleData")) {
            return;
        }
        const auto oldStyle = QueryParaStyle(old);
        const auto oldNext = QueryApplyNext(old);
        // Without a usable old style there is nothing to compare with, so both values are taken
        // over. This also guards the lines below: `oldStyle` and `oldNext` are read only when
        // `force` is false, and then neither is null.
        const bool force = ignoreOld || !EnablesParaStyle(old) || !oldStyle || !oldNext;
        // Holds even when `force` is set: a style that leaves paragraphs alone has no value to
        // hand over.
        if (!EnablesParaStyle(apply)) return;
        const bool takeStyle = force || fillStyle->Get().uid == oldStyle->Get().uid;
        // The flag is judged apart from the style. If only the flag differs from the old one, the
        // style is still replaced and the flag is kept.
        const bool takeNext = force || fillNext->Get() == oldNext->Get();
        if (takeStyle) fillStyle->Set(applyStyle->Get());
        if (takeNext) fillNext->Set(applyNext->Get());
    }

    // This method and the next differ only in direction. The mode is tested after the direction is
    // settled, so "source" and "destination" in a mode mean the arguments of `CopyParagraphAttrs`.
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        CopyParagraphAttrs(style.FindBoss(), target, mode);
    }

    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        CopyParagraphAttrs(source, style.FindBoss(), mode);
    }

    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        const UIDRef source{GetDataBase(sourceWorkspace), sourceStyle};
        const UIDRef destination{GetDataBase(targetWorkspace), targetStyle};
        const auto sourceUID = QueryParaStyle(source.FindBoss());
        const auto targetUID = QueryParaStyle(destination.FindBoss());
        const auto sourceNext = QueryApplyNext(source.FindBoss());
        const auto targetNext = QueryApplyNext(destination.FindBoss());
        if (!Verify(
                sourceUID && targetUID && sourceNext && targetNext,
                "iSourceStyleAttr && iTargetStyleAttr && sourceNextParaStyleData && targetApplyNextParaStyleData")) {
            return;
        }
        // The raw UID, also between documents: ConvertUIDAttrs re-points it afterwards.
        targetUID->Set(sourceUID->Get());
        targetNext->Set(sourceNext->Get());
    }

    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        return HasParagraphOverrides(model, workspace, style, categories);
    }

    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        // A null list means no restriction. A list without the paragraph style category answers
        // false, since this handler then has nothing to judge.
        if (categories && !Holds(*categories)) return false;
        const auto text = Query<ITextAttributeSuite>(model);
        return text && text->CountParagraphStyles() > 1;
    }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableCategories(target, fAcceptedAttrCategories); }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }

    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                            const std::vector<CategoryID>* categories,
                                            CategoryNameMap& names) override {
        // An override is described by the paragraph style line alone, even when it was the chain
        // of next styles that broke. Without an override the flags are 0 and both the map and
        // `names` come back empty.
        const bool overridden = HasParagraphOverrides(model, workspace, style, categories);
        return BuildDescription(style, workspace, overridden ? kStyleLine : 0, names);
    }

    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) override {
        return BuildDescription(style, workspace, kStyleLine | kApplyNextLine, names);
    }

    std::vector<VoIID> GetAttrDataIIDs() const override {
        return {IID_ITEXTMODEL, IID_IPARASTYLEGROUPMANAGER, IID_ITEXTATTRIBUTESUITE};
    }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown* targetWorkspace,
                         IDataBase* sourceDataBase) override {
        const auto styles = QueryParaStyles(targetWorkspace);
        const auto style = QueryParaStyle(targetStyle);
        if (!Verify(styles && style, "targetParaStyleNameTable && targetParaStyle")) return;
        const UID stored = style->Get().uid;
        // Within one database the UID already points to the right style. A stored kInvalidUID is
        // kept too, so that it goes on standing for the fallback style of the target workspace.
        if (targetDataBase == sourceDataBase || !stored) return;
        const auto converter = QuerySession<IUIDConverter>();
        if (!converter) return;
        // The converted UID is stored together with the target database, because a UID has meaning
        // only within its own database.
        style->Set({targetDataBase, converter->ConvertUID(sourceDataBase, stored, targetDataBase, this)});
    }

    void RemoveForeignAttrs(const UIDRef&) override {}
    // The text defaults take part with the paragraph style category, the graphic defaults with
    // none.
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return fAcceptedAttrCategories; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    /// Whether the defaults take the style when its category is not cleared: only where the default paragraph style
    /// is still the one that the defaults' previous object style gave them.
    static bool DefaultsFollowPreviousStyle(const ITextAttributeSuite& text, IVoUnknown* workspace) {
        std::vector<VoString> applied;
        if (const auto styles = Query<IObjectStylesSuite>(workspace)) styles->GetAppliedObjectStyleNames(applied);
        // This only reports. The check goes on with the first name, so several applied styles are
        // judged by that one.
        if (applied.size() >= 2 && text.CountParagraphStyles() != 1) {
            Verify(false,
                   "Precondition failed -- this cannot be the default selection since we have a mixed selection!");
        }
        // Without a previous style of a known name the defaults kept nothing of one.
        if (applied.empty()) return true;
        // Each lookup that fails from here on answers true: if the old style cannot be found or
        // did not enable the category, nothing shows that the default paragraph style was chosen
        // against it.
        const auto objectStyles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
        const UID old = objectStyles ? objectStyles->FindByName(applied.front()) : kInvalidUID;
        if (!old) return true;
        const auto oldStyle = UIDRef{GetDataBase(workspace), old}.FindBoss();
        if (!EnablesParaStyle(oldStyle)) return true;
        const auto oldParagraphs = QueryParaStyle(oldStyle);
        if (!oldParagraphs) return true;
        // The old UID is resolved before the comparison because the defaults hold a real style. If
        // the old style stored none and the workspace has "NormalParagraphStyle", defaults that
        // show this style still count as following.
        return text.GetNthParagraphStyle(0) == ResolveParagraphStyle(oldParagraphs->Get().uid, workspace);
    }

    /// Whether a story whose categories are not cleared takes the new paragraph style: when its item's previous style
    /// named another, or when a paragraph still shows what that style gave it.
    static bool FollowsPreviousStyle(const UIDRef& item, const ITextModel& story, UID uidToApply,
                                     PreviousStyles<IUIDData, PreviousParagraphs>& previous) {
        // The old UID is compared as stored, not resolved. As `uidToApply` is never kInvalidUID
        // here, an item without a usable previous style always takes the new one.
        const auto* old = previous.Of(item);
        const UID oldUID = old && old->force.enables ? old->record->Get().uid : kInvalidUID;
        const bool oldNext = old && old->force.enables && old->force.applyNext;
        // An old kInvalidUID always counts as changed, whatever it stood for.
        if (oldUID != uidToApply) return true;
        // Reached only when the old and the new paragraph style are the same. The story is then
        // restyled if some of it still follows that style; if its paragraphs were all given other
        // styles, it is left as it is.
        const auto paragraphs = Query<IParaStyleRunData>(&story);
        return paragraphs && StillShows(*paragraphs, story.GetTotalLength(), oldUID, oldNext, GetDataBase(&story));
    }

    /// Whether a paragraph has the old style, or with its chain of next styles a paragraph is followed by its next
    /// style. The walk goes paragraph by paragraph.
    static bool StillShows(const IParaStyleRunData& paragraphs, TextIndex length, UID oldUID, bool oldNext,
                           IDataBase* database) {
        // Only the first pair is held against the old style. Later, `expected` is the style just
        // read as the follower, so any paragraph followed by its next style counts. With old A, B
        // next after A and paragraphs X, A, B, the first step fails on X, and the second finds A
        // followed by B and answers true.
        UID expected = oldUID;
        for (TextIndex index = 0, run = 0; index < length; index += run) {
            const UID current = paragraphs.GetRunStyle(index, &run);
            // A run without length would leave `index` where it is and the loop would not end.
            if (run <= 0) break;
            if (!oldNext) {
                if (current == oldUID) return true;
                continue;
            }
            // The last paragraph has no follower to look at.
            if (index + run >= length) break;
            const UID following = paragraphs.GetRunStyle(index + run);
            if (current == expected && following == NextStyleOf(database, current)) return true;
            expected = following;
        }
        return false;
    }

    template <class Choose>
    static void SetDefaults(IVoUnknown* target, IVoUnknown* workspace, Choose choose) {
        // `choose` is called only for a workspace that has paragraph styles. Otherwise kInvalidUID
        // is stored, which `ResolveParagraphStyle` can still resolve later, once the workspace has
        // some.
        const auto styles = QueryParaStyles(workspace);
        const auto style = QueryParaStyle(target);
        const auto applyNext = QueryApplyNext(target);
        if (!Verify(styles && style && applyNext,
                    "paraStyleNameTable && fillingStyleData && fillingApplyNextParaStyleData")) {
            return;
        }
        const bool hasStyles = !ParagraphStylesOf(*styles).IsEmpty();
        style->Set({GetDataBase(target), hasStyles ? choose(*styles) : kInvalidUID});
        applyNext->Set(false);
    }

    static void CopyParagraphAttrs(const IVoUnknown* source, const IVoUnknown* destination, CopyMode mode) {
        const auto sourceStyle = QueryParaStyle(source);
        const auto destinationStyle = QueryParaStyle(destination);
        const auto sourceNext = QueryApplyNext(source);
        const auto destinationNext = QueryApplyNext(destination);
        if (!Verify(sourceStyle && destinationStyle && sourceNext && destinationNext,
                    "iSourceStyleAttr && iTargetStyleAttr")) {
            return;
        }
        // A mode that is not named here copies nothing. The style and its flag are copied together
        // or not at all, and the destination's enabled categories stay as they were.
        const bool copy = mode == CopyMode::kReplaceAll            ? true
                          : mode == CopyMode::kSourceEnabled       ? EnablesParaStyle(source)
                          : mode == CopyMode::kDestinationDisabled ? !EnablesParaStyle(destination)
                                                                   : false;
        if (!copy) return;
        destinationStyle->Set(sourceStyle->Get());
        destinationNext->Set(sourceNext->Get());
    }

    // Compares the text with what the style would give it. A style without the category, a
    // category list that leaves it out, or a selection that cannot take text attributes has no
    // override to show.
    static bool HasParagraphOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                      const std::vector<CategoryID>* categories) {
        if (!EnablesParaStyle(style)) return false;
        if (categories && !Holds(*categories)) return false;
        const auto text = Query<ITextAttributeSuite>(model);
        if (!text || !text->CanApplyTextAttributes()) return false;
        const auto stored = QueryParaStyle(style);
        const auto applyNext = QueryApplyNext(style);
        if (!stored) return false;
        // Resolved first, so that a style without a paragraph style of its own is compared with
        // the style it stands for and not with kInvalidUID.
        const UID expected = ResolveParagraphStyle(stored->Get().uid, workspace);
        const int32_t count = text->CountParagraphStyles();
        if (count == 1) return text->GetNthParagraphStyle(0) != expected;
        // Several paragraph styles agree with the object style only through the chain. If the
        // chain is off, more than one style is already an override, and so is a count of 0.
        if (count < 1 || !applyNext || !applyNext->Get()) return true;
        if (text->GetNthParagraphStyle(0) != expected) return true;
        IDataBase* database = GetDataBase(workspace);
        // Each style must be the next style of the one before it. With A expected and B next after
        // A, the styles A, B are no override, while A, C are one. The bound `n + 1 < count` keeps
        // the look ahead inside the list.
        for (int32_t n = 0; n + 1 < count; ++n) {
            if (NextStyleOf(database, text->GetNthParagraphStyle(n)) != text->GetNthParagraphStyle(n + 1)) return true;
        }
        return false;
    }

    static CategoryAttrMap BuildDescription(const IVoUnknown* style, const IVoUnknown* workspace, int32_t flags,
                                            CategoryNameMap& names) {
        // Cleared before any return, so `names` never keeps entries of an earlier call and has an
        // entry exactly when the returned map has one.
        names.clear();
        const auto applyNext = QueryApplyNext(style);
        if (!Verify(applyNext, "iNextParaStyleData")) return {};
        std::vector<AttributeDescription> lines;
        if (flags & kStyleLine) lines.push_back({"ObjStylesParaStyleAttr", StyleName(style, workspace)});
        if (flags & kApplyNextLine) {
            lines.push_back({"ObjStylesParaStyleApplyNextStyle", YesNoText(applyNext->Get())});
        }
        if (lines.empty()) return {};
        names.push_back({kParagraphStyleAttributeCategory, "kParagraphStyleAttributeCategory"});
        return {{kParagraphStyleAttributeCategory, std::move(lines)}};
    }

    /// The name of the stored paragraph style, not of what it stands for; empty when it names none.
    static VoString StyleName(const IVoUnknown* style, const IVoUnknown* workspace) {
        // The UID is looked up in the workspace's database. The class test keeps a UID that
        // belongs to something other than a paragraph style from being shown under that object's
        // name; the name then stays empty.
        const auto stored = QueryParaStyle(style);
        const UIDRef paragraphStyle{GetDataBase(workspace), stored ? stored->Get().uid : kInvalidUID};
        VoString name;
        if (paragraphStyle.uid && GetClass(paragraphStyle) == kParaStyleBoss) {
            name = Utils<IPrivateStyleUtils>()->GetStyleDisplayNameByRef(paragraphStyle, false);
        }
        return Untranslated(std::move(name));
    }

    // Kept as a member because `GetAcceptedAttrCategories` returns a reference to it, which must
    // stay valid after the call.
    std::vector<CategoryID> fAcceptedAttrCategories{kParagraphStyleAttributeCategory};
};

}  // namespace

// The class is local to its unnamed namespace, so other code reaches it through this
// implementation ID and the `IObjStylesAttrHandler` interface.
DEFINE_IMPLEMENTATION(ParaStyleObjectStylesAttrHandler, kParaStyleObjectStylesAttrHandlerImpl);
