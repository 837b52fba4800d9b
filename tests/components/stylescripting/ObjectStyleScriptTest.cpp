/*
 * Asks the script objects of styles for their parent under different request contexts and compares
 * the answer with the group, the root group, the document or the application. The tests change
 * engine.context between questions, so the order of those assignments decides which answer is
 * expected. The last test checks that the reported class does not depend on the context.
 */
#include "StyleScriptFixture.h"
#include "host/document/IDocument.h"

namespace {

class ObjectStyleScriptParent : public StyleScriptFixture {
protected:
    /// The parent that the style's script object reports, as the object that carries `iid`.
    UIDRef ParentOf(UID style, VoIID iid = IID_ISCRIPT) const {
        const auto parent = Query<IScript>(Ref(style))->QueryParent(iid, engine.context);
        // A missing parent becomes an empty UIDRef, so a comparison fails with a message instead
        // of dereferencing null.
        return parent ? GetUIDRef(parent) : UIDRef();
    }
    UIDRef RootGroup() const { return GetUIDRef(Styles()->GetRootHierarchy()); }
};

TEST_F(ObjectStyleScriptParent, IsTheGroupFromVersionThreeOnUnlessTheRequestAsksForTheDocument) {
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    EXPECT_EQ(ParentOf(inner, IID_ISTYLEGROUPHIERARCHY), Ref(group));

    engine.context.version = kRk2ScriptVersion;
    EXPECT_EQ(ParentOf(inner), document);
    // Back at version three the group would be the parent again, so the document in the next
    // answer comes from stylesUnderDocument alone.
    engine.context.version = kRk3ScriptVersion;
    engine.context.stylesUnderDocument = true;
    EXPECT_EQ(ParentOf(inner), document);
}

TEST_F(ObjectStyleScriptParent, TopLevelStylesAndTheRootReportTheRootGroupOnlyWhenAskedTo) {
    const UID top = NewStyle("Top");
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    // The root style is asked together with an ordinary top-level style, since both must give the
    // same parent.
    for (const UID style : {top, Root()}) {
        EXPECT_EQ(ParentOf(style), document);
        EXPECT_THAT(Get(Script(style), p_Parent), Gives(Document()));
    }
    engine.context.stylesUnderRootGroup = true;
    for (const UID style : {top, Root()}) EXPECT_EQ(ParentOf(style, IID_ISTYLEGROUPHIERARCHY), RootGroup());
    // The flag for the root group concerns top-level styles only; a style in a group still reports
    // that group.
    EXPECT_EQ(ParentOf(inner, IID_ISTYLEGROUPHIERARCHY), Ref(group));
}

TEST_F(ObjectStyleScriptParent, IsTheApplicationForAStyleOfTheSession) {
    const auto session =
        QueryPreferences<IStyleGroupManager>(Application().Item().database, IID_IOBJECTSTYLEGROUPMANAGER);
    ASSERT_NE(session, nullptr);
    // This style lives in the database of the session's preferences, not in the document, so no
    // document can be its parent.
    const UIDRef none(GetDataBase(session), session->GetRootStyleUID());
    const auto parent = Query<IScript>(none)->QueryParent(IID_ISCRIPT, engine.context);
    EXPECT_TRUE(IsSameObject(parent, Application().QueryObject()));
}

TEST_F(ObjectStyleScriptParent, TheClassIsObjectStyleForEveryRequest) {
    const UID style = NewStyle("Any");
    for (const RequestContext context : {RequestContext{.version = kRk2ScriptVersion}, RequestContext{.isFVX = true}}) {
        EXPECT_EQ(Query<IScript>(Ref(style))->GetObjectType(context), c_ObjectStyle);
    }
}

}  // namespace
