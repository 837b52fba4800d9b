/*
 * Checks which object styles, groups and defaults a new document takes over from the session, in
 * which order, and what each copied style is then based on. Most tests first shape the session's
 * styles through MakeSessionStyle, the facade or a direct SetBasedOn, then make a document and
 * look at its style tree with TopNames, BasedOnPath and CountStyles. UIDs belong to one database,
 * so styles of session and document are matched by name or full path. What is set up in the
 * session has to come before Documents::New, which is when the copying takes place.
 */
#include "document/Documents.h"
#include "host/document/IDocument.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;

class NewDocumentStyles : public DocumentFixture {
protected:
    // Makes the style in the session and looks it up again by name below its parent, since the
    // facade returns only an error code. Without a group it goes to the top level; without a
    // based-on style it gets the root style.
    UID MakeSessionStyle(const char16_t* name, UID group, int32_t position, UID basedOn = kInvalidUID) const {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(session, target, false);
        EXPECT_EQ(facade->NewObjectStyle(target, session, VoString(name), basedOn ? basedOn : styles->GetRootStyleUID(),
                                         false, kVirtualNullKey, 0, group, position),
                  kSuccess);
        const auto parent =
            group ? Query<IStyleGroupHierarchy>(GetDataBase(styles), group) : styles->GetRootHierarchy();
        return parent->FindByName(VoString(name));
    }

    static InterfacePtr<IStyleGroupManager> StylesOf(const UIDRef& document) {
        return Query<IStyleGroupManager>(Query<IDocument>(document)->GetDocWorkSpace());
    }

    /// The full path of the style's based-on style; the name of the root style.
    static std::string BasedOnPath(IStyleGroupManager& of, const VoString& path) {
        IDataBase* database = GetDataBase(&of);
        const UID basedOn = Query<IObjectStyleInfo>(database, of.FindByName(path))->GetBasedOn();
        // The root style has no full path, so its plain name, "[None]", is given instead.
        const VoString basedOnPath = Query<IStyleGroupHierarchy>(database, basedOn)->GetFullPath(false);
        return (basedOnPath.IsEmpty() ? Query<IObjectStyleInfo>(database, basedOn)->GetName() : basedOnPath).ToUTF8();
    }

    static int32_t CountStyles(IStyleGroupManager& of) {
        UIDList all(GetDataBase(&of));
        // Only nodes with IObjectStyleInfo are gathered, at any depth, so a style inside a group
        // counts.
        of.GetRootHierarchy()->GetDescendents(all, IID_IOBJECTSTYLEINFO);
        return all.Length();
    }

    static std::vector<std::string> TopNames(IStyleGroupManager& of) {
        const auto root = of.GetRootHierarchy();
        std::vector<std::string> names;
        for (int32_t i = 0; i < root->GetChildCount(); ++i)
            names.push_back(root->QueryChild(i)->GetName(false).ToUTF8());
        return names;
    }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IStyleGroupManager> styles = QuerySessionPreferences<IStyleGroupManager>();
    const InterfacePtr<IVoUnknown> session{Query<IVoUnknown>(styles)};
};

TEST_F(NewDocumentStyles, ADocumentTakesTheBuiltInStylesAsItsDefaults) {
    const auto own = Query<IStyleGroupManager>(workspace);
    EXPECT_THAT(TopNames(*own),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]"));
    EXPECT_EQ(own->GetDefaultStyleUID(), own->FindByName(VoString("[Normal Graphics Frame]")));
    EXPECT_EQ(own->GetDefaultGridStyleUID(), own->FindByName(VoString("[Normal Grid]")));
}

TEST_F(NewDocumentStyles, ADocumentTakesTheSessionsStylesAndGroupsInOrderWithItsDefaults) {
    // A user style among the built-in ones, a group with a style in it, and that style as a default.
    MakeSessionStyle(u"Early", kInvalidUID, 1);
    ASSERT_EQ(facade->CreateStyleGroup(session, VoString(u"Group"), kInvalidUID, -1), kSuccess);
    MakeSessionStyle(u"Inner", styles->FindByName(VoString(u"Group")), -1);
    // The full path is group name, separator, style name; FindByName takes it for a style that is
    // not at the top level.
    const VoString inner =
        VoString(u"Group").Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"Inner"));
    ASSERT_EQ(facade->SetDefaultTextFrameStyle(session, styles->FindByName(inner), false, false), kSuccess);

    const UIDRef other = Documents::New();
    const auto own = Query<IStyleGroupManager>(Query<IDocument>(other)->GetDocWorkSpace());
    // Early was put among the built-in styles of the session, at position 1, yet follows all four
    // of them in the document.
    EXPECT_THAT(TopNames(*own), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]",
                                            "Early", "Group"));
    EXPECT_NE(own->FindByName(inner), kInvalidUID);
    EXPECT_EQ(own->GetDefaultTextFrameStyleUID(), own->FindByName(inner)) << "the session's default, by its full path";
    EXPECT_EQ(own->GetDefaultStyleUID(), own->FindByName(VoString("[Normal Graphics Frame]")));
    Documents::Close(other);
}

TEST_F(NewDocumentStyles, AStyleBeforeTheStyleItIsBasedOnKeepsItsPlaceAndIsBasedOnItsCopy) {
    // "B" before "A", which it is based on; "D" before the group "G" of "C", which it is based on.
    const UID a = MakeSessionStyle(u"A", kInvalidUID, -1);
    // Index 4 is where A stands, so B pushes it to 5. Later G is added at 6, and D takes that
    // index and pushes G to 7.
    MakeSessionStyle(u"B", kInvalidUID, 4, a);
    ASSERT_EQ(facade->CreateStyleGroup(session, VoString(u"G"), kInvalidUID, -1), kSuccess);
    const UID c = MakeSessionStyle(u"C", styles->FindByName(VoString(u"G")), -1);
    MakeSessionStyle(u"D", kInvalidUID, 6, c);
    ASSERT_THAT(TopNames(*styles), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]",
                                               "[Normal Grid]", "B", "A", "D", "G"));
    const VoString inGroup = VoString(u"G").Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"C"));

    const UIDRef other = Documents::New();
    const auto own = StylesOf(other);
    EXPECT_THAT(TopNames(*own), ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]",
                                            "B", "A", "D", "G"));
    EXPECT_EQ(BasedOnPath(*own, VoString(u"B")), "A");
    EXPECT_EQ(BasedOnPath(*own, VoString(u"D")), inGroup.ToUTF8());
    EXPECT_EQ(BasedOnPath(*own, VoString(u"A")), "[None]");
    // B and D need their based-on styles before the copying comes to those. Equal totals show that
    // A and C were not copied a second time at their own place.
    EXPECT_EQ(CountStyles(*own), CountStyles(*styles)) << "each copied once";
    Documents::Close(other);
}

TEST_F(NewDocumentStyles, ADocumentOfTheBuiltInStylesOnlyTakesTheirDefaults) {
    const UID early = MakeSessionStyle(u"Early", kInvalidUID, -1);
    ASSERT_EQ(facade->SetDefaultTextFrameStyle(session, early, false, false), kSuccess);
    const UID graphicFrame = styles->FindByName(VoString("[Normal Graphics Frame]"));
    // A built-in style now hangs from a user style. A document that takes only the built-in styles
    // has no copy of Early to point to, so the link falls back to the root style; a full copy
    // keeps it.
    InOneStep([&] { Query<IObjectStyleInfo>(GetDataBase(styles), graphicFrame)->SetBasedOn(early); });

    const UIDRef other = Documents::New({}, Documents::SessionStyles::kBuiltInOnly);
    const auto own = StylesOf(other);
    EXPECT_THAT(TopNames(*own),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]"));
    // Early, the session's default, is not taken, so the default falls back to the built-in style
    // for text frames.
    EXPECT_EQ(own->GetDefaultTextFrameStyleUID(), own->FindByName(VoString("[Normal Text Frame]")));
    EXPECT_EQ(BasedOnPath(*own, VoString("[Normal Graphics Frame]")), "[None]") << "its chain stays behind";
    Documents::Close(other);

    const UIDRef full = Documents::New();
    EXPECT_EQ(BasedOnPath(*StylesOf(full), VoString("[Normal Graphics Frame]")), "Early");
    Documents::Close(full);
}

TEST_F(NewDocumentStyles, ANormalStyleBroughtEarlyForAChainKeepsItsPlace) {
    // "[Normal Graphics Frame]" is based on "U", and "U" on "[Normal Text Frame]", which then comes first.
    const UID textFrame = styles->FindByName(VoString("[Normal Text Frame]"));
    const UID u = MakeSessionStyle(u"U", kInvalidUID, -1, textFrame);
    const UID graphicFrame = styles->FindByName(VoString("[Normal Graphics Frame]"));
    // The chain is now graphics frame, U, text frame. Copying the graphics frame needs the two
    // others first, but the order at the top must not follow the order of copying.
    InOneStep([&] { Query<IObjectStyleInfo>(GetDataBase(styles), graphicFrame)->SetBasedOn(u); });

    const UIDRef full = Documents::New();
    const auto own = StylesOf(full);
    EXPECT_THAT(TopNames(*own),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]", "U"));
    EXPECT_EQ(BasedOnPath(*own, VoString("[Normal Graphics Frame]")), "U");
    EXPECT_EQ(BasedOnPath(*own, VoString("U")), "[Normal Text Frame]");
    Documents::Close(full);

    // Of the built-in styles only, a normal style keeps a normal style as its parent.
    InOneStep([&] { Query<IObjectStyleInfo>(GetDataBase(styles), graphicFrame)->SetBasedOn(textFrame); });
    // This time the based-on style is itself built in, so the link survives, unlike the one to
    // Early above.
    const UIDRef builtIn = Documents::New({}, Documents::SessionStyles::kBuiltInOnly);
    const auto builtIns = StylesOf(builtIn);
    EXPECT_THAT(TopNames(*builtIns),
                ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]"));
    EXPECT_EQ(BasedOnPath(*builtIns, VoString("[Normal Graphics Frame]")), "[Normal Text Frame]");
    Documents::Close(builtIn);
}

}  // namespace
