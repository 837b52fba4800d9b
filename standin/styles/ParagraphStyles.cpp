/*
 * Implements paragraph styles: their names and next styles, the tree that holds them, the
 * workspace default and the commands that change the default or delete styles. The style boss
 * holds the name, and its tree node reads it from there. The default lives in two places, a record
 * under IID_IDEFAULTPARASTYLE and the group manager's own default; DefaultStyle prefers the first,
 * and deletion has to update both. NewParagraphStyle is the path that may create the tree, while
 * plain queries leave a workspace without one as it is.
 */
#include "styles/ParagraphStyles.h"

#include "host/commands/CmdUtils.h"
#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/references/IReferenceIndex.h"
#include "host/selection/ITextAttributeSuite.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/CStyleGroupManager.h"
#include "host/styles/ITextStyleInfo.h"
#include "host/text/IStoryList.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "styles/StyleDeletion.h"
#include "text/ParagraphRuns.h"

namespace {

InterfacePtr<IStyleGroupManager> QueryParagraphStyles(IDataBase* database) {
    return QueryPreferences<IStyleGroupManager>(database, IID_IPARASTYLEGROUPMANAGER);
}

// The class is compared as well, so a stored UID that belongs to some other kind of object does
// not count as a style.
bool IsParagraphStyle(const UIDRef& style) { return style.database && GetClass(style) == kParaStyleBoss; }

/// A paragraph style's name, and the style that its paragraphs hand on to the next.
class ParaStyleInfo final : public CVoUnknown<ITextStyleInfo> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetName() const override { return name_; }
    void SetName(const VoString& name) override {
        // Names that compare equal may still differ in being translatable, so both are checked
        // before the write is skipped.
        if (name_ == name && name_.IsTranslatable() == name.IsTranslatable()) return;
        PreDirty();
        name_ = name;
    }
    UID GetNextStyle() const override { return next_ ? next_ : GetUID(this); }
    // A style that follows itself is stored as none, which GetNextStyle turns back into its own
    // UID. For style 12, setting 12 stores kInvalidUID and reads as 12; setting 15 stores and
    // reads 15.
    void SetNextStyle(UID style) override { Store(next_, style == GetUID(this) ? kInvalidUID : style); }

    void ReadWrite(IVoStream& stream) {
        name_.ReadWrite(stream);
        stream.XferReference(next_);
    }

private:
    VoString name_;
    UID next_;  ///< None: the style itself.
};

/// The node of a paragraph style, a leaf named by the style.
class ParaStyleHierarchy final : public CStyleGroupHierarchy {
public:
    using CStyleGroupHierarchy::CStyleGroupHierarchy;

    VoString GetName(bool translate) const override {
        const auto* style = Sibling<ITextStyleInfo>();
        if (!style) return {};
        VoString name = style->GetName();
        // Translates the local copy only; the name stored in the style stays untranslated.
        if (translate && name.IsTranslatable() && !name.HasTranslated()) name.Translate();
        return name;
    }
    HierarchyType GetHierarchyType() const override { return kHierarchyTypeStyle; }
};

class ParaStyleRootHierarchy final : public CStyleGroupHierarchy {
public:
    using CStyleGroupHierarchy::CStyleGroupHierarchy;

    VoString GetName(bool) const override { return {}; }
    HierarchyType GetHierarchyType() const override { return kHierarchyTypeRoot; }
};

/// The directory of a workspace's paragraph styles. A workspace starts with none, and so with no root style; paragraph
/// styles have one default, which stands for those of text frames and frame grids too.
class ParaStyleGroupManager final : public CStyleGroupManager {
public:
    explicit ParaStyleGroupManager(IVoUnknown* boss)
        : CStyleGroupManager(boss, IID_IPARASTYLEGROUPMANAGER, kParaStyleRootGroupBoss) {}

    /// Nil until the first paragraph style is made: a workspace without them has no tree either.
    InterfacePtr<IStyleGroupHierarchy> GetRootHierarchy() const override {
        const UID root = GetStoredRootGroupUID();
        IDataBase* database = GetDataBase(this);
        // The stored group must also still exist in the database; a UID that is no longer valid
        // counts as no tree.
        if (!root || !database || !database->IsValidUID(root)) return nullptr;
        return CStyleGroupManager::GetRootHierarchy();
    }
    // Bypasses the nil checks of the override above, so that NewParagraphStyle gets a root even
    // where none is stored yet. Code that merely reads should call GetRootHierarchy.
    InterfacePtr<IStyleGroupHierarchy> MakeRootHierarchy() { return CStyleGroupManager::GetRootHierarchy(); }

    UID GetRootStyleUID() override {
        const UID root = GetStoredRootStyleUID();
        // A stored root that is gone or is not a paragraph style reads as none, so callers must be
        // ready for kInvalidUID.
        return IsParagraphStyle({GetDataBase(this), root}) ? root : kInvalidUID;
    }
    void SetDefaultTextFrameStyleUID(UID style) override { SetDefaultStyleUID(style); }
    UID GetDefaultTextFrameStyleUID() const override { return GetDefaultStyleUID(); }
    void SetDefaultGridStyleUID(UID style) override { SetDefaultStyleUID(style); }
    UID GetDefaultGridStyleUID() const override { return GetDefaultStyleUID(); }
    ClassID GetStyleGroupClass() const override { return kParaStyleGroupBoss; }
    VoString GetStyleName(UID style) const override {
        const auto info = Query<ITextStyleInfo>(GetDataBase(this), style);
        return info ? info->GetName() : VoString();
    }
    UID GetBasedOnStyleUID(UID) const override { return kInvalidUID; }
    bool IsReservedStyleName(const VoString&) const override { return false; }
};

/// The default selection's text: the workspace's default paragraph style, which new text takes.
class DefaultTextAttributeSuite final : public CVoUnknown<ITextAttributeSuite> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanApplyTextAttributes() const override { return true; }
    bool HasTextFocus() const override { return false; }
    bool CanClearOverrides() const override { return false; }
    bool HasOverrides() const override { return false; }
    std::set<VoReal> GetValues(TextAttribute) const override { return {}; }
    // The defaults keep no character attributes.
    ErrorCode ApplyAttribute(TextAttribute, VoReal) override { return kFailure; }
    ErrorCode ClearOverrides() override { return kFailure; }

    // The count and GetNthParagraphStyle both rest on DefaultStyle, so they agree: with a default,
    // index 0 gives it and the count is 1; without one, the count is 0.
    int32_t CountParagraphStyles() const override { return DefaultStyle() ? 1 : 0; }
    UID GetNthParagraphStyle(int32_t n) const override { return n == 0 ? DefaultStyle() : kInvalidUID; }
    // Goes through the command on this workspace, which checks the style and notifies; the flag is
    // not used.
    ErrorCode ApplyStyle(UID style, bool) override {
        return NewCommand(kSetDefaultParaStyleCmdBoss, GetUIDRef(this))
            .Set<IUIDData>(UIDRef{GetDataBase(this), style})
            .Process();
    }

private:
    UID DefaultStyle() const {
        const auto stored = Query<IUIDData>(this, IID_IDEFAULTPARASTYLE);
        // The workspace's own record wins only while it names a paragraph style; otherwise the
        // group manager's default answers.
        if (stored && IsParagraphStyle({GetDataBase(this), stored->Get().uid})) return stored->Get().uid;
        const auto styles = Query<IStyleGroupManager>(this, IID_IPARASTYLEGROUPMANAGER);
        return styles ? styles->GetDefaultStyleUID() : kInvalidUID;
    }
};

class SetDefaultParaStyleCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Only the UID is taken from the command data; it is looked up in the database of the
        // command's item, so a style of another document cannot be set by reference.
        const UIDRef style{Items().GetDataBase(), Data<IUIDData>().Get().uid};
        const auto stored = Query<IUIDData>(Items().First(), IID_IDEFAULTPARASTYLE);
        if (!stored || !IsParagraphStyle(style)) return Fail();
        stored->Set(style);
    }
    void DoNotify() override {
        if (const auto workspace = Query<ISubject>(Items().First())) {
            workspace->ModelChange({GetClass(this), IID_IDEFAULTPARASTYLE, this});
        }
    }
    VoString CreateName() const override { return "Set Default Paragraph Style"; }
};

/// Deletes the listed paragraph styles. Whatever used one takes the style of `IID_IREPLACEMENTSTYLEDATA`, or the root
/// style without one: the paragraphs of the document's stories, the next styles of other styles and the defaults. The
/// reference index tells the other users first. The root style and a replacement that goes too are refused.
class DeleteParaStyleCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        IDataBase* database = Items().GetDataBase();
        const auto styles = QueryParagraphStyles(database);
        const auto replacement =
            styles ? ReplacementOfDeleted(this, Items(), kParaStyleBoss, styles->GetRootStyleUID()) : std::nullopt;
        // An empty replacement stands both for a missing style manager and for a refused deletion.
        // Failing here comes before the first change, so nothing needs undoing.
        if (!replacement) return Fail();

        if (const auto index = QueryReferenceIndex()) index->Notify(ReferenceEvent::kDelete, Items(), this);
        // All users are moved over while every listed style still exists; removal starts only
        // after that. Deleting A and B with replacement C therefore turns a next style of either
        // into C.
        for (const UID style : Items().UIDs()) Replace(database, *styles, style, *replacement);
        for (const UID style : Items().UIDs()) {
            styles->Remove(style);
            database->DeleteUID(style);
        }
    }

    void DoNotify() override {
        if (const auto workspace = Query<ISubject>(GetWorkspaceRef(Items().GetDataBase()))) {
            workspace->ModelChange({GetClass(this), IID_IPARASTYLEGROUPMANAGER, this});
        }
    }

    VoString CreateName() const override { return "Delete Paragraph Style"; }

    // Moves the users of one style to the replacement: paragraphs first, then next styles, then
    // both defaults.
    static void Replace(IDataBase* database, IStyleGroupManager& styles, UID style, UID replacement) {
        if (const auto stories = Query<IStoryList>(GetRootRef(database))) {
            for (const auto& paragraphs : ::ItemsWith<ParagraphRuns>(stories->GetStories())) {
                paragraphs->ReplaceStyle(style, replacement);
            }
        }
        UIDList others(database);
        // Without a tree the list stays empty and the loop below has nothing to do.
        if (const auto root = styles.GetRootHierarchy()) root->GetDescendents(others, IID_ITEXTSTYLEINFO);
        for (const auto& other : ::ItemsWith<ITextStyleInfo>(others)) {
            // A style without a next style reports itself, so the deleted style would match its
            // own UID and is skipped. If the replacement itself was followed by the deleted style,
            // SetNextStyle stores none and it then follows itself.
            if (GetUID(other) != style && other->GetNextStyle() == style) other->SetNextStyle(replacement);
        }
        if (styles.GetDefaultStyleUID() == style) styles.SetDefaultStyleUID(replacement);
        // This record is separate from the manager's default and may name a different style, so it
        // is compared on its own.
        const auto ownDefault = QueryPreferences<IUIDData>(database, IID_IDEFAULTPARASTYLE);
        if (ownDefault && ownDefault->Get().uid == style) ownDefault->Set({database, replacement});
    }
};

}  // namespace

UID NewParagraphStyle(const UIDRef& workspace, const VoString& name) {
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IPARASTYLEGROUPMANAGER);
    // MakeRootHierarchy is not part of the interface, hence the cast; another implementation of
    // the manager makes the function return kInvalidUID.
    auto* manager = dynamic_cast<ParaStyleGroupManager*>(styles.get());
    const auto root = manager ? manager->MakeRootHierarchy() : nullptr;
    // Checked before NewUID, so a failure leaves no style behind that no tree holds.
    if (!root) return kInvalidUID;
    const UID style = workspace.database->NewUID(kParaStyleBoss);
    Query<ITextStyleInfo>(workspace.database, style)->SetName(name);
    root->Add(Query<IStyleGroupHierarchy>(workspace.database, style).get(), -1);
    return style;
}

// Finds the style of the target database that has the same full path as the given one, and creates
// nothing when there is none.
UID ParaStyleCounterpart(IDataBase* target, const UIDRef& style) {
    const auto node = Query<IStyleGroupHierarchy>(style);
    const auto styles = QueryParagraphStyles(target);
    if (!node || !styles) return kInvalidUID;
    const UID found = styles->FindByName(node->GetFullPath(false));
    // The path may lead to nothing or to a node of another class; either gives kInvalidUID.
    return IsParagraphStyle({target, found}) ? found : kInvalidUID;
}

DEFINE_HOST_IMPLEMENTATION(ParaStyleInfo);
DEFINE_HOST_IMPLEMENTATION(ParaStyleHierarchy);
DEFINE_HOST_IMPLEMENTATION(ParaStyleRootHierarchy);
DEFINE_HOST_IMPLEMENTATION(ParaStyleGroupManager);
DEFINE_HOST_IMPLEMENTATION(DefaultTextAttributeSuite);
DEFINE_HOST_IMPLEMENTATION(SetDefaultParaStyleCmd);
DEFINE_HOST_IMPLEMENTATION(DeleteParaStyleCmd);
