/*
 * Answers notices that an object refers to an object style, a paragraph style or a named grid that
 * is being deleted, edited or queried. HandleReference branches on the event, then on the target's
 * class, and the private handlers branch on the implementation that holds the reference: a child
 * style, the workspace, the style manager, a hierarchy node or a page item. Deletions redirect the
 * reference or note the item on the command; edits re-derive child styles and re-apply the style
 * to defaults and items. Editing a child can bring further notices back here, so inEdit records
 * the children in progress on this thread.
 */
#include <set>
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/references/IRIDXNotifierHandler.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleNameTable.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/objectstyles/upkeep/StyleRefillScope.h"
#include "pageitems/basic/objectstyles/upkeep/StyleUsersScope.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/state/StateIDs.h"

namespace {

using enum ReferenceEvent;
using enum ReferenceResult;

// The caller chooses the answer for a command that lacks the flag: notifying defaults to true for
// an edit but to false for a delete.
bool FlagOf(const IVoUnknown* command, VoIID iid, bool absent) {
    const auto flag = Query<IBoolData>(command, iid);
    return flag ? flag->Get() : absent;
}

/// A page item whose applied style is the target. Items keep it in plain stored UID data, which only tells them apart.
bool IsAppliedStyleOf(const UIDRef& target, const ReferenceSource& source) {
    // A reference stays within one database, so the source's UID is paired with the target's
    // database. An object that is itself an object style is ruled out before its UID data is
    // compared.
    const UIDRef referrer{target.database, source.object};
    if (Has<IObjectStyleInfo>(referrer)) return false;
    const auto applied = Query<IUIDData>(referrer, IID_IOBJECTSTYLEUIDDATA);
    return applied && applied->Get().uid == target.uid;
}

// Covers both the root node and the group nodes of the style tree; a move of a style or group is
// the one change for which these sources are handled.
bool IsTreeSource(const ReferenceSource& source) {
    return source.implementation == kRootObjectStyleHierarchyImpl || source.implementation == kStyleGroupHierarchyImpl;
}

/// A new attribute target with the style's attributes.
InterfacePtr<IVoUnknown> TargetFilledFrom(const UIDRef& style) {
    // Null when the target boss cannot be created, so the result may be empty.
    auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    if (target) Utils<IObjectStylesUtils>()->FillTargetFromStyle(style, target.get(), kInvalidUID);
    return target;
}

/// The child styles whose re-derived edit is under way, across the nested notices of their edits.
thread_local std::set<std::pair<IDataBase*, UID>> inEdit;

// The utility calls that make commands may give none, and then there is nothing to process.
void ProcessIfMade(const InterfacePtr<ICommand>& command) {
    if (command) CmdUtils::ProcessCommand(command);
}

/// Keeps the styles, the defaults and the page items sound when a style, a paragraph style or a named grid that they
/// refer to is deleted, and carries an edit of a style on to what uses it.
class ObjStylesRIDXNotifierHandler final : public CVoUnknown<IRIDXNotifierHandler> {
public:
    using CVoUnknown::CVoUnknown;

    bool HandlesLists() const override { return true; }
    bool HandlesUnreferencedTargets() const override { return false; }

    bool HandlesClass(ReferenceEvent event, ClassID targetClass) const override {
        // This comparison relies on the order of the ReferenceEvent values: an event placed after
        // kQuery is declined here, and one placed before it would reach HandleReference.
        return event <= kQuery &&
               (targetClass == kObjectStyleBoss || targetClass == kParaStyleBoss || targetClass == kNamedGridBoss);
    }

    ReferenceResult HandleReferences(ReferenceEvent event, const UIDList& targets, const ReferenceSource& source,
                                     const ICommand* command) override {
        bool noneHandled = true;
        // The &= evaluates its right side for each target, so a handled target does not stop the
        // later ones from being notified. With results not handled, handled, not handled, the flag
        // goes true, false, false and the answer is kHandled.
        for (const UIDRef target : targets) noneHandled &= HandleReference(event, target, source, command) != kHandled;
        return noneHandled ? kNotHandled : kHandled;
    }

    ReferenceResult HandleReference(ReferenceEvent event, const UIDRef& target, const ReferenceSource& source,
                                    const ICommand* command) override {
        const ClassID targetClass = GetClass(target);
        // The changes join the notifying command, which carries what they need.
        if ((event == kDelete || event == kEdit) && !command) return kNotHandled;
        const ClassID commandClass = GetClass(command);
        if (event == kDelete) {
            if (targetClass == kParaStyleBoss) {
                // Only the paragraph style's own delete command is accepted, because the
                // replacement is read from that command's data.
                if (commandClass != kDeleteParaStyleCmdBoss) return kNotHandled;
                return HandleDeletedParagraphStyle(target, source, command);
            }
            if (targetClass == kNamedGridBoss) {
                return commandClass == kDeleteNamedGridCmdBoss ? HandleDeletedNamedGrid(target, source) : kNotHandled;
            }
            Verify(targetClass == kObjectStyleBoss, "db->GetClass(targetUID) == kObjectStyleBoss");
            // The answer for a deleted object style is kHandled whichever source refers to it,
            // including one for which the handler has nothing to change.
            HandleDeletedObjectStyle(target, source, command);
            return kHandled;
        }
        if (event == kEdit && targetClass == kObjectStyleBoss) return HandleChangedObjectStyle(target, source, command);
        if (event == kEdit || event == kQuery) {
            // Reached by queries, and by edits of paragraph styles and named grids. A child style
            // or a page item counts as a use; the manager's defaults and the tree nodes do not.
            const bool counts = source.implementation == kObjectStyleInfoImpl || IsAppliedStyleOf(target, source);
            return counts ? kCountsAsUse : kDoesNotCount;
        }
        return kNotHandled;
    }

private:
    void HandleDeletedObjectStyle(const UIDRef& deleted, const ReferenceSource& source, const ICommand* command) {
        IDataBase* database = deleted.database;
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database);
        const auto styles = QueryObjectStyles(workspace);
        if (!Verify(styles, "sgm")) return;
        // Looked up only for the sources that take it: a style's many page items have no use for it.
        const auto replacement = [&] {
            // A missing name and an empty name both mean that no replacement was chosen, which
            // gives kInvalidUID.
            const auto name = Query<IStringData>(command, IID_IREPLACESTYLENAMEDATA);
            return name && !name->Get().IsEmpty() ? styles->FindByName(name->Get()) : kInvalidUID;
        };

        if (source.implementation == kObjectStyleInfoImpl) {
            RebaseChildStyle(*styles, workspace.get(), deleted, source.object, replacement(), command);
        } else if (source.implementation == kWorkspaceObjectStyleRefImpl) {
            if (const auto reference = Query<IUIDData>(workspace, IID_IWORKSPACEOBJECTSTYLEREF)) {
                // The workspace reference is written even without a replacement and then holds
                // kInvalidUID, whereas ReplaceDeletedDefaults leaves the defaults alone in that
                // case.
                reference->Set({database, replacement()});
            }
        } else if (source.implementation == kObjectStyleGroupManagerImpl) {
            ReplaceDeletedDefaults(*styles, workspace.get(), deleted, {database, replacement()});
        } else if (IsAppliedStyleOf(deleted, source)) {
            const auto affected = Query<IUIDListData>(command, IID_IPAGEITEMSAFFECTEDBYDELETEDSTYLE);
            // When the scope does not take the item, the command's list is copied, extended and
            // written back. That costs a full copy per item, which matters for a style with many
            // users.
            if (affected && !AffectedItemsScope::Add(affected.get(), {database, source.object})) {
                UIDList items = affected->Get();
                items.Append(UIDRef{database, source.object});
                affected->Set(std::move(items));
            }
        }
    }

    // Moves one child of the deleted style to a new parent. The child is noted on the command, its
    // attributes are re-derived if wanted, and the based-on link is changed last:
    // RederiveChildStyle expects the record to name the old parent still.
    void RebaseChildStyle(IStyleGroupManager& styles, IVoUnknown* workspace, const UIDRef& deleted, UID child,
                          UID replacement, const ICommand* command) {
        IDataBase* database = deleted.database;
        if (const auto rebased = Query<IUIDListData>(command, IID_IREBASEDSTYLESLIST)) {
            UIDList list = rebased->Get();
            list.Append(UIDRef{database, child});
            rebased->Set(std::move(list));
        }
        const UID root = styles.GetRootStyleUID();
        UID parent = NewParentOf(styles, deleted.uid, replacement, root);
        // No replacement, or the child chosen as its own parent, falls back to the root style. If
        // there is no root either, the link stays as it is.
        if (parent == kInvalidUID || parent == child) parent = root;
        if (parent == kInvalidUID) return;

        const bool fromDelete = GetClass(command) == kDeleteObjectStyleCmdBoss;
        // A delete that preserves formatting skips the re-derivation and changes only the link.
        // With neither flag present, a delete command re-derives the child without notifying; any
        // other command re-derives it and notifies.
        const bool preserveFormatting = fromDelete && FlagOf(command, IID_IBOOLDATA, false);
        const bool notify = !fromDelete || FlagOf(command, IID_IDONOTIFYDATA, false);
        if (!preserveFormatting) {
            const auto newParent = Query<IVoUnknown>(UIDRef{database, parent});
            RederiveChildStyle(deleted, child, workspace, newParent.get(), notify);
        }
        // The items are the workspace and the child, in that order; the new parent travels
        // separately as the command's UID data.
        NewCommand(kChangeBasedOnStyleInnerCmdBoss, UIDList{GetUIDRef(workspace), UIDRef{database, child}})
            .Set<IUIDData>(UIDRef{database, parent})
            .Process();
    }

    /// The replacement, unless it descends from the deleted style: then the root.
    static UID NewParentOf(const IStyleGroupManager& styles, UID deleted, UID replacement, UID root) {
        if (!replacement) return kInvalidUID;
        // The deleted style standing in for itself, or a stored cycle, leaves only the root.
        if (replacement == deleted) return root;
        // Tested before the walk, which starts at the replacement's parent and so would never meet
        // the root if the root were the replacement.
        if (replacement == root) return root;
        std::unordered_set<UID> seen{replacement};
        for (UID link = styles.GetBasedOnStyleUID(replacement); link != root; link = styles.GetBasedOnStyleUID(link)) {
            // Say the deleted style is 20, based on root 1, and style 30 is based on 20.
            // Replacement 30 steps to 20 and yields the root; a replacement based directly on 1
            // never enters the loop and is returned. If 40 and 50 are based on each other,
            // starting at 40 visits 50, then meets 40 again in the seen set and yields the root
            // instead of looping forever.
            if (link == deleted || !seen.insert(link).second) return root;
            // A broken chain ends the walk where it breaks.
            if (!Verify(link != kInvalidUID, "replaceWithStyleParentUID != kInvalidUID")) break;
        }
        return replacement;
    }

    /// The child keeps its own departures from its old parent, now from the new one.
    void RederiveChildStyle(const UIDRef& oldParent, UID child, IVoUnknown* workspace, IVoUnknown* applyTarget,
                            bool notify) {
        IDataBase* database = oldParent.database;
        const UIDRef childRef{database, child};
        const auto record = Query<IObjectStyleInfo>(childRef);
        if (!record) return;
        Verify(record->GetBasedOn() == oldParent.uid, "nthStyleInfo->GetBasedOn() == editObjectStyleUID");
        // A cycle of based-on links would bring the edit back to a style that is being edited.
        const std::pair<IDataBase*, UID> edited{database, child};
        // If A and B are based on each other, an edit of A re-derives B, whose notice re-derives
        // A, whose notice asks for B again; that insert fails and the recursion ends. Nothing
        // returns between here and the erase below, and an added early return would leave the
        // child marked, so that later edits on this thread skip it.
        if (!inEdit.insert(edited).second) return;
        // The old parent's attributes are the baseline that shows what the child set for itself.
        // The apply target is the new parent after a delete, or the command's edited attributes
        // after a change.
        const auto oldTarget = TargetFilledFrom(oldParent);
        const auto childTarget = TargetFilledFrom(childRef);
        Utils<IObjectStylesUtils>()->FillTargetForApply(childTarget.get(), applyTarget, oldTarget.get(), workspace,
                                                        false);
        if (Verify(Has<IStyleGroupHierarchy>(childRef), "nthStyleHier")) {
            Utils<Facade::IObjectStylesFacade>()->EditObjectStyle(childTarget.get(), record.get(), workspace,
                                                                  StylePathOf(childRef), 0, notify);
        }
        inEdit.erase(edited);
    }

    static void ReplaceDeletedDefaults(IStyleGroupManager& styles, IVoUnknown* workspace, const UIDRef& deleted,
                                       const UIDRef& replacement) {
        // With no replacement the defaults keep their values, since there is no style to build a
        // target or a path from.
        if (!replacement.uid) return;
        const auto target = TargetFilledFrom(replacement);
        const VoString path = StylePathOf(replacement);
        const Utils<IObjectStylesUtils> utils;
        // The three defaults are tested separately because one style can serve as several. If 40
        // is the general and the text frame default while the grid default is 61, the first two
        // commands are made and the third is not.
        if (styles.GetDefaultStyleUID() == deleted.uid) {
            ProcessIfMade(utils->CreateApplyStyleToDefaultsCmdFromTarget(workspace, path, true, target.get(), false));
        }
        if (styles.GetDefaultTextFrameStyleUID() == deleted.uid) {
            ProcessIfMade(utils->CreateChangeDefaultTextFrameStyleCmdFromTarget(workspace, path, true, target.get(),
                                                                                false, false));
        }
        if (styles.GetDefaultGridStyleUID() == deleted.uid) {
            ProcessIfMade(utils->CreateChangeDefaultFrameGridStyleCmdFromTarget(workspace, path, true, target.get(),
                                                                                false, true));
        }
        // A default command that refused the replacement would leave the default naming a dead style.
        if (styles.GetDefaultStyleUID() == deleted.uid) styles.SetDefaultStyleUID(replacement.uid);
        if (styles.GetDefaultTextFrameStyleUID() == deleted.uid) styles.SetDefaultTextFrameStyleUID(replacement.uid);
        if (styles.GetDefaultGridStyleUID() == deleted.uid) styles.SetDefaultGridStyleUID(replacement.uid);
    }

    // Works out what changed from the command, then acts by source. A move of a style or a group
    // sets refill, so targets are built from the stored styles; any other command must carry the
    // edited attributes itself, and without them the notice is reported and counted as handled
    // with no change made.
    ReferenceResult HandleChangedObjectStyle(const UIDRef& changed, const ReferenceSource& source,
                                             const ICommand* command) {
        IDataBase* database = changed.database;
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database);
        const ClassID commandClass = GetClass(command);
        const bool fromManager = source.implementation == kObjectStyleGroupManagerImpl;
        const bool isItem = IsAppliedStyleOf(changed, source);

        UIDList changedStyles(changed);
        InterfacePtr<IVoUnknown> styleTarget;
        bool refill = false;
        if (commandClass == kMoveObjectStyleCmdBoss) {
            if (!fromManager && !IsTreeSource(source) && !isItem) return kNotHandled;
            refill = true;
        } else if (commandClass == kMoveObjectStyleGroupCmdBoss) {
            if (!fromManager && !IsTreeSource(source)) return kNotHandled;
            // The notice names the group, not a style, so the set is rebuilt from the styles below
            // it; the defaults are later compared with these.
            changedStyles = UIDList(database);
            if (const auto node = Query<IStyleGroupHierarchy>(changed); Verify(node, "styleGroupHier")) {
                node->GetDescendents(changedStyles, IID_IOBJECTSTYLEINFO);
            }
            refill = true;
        } else if (const auto data = Query<IAttrTargetData>(command)) {
            styleTarget = data->Get();
        }

        if (source.implementation == kObjectStyleInfoImpl) {
            if (refill) return kNotHandled;
            if (!Verify(styleTarget, "styleTarget")) return kHandled;
            RederiveChildStyle(changed, source.object, workspace.get(), styleTarget.get(),
                               FlagOf(command, IID_IDONOTIFYDATA, true));
            return kHandled;
        }
        if (isItem) {
            // A move command's data is not read for attributes, so the target comes from the style
            // itself, with TargetFilledFrom passed along as the way to build one.
            if (refill) styleTarget = StyleRefillScope::TargetFor(changed, TargetFilledFrom);
            if (!Verify(styleTarget, "styleTarget")) return kHandled;
            // Inside an edit the users are noted, and the edit re-applies the style to all of them in one call.
            if (!StyleUsersScope::Note({database, source.object}, styleTarget.get(), workspace.get(), ReapplyToItems)) {
                ReapplyToItems(UIDList(database, source.object), styleTarget.get(), workspace.get());
            }
            return kHandled;
        }
        // A tree node matters only for a move. On a plain edit the manager's notice alone leads to
        // the defaults, and a tree source falls through to kNotHandled.
        if (fromManager || (refill && IsTreeSource(source))) {
            if (!refill && !Verify(styleTarget, "styleTarget")) return kHandled;
            ReapplyDefaults(changed, changedStyles, styleTarget, refill, workspace.get());
            return kHandled;
        }
        return kNotHandled;
    }

    // Used both directly and as the callback given to StyleUsersScope, so it takes a list of any
    // length. The handlers are notified after the attributes are applied, and only if the target
    // applies at least one of the two categories tested.
    static void ReapplyToItems(const UIDList& items, IVoUnknown* styleTarget, IVoUnknown* workspace) {
        const Utils<IObjectStylesUtils> utils;
        utils->ApplyStyleAttrsToItems(items, styleTarget, workspace, {});
        const auto applied = Query<IObjStylesAttrCategoriesList>(styleTarget, IID_IOBJSTYLESAPPLYCATEGORIESLIST);
        if (applied && (applied->HasCategory(kObjStylesObscCategory) || applied->HasCategory(kObjStylesObccCategory))) {
            utils->NotifyHandlersAfterApply(items, styleTarget, workspace, {});
        }
    }

    static void ReapplyDefaults(const UIDRef& changed, const UIDList& changedStyles,
                                const InterfacePtr<IVoUnknown>& styleTarget, bool refill, IVoUnknown* workspace) {
        const auto styles = QueryObjectStyles(workspace);
        if (!styles) return;
        const Utils<IObjectStylesUtils> utils;
        const VoString path = StylePathOf(changed);
        // An edit shares the one target from the command among all defaults. A refill needs one
        // per style, because a moved group can hold different styles for different defaults.
        const auto targetFor = [&](UID style) {
            return refill ? StyleRefillScope::TargetFor({changed.database, style}, TargetFilledFrom) : styleTarget;
        };
        // Each default is read just before its own test. If a moved group holds 12 and 15, a
        // general default of 15 is re-applied, while a text frame default of 30 is left alone.
        if (const UID style = styles->GetDefaultStyleUID(); changedStyles.Contains(style)) {
            const auto target = targetFor(style);
            ProcessIfMade(utils->CreateApplyStyleToDefaultsCmdFromTarget(workspace, path, true, target.get(), false));
        }
        if (const UID style = styles->GetDefaultTextFrameStyleUID(); changedStyles.Contains(style)) {
            const auto target = targetFor(style);
            ProcessIfMade(utils->CreateChangeDefaultTextFrameStyleCmdFromTarget(workspace, path, true, target.get(),
                                                                                false, false));
        }
        if (const UID style = styles->GetDefaultGridStyleUID(); changedStyles.Contains(style)) {
            const auto target = targetFor(style);
            ProcessIfMade(utils->CreateChangeDefaultFrameGridStyleCmdFromTarget(workspace, path, true, target.get(),
                                                                                false, true));
        }
    }

    static ReferenceResult HandleDeletedParagraphStyle(const UIDRef& deleted, const ReferenceSource& source,
                                                       const ICommand* command) {
        if (source.implementation != kObjStyleParaStyleRefImpl) return kNotHandled;
        const UIDRef style{deleted.database, source.object};
        const auto reference = Query<IUIDData>(style, IID_IPARASTYLEUIDDATA);
        // If the style no longer names the deleted paragraph style, its reference is left
        // untouched, yet the notice still counts as handled.
        if (!Verify(reference && reference->Get().uid == deleted.uid,
                    "paraStyleData && paraStyleData->GetUID() == targetUID")) {
            return kHandled;
        }
        const auto chosen = Query<IUIDData>(command, IID_IREPLACEMENTSTYLEDATA);
        UID replacement = chosen ? chosen->Get().uid : kInvalidUID;
        // The command's choice comes first, then the root paragraph style. Without a paragraph
        // style manager the reference is set to kInvalidUID.
        if (!replacement) {
            const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(deleted.database);
            if (const auto paragraphStyles = Query<IStyleGroupManager>(workspace, IID_IPARASTYLEGROUPMANAGER)) {
                replacement = paragraphStyles->GetRootStyleUID();
            }
        }
        reference->Set({deleted.database, replacement});
        // The style's description names its paragraph style.
        if (const auto cache = Query<IObjectStyleCache>(style)) cache->Invalidate(nullptr);
        return kHandled;
    }

    // Points the object style at the root named grid, as no replacement is taken from the delete
    // command. Unlike the paragraph style reference, which is written directly, this change runs
    // as a command.
    static ReferenceResult HandleDeletedNamedGrid(const UIDRef& deleted, const ReferenceSource& source) {
        if (source.implementation != kObjStyleNamedGridRefImpl) return kNotHandled;
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(deleted.database);
        const auto grids = Query<IStyleNameTable>(workspace, IID_INAMEDGRIDNAMETABLE);
        const UID rootGrid = grids ? grids->GetRootStyleUID() : kInvalidUID;
        // Two UIDs travel under different interface IDs: the default one names the object style to
        // update, and IID_INAMEDGRIDUIDDATA names its new grid.
        const ErrorCode result = NewCommand(kUpdateNamedGridForObjectStyleCmdBoss, GetUIDRef(workspace))
                                     .Set<IUIDData>(UIDRef{deleted.database, source.object})
                                     .SetAt<IUIDData>(IID_INAMEDGRIDUIDDATA, UIDRef{deleted.database, rootGrid})
                                     .Process();
        // A command that fails is reported as not handled, so the caller can tell that the
        // reference was not dealt with here.
        return result == kSuccess ? kHandled : kNotHandled;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesRIDXNotifierHandler, kObjStylesRIDXNotifierHandlerImpl);
