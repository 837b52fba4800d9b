/*
 * Carries a reference to an object style from one database into another, by full path instead of
 * by UID. A StyleSide gathers the workspace and style manager that stand behind a database.
 * Looking up answers with what is there already; converting may copy. It first tries to keep the
 * target's style of that path, else settles a name and runs the copy command. After a clash
 * between two documents it also prepares a replacement command in the session's style mapping,
 * last because that needs the finished copy's UID.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/references/CReferenceConverter.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/IStyleTransferUtils.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/state/StateIDs.h"

namespace {

/// The object styles that a database's references name: its document's, or else the session's.
struct StyleSide {
    IDataBase* database = nullptr;
    UIDRef document;
    InterfacePtr<IVoUnknown> workspace;
    InterfacePtr<IStyleGroupManager> styles;

    explicit StyleSide(IDataBase* ofDataBase) : database(ofDataBase) {
        const UIDRef root = GetRootRef(database);
        if (const auto doc = Query<IDocument>(root)) {
            document = root;
            workspace = InterfacePtr<IVoUnknown>(doc->GetDocWorkSpace().FindBoss());
        } else if (const ISession* session = GetExecutionContextSession()) {
            workspace = session->QueryWorkspace();
        }
        styles = QueryObjectStyles(workspace);
    }

    bool IsDocument() const { return document.database != nullptr; }

    /// The style at the path; a group there does not count.
    UID FindStyle(const VoString& path) const {
        // The manager is used unchecked, so callers test `styles` first. A group lacks
        // IObjectStyleInfo and so ends as kInvalidUID.
        const UID found = styles->FindByName(path);
        return Has<IObjectStyleInfo>(UIDRef{::GetDataBase(workspace.get()), found}) ? found : kInvalidUID;
    }
};

/// Gives a copy in another database the object style of the same full path there, copying the style when the target
/// has none, or one that describes other attributes.
class ObjectStylesRefConverter final : public CReferenceConverter {
public:
    using CReferenceConverter::CReferenceConverter;

    bool CanConvert(ClassID referredClass) const override { return referredClass == kObjectStyleBoss; }

    UID LookUpReference(IDataBase* source, UID style, IDataBase* target) override {
        if (source == target) return style;
        const UIDRef original{source, style};
        if (!Verify(Has<IObjectStyleInfo>(original) && Has<IStyleGroupHierarchy>(original), "styleHier")) {
            return kInvalidUID;
        }
        // Nothing is created here: a target that is no document, or has no style at this path,
        // answers kInvalidUID.
        const StyleSide to(target);
        return to.IsDocument() && to.styles ? to.FindStyle(StylePathOf(original)) : kInvalidUID;
    }

    UID ConvertReference(IDataBase* source, UID style, IDataBase* target) override {
        if (source == target) return style;
        const StyleSide from(source);
        const StyleSide to(target);
        // Two databases without a document of their own both fall back on the session's styles.
        // The last check stops there, since source and target would be the same table.
        if (!Verify(from.styles, "sourceNameTable") || !Verify(to.styles, "targetNameTable") ||
            !Verify(from.styles != to.styles, "targetNameTable != sourceNameTable")) {
            return kInvalidUID;
        }
        const UIDRef original{source, style};
        const auto node = Query<IStyleGroupHierarchy>(original);
        const auto record = Query<IObjectStyleInfo>(original);
        if (!Verify(node && record, "styleHier")) return kInvalidUID;

        const VoString path = StylePathOf(original);
        const UID existing = to.FindStyle(path);
        const bool bothDocuments = from.IsDocument() && to.IsDocument();
        // A second style is made beside an existing one only from document to document, and only
        // when nothing asks for reuse, the style is not the target's root and its attributes
        // differ. The attribute comparison runs last, when the other tests have not settled it.
        if (existing && (!bothDocuments || IsReusedAsItIs(source, target) || existing == to.styles->GetRootStyleUID() ||
                         DescribesTheSame(original, existing, to))) {
            return existing;
        }

        // A group at the style's path cannot be the style: the copy then needs a name of its own too.
        const bool clashes = (existing && bothDocuments) || to.styles->FindByName(path) != kInvalidUID;
        VoString name = record->GetName();
        // Say both documents have a "Photo" with different attributes: `existing` is set, so
        // `name` becomes a free one and a replacement follows the copy. With nothing called
        // "Photo" in the target, `clashes` is false and the name stays. When no name can be
        // settled, the conversion ends before anything is copied.
        if (clashes && !UniqueNameInGroup(to, node->GetLocation(false), name)) return kInvalidUID;
        name.SetTranslatable(false);
        if (existing && bothDocuments && path == kNormalGridStyleName) {
            // The flag is only turned on here, never off, and a document that is already marked is
            // not written to.
            if (const auto flag = QueryGridLocaleFlag(to.document); flag && !flag->Get()) flag->Set(true);
        }

        const UID copy = Copy(original, node->GetLocation(false), name, !existing && bothDocuments, to);
        if (copy && existing && bothDocuments) PrepareReplacement(original, path, copy, to);
        return copy;
    }

private:
    /// Whether the host or the search under way asks for the target's styles as they are.
    static bool IsReusedAsItIs(IDataBase* source, IDataBase* target) {
        if (const Utils<IStyleTransferUtils> transfer; transfer && transfer->UseExistingStyles(target)) return true;
        const auto options = QuerySessionPreferences<IFindChangeObjectOptions>();
        if (!options || (options->GetDataBase() != source && options->GetDataBase() != target)) return false;
        const auto search = QuerySession<IFindChangeContext>();
        // Once the options belong to one of the two databases, styles are reused unless an active
        // search runs in the target itself. No search, an idle one or one in another database all
        // answer true.
        return !search || !search->IsActive() || search->GetDataBase() != target;
    }

    static bool DescribesTheSame(const UIDRef& original, UID existing, const StyleSide& to) {
        const auto mine = Query<IObjectStyleCache>(original);
        const auto theirs = Query<IObjectStyleCache>(to.database, existing);
        // A missing cache on either side counts as a difference, which leads to a copy instead of
        // an unproven match.
        if (!Verify(to.workspace, "targetWS") || !mine || !theirs) return false;
        return mine->IsEqual(theirs.get(), to.workspace.get());
    }

    /// A name for the copy that no child of its group in the target has.
    static bool UniqueNameInGroup(const StyleSide& to, const VoString& location, VoString& name) {
        // An empty location means the root group. Otherwise the group is expected to exist,
        // because a clash means that something was found at a path inside it.
        const UID parent = location.IsEmpty() ? GetUID(to.styles->GetRootHierarchy()) : to.styles->FindByName(location);
        if (!Verify(parent != kInvalidUID, "parentUID != kInvalidUID")) return false;
        const auto group = Query<IStyleGroupHierarchy>(to.database, parent);
        if (!Verify(group, "styleParentHier")) return false;
        name = Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(group.get(), name);
        return true;
    }

    static UID Copy(const UIDRef& original, const VoString& location, const VoString& name, bool notify,
                    const StyleSide& to) {
        NewCommand command(kCopyOneObjectStyleCmdBoss, UIDList(to.database));
        command.Set<IUIDData>(original)
            .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
            .Set<IStringData>(name)
            .SetAt<IBoolData>(IID_IDONOTIFYDATA, notify);
        if (const auto position = Query<IStylePositionData>(command.Get());
            Verify(position && to.workspace, "targetWs")) {
            position->SetPath(location, GetUIDRef(to.workspace.get()), IID_IOBJECTSTYLEGROUPMANAGER);
        }
        // An error recorded in ErrorUtils counts as failure even when the command itself reports
        // success. After success the item list, empty at the start, should hold the new style
        // first.
        if (command.Process() != kSuccess || ErrorUtils::HasFailed()) return kInvalidUID;
        const UIDList& made = command.Get()->GetItemList();
        return Verify(!made.IsEmpty(), "ObjectStylesRefConverter::ConvertReference - itemList != nil")
                   ? made.First().uid
                   : kInvalidUID;
    }

    /// Keeps, once per style of the transfer, a deletion of the copy that gives its users the style it clashed with.
    static void PrepareReplacement(const UIDRef& original, const VoString& path, UID copy, const StyleSide& to) {
        const auto mapping = QuerySession<IStyleMappingSession>();
        if (!mapping) return;
        // The entry is keyed by both databases and the original's UID, so converting the same
        // style again updates the earlier command instead of adding another.
        ICommand* replacement = mapping->FindEntry(original.database, to.database, original.uid);
        if (!replacement) {
            const NewCommand prepared(kDeleteObjectStyleCmdBoss, GetUIDRef(to.workspace.get()));
            if (!prepared) return;
            if (const auto notify = Query<IBoolData>(prepared.Get(), IID_IDONOTIFYDATA)) notify->Set(false);
            if (const auto preserve = Query<IBoolData>(prepared.Get())) preserve->Set(false);
            // The command is stored here without being processed. It is read back so that the
            // values set below go into the entry the mapping holds.
            mapping->AddEntry(original.database, to.database, original.uid, prepared.Get());
            replacement = mapping->FindEntry(original.database, to.database, original.uid);
            if (!replacement) return;
        }
        const auto node = Query<IStyleGroupHierarchy>(to.database, copy);
        const auto parent = node ? node->QueryParent() : nullptr;
        if (!Verify(parent, "targetParentHier")) return;
        const auto style = Query<IUIDData>(replacement);
        if (!Verify(style, "uidData")) return;
        // The copy is found again through its own group by its untranslated name; the path it
        // clashed with goes in below as the name of the replacing style.
        style->Set({to.database, parent->FindByName(node->GetName(false))});
        if (const auto name = Query<IStringData>(replacement, IID_IREPLACESTYLENAMEDATA)) name->Set(path);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesRefConverter, kObjectStylesRefConverterImpl);
