/*
 * Works on a small tree of groups and styles through scripting: listing, finding, renaming,
 * creating, deleting, duplicating and moving. The constructor builds the tree, and the tests
 * compare script answers with the hierarchy read directly. Setting engine.context.isFVX switches
 * to the older interchange, where listings cover the whole tree and names are paths. Refusals are
 * checked together with the parameter that the error names. Order among siblings matters in many
 * checks, so a change to the constructor affects their expected lists.
 */
#include "StyleScriptFixture.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

class StyleGroups : public StyleScriptFixture {
protected:
    // The tree is Outer with Inner and Middle, Inner with Deep, and Top beside Outer. Inner is
    // made before Middle and so comes first in Outer, which the tests on order rely on.
    StyleGroups() {
        outer = NewGroup("Outer");
        inner = NewGroup("Inner", outer);
        top = NewStyle("Top");
        middle = NewStyle("Middle", kInvalidUID, outer);
        deep = NewStyle("Deep", kInvalidUID, inner);
    }

    /// The UIDs of the objects of a class under a parent, as the request sees them.
    std::vector<UID> Listed(const ScriptValue& parent, ScriptID objectClass) const {
        std::vector<UID> uids;
        for (const UIDRef& item : ScriptValue(All(parent, objectClass)).Items()) uids.push_back(item.uid);
        return uids;
    }

    /// What the root group holds of styles, in order, before the test made its own.
    std::vector<UID> TopStyles() const {
        // Read from the hierarchy rather than through scripting, so it can serve as the expected
        // value for a script listing. Called from a test, the result already includes Top, which
        // the constructor made.
        std::vector<UID> uids;
        const auto root = Styles()->GetRootHierarchy();
        for (int32_t n = 0; n < root->GetChildCount(); ++n) {
            // The root group holds groups as well as styles; only children with style information
            // are taken.
            if (Has<IObjectStyleInfo>(Ref(root->GetChildUID(n)))) uids.push_back(root->GetChildUID(n));
        }
        return uids;
    }

    UID FindIn(UID group, const char* name) const {
        return Query<IStyleGroupHierarchy>(Ref(group))->FindByName(VoString::FromUTF8(name));
    }

    UID outer, inner, top, middle, deep;
};

TEST_F(StyleGroups, ARequestListsTheChildrenOfItsParentAndTheOlderInterchangeTheWholeTree) {
    // Only direct children are listed, so Middle and Deep are absent from the document's styles
    // and Inner from its groups.
    EXPECT_EQ(Listed(Document(), c_ObjectStyle), TopStyles());
    EXPECT_EQ(Listed(Document(), c_ObjectStyleGroup), (std::vector{outer}));
    EXPECT_EQ(Listed(Script(outer), c_ObjectStyle), (std::vector{middle}));
    EXPECT_EQ(Listed(Script(outer), c_ObjectStyleGroup), (std::vector{inner}));
    EXPECT_THAT(engine.Count(Script(outer).QueryObject(), c_ObjectStyle), Gives(1));
    EXPECT_THAT(engine.GetNth(Script(outer).QueryObject(), c_ObjectStyleGroup, 0), Gives(Script(inner)));

    engine.context.isFVX = true;
    auto all = TopStyles();
    // For the older interchange the two nested styles join the top ones. The comparison ignores
    // order for styles, while the groups must come with Outer before Inner.
    all.insert(all.end(), {middle, deep});
    EXPECT_THAT(Listed(Document(), c_ObjectStyle), testing::UnorderedElementsAreArray(all));
    EXPECT_EQ(Listed(Document(), c_ObjectStyleGroup), (std::vector{outer, inner}));
}

TEST_F(StyleGroups, AnIndexOutsideTheCollectionFindsNothing) {
    // Outer has one style, so 0 is the only valid index. The list takes the first index past the
    // end, one further out and a negative one; the answer is empty but no error.
    for (const int32_t index : {1, 5, -3}) {
        SCOPED_TRACE(index);
        const ScriptAnswer answer = engine.GetNth(Script(outer).QueryObject(), c_ObjectStyle, index);
        EXPECT_EQ(answer.error, kSuccess);
        EXPECT_TRUE(answer.value.IsEmpty());
    }
}

TEST_F(StyleGroups, AGroupOrAStyleIsFoundByItsNameInItsParent) {
    EXPECT_THAT(engine.GetByName(Script(outer).QueryObject(), c_ObjectStyleGroup,
                                 ScriptData::String(VoString::FromUTF8("Inner"))),
                Gives(ScriptValue(ScriptData::Objects({Script(inner).QueryObject()}))));
    // Deep sits two groups down, and a search by name looks only at direct children. The answer is
    // an empty list, not an error.
    EXPECT_THAT(
        engine.GetByName(Document().QueryObject(), c_ObjectStyle, ScriptData::String(VoString::FromUTF8("Deep"))),
        Gives(ScriptValue(ScriptData::Objects({}))));
    // A name finds only an object of the kind asked for.
    EXPECT_THAT(
        engine.GetByName(Script(outer).QueryObject(), c_ObjectStyle, ScriptData::String(VoString::FromUTF8("Inner"))),
        Gives(ScriptValue(ScriptData::Objects({}))));
}

TEST_F(StyleGroups, AllStylesAreThoseAtEveryDepth) {
    // The walk goes into a group where it meets it. Inner precedes Middle in Outer, so Deep,
    // inside Inner, comes before Middle.
    EXPECT_THAT(ScriptValue(Get(Script(outer), p_CodePaos)).Items(), testing::ElementsAre(Ref(deep), Ref(middle)));
    EXPECT_THAT(ScriptValue(Get(Document(), p_CodePaos)).Items(), testing::Contains(Ref(deep)));
    EXPECT_THAT(Set(Document(), p_CodePaos, ScriptValue{}), FailsWith(kScriptReadOnlyError));
}

TEST_F(StyleGroups, WhetherApplyingClearsOverridesIsTheSessionsPreference) {
    // Written on the document and read on the application: both reach the same session preference.
    // Both values are tried, so the result cannot come from a default.
    for (const bool clears : {true, false}) {
        EXPECT_THAT(Set(Document(), p_CodeCowa, clears), Succeeds());
        EXPECT_THAT(Get(Application(), p_CodeCowa), Gives(clears));
        EXPECT_EQ(QuerySession<IBoolData>(IID_IOBJSTYLEAPPLYCATEGORIESPREF)->Get(), clears);
    }
    EXPECT_THAT(Set(Document(), p_CodeCowa, "no"), FailsWith(kScriptInvalidValueError));
}

// A group may keep its own name, which changes nothing, but it may not take the name of another
// group in the same parent or an empty one.
TEST_F(StyleGroups, RenamingAGroupChecksItsSiblings) {
    const UID sibling = NewGroup("Sibling", outer);
    EXPECT_THAT(Get(Script(inner), p_Name), Gives("Inner"));
    ExpectNoChange([&] { EXPECT_THAT(Set(Script(inner), p_Name, "Inner"), Succeeds()); });
    ExpectRefused(kStyleGroupNameExistsError, {}, [&] { return Set(Script(inner), p_Name, "Sibling"); });
    ExpectRefused(kEmptyStyleGroupNameError, {}, [&] { return Set(Script(inner), p_Name, ""); });
    ExpectUndoable([&] { EXPECT_THAT(Set(Script(inner), p_Name, "Renamed"), Succeeds()); });
    EXPECT_EQ(FindIn(outer, "Renamed"), inner);
    EXPECT_NE(sibling, kInvalidUID);
}

TEST_F(StyleGroups, AGroupOutsideEveryTreeIsNotRenamed) {
    const UID stray = NewGroup("Stray");
    // Removed from the root, the group still exists as an object but has no parent whose children
    // could be checked for the new name. Renaming therefore fails and raises the assertion below.
    InOneStep([&] { Styles()->GetRootHierarchy()->Remove(Query<IStyleGroupHierarchy>(Ref(stray))); });
    ExpectRefused(kFailure, {}, [&] { return Set(Script(stray), p_Name, "Found"); });
    ExpectAssertion("parentHier");
}

TEST_F(StyleGroups, TheOlderInterchangeNamesAGroupByItsEncodedPath) {
    engine.context.isFVX = true;
    EXPECT_THAT(Get(Script(inner), p_Name), Gives("Outer:Inner"));
    // The script text is Colon\:ed. The backslash marks the colon as part of the name, so it does
    // not split the path. A name without a path is accepted and leaves the group in Outer.
    EXPECT_THAT(Set(Script(inner), p_Name, "Colon\\:ed"), Succeeds());
    EXPECT_EQ(FindIn(outer, "Colon:ed"), inner);
    // The path that it reads, written back, names the group where it is; one through another group is refused.
    ExpectNoChange([&] { EXPECT_THAT(Set(Script(inner), p_Name, "Outer:Colon\\:ed"), Succeeds()); });
    // Renaming cannot move a group, so a path through another parent is an invalid value. A path
    // that ends in a colon has an empty last part and is refused as an empty name.
    ExpectRefused(kScriptInvalidValueError, p_Name, [&] { return Set(Script(inner), p_Name, "Other:Inner"); });
    ExpectRefused(kEmptyStyleGroupNameError, {}, [&] { return Set(Script(inner), p_Name, "Outer:"); });
}

TEST_F(StyleGroups, CreatingInTheDocumentMakesAStyleOrAGroupAtTheTop) {
    const ScriptValue style = ScriptValue(Create(Document(), c_ObjectStyle, {{p_Name, "Fresh"}}));
    EXPECT_EQ(Styles()->GetRootHierarchy()->FindByName(VoString::FromUTF8("Fresh")), style.Item().uid);
    // A style created without a parent style is based on the root style.
    EXPECT_EQ(Query<IObjectStyleInfo>(style.Item())->GetBasedOn(), Root());

    const ScriptValue unnamed = ScriptValue(Create(Document(), c_ObjectStyleGroup));
    EXPECT_THAT(Get(unnamed, p_Name), Gives("Style Group 1"));  // "Style Set " in the user's words
    // In an ordinary request a name already in use at the top of the document is an error, unlike
    // in the older interchange, which answers the existing style.
    ExpectRefused(kStyleNameExistsError, {}, [&] { return Create(Document(), c_ObjectStyle, {{p_Name, "Top"}}); });
    ExpectRefused(kEmptyStyleNameError, {}, [&] { return Create(Document(), c_ObjectStyle, {{p_Name, ""}}); });
    ExpectRefused(kEmptyStyleGroupNameError, {}, [&] {
        return Create(Document(), c_ObjectStyleGroup, {{p_Name, ""}});
    });
}

TEST_F(StyleGroups, TheOlderInterchangeFindsOrMakesTheGroupsOfAPath) {
    engine.context.isFVX = true;
    EXPECT_THAT(Create(Document(), c_ObjectStyle, {{p_Name, "Top"}}), Gives(Script(top)));
    // The first colon separates the group Made from the style; the escaped one belongs to the
    // style's name, which becomes Le:af. The missing group is made on the way.
    const ScriptValue leaf = ScriptValue(Create(Document(), c_ObjectStyle, {{p_Name, "Made:Le\\:af"}}));
    const UID made = Styles()->GetRootHierarchy()->FindByName(VoString::FromUTF8("Made"));
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(FindIn(made, "Le:af"), leaf.Item().uid);
}

TEST_F(StyleGroups, DeletingAGroupGivesItsStylesUsersTheReplacement) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // The item uses Deep, which lies two levels below the group to be deleted, so the test shows
    // that the replacement also reaches users of nested styles.
    InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(Ref(deep)); });
    // Deleting Outer takes Inner, Middle and Deep with it. The replacement is given to the
    // rectangle that used Deep, which would otherwise refer to a deleted style.
    ExpectUndoable([&] { EXPECT_THAT(Call(Script(outer), m_Delete, {{p_CodeRplc, Script(top)}}), Succeeds()); });
    EXPECT_FALSE(Ref(outer).Exists());
    EXPECT_FALSE(Ref(deep).Exists());
    EXPECT_EQ(Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid, top);
}

TEST_F(StyleGroups, AReplacementThatCannotOutliveTheGroupIsRefused) {
    // The group is recognised as its own replacement whether it is passed as an object or by name,
    // and this case has an error of its own.
    for (const ScriptValue& itself : {Script(outer), ScriptValue("Outer")}) {
        ExpectRefused(kScriptSelfReplacementError, {}, [&] {
            return Call(Script(outer), m_Delete, {{p_CodeRplc, itself}});
        });
    }
    NewGroup("Other");
    const auto session =
        QueryPreferences<IStyleGroupManager>(Application().Item().database, IID_IOBJECTSTYLEGROUPMANAGER);
    // A style that exists, but in the session's database; an item of this document cannot refer to
    // it.
    const ScriptValue foreign(UIDRef(GetDataBase(session), session->GetRootStyleUID()));
    // Deep and Inner would disappear with Outer, the foreign style is in another database, Nowhere
    // names nothing, Other names a group and not a style, and 3 is neither an object nor a name.
    for (const ScriptValue& replacement :
         {Script(deep), Script(inner), foreign, ScriptValue("Nowhere"), ScriptValue("Other"), ScriptValue(3)}) {
        SCOPED_TRACE(testing::PrintToString(replacement));
        ExpectRefused(kScriptInvalidValueError, p_CodeRplc, [&] {
            return Call(Script(outer), m_Delete, {{p_CodeRplc, replacement}});
        });
    }
    // The refusals left Outer in place, so it can still be deleted here. A surviving style may be
    // given by its name.
    EXPECT_THAT(Call(Script(outer), m_Delete, {{p_CodeRplc, "Top"}}), Succeeds());
}

TEST_F(StyleGroups, ClearingTheOverridesOfAnItemAppliesItsStyleAgain) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef framed = ScriptValue(Create(Document(), c_ObjectStyle, {{p_Name, "Framed"}})).Item();
    const auto categories = Query<IObjStylesAttrCategoriesList>(framed)->GetCategories();
    // The style is applied through the facade with the categories it has itself. The test stops if
    // this fails, since the weight read next would not be the style's.
    ASSERT_EQ(Utils<Facade::IObjectStylesFacade>()->ApplyObjectStyle(UIDList(item), workspace.FindBoss(), framed.uid,
                                                                     categories, false),
              kSuccess);
    // The weight is recorded after applying the style and before the override of 7, so it is the
    // value that clearing must bring back.
    const ScriptValue weight = Get(ScriptValue(item), p_StrokeWeight);
    EXPECT_THAT(Set(ScriptValue(item), p_StrokeWeight, 7.0), Succeeds());
    ExpectUndoable([&] { EXPECT_THAT(Call(ScriptValue(item), m_ClearObjectStyleOverrides), Succeeds()); });
    EXPECT_THAT(Get(ScriptValue(item), p_StrokeWeight), Gives(weight));
    // The call may change the scripting state while it works; afterwards it must be idle again.
    EXPECT_EQ(QuerySession<IScriptingState>()->Get(), ScriptingState::kIdle);
}

TEST_F(StyleGroups, DuplicatingAStyleOrAGroupAnswersTheCopy) {
    const ScriptValue style = Call(Script(middle), m_Duplicate);
    EXPECT_NE(style.Item().uid, middle);
    // The copy has its own UID but stays in the group of the original.
    EXPECT_EQ(Query<IStyleGroupHierarchy>(style.Item())->GetParentUID(), outer);
    const ScriptValue group = Call(Script(inner), m_Duplicate);
    ASSERT_TRUE(group.Item().Exists());
    EXPECT_NE(group.Item().uid, inner);
    // Copying a group copies its contents too: Inner holds one style, so the copy must list one.
    EXPECT_THAT(Listed(group, c_ObjectStyle), testing::SizeIs(1));
}

/// The children of a group, in order.
std::vector<UID> ChildrenOf(const IStyleGroupHierarchy& group) {
    std::vector<UID> children;
    for (int32_t n = 0; n < group.GetChildCount(); ++n) children.push_back(group.GetChildUID(n));
    return children;
}

TEST_F(StyleGroups, MovingWithinAGroupGoesToTheFirstOrLastPlaceOrBesideAnother) {
    const UID second = NewStyle("Second", kInvalidUID, outer);
    const auto group = Query<IStyleGroupHierarchy>(Ref(outer));
    // The later checks trace moves from this order, so the test stops here if the tree starts out
    // differently.
    ASSERT_EQ(ChildrenOf(*group), (std::vector{inner, middle, second}));
    ExpectUndoable([&] {
        // Without a key object the move stays within the style's own parent, and the call answers
        // the moved style.
        EXPECT_THAT(Call(Script(second), m_Move, {{p_ReferenceObjectPosition, en_AtBeginning}}), Gives(Script(second)));
    });
    EXPECT_EQ(ChildrenOf(*group), (std::vector{second, inner, middle}));
    EXPECT_THAT(Call(Script(second), m_Move, {{p_ReferenceObjectPosition, en_AtEnd}}), Succeeds());
    EXPECT_EQ(ChildrenOf(*group), (std::vector{inner, middle, second}));
    // The key object is a sibling here, so it gives the place and not the new parent. Inner goes
    // from before Middle to after it, which gives Middle, Inner, Second.
    EXPECT_THAT(Call(Script(inner), m_Move, {{p_ReferenceObjectPosition, en_After}, {p_KeyObject, Script(middle)}}),
                Succeeds());
    EXPECT_EQ(ChildrenOf(*group), (std::vector{middle, inner, second}));
    EXPECT_THAT(Call(Script(second), m_Move, {{p_ReferenceObjectPosition, en_Before}, {p_KeyObject, Script(inner)}}),
                Succeeds());
    EXPECT_EQ(ChildrenOf(*group), (std::vector{middle, second, inner}));
}

TEST_F(StyleGroups, MovingIntoAnotherParentGoesToItsEndOrToItsStartAfterTheBuiltIns) {
    ExpectUndoable([&] {
        // With en_AtEnd the key object is the new parent. Inner already holds Deep, so Top lands
        // behind it.
        EXPECT_THAT(Call(Script(top), m_Move, {{p_ReferenceObjectPosition, en_AtEnd}, {p_KeyObject, Script(inner)}}),
                    Succeeds());
    });
    EXPECT_EQ(ChildrenOf(*Query<IStyleGroupHierarchy>(Ref(inner))), (std::vector{deep, top}));
    EXPECT_THAT(Call(Script(top), m_Move, {{p_ReferenceObjectPosition, en_AtBeginning}, {p_KeyObject, Document()}}),
                Succeeds());
    // The beginning of the document's list is index 4, not 0: the built-in styles keep the places
    // 0 to 3, and a moved style comes after them.
    EXPECT_EQ(Styles()->GetRootHierarchy()->GetChildIndex(Query<IStyleGroupHierarchy>(Ref(top))), 4);
}

TEST_F(StyleGroups, AMoveIntoItselfOrToANameTakenOrOfTheRootIsRefused) {
    // A second style named Middle at the top level is allowed, since names only have to differ
    // within one parent.
    const UID clash = NewStyle("Middle");
    // In order: a group into its own descendant, a group into itself, a style into a group that
    // already has its name, and a style into another style, which is no group.
    for (const auto& [object, reference] : {std::pair{outer, inner}, {outer, outer}, {clash, outer}, {top, middle}}) {
        ExpectRefused(kScriptInvalidValueError, p_KeyObject, [&] {
            return Call(Script(object), m_Move,
                        {{p_ReferenceObjectPosition, en_AtEnd}, {p_KeyObject, Script(reference)}});
        });
    }
    // The root style cannot be moved at all, so the error names the method and not a parameter.
    ExpectRefused(kScriptInvalidValueError, m_Move, [&] { return Call(Script(Root()), m_Move); });
    ExpectRefused(kScriptInvalidValueError, p_ReferenceObjectPosition, [&] {
        // A place before something needs a key object; without one the error names the position.
        return Call(Script(top), m_Move, {{p_ReferenceObjectPosition, en_Before}});
    });
}

}  // namespace
