/*
 * Tests what becomes of object styles between two documents: the session's record of mapped styles
 * during a transfer, the listing of styles in use, and the conversion of a style reference into
 * another database. The base fixture makes styles and groups through the facade and finds them
 * again by name or path. Conversion goes by the style's path: a match in the target is taken, and
 * otherwise a copy is made, under another name if the path is occupied. A replacement prepared for
 * a clash lives in the mapping session only while a StyleTransferScope is open, so it must be run
 * before that scope ends.
 */
#include "document/Documents.h"
#include "host/attributes/Attribute.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ISpreadList.h"
#include "host/items/ItemIDs.h"
#include "host/placing/ICopyUtils.h"
#include "host/references/IReferenceConverter.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleMappingSession.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Styles of the fixture's document and of a second one, and what becomes of them between the two.
class StyleTransfer : public DocumentFixture {
protected:
    // Styles hang on the document's workspace, so the helpers below take a workspace reference and
    // not the document's.
    static UIDRef WorkspaceOf(const UIDRef& ofDocument) { return Query<IDocument>(ofDocument)->GetDocWorkSpace(); }
    static InterfacePtr<IStyleGroupManager> Styles(const UIDRef& ofWorkspace) {
        return Query<IStyleGroupManager>(ofWorkspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }

    /// A style of that stroke weight, based on `basedOn` (the root style for none), at the end of `group` (the root
    /// group for none).
    UID NewStyle(const UIDRef& ws, const char16_t* name, VoReal weight, UID basedOn = kInvalidUID,
                 UID group = kInvalidUID) const {
        // The attributes of the new style are gathered on this separate target, which the facade
        // then reads. The defaults go in first, so that the fill and weight applied after them are
        // the ones that stay.
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        const auto owner = InterfacePtr<IVoUnknown>(ws.FindBoss());
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(owner, target, false);
        const auto list = Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST);
        // A UID means something only within its database, so the swatch has to come from the
        // workspace's own one.
        const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(ws.database);
        list->ApplyAttribute(MakeAttribute(kFillSwatchAttrBoss, black), kFillSwatchAttrBoss);
        list->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, weight), kStrokeWeightAttrBoss);
        const UID base = basedOn ? basedOn : Styles(ws)->GetRootStyleUID();
        EXPECT_EQ(facade->NewObjectStyle(target, owner, VoString(name), base, false, kVirtualNullKey, 0, group, -1),
                  kSuccess);
        // The facade reports only success or failure, so the new style is looked up by name.
        // Starting from its parent tells it from a style of the same name in another group.
        const auto parent = group ? Query<IStyleGroupHierarchy>(ws.database, group) : Styles(ws)->GetRootHierarchy();
        return parent->FindByName(VoString(name));
    }

    UID NewGroup(const UIDRef& ws, const char16_t* name) const {
        EXPECT_EQ(facade->CreateStyleGroup(InterfacePtr<IVoUnknown>(ws.FindBoss()), VoString(name), kInvalidUID, -1),
                  kSuccess);
        // The group is made at the root, so its bare name is also its full path.
        return Styles(ws)->FindByName(VoString(name));
    }

    // The workspace is derived from the item's database, so the style must belong to the same
    // document as the item.
    void Apply(const UIDRef& item, UID style) const {
        const auto ws = InterfacePtr<IVoUnknown>(WorkspaceOf(GetRootRef(item.database)).FindBoss());
        EXPECT_EQ(facade->ApplyObjectStyle({item}, ws, style, {}, false), kSuccess);
    }

    // Drops the database of the stored reference; compare the result only with UIDs of the item's
    // own document.
    static UID StyleOf(const UIDRef& item) { return Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid; }
    static VoString PathOf(const UIDRef& style) { return Query<IStyleGroupHierarchy>(style)->GetFullPath(false); }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IStyleMappingSession> mapping = QuerySession<IStyleMappingSession>();
};

TEST_F(StyleTransfer, ATransferMapsStylesAndKeepsPreparedCommandsUntilTheOutermostEnds) {
    const UIDRef other = Documents::New();
    // No scope is open yet, so the record is not kept. The numbers 7 and 8 are mere keys; no
    // styles stand behind them.
    mapping->RecordMapping(database, other.database, UID(7), UID(8));
    EXPECT_EQ(mapping->GetMappedStyle(database, other.database, UID(7)), kInvalidUID);

    {
        const StyleTransferScope outer(database, other.database);
        mapping->RecordMapping(database, other.database, UID(7), UID(8));
        mapping->AddEntry(database, other.database, UID(7), CmdUtils::CreateCommand(kDeleteObjectStyleCmdBoss));
        {
            // A nested scope may run the other way. While it is open its own source is reported,
            // and when it ends the outer source returns with the outer records intact.
            const StyleTransferScope inner(other.database, database);
            EXPECT_EQ(mapping->GetSourceDataBase(), other.database);
        }
        EXPECT_EQ(mapping->GetSourceDataBase(), database);
        EXPECT_EQ(mapping->GetMappedStyle(database, other.database, UID(7)), UID(8));
        // Mappings have a direction: 7 leads to 8 from the first database to the other, but
        // nothing is known for 7 on the way back.
        EXPECT_EQ(mapping->GetMappedStyle(other.database, database, UID(7)), kInvalidUID);
        EXPECT_NE(mapping->FindEntry(database, other.database, UID(7)), nullptr);
        // Entries are found by the source style alone, so 8, the mapped result, finds none.
        EXPECT_EQ(mapping->FindEntry(database, other.database, UID(8)), nullptr);
    }
    // The end of the outermost scope clears the source, the mappings and the prepared commands
    // together.
    EXPECT_EQ(mapping->GetSourceDataBase(), nullptr);
    EXPECT_EQ(mapping->GetMappedStyle(database, other.database, UID(7)), kInvalidUID);
    EXPECT_EQ(mapping->FindEntry(database, other.database, UID(7)), nullptr);
}

/// Lists the styles in use through the facade.
class UsedStyles : public StyleTransfer {
protected:
    // With no names, all styles in use are listed; otherwise only those named, and withBasedOn
    // adds the styles they build on. The result is read from the processed command under an
    // interface ID of its own, apart from the names passed in.
    std::vector<std::string> Used(const std::vector<VoString>& names = {}, bool withBasedOn = false) const {
        NewCommand command(kSetAllUsedStyleCmdBoss, workspace);
        command.Set<IStringListData>(names).Set<IBoolData>(withBasedOn);
        EXPECT_EQ(command.Process(), kSuccess);
        std::vector<std::string> paths;
        for (const VoString& path : Query<IStringListData>(command.Get(), IID_IACTIVELYUSEDSTYLESDATA)->Get()) {
            paths.push_back(path.ToUTF8());
        }
        return paths;
    }
};

TEST_F(UsedStyles, StylesInUseAreListedOnceInTreeOrderOrByNameWithTheirBasedOnChainsBelowTheRoot) {
    // A style that another is based on is in use; the root style never counts.
    const UID group = NewGroup(workspace, u"G");
    // The chain runs from Used over Parent to Grand and ends at the root style. Only Used is put
    // on an item, so the other two can be listed only because something is based on them.
    const UID grand = NewStyle(workspace, u"Grand", 1);
    const UID parent = NewStyle(workspace, u"Parent", 2, grand, group);
    const UID used = NewStyle(workspace, u"Used", 3, parent);
    NewStyle(workspace, u"Idle", 4);
    Apply(Rectangle({0, 0, 10, 10}), used);
    // Puts the root style on a real item, so that its absence from the lists is not just for want
    // of use.
    Apply(Rectangle({0, 0, 10, 10}), Styles(workspace)->GetRootStyleUID());
    const std::string parentPath = PathOf({database, parent}).ToUTF8();

    // The group was made first, so its Parent precedes the two styles at the root.
    EXPECT_THAT(Used(), ElementsAre(parentPath, "Grand", "Used"));
    // A name given twice is listed once, while an unused style and an unknown name are dropped
    // without failing the command.
    EXPECT_THAT(Used({VoString(u"Used"), VoString(u"Used"), VoString(u"Idle"), VoString(u"Nowhere")}),
                ElementsAre("Used"));
    // Here the order follows the names: Used brings its chain of Parent and Grand, and Grand,
    // asked for next, is already listed and not repeated.
    EXPECT_THAT(Used({VoString(u"Used"), VoString(u"Grand")}, true), ElementsAre("Used", parentPath, "Grand"));
    // The command keeps nothing from one run to the next, and changes nothing.
    ExpectNoChange([&] { EXPECT_THAT(Used(), ElementsAre(parentPath, "Grand", "Used")); });

    // The list works both ways: it goes in empty, which asks for all styles, and comes back filled
    // with their paths.
    std::vector<VoString> names;
    ASSERT_EQ(facade->SetAllUsedStyles(InterfacePtr<IVoUnknown>(workspace.FindBoss()), names), kSuccess);
    EXPECT_THAT(names, ElementsAre(PathOf({database, parent}), VoString(u"Grand"), VoString(u"Used")));
}

TEST_F(UsedStyles, AStoredCycleOfBasedOnLinksEndsTheWalk) {
    const UID first = NewStyle(workspace, u"First", 1);
    const UID second = NewStyle(workspace, u"Second", 2, first);
    // Second is already based on First, so this closes the loop. The link is written directly, and
    // the walk has to stop by itself: Second, First, then Second again, which is already listed.
    InOneStep([&] { Query<IObjectStyleInfo>(database, first)->SetBasedOn(second); });
    EXPECT_THAT(Used({VoString(u"Second")}, true), ElementsAre("Second", "First"));
    InOneStep([&] { Query<IObjectStyleInfo>(database, first)->SetBasedOn(kInvalidUID); });  // The document ends sound.
}

/// Copies between the fixture's document and a second one.
class CopiedStyles : public StyleTransfer {
protected:
    // May create styles and groups in the second document, so callers that expect a copy run it
    // within a step. By default the style comes from the fixture's document.
    UID Convert(UID style, IDataBase* from = nullptr) const {
        return converter->ConvertReference(from ? from : database, style, other.database);
    }
    InterfacePtr<IStyleGroupManager> Theirs() const { return Styles(theirs); }
    UID TheirStyle(const char16_t* path) const { return Theirs()->FindByName(VoString(path)); }

    // Members are initialised in the order of declaration, so this one must stay above the
    // workspace that is derived from it.
    const UIDRef other = Documents::New();
    const UIDRef theirs = WorkspaceOf(other);
    const InterfacePtr<IReferenceConverter> converter = QueryReferenceConverter(kObjectStyleBoss);
};

TEST_F(CopiedStyles, ACopiedItemNamesTheStyleOfTheSamePathThatDescribesTheSameAttributes) {
    const UID mine = NewStyle(workspace, u"Same", 2);
    // The same name and the same weight of 2 make the two styles alike, so no copy is needed.
    const UID same = NewStyle(theirs, u"Same", 2);
    const UIDRef item = Rectangle({0, 0, 10, 10});
    Apply(item, mine);

    ASSERT_NE(converter, nullptr);
    EXPECT_FALSE(converter->CanConvert(kSolidStrokeBoss));
    // Within one database a reference is its own conversion.
    EXPECT_EQ(converter->ConvertReference(database, mine, database), mine);
    EXPECT_EQ(converter->LookUpReference(database, mine, other.database), same);
    // Root styles correspond to each other, whatever UIDs they have in their documents.
    EXPECT_EQ(Convert(Styles(workspace)->GetRootStyleUID()), Theirs()->GetRootStyleUID());

    UIDList copies(other.database);
    InOneStep([&] {
        copies = Utils<ICopyUtils>()->CopyItems(UIDList(item), other.database);
        const auto layer = Query<IHierarchy>(LayerOf(GetSpreads(other.database).First()));
        layer->Add(Query<IHierarchy>(copies.First()));
    });
    ASSERT_EQ(copies.Length(), 1);
    // The copied item must name the target's own style; the source UID would mean nothing, or
    // something else, in that database.
    EXPECT_EQ(StyleOf(copies.First()), same);
}

TEST_F(CopiedStyles, AStyleOfOtherAttributesArrivesUnderAUniqueNameWithAReplacementThatGivesWayToTheirs) {
    const UID group = NewGroup(workspace, u"G");
    NewGroup(theirs, u"G");
    const UID mine = NewStyle(workspace, u"Clash", 2, kInvalidUID, group);
    // Both styles lie at the same path in G but have weights of 5 and 2, which is what makes them
    // clash.
    const UID existing = NewStyle(theirs, u"Clash", 5, kInvalidUID, Theirs()->FindByName(VoString(u"G")));
    const VoString path = PathOf({database, mine});

    // Must be open before the first conversion and stay open to the end, as the session keeps the
    // prepared command only during a transfer.
    const StyleTransferScope transfer(database, other.database);
    UID copy;
    InOneStep([&] { copy = Convert(mine); });
    ASSERT_NE(copy, kInvalidUID);
    EXPECT_NE(copy, existing);
    // Only the name gives way in a clash; the copy still arrives in the group of its source.
    EXPECT_EQ(Query<IStyleGroupHierarchy>(other.database, copy)->GetLocation(false), VoString(u"G"));
    EXPECT_NE(Query<IObjectStyleInfo>(other.database, copy)->GetName(), VoString(u"Clash"));
    // Converting the same style again prepares no second replacement.
    ICommand* replacement = mapping->FindEntry(database, other.database, mine);
    // The pointer belongs to an entry of the session, which is dropped when the outermost scope
    // ends, so it is used only while the transfer lives.
    ASSERT_NE(replacement, nullptr);
    InOneStep([&] { Convert(mine); });
    EXPECT_EQ(mapping->FindEntry(database, other.database, mine), replacement);
    // The command carries the path of the source style, which is also where the style that it
    // clashed with is found.
    EXPECT_EQ(Query<IStringData>(replacement, IID_IREPLACESTYLENAMEDATA)->Get(), path);

    // The prepared command deletes the first copy, and its users take the style it clashed with.
    const UID first = Query<IUIDData>(replacement)->Get().uid;
    UIDRef item;
    // Gives the first copy a user, so that the replacement has a reference to move when it deletes
    // that copy.
    InOneStep([&] {
        item = NewItem(kSplineItemBoss, LayerOf(GetSpreads(other.database).First()));
        Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set({other.database, first});
    });
    EXPECT_EQ(CmdUtils::ProcessCommand(replacement), kSuccess);
    EXPECT_FALSE(other.database->IsValidUID(first));
    EXPECT_EQ(StyleOf(item), existing);
}

TEST_F(CopiedStyles, AMissingStyleArrivesInItsGroupPathAndAGroupAtItsPathIsNeverTaken) {
    // Two cases in one: the target lacks both Outer and Inner, and at the path of Taken it has a
    // group instead of a style.
    const UID outer = NewGroup(workspace, u"Outer");
    const UID mine = NewStyle(workspace, u"Inner", 2, kInvalidUID, outer);
    const UID alsoMine = NewStyle(workspace, u"Taken", 2);
    const UID group = NewGroup(theirs, u"Taken");

    UID copy;
    UID beside;
    InOneStep([&] {
        copy = Convert(mine);
        beside = Convert(alsoMine);
    });
    // The missing group was made along with the style, so the full paths agree.
    EXPECT_EQ(PathOf({other.database, copy}), PathOf({database, mine}));
    EXPECT_NE(beside, group);
    // Confirms that the result is a style before its name is read, since groups and styles share
    // one hierarchy.
    ASSERT_TRUE(Has<IObjectStyleInfo>(UIDRef{other.database, beside}));
    EXPECT_NE(Query<IObjectStyleInfo>(other.database, beside)->GetName(), VoString(u"Taken"));
    // A lookup goes by the path and makes nothing. A group stands at Taken, and the copy made
    // above has another name, so there is still no style to find.
    EXPECT_EQ(converter->LookUpReference(database, alsoMine, other.database), kInvalidUID);
}

TEST_F(CopiedStyles, AStyleThatHoldsTheNameOfAGroupOfThePathIsPassedByForAGroupOfACopyName) {
    const UID outer = NewGroup(workspace, u"Outer");
    const UID mine = NewStyle(workspace, u"Inner", 2, kInvalidUID, outer);
    const UID alsoMine = NewStyle(workspace, u"Other", 3, kInvalidUID, outer);
    // The path of Inner needs a group called Outer, but in the target that name belongs to a
    // style, which cannot take children.
    const UID style = NewStyle(theirs, u"Outer", 4);

    UID copy;
    UID beside;
    InOneStep([&] {
        copy = Convert(mine);
        beside = Convert(alsoMine);
    });
    EXPECT_EQ(Query<IStyleGroupHierarchy>(other.database, style)->GetChildCount(), 0) << "a style holds none";
    // Builds the expected path with the separator that style paths use, such as Outer copy
    // followed by Inner.
    const auto inCopyGroup = [](const char16_t* name) {
        return VoString(u"Outer copy").Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(name));
    };
    EXPECT_EQ(PathOf({other.database, copy}), inCopyGroup(u"Inner"));
    // The second conversion has to find the group that the first one made; a further group of a
    // new name would give a different path.
    EXPECT_EQ(PathOf({other.database, beside}), inCopyGroup(u"Other")) << "in the same group";
    // The path alone would not show what kind of node it leads to, so the type is checked too.
    const auto group = Query<IStyleGroupHierarchy>(other.database, TheirStyle(u"Outer copy"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetHierarchyType(), IStyleGroupHierarchy::kHierarchyTypeStyleGroup);
}

TEST_F(CopiedStyles, AStyleInAGroupUnderANormalStylesNameStaysInItsGroupAndIsFoundThereAgain) {
    // The name is that of a style which the target already has at its root, but here it lies
    // within a group, so the two paths differ.
    const UID mine = NewStyle(workspace, u"[Normal Text Frame]", 2, kInvalidUID, NewGroup(workspace, u"Copies"));
    ASSERT_NE(mine, kInvalidUID);
    const UID normal = TheirStyle(u"[Normal Text Frame]");
    UID copy;
    InOneStep([&] { copy = Convert(mine); });
    ASSERT_NE(copy, kInvalidUID);
    EXPECT_EQ(PathOf({other.database, copy}), PathOf({database, mine}));
    const auto root = Theirs()->GetRootHierarchy();
    // Counts the children of the root with this name: the comparison adds one for each match. A
    // result of two would mean that the copy had landed at the root, outside its group.
    int32_t named = 0;
    for (int32_t n = 0; n < root->GetChildCount(); ++n) {
        named += root->QueryChild(n)->GetName(false) == VoString(u"[Normal Text Frame]");
    }
    EXPECT_EQ(named, 1);
    // The target's own style must also keep its position, index 2 among the root's children.
    EXPECT_EQ(root->GetChildUID(2), normal);
    // The first conversion left an equal style at this path, so the second returns that one and
    // makes no further copy.
    InOneStep([&] { EXPECT_EQ(Convert(mine), copy) << "found at its path"; });
}

TEST_F(CopiedStyles, FromOutsideADocumentTheStyleOfTheSamePathIsTakenWhateverItHolds) {
    // These styles belong to the session's preferences, not to a document, so their database is
    // passed to Convert explicitly.
    const UIDRef session = GetUIDRef(QuerySessionPreferences<IStyleGroupManager>().get());
    const UID mine = NewStyle({session.database, session.uid}, u"Anything", 1);
    const UID theirsToo = NewStyle(theirs, u"Anything", 9);
    // Weights of 1 and 9 would be a clash between two documents, but from the session the path
    // alone decides.
    InOneStep([&] { EXPECT_EQ(Convert(mine, session.database), theirsToo); });
}

TEST_F(CopiedStyles, AClashOfTheNormalGridStyleMakesTheTargetADocumentOfFrameGrids) {
    // The flag is held by the document itself, not by its workspace.
    const auto flag = Query<IBoolData>(other, IID_IOBJSTYLESGRIDLOCALEFLAG);
    const UID mine = Styles(workspace)->FindByName(VoString(u"[Normal Grid]"));
    const UID same = TheirStyle(u"[Normal Grid]");
    InOneStep([&] { EXPECT_EQ(Convert(mine), same) << "alike in both"; });
    // A conversion that finds an equal style must leave the kind of document alone.
    EXPECT_FALSE(flag->Get());

    // Makes the target's style differ by a stroke weight of 7. The attribute is written directly
    // to the list, so the cache is invalidated afterwards; otherwise the comparison could still
    // see the former values.
    InOneStep([&] {
        Query<IObjectAttributeList>(other.database, same, IID_IGFXOBJECTATTRIBUTELIST)
            ->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, VoReal(7)), kStrokeWeightAttrBoss);
        Query<IObjectStyleCache>(other.database, same)->Invalidate(InterfacePtr<IVoUnknown>(theirs.FindBoss()));
    });
    UID copy;
    // The same conversion that matched before now clashes: it yields a separate copy and sets the
    // flag.
    InOneStep([&] { copy = Convert(mine); });
    EXPECT_NE(copy, same);
    EXPECT_TRUE(flag->Get());
}

}  // namespace
