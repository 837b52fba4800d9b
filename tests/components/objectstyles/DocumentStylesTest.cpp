/*
 * Tests object styles at the level of a document: the default styles, the flag that marks a
 * document as one of frame grids, the copies a new document takes of the session's styles, and the
 * cost of looking styles up by name. Most tests work on the fixture's workspace, through the style
 * group manager and the facade. Two reach further: one changes the application-wide locale setting
 * and has to put it back, and one adds styles to the session so that a new document will copy
 * them.
 */
#include <chrono>
#include <iostream>
#include <string>

#include "document/Documents.h"
#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/DocumentFixture.h"
#include "support/TemporaryFolder.h"

namespace {

class DocumentStyles : public DocumentFixture {
protected:
    InterfacePtr<IStyleGroupManager> Styles() const {
        return Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }

    /// Makes `count` styles at the end of the root group, each looked up by name once made, as one step; answers the
    /// seconds taken.
    double SecondsToMakeAndFind(int32_t count, int32_t& found) const {
        const auto styles = Styles();
        const auto root = styles->GetRootHierarchy();
        const auto start = std::chrono::steady_clock::now();
        // The clock is read again only after the step has closed, so the time includes committing
        // it.
        InOneStep([&] {
            for (int32_t n = 0; n < count; ++n) {
                const UID style = database->NewUID(kObjectStyleBoss);
                // The count is part of the name, so that two runs in one document do not make
                // styles of the same name.
                const VoString name(("Style " + std::to_string(count) + " " + std::to_string(n)).c_str());
                Query<IObjectStyleInfo>(database, style)->SetName(name, false);
                root->Add(Query<IStyleGroupHierarchy>(database, style), -1);
                // Looking up straight after adding is what makes the test strict, since the index
                // has to be current after every single style. The count adds to what the caller
                // passes in.
                found += styles->FindByName(name) == style;
            }
        });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

TEST_F(DocumentStyles, TheRootStyleBecomesEveryDefault) {
    const UID root = Styles()->GetRootStyleUID();
    ExpectUndoable([&] { EXPECT_EQ(facade->SetDefaultTextFrameStyle(ws, root, false, false), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(facade->SetDefaultGraphicFrameStyle(ws, root, false, false), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(facade->SetDefaultFrameGridStyle(ws, root, false, false), kSuccess); });
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), root);
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), root);
}

TEST_F(DocumentStyles, ANewTextFrameDefaultWithItsAttributesLeavesAnUnsetGraphicFrameDefaultUnset) {
    const UID root = Styles()->GetRootStyleUID();
    InOneStep([&] { Styles()->SetDefaultStyleUID(kInvalidUID); });
    ExpectUndoable([&] { EXPECT_EQ(facade->SetDefaultTextFrameStyle(ws, root, true, false), kSuccess); });
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), root);
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), kInvalidUID) << "not the text-frame default that stood in for it";
}

TEST_F(DocumentStyles, AnOpenedDocumentThatUsesTheNormalGridStyleIsOneOfFrameGrids) {
    const auto flagOf = [](const UIDRef& root) { return Query<IBoolData>(root, IID_IOBJSTYLESGRIDLOCALEFLAG)->Get(); };
    // The flag that the document has once it has been saved and opened again.
    const auto reopened = [&] {
        const TemporaryFolder folder;
        Documents::Save(document, folder / "saved");
        const UIDRef opened = Documents::Open(folder / "saved");
        const bool flag = flagOf(opened);
        Documents::Close(opened);
        return flag;
    };
    EXPECT_FALSE(flagOf(document)) << "made outside the grid locale";
    EXPECT_FALSE(reopened());

    const UIDRef grid = Rectangle({0, 0, 10, 10});
    const UID normalGrid = Styles()->FindByName(VoString(u"[Normal Grid]"));
    // Writes the style reference straight to the item, which is enough for the document to count
    // as using the style.
    InOneStep([&] { Query<IUIDData>(grid, IID_IOBJECTSTYLEUIDDATA)->Set({database, normalGrid}); });
    EXPECT_TRUE(reopened());
    // Another application of the family leaves the flag as it is.
    WLocaleSetting::SetLocale({.product = Product::kCopyEditor});
    // The same document gave true a moment ago. Since its own flag is still false, the value saved
    // with it comes back untouched.
    EXPECT_FALSE(reopened());
    WLocaleSetting::SetLocale({.features = FeatureSet::kFrameGrid});
    EXPECT_TRUE(flagOf(Documents::New())) << "made in the grid locale";
    // The setting outlives this document, so it is reset for the tests that follow.
    WLocaleSetting::SetLocale({});
}

TEST_F(DocumentStyles, ANewDocumentsCopiesAreBasedOnTheCopiesOfTheirSessionStyles) {
    const auto session = QuerySessionPreferences<IStyleGroupManager>();
    const auto sessionWorkspace = InterfacePtr<IVoUnknown>(Query<IVoUnknown>(session));
    const Utils<IObjectStylesUtils> utils;
    // Adds a style to the session, not to the fixture's document, and answers its UID there so
    // that another style can be based on it.
    const auto make = [&](const char16_t* name, UID basedOn) {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(sessionWorkspace, target, false);
        EXPECT_EQ(facade->NewObjectStyle(target, sessionWorkspace, VoString(name), basedOn, false, kVirtualNullKey, 0,
                                         kInvalidUID, -1),
                  kSuccess);
        return session->FindByName(VoString(name));
    };
    // The inner call runs first, so the parent exists by the time the child is made.
    make(u"Child", make(u"Parent", session->GetRootStyleUID()));

    const UIDRef fresh = Documents::New();
    const auto theirs = Query<IStyleGroupManager>(Query<IDocument>(fresh)->GetDocWorkSpace());
    const UID child = theirs->FindByName(VoString(u"Child"));
    ASSERT_NE(child, kInvalidUID);
    // A UID means something only within its own database. The copied child must therefore point to
    // the parent's copy, not carry over the UID that the parent has in the session.
    EXPECT_EQ(Query<IObjectStyleInfo>(fresh.database, child)->GetBasedOn(), theirs->FindByName(VoString(u"Parent")));
}

TEST_F(DocumentStyles, MakingStylesOneByOneAndFindingEachCostsTimeInProportionToTheirNumber) {
    int32_t found = 0;
    const double few = SecondsToMakeAndFind(1'000, found);
    const double many = SecondsToMakeAndFind(10'000, found);
    // Both runs add to the same counter: 1,000 and 10,000.
    EXPECT_EQ(found, 11'000);
    // Ten times the styles: linear growth gives about 10, a rebuilt index about 100.
    EXPECT_LT(many / few, 30) << few << " s for 1,000, " << many << " s for 10,000";
    std::cout << "[ figures  ] " << few * 1e6 / 1'000 << " us a style at 1,000, " << many * 1e6 / 10'000
              << " us at 10,000\n";

    // A style renamed, or renamed back by undo, is found by its new name only.
    const UID style = Styles()->FindByName(VoString(u"Style 1000 7"));
    InOneStep([&] { Query<IObjectStyleInfo>(database, style)->SetName(VoString(u"Renamed"), false); });
    EXPECT_EQ(Styles()->FindByName(VoString(u"Renamed")), style);
    EXPECT_EQ(Styles()->FindByName(VoString(u"Style 1000 7")), kInvalidUID);
    // The rename was a step of its own, so this takes back the name and leaves the styles.
    Undo();
    EXPECT_EQ(Styles()->FindByName(VoString(u"Style 1000 7")), style);
    EXPECT_EQ(Styles()->FindByName(VoString(u"Renamed")), kInvalidUID);
}

}  // namespace
