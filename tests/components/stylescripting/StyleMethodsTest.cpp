/*
 * Sends object style requests to the script engine and checks both the answer and what the
 * document then holds. A test builds styles and groups with the fixture's helpers, sends a request
 * through Call, Create, Get, Set or the engine itself, and then may look past the answer at the
 * style manager, the hierarchy or the item's style reference. The version in engine.context is
 * shared by the requests of a test and decides which rules apply, so it has to be set before the
 * requests it is meant for and stays in force until it is set again.
 */
#include "StyleScriptFixture.h"
#include "host/document/IDocument.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "scripting/ScriptTable.h"

namespace {

// Adds reads that go round the script layer, so that a request which answers well but stores the
// wrong thing still fails a test. The session's style serves the refusals: it is a real style, but
// of another database than the document's.
class StyleMethods : public StyleScriptFixture {
protected:
    /// A style of the session, which no document's script may take for one of its own.
    ScriptValue SessionStyle() const {
        // The manager is asked of the application's database, not of the document's, and the
        // reference returned keeps that database with the UID. A check of the UID alone could take
        // it for a style of the document.
        const auto styles =
            QueryPreferences<IStyleGroupManager>(Application().Item().database, IID_IOBJECTSTYLEGROUPMANAGER);
        return ScriptValue(UIDRef(GetDataBase(styles), styles->GetRootStyleUID()));
    }
    // Gives the UID without its database, so the result can be compared only with styles of the
    // item's own document.
    UID AppliedTo(const UIDRef& item) const { return Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid; }
    // Counts at any depth, and only what carries the style interface. Styles inside groups are
    // therefore included and the groups themselves are not.
    int32_t StyleCount() const {
        UIDList styles(database);
        Styles()->GetRootHierarchy()->GetDescendents(styles, IID_IOBJECTSTYLEINFO);
        return styles.Length();
    }
    // Passes the name even when it is empty. That is a different request from one with no name at
    // all, which is refused nothing and gets a numbered name.
    ScriptAnswer CreateNamed(const char* name) const { return Create(Document(), c_ObjectStyle, {{p_Name, name}}); }
};

TEST_F(StyleMethods, CollectionsListTheStylesAtTheTopAndAllStylesOfAllGroups) {
    engine.context.version = kRk2ScriptVersion;  // From 3.0 on, the provider of style groups serves these.
    const UID top = NewStyle("Top");
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    IScript* doc = Document().QueryObject().get();
    // Taken from the hierarchy because a document has styles of its own before the test adds any.
    // The child count includes the one group made above, hence the subtraction.
    const int32_t atTop = Styles()->GetRootHierarchy()->GetChildCount() - 1;  // The group is no style.
    EXPECT_THAT(engine.Count(doc, c_ObjectStyle), Gives(atTop));
    // Indexes start at 0, so with 5 styles at the top the last has index 4. "Top" is that last
    // one, being the newest style outside a group.
    EXPECT_THAT(engine.GetNth(doc, c_ObjectStyle, atTop - 1), Gives(Script(top)));
    // One past the end is no error; only the success is checked here, not what is answered.
    EXPECT_THAT(engine.GetNth(doc, c_ObjectStyle, atTop), Succeeds());
    const ScriptValue all = All(Document(), c_ObjectStyle);
    EXPECT_THAT(all.Items(), testing::Contains(Ref(inner)));
    EXPECT_EQ(static_cast<int32_t>(all.Items().size()), StyleCount());

    // The hierarchy supplies the path, so the test does not depend on how the parts are joined.
    const std::string innerPath = Query<IStyleGroupHierarchy>(Ref(inner))->GetFullPath(false).ToUTF8();
    const auto found = [&](const char* name) {
        return ScriptValue(engine.GetByName(doc, c_ObjectStyle, ScriptValue(name))).Items();
    };
    EXPECT_THAT(found(innerPath.c_str()), testing::ElementsAre(Ref(inner)));
    // The plain name of a style in a group finds nothing: the lookup by name wants the whole path.
    // The answer is then an empty list, not an error.
    EXPECT_THAT(found("Inner"), testing::IsEmpty());
}

TEST_F(StyleMethods, CreateMakesANamedStyleOrAnswersTheOneOfThatName) {
    engine.context.version = kRk2ScriptVersion;  // From 3.0 on, the provider of style groups serves these.
    const int32_t before = StyleCount();
    ScriptValue made;
    EXPECT_EQ(ExpectUndoable([&] { made = CreateNamed("Bricks"); }), "New Object Style");
    EXPECT_EQ(NameOf(made.Item().uid), "Bricks");
    EXPECT_EQ(Query<IObjectStyleInfo>(made.Item())->GetBasedOn(), Root());
    // The same name again answers the style made before. The count on the next line shows that no
    // second one was added, so it must come before the unnamed styles are created.
    EXPECT_THAT(CreateNamed("Bricks"), Gives(made));
    EXPECT_EQ(StyleCount(), before + 1);

    const ScriptValue unnamed = Create(Document(), c_ObjectStyle);
    // Without a name the style gets a numbered one, and the next request takes the following
    // number because the first is now in use.
    EXPECT_EQ(NameOf(unnamed.Item().uid), "Object Style 1");
    EXPECT_EQ(NameOf(ScriptValue(Create(Document(), c_ObjectStyle)).Item().uid), "Object Style 2");
    ExpectRefused(kEmptyStyleNameError, {}, [&] { return CreateNamed(""); });
}

// Looks the bindings up in the tables instead of sending requests, since several providers may
// serve the same method and the answer alone would not tell which one did.
TEST_F(StyleMethods, CreationAndCollectionsAreServedUnderADocumentOrTheApplicationOnly) {
    using enum ScriptBinding::Kind;
    for (const ScriptID parent : {c_Document, c_Application}) {
        EXPECT_EQ(ScriptTables::Find(kMethod, c_ObjectStyle, m_Create, kRk2ScriptVersion, parent)->provider,
                  kObjectStylesScriptProviderImpl);
        EXPECT_EQ(ScriptTables::Find(kCollection, c_ObjectStyle, {}, kRk2ScriptVersion, parent)->provider,
                  kObjectStylesScriptProviderImpl);
    }
    for (const ScriptID parent : {c_ObjectStyleGroup, c_RootObjectStyleGroup, c_Page}) {
        const ScriptBinding* binding = ScriptTables::Find(kMethod, c_ObjectStyle, m_Create, kRk2ScriptVersion, parent);
        // Under these parents the method may be missing or belong to another provider; either way
        // this provider must not be the one that serves it.
        EXPECT_TRUE(!binding || binding->provider != kObjectStylesScriptProviderImpl);
    }
    EXPECT_THAT(Create(Application(), c_ObjectStyle, {{p_Name, "Session"}}), Succeeds());
}

// The defaults belong to the document's style manager. The style that gets the request only gives
// access to them, so "Frames" can make "Texts" the default for text frames.
TEST_F(StyleMethods, DefaultsAreReadFromAnyStyleAndSetByNameOrObject) {
    const UID style = NewStyle("Frames");
    const UID other = NewStyle("Texts");
    EXPECT_THAT(Get(Script(style), p_DefaultGraphicFrameObjectStyle), Succeeds());
    ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_DefaultTextFrameObjectStyle, "Texts"), Succeeds()); });
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), other);
    EXPECT_THAT(Get(Script(style), p_DefaultTextFrameObjectStyle), Gives(Script(other)));
    // Sent to the other style on purpose, as a style that is given itself as the value is refused
    // further down.
    EXPECT_THAT(Set(Script(other), p_DefaultGraphicFrameObjectStyle, Script(style)), Succeeds());
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), style);
    // A name is tried as given, and then lower-cased.
    const UID lower = NewStyle("grids");
    // "Grids" matches no style as it stands, so the second try with "grids" finds the one made
    // above.
    EXPECT_THAT(Set(Script(style), p_DefaultFrameGridObjectStyle, "Grids"), Succeeds());
    EXPECT_EQ(Styles()->GetDefaultGridStyleUID(), lower);

    // Another document's style, the style itself and unknown names are noted as invalid, and answered with 1.
    for (const ScriptValue& refused : {SessionStyle(), Script(style), ScriptValue("Nobody"), ScriptValue(2)}) {
        // The refusal names no property here, unlike the applied defaults of a document, which
        // report an invalid value together with the property.
        ExpectRefused(kFailure, {}, [&] { return Set(Script(style), p_DefaultTextFrameObjectStyle, refused); });
    }
    EXPECT_THAT(Get(Application(), p_DefaultTextFrameObjectStyle), FailsWith(kScriptUnsupportedError));
}

TEST_F(StyleMethods, TheAppliedDefaultsOfADocumentGoByFullPath) {
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    // A second "Inner" at the top makes the plain name ambiguous. The checks below hold only if
    // the one in the group is stored and read back.
    NewStyle("Inner");
    EXPECT_THAT(Set(Document(), p_AppliedGraphicObjectStyle, Script(inner)), Succeeds());
    // The document's property and the default graphic frame property of a style end in the same
    // setting of the manager.
    EXPECT_EQ(Styles()->GetDefaultStyleUID(), inner);
    EXPECT_THAT(Get(Document(), p_AppliedGraphicObjectStyle), Gives(Script(inner)));
    for (const ScriptValue& refused : {SessionStyle(), ScriptValue("Nobody"), ScriptValue(3)}) {
        ExpectRefused(kScriptInvalidValueError, p_AppliedTextObjectStyle,
                      [&] { return Set(Document(), p_AppliedTextObjectStyle, refused); });
    }
}

// Groups and styles sit in one hierarchy, so a search by name can come upon a group. Each way of
// naming a style has to check the kind of what it found, and each reports the refusal in its own
// manner.
TEST_F(StyleMethods, AGroupsNameNamesNoStyle) {
    const UID style = NewStyle("Style");
    NewGroup("Group");
    for (const ScriptID property : {p_DefaultTextFrameObjectStyle, p_DefaultGraphicFrameObjectStyle}) {
        ExpectRefused(kFailure, {}, [&] { return Set(Script(style), property, "Group"); });
    }
    ExpectRefused(kScriptInvalidValueError, p_AppliedTextObjectStyle,
                  [&] { return Set(Document(), p_AppliedTextObjectStyle, "Group"); });
    ExpectRefused(kScriptInvalidValueError, p_BasedOn, [&] { return Set(Script(style), p_BasedOn, "Group"); });
    ExpectRefused(kScriptInvalidValueError, p_Using, [&] {
        return Call(Script(style), m_DeleteReplacing, {{p_Using, "Group"}});
    });
    engine.context.version = kRk2ScriptVersion;
    // A style of this name would be answered as it is, but a group cannot be answered as a style.
    // Nor may a style be made beside it, so the name counts as taken.
    ExpectRefused(kStyleNameExistsError, {}, [&] { return Create(Document(), c_ObjectStyle, {{p_Name, "Group"}}); });
    // The lookup still succeeds and answers an empty list of objects, as for a name that nobody
    // has.
    EXPECT_THAT(engine.GetByName(Document().QueryObject(), c_ObjectStyle, ScriptValue("Group")),
                Gives(ScriptValue(ScriptData::Objects({}))));
}

TEST_F(StyleMethods, AnItemTakesAStyleOfItsOwnDocumentOnly) {
    const UID style = NewStyle("Boxes");
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // A new item has no style to answer, which reads as nil and not as the root style.
    EXPECT_THAT(Get(item, p_AppliedObjectStyle), Gives(nullptr));
    EXPECT_THAT(Set(item, p_AppliedObjectStyle, Script(style)), Succeeds());
    EXPECT_EQ(AppliedTo(item), style);
    EXPECT_THAT(Get(item, p_AppliedObjectStyle), Gives(Script(style)));
    // The first value is of the right kind but of another database, the second of the right
    // database but of another kind. Both checks are needed.
    for (const ScriptValue& refused : {SessionStyle(), ScriptValue(Rectangle({0, 0, 5, 5}))}) {
        ExpectRefused(kScriptInvalidValueError, p_AppliedObjectStyle,
                      [&] { return Set(item, p_AppliedObjectStyle, refused); });
    }
    // "Boxes" is the name of a style that exists, yet it is refused: this property takes objects
    // and looks up no names.
    for (const ScriptValue& none : {ScriptValue("Boxes"), ScriptValue(7), ScriptValue(nullptr)}) {
        ExpectRefused(kScriptInvalidValueError, p_AppliedObjectStyle,
                      [&] { return Set(item, p_AppliedObjectStyle, none); });
    }
    engine.context.version = kRk2ScriptVersion;
    // A style other than the one applied so far is needed, or the check after the next request
    // would pass even if nothing had been set.
    const UID older = NewStyle("Older");
    EXPECT_THAT(Set(item, p_AppliedObjectStyle, Script(older)), Succeeds());
    EXPECT_EQ(AppliedTo(item), older);
    // Older requests send any other value to the command as no style.
    EXPECT_THAT(Set(item, p_AppliedObjectStyle, ScriptValue("Boxes")), Succeeds());
    // The request succeeded, but the item keeps the style it had.
    EXPECT_EQ(AppliedTo(item), older);
}

TEST_F(StyleMethods, ApplyTakesAStyleOfTheItemsDocument) {
    const UID style = NewStyle("Applied");
    const UIDRef item = Rectangle({0, 0, 10, 10});
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, Script(style)}}), Succeeds());
              }),
              "Apply Object Style");
    EXPECT_EQ(AppliedTo(item), style);
    // The root style can be applied like any other, although it cannot be renamed or deleted.
    EXPECT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, Script(Root())}, {p_ClearingOverrides, false}}), Succeeds());
    EXPECT_EQ(AppliedTo(item), Root());
    // A missing style is an invalid one, as one of another kind or document is.
    ExpectRefused(kScriptInvalidValueError, p_Using, [&] { return Call(item, m_ApplyObjectStyle); });
    for (const ScriptValue& refused : {SessionStyle(), ScriptValue("Applied"), ScriptValue(item)}) {
        ExpectRefused(kScriptInvalidValueError, p_Using, [&] {
            return Call(item, m_ApplyObjectStyle, {{p_Using, refused}});
        });
    }
    // The style is valid here, so the refusal can come only from the flag, which must be a real
    // boolean; "no" is not converted.
    ExpectRefused(kScriptInvalidValueError, p_ClearingOverrides, [&] {
        return Call(item, m_ApplyObjectStyle, {{p_Using, Script(style)}, {p_ClearingOverrides, "no"}});
    });
    // An object that answers as a page item but carries no style is refused.
    const auto stray = Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(kPreferencesScriptObjectBoss, c_PageItem,
                                                                             Document().QueryObject());
    ExpectNoChange([&] {
        EXPECT_THAT(Call(ScriptValue(stray), m_ApplyObjectStyle, {{p_Using, Script(style)}}),
                    FailsWith(kScriptMissingObjectError));
    });
}

TEST_F(StyleMethods, ApplyWithoutClearingFollowsTheSessionsPreferenceFromVersion3) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const ScriptValue style = Create(Document(), c_ObjectStyle, {{p_Name, "Framed"}});
    // Clearing the overrides first makes the weight read next the style's own, which is what a
    // clearing request has to bring back later.
    ASSERT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, style}, {p_ClearingOverrides, true}}), Succeeds());
    const ScriptValue weight = Get(item, p_StrokeWeight);
    struct Case {
        ScriptVersion version;
        bool preference;
        bool clears;
    };
    // In each round the item starts with a weight of 7 set over the style. Version 3 clears it or
    // leaves it as the preference says; the older version clears it even with the preference off.
    for (const auto& [version, preference, clears] :
         {Case{kRk3ScriptVersion, true, true}, Case{kRk3ScriptVersion, false, false},
          Case{kRk2ScriptVersion, false, true}}) {
        SCOPED_TRACE(testing::Message() << version.major << " " << preference);
        // The preference and the override are set before the version changes, and the version is
        // put back before the weight is read. Only the apply request runs under the version being
        // tested.
        ASSERT_THAT(Set(Document(), p_CodeCowa, preference), Succeeds());
        ASSERT_THAT(Set(item, p_StrokeWeight, 7.0), Succeeds());
        engine.context.version = version;
        EXPECT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, style}}), Succeeds());
        engine.context.version = kCurrentScriptVersion;
        EXPECT_THAT(Get(item, p_StrokeWeight), Gives(clears ? weight : ScriptValue(7.0)));
    }
}

TEST_F(StyleMethods, TheRootAndTheTwoFrameDefaultsCannotBeDeleted) {
    const UID style = NewStyle("Gone");
    const UID kept = NewStyle("Kept");
    // One style becomes both defaults, so it is protected while "Gone" is neither the root nor a
    // default and can be deleted.
    InOneStep([&] {
        Styles()->SetDefaultStyleUID(kept);
        Styles()->SetDefaultTextFrameStyleUID(kept);
    });
    for (const UID protectedStyle : {Root(), kept}) {
        ExpectRefused(kScriptProtectedStyleError, {}, [&] { return Call(Script(protectedStyle), m_Delete); });
    }
    // The script object is fetched while the style still exists, and the UID is checked after the
    // deletion.
    const ScriptValue gone = Script(style);
    EXPECT_THAT(Call(gone, m_Delete), Succeeds());
    EXPECT_FALSE(database->IsValidUID(style));
}

TEST_F(StyleMethods, RenameClashesOnlyWithinItsGroupAndValidates) {
    const UID group = NewGroup("Group");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    const UID sibling = NewStyle("Sibling", kInvalidUID, group);
    NewStyle("Top");
    // A style "Top" exists outside the group, but only siblings clash. This rename also sets up
    // the next check, in which the sibling wants the name that is now taken within the group.
    EXPECT_THAT(Call(Script(inner), m_RenameStyle, {{p_Name, "Top"}}), Succeeds());
    EXPECT_EQ(NameOf(inner), "Top");
    ExpectRefused(kStyleNameExistsError, {}, [&] { return Call(Script(sibling), m_RenameStyle, {{p_Name, "Top"}}); });
    ExpectRefused(kRootStyleAccessError, {}, [&] { return Call(Script(Root()), m_RenameStyle, {{p_Name, "Root"}}); });
    ExpectRefused(kEmptyStyleNameError, {}, [&] { return Call(Script(sibling), m_RenameStyle, {{p_Name, ""}}); });
    // A missing name is a general failure, while an empty one has an error of its own.
    ExpectRefused(kFailure, {}, [&] { return Call(Script(sibling), m_RenameStyle); });
}

TEST_F(StyleMethods, MoveKeepsTheRootAndTheNormalStylesInPlace) {
    engine.context.version = kRk2ScriptVersion;  // From 3.0 on, the provider of style groups serves these.
    const UID first = NewStyle("First");
    const UID normal = NewStyle("[Normal Graphics Frame]");
    // Neither may be moved, even by a request that gives no position.
    for (const UID fixed : {Root(), normal}) {
        ExpectRefused(kScriptInvalidValueError, m_Move, [&] { return Call(Script(fixed), m_Move); });
    }
    // A place before or after needs an object to be measured against. None is given here, and the
    // next request gives one from another database.
    ExpectRefused(kFailure, {}, [&] { return Call(Script(first), m_Move, {{p_ReferenceObjectPosition, en_Before}}); });
    ExpectRefused(kFailure, {}, [&] {
        return Call(Script(first), m_Move, {{p_ReferenceObjectPosition, en_After}, {p_KeyObject, SessionStyle()}});
    });
}

TEST_F(StyleMethods, DeleteReplacingRefusesTheRootUnknownNamesAndLoops) {
    const UID style = NewStyle("Old");
    const UID child = NewStyle("Child", style);
    ExpectRefused(kRootStyleAccessError, {}, [&] {
        return Call(Script(Root()), m_DeleteReplacing, {{p_Using, "Old"}});
    });
    // Styles based on the deleted one pass to the replacement. "Child" would then be based on
    // itself, and "Old" cannot replace itself; both are loops, and are refused as an unknown name
    // is.
    for (const char* refused : {"Nobody", "Child", "Old"}) {
        ExpectRefused(kScriptInvalidValueError, p_Using, [&] {
            return Call(Script(style), m_DeleteReplacing, {{p_Using, refused}});
        });
    }
    ExpectRefused(kScriptMissingParameterError, p_Using, [&] { return Call(Script(style), m_DeleteReplacing); });
    (void)child;
}

TEST_F(StyleMethods, RenameAndDeleteReplacingRefuseAnObjectThatIsNoStyle) {
    // The replacement has to exist, so that the error can come only from the object the request is
    // sent to.
    NewStyle("Kept");
    const ScriptValue stray(Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(
        kPreferencesScriptObjectBoss, c_ObjectStyle, Document().QueryObject()));
    ExpectNoChange([&] {
        EXPECT_THAT(Call(stray, m_RenameStyle, {{p_Name, "Renamed"}}), FailsWith(kScriptMissingObjectError));
        EXPECT_THAT(Call(stray, m_DeleteReplacing, {{p_Using, "Kept"}}), FailsWith(kScriptMissingObjectError));
    });
}

}  // namespace

namespace {

// Gives the place among the direct children of the root, starting at 0. A style inside a group is
// not such a child, so this suits styles at the top only.
int32_t PlaceOf(const InterfacePtr<IStyleGroupHierarchy>& root, const UIDRef& style) {
    return root->GetChildIndex(Query<IStyleGroupHierarchy>(style));
}

TEST_F(StyleMethods, DuplicateAnswersTheCopy) {
    const UID style = NewStyle("Original");
    ScriptValue copy;
    ExpectUndoable([&] { copy = Call(Script(style), m_Duplicate); });
    // The checks below read the name through this UID, so the test stops here if no copy was
    // answered.
    ASSERT_TRUE(copy.Item().uid);
    EXPECT_NE(copy.Item().uid, style);
    EXPECT_EQ(NameOf(copy.Item().uid), "Original copy");
}

TEST_F(StyleMethods, MovePlacesAmongAllStylesButNeverAboveTheNormalOnes) {
    const UID first = NewStyle("First");
    const UID second = NewStyle("Second");
    const auto root = Styles()->GetRootHierarchy();
    ExpectUndoable([&] {
        // "First" starts above "Second", so only a real move can turn the order round. The answer
        // is the style that was moved.
        EXPECT_THAT(Call(Script(first), m_Move, {{p_ReferenceObjectPosition, en_After}, {p_KeyObject, Script(second)}}),
                    Gives(Script(first)));
    });
    EXPECT_GT(PlaceOf(root, Ref(first)), PlaceOf(root, Ref(second)));
    EXPECT_THAT(Call(Script(first), m_Move, {{p_ReferenceObjectPosition, en_AtBeginning}}), Succeeds());
    // The beginning means the first free place: 0 to 3 stay with the styles that keep their
    // position.
    EXPECT_EQ(PlaceOf(root, Ref(first)), 4);
    // The default style stands among the fixed ones here, so a place before it would be too high
    // and the move ends at 4 or below it in the list.
    EXPECT_THAT(Call(Script(second), m_Move,
                     {{p_ReferenceObjectPosition, en_Before}, {p_KeyObject, Script(Styles()->GetDefaultStyleUID())}}),
                Succeeds());
    EXPECT_GE(PlaceOf(root, Ref(second)), 4);
    // Without a position the style goes to the end. With 6 children at the top that is place 5.
    EXPECT_THAT(Call(Script(second), m_Move), Succeeds());
    EXPECT_EQ(PlaceOf(root, Ref(second)), root->GetChildCount() - 1);
}

TEST_F(StyleMethods, DeleteReplacingDeletesTheStyleAndItsItemsTakeTheReplacement) {
    const ScriptValue old = Create(Document(), c_ObjectStyle, {{p_Name, "Old"}});
    const ScriptValue replacing = Create(Document(), c_ObjectStyle, {{p_Name, "New"}});
    // The weight marks the replacement, so that reading 6 from the item later shows whose values
    // it follows.
    ASSERT_THAT(Set(replacing, p_StrokeWeight, 6.0), Succeeds());
    const UID child = NewStyle("Child", old.Item().uid);
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // Clearing leaves no overrides on the item, which could otherwise hide the weight of the
    // replacement.
    ASSERT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, old}, {p_ClearingOverrides, true}}), Succeeds());
    EXPECT_EQ(ExpectUndoable([&] {
                  // The replacement is named by a string, but it is answered as an object.
                  EXPECT_THAT(Call(old, m_DeleteReplacing, {{p_Using, "New"}}), Gives(replacing));
              }),
              "Replace Object Style");
    EXPECT_FALSE(database->IsValidUID(old.Item().uid));
    EXPECT_EQ(AppliedTo(item), replacing.Item().uid);
    EXPECT_THAT(Get(item, p_StrokeWeight), Gives(6.0));
    // The child now hangs on the replacement; left as it was, it would refer to a deleted style.
    EXPECT_EQ(Query<IObjectStyleInfo>(Ref(child))->GetBasedOn(), replacing.Item().uid);

    const UID kept = NewStyle("Kept");
    InOneStep([&] { Styles()->SetDefaultTextFrameStyleUID(kept); });
    // A valid replacement does not lift the protection of a default style.
    ExpectRefused(kScriptProtectedStyleError, {}, [&] {
        return Call(Script(kept), m_DeleteReplacing, {{p_Using, "New"}});
    });
}

}  // namespace
