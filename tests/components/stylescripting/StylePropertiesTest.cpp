/*
 * Reads and writes the properties of an object style by script and compares them with what the
 * style's own interfaces hold. A test typically sets a property, expects one undoable step or a
 * particular error, and then reads the value back through Get or by a direct query. The isFVX flag
 * and the version in engine.context choose the form in which names are exchanged, and isFVX also
 * decides whether shortcuts are served. They are shared by the requests of a test, so the order in
 * which they are set matters.
 */
#include "StyleScriptFixture.h"
#include "document/Documents.h"
#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "styles/NamedGrids.h"

namespace {

// Direct access to the categories and the shortcut of a style. It tells a value that was stored
// from one that was merely accepted, since some requests succeed and change nothing.
class StyleProperties : public StyleScriptFixture {
protected:
    bool Enables(UID style, CategoryID category) const {
        return Query<IObjStylesAttrCategoriesList>(Ref(style))->HasCategory(category);
    }
    // Answers the key and writes the context into the argument, so the call has to come before the
    // context is checked.
    VirtualKey ShortcutOf(UID style, int16_t& context) const {
        return Query<IObjectStyleInfo>(Ref(style))->GetKeyboardShortcut(context);
    }
    // Stores a key without going through a script value, which lets a test set one that the script
    // form did not produce.
    void SetShortcut(UID style, VirtualKey key, int16_t context) const {
        InOneStep([&] { Query<IObjectStyleInfo>(Ref(style))->SetKeyboardShortcut(key, context); });
    }
};

TEST_F(StyleProperties, TheRootStyleAndOtherObjectsAreRefused) {
    const ScriptValue root = Script(Root());
    for (const ScriptID property : {p_Name, p_BasedOn, p_EnableFillCategory, p_CodeOsnp}) {
        EXPECT_THAT(Get(root, property), FailsWith(kRootStyleAccessError)) << ScriptValue(property);
    }
    ExpectRefused(kRootStyleAccessError, {}, [&] { return Set(root, p_Name, "Other"); });
    ExpectRefused(kRootStyleAccessError, {}, [&] { return Set(root, p_EnableStrokeCategory, true); });
    // The record as a whole can still be read from the root, though its name, parent and flags are
    // refused one by one.
    EXPECT_THAT(Get(root, p_CodePrst), Succeeds());
}

TEST_F(StyleProperties, AnObjectThatIsNoStyleIsRefusedByEveryPropertyOfAStyle) {
    engine.context.isFVX = true;  // The shortcuts answer nothing to other requests.
    const ScriptValue stray(Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(
        kPreferencesScriptObjectBoss, c_ObjectStyle, Document().QueryObject()));
    // Each value has a form that its property accepts from a real style, so the refusal must come
    // from the object and not from the value.
    for (const auto& [property, value] :
         std::vector<std::pair<ScriptID, ScriptValue>>{{p_Name, "Other"},
                                                       {p_BasedOn, "None"},
                                                       {p_KeyboardShortcut, {1, 0x61}},
                                                       {p_CodePKBE, {1, 'K', 1}},
                                                       {p_CodeOsnp, true},
                                                       {p_CodeJang, ""},
                                                       {p_EnableFillCategory, true},
                                                       {p_DefaultTextFrameObjectStyle, "[None]"}}) {
        SCOPED_TRACE(testing::PrintToString(ScriptValue(property)));
        EXPECT_THAT(Get(stray, property), FailsWith(kScriptMissingObjectError));
        ExpectNoChange([&] { EXPECT_THAT(Set(stray, property, value), FailsWith(kScriptMissingObjectError)); });
    }
}

TEST_F(StyleProperties, ANameIsRenamedInOneStepAndRefusedWhereASiblingHasIt) {
    const UID style = NewStyle("Bricks");
    NewStyle("Stones");
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_Name, "Walls"), Succeeds()); }),
              "Edit Object Style");
    EXPECT_EQ(NameOf(style), "Walls");
    // This property reads the same name, so the rename has to show here too.
    EXPECT_THAT(Get(Script(style), p_CodeSnam), Gives("Walls"));

    ExpectRefused(kStyleNameExistsError, {}, [&] { return Set(Script(style), p_Name, "Stones"); });
    ExpectRefused(kEmptyStyleNameError, {}, [&] { return Set(Script(style), p_Name, ""); });
    // No test made this style; the document has it already, and its name is taken like any other.
    ExpectRefused(kStyleNameExistsError, {}, [&] { return Set(Script(style), p_Name, "[Normal Text Frame]"); });
    ExpectRefused(kScriptInvalidValueError, {}, [&] { return Set(Script(style), p_Name, 3); });
    // The separator divides the parts of a style's path, so a name that contained it could not be
    // told from a path.
    const std::string withSeparator = VoString(WideString{u'A', kStylePathSeparator, u'B'}).ToUTF8();
    ExpectRefused(kScriptInvalidValueError, {}, [&] { return Set(Script(style), p_Name, withSeparator.c_str()); });
    // Its own name again changes nothing, and makes no step.
    EXPECT_THAT(Set(Script(style), p_Name, "Walls"), Succeeds());
}

TEST_F(StyleProperties, TheOlderInterchangeReadsAndWritesEncodedPaths) {
    const UID group = NewGroup("Town");
    const UID style = NewStyle("Roof:Red", kInvalidUID, group);
    engine.context.isFVX = true;
    // The group and the style are joined by a colon, and a colon within a name gets a backslash.
    // "Roof:Red" in "Town" thus reads as Town:Roof\:Red; the second backslash in the source is
    // only C++ escaping.
    EXPECT_THAT(Get(Script(style), p_Name), Gives("Town:Roof\\:Red"));
    // A path of one part names the style alone and leaves it in its group. The backslash is taken
    // off before the name is stored.
    EXPECT_THAT(Set(Script(style), p_Name, "Roof\\:Blue"), Succeeds());
    EXPECT_EQ(NameOf(style), "Roof:Blue");
    // The path that it reads, written back, names the style where it is; one through another group is refused.
    ExpectNoChange([&] { EXPECT_THAT(Set(Script(style), p_Name, "Town:Roof\\:Blue"), Succeeds()); });
    EXPECT_THAT(Set(Script(style), p_Name, "Town:Roof\\:Green"), Succeeds());
    EXPECT_EQ(NameOf(style), "Roof:Green");
    // The second value is the style's very name, but its colon has no backslash. It is read as a
    // style "Green" in a group "Roof", which is not where the style is.
    for (const char* elsewhere : {"Village:Roof", "Roof:Green"}) {
        ExpectRefused(kScriptInvalidValueError, p_Name, [&] { return Set(Script(style), p_Name, elsewhere); });
    }
    engine.context.version = kRk2ScriptVersion;
    // Under the older version the same interchange reads the plain name, with neither the group
    // nor a backslash.
    EXPECT_THAT(Get(Script(style), p_Name), Gives("Roof:Green"));
    // No request leaves a style without a name.
    for (const bool isFVX : {true, false}) {
        engine.context.isFVX = isFVX;
        ExpectRefused(kEmptyStyleNameError, {}, [&] { return Set(Script(style), p_Name, ""); });
    }
}

TEST_F(StyleProperties, BasedOnTakesNamesObjectsAndNoneAndRefusesLoops) {
    const UID parent = NewStyle("Parent");
    const UID child = NewStyle("Child", parent);
    const UID other = NewStyle("Other");
    EXPECT_THAT(Get(Script(child), p_BasedOn), Gives(Script(parent)));
    // A style based on the root answers this text and not the root as an object.
    EXPECT_THAT(Get(Script(other), p_BasedOn), Gives("[None]"));

    EXPECT_THAT(Set(Script(other), p_BasedOn, "Parent"), Succeeds());
    EXPECT_EQ(Query<IObjectStyleInfo>(Ref(other))->GetBasedOn(), parent);
    // The text is taken in any case and with or without brackets, and two enumerators mean the
    // same. Each of them bases the style on the root.
    for (const ScriptValue& none :
         {ScriptValue("NONE"), ScriptValue("[none]"), ScriptValue(en_None), ScriptValue(en_Nothing)}) {
        EXPECT_THAT(Set(Script(other), p_BasedOn, none), Succeeds());
        EXPECT_EQ(Query<IObjectStyleInfo>(Ref(other))->GetBasedOn(), Root());
    }
    // The parent may itself be based on another style: this makes a chain from "Other" to "Child"
    // to "Parent".
    EXPECT_THAT(Set(Script(other), p_BasedOn, Script(child)), Succeeds());
    EXPECT_EQ(Query<IObjectStyleInfo>(Ref(other))->GetBasedOn(), child);

    const UIDRef item = Rectangle({0, 0, 10, 10});
    // In turn: the style itself, an unknown name, an enumerator that does not mean none, an object
    // that is no style, and a number.
    for (const ScriptValue& refused :
         {Script(parent), ScriptValue("Nobody"), ScriptValue(en_AtEnd), ScriptValue(item), ScriptValue(1)}) {
        ExpectRefused(kScriptInvalidValueError, p_BasedOn, [&] { return Set(Script(parent), p_BasedOn, refused); });
    }
    // A loop: the parent based on its own child.
    ExpectRefused(kScriptInvalidValueError, p_BasedOn, [&] { return Set(Script(parent), p_BasedOn, "Child"); });
}

TEST_F(StyleProperties, ANewParentGivesItsValuesWhereTheStyleAgreedWithTheOldOne) {
    const ScriptValue parent = Create(Document(), c_ObjectStyle, {{p_Name, "Parent"}});
    const ScriptValue child = Create(Document(), c_ObjectStyle, {{p_Name, "Child"}});
    ASSERT_THAT(Set(parent, p_StrokeWeight, 3.0), Succeeds());
    // The tint makes the child differ from the root in one value. Its stroke weight still agrees
    // with the root, and the change of parent has to treat the two differently.
    ASSERT_THAT(Set(child, p_FillTint, 40.0), Succeeds());
    const UIDRef item = Rectangle({0, 0, 10, 10});
    ASSERT_THAT(Call(item, m_ApplyObjectStyle, {{p_Using, child}, {p_ClearingOverrides, true}}), Succeeds());

    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(child, p_BasedOn, parent), Succeeds()); }), "Edit Object Style");
    // The child's weight was the root's, so it takes the 3 of the new parent. Its tint of 40 was
    // its own and stays.
    EXPECT_THAT(Get(child, p_StrokeWeight), Gives(3.0)) << "what it had from the old parent";
    EXPECT_THAT(Get(child, p_FillTint), Gives(40.0)) << "its own";
    EXPECT_THAT(Get(item, p_StrokeWeight), Gives(3.0)) << "its items follow";
    // From then on it follows its parent's edits.
    ASSERT_THAT(Set(parent, p_StrokeWeight, 5.0), Succeeds());
    EXPECT_THAT(Get(child, p_StrokeWeight), Gives(5.0));
    EXPECT_THAT(Get(item, p_StrokeWeight), Gives(5.0));
    // A link set again to the same parent changes nothing else.
    ASSERT_THAT(Set(child, p_StrokeWeight, 2.0), Succeeds());
    EXPECT_THAT(Set(child, p_BasedOn, "Parent"), Succeeds());
    EXPECT_THAT(Get(child, p_StrokeWeight), Gives(2.0));
}

TEST_F(StyleProperties, CategoryFlagsReadAnyOfTheirCategoriesAndChangeAllOfThem) {
    const UID style = NewStyle("Flags");
    // One flag stands for several categories. Switching it off removes them all, so that the one
    // added directly below is the only one left.
    EXPECT_THAT(Set(Script(style), p_EnableCornerCategory, false), Succeeds());
    EXPECT_THAT(Get(Script(style), p_CodeObCc), Gives(false));
    InOneStep([&] { Query<IObjStylesAttrCategoriesList>(Ref(style))->AddCategory(kObjStylesObccCategory2); });
    EXPECT_THAT(Get(Script(style), p_EnableCornerCategory), Gives(true));

    // The flag already reads true because one category is on. The request must still add the
    // missing one, so it may not be skipped on the ground that the value read is the same.
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_EnableCornerCategory, true), Succeeds()); }),
              "Edit Object Style");
    EXPECT_TRUE(Enables(style, kObjStylesObccCategory) && Enables(style, kObjStylesObccCategory2));
    EXPECT_THAT(Set(Script(style), p_EnableTextWrapCategory, true), Succeeds());
    EXPECT_TRUE(Enables(style, kStandOffDataAttributeCategory) && Enables(style, kTextWrapSettingsAttributeCategory));
    EXPECT_THAT(Set(Script(style), p_EnableTextWrapCategory, false), Succeeds());
    // The flag covers this third category as well as the two checked above.
    EXPECT_FALSE(Enables(style, kStandOffContourAttributeCategory));
    ExpectRefused(kScriptInvalidValueError, {}, [&] { return Set(Script(style), p_EnableFillCategory, "yes"); });
}

TEST_F(StyleProperties, ShortcutsAreOnlyForTheOlderInterchange) {
    const UID style = NewStyle("Keys");
    EXPECT_THAT(Get(Script(style), p_KeyboardShortcut), Succeeds());
    // Outside the older interchange the request succeeds but stores nothing, as the direct read
    // below shows.
    EXPECT_THAT(Set(Script(style), p_KeyboardShortcut, {1, 0x61}), Succeeds());
    int16_t context = 0;
    EXPECT_EQ(ShortcutOf(style, context), kVirtualNullKey);

    engine.context.isFVX = true;
    // Two zeros mean that there is no shortcut. Otherwise the first number is the context and the
    // second the key.
    EXPECT_THAT(Get(Script(style), p_KeyboardShortcut), Gives({0, 0}));
    EXPECT_THAT(Set(Script(style), p_KeyboardShortcut, {2, KeyValue(kNumericPad0) + 3}), Succeeds());
    EXPECT_EQ(ShortcutOf(style, context), CodeKey(KeyValue(kNumericPad0) + 3));
    EXPECT_EQ(context, 2);
    EXPECT_THAT(Get(Script(style), p_KeyboardShortcut), Gives({2, KeyValue(kNumericPad0) + 3}));
    // A key stored through the pair is not shown by the form with three numbers, which reads as if
    // there were no shortcut.
    EXPECT_THAT(Get(Script(style), p_CodePKBE), Gives({0, 0, 0}));
    // Both are 16-bit numbers: a larger one is refused rather than cut to another key.
    ExpectRefused(kScriptInvalidValueError, p_KeyboardShortcut, [&] {
        // Cut to 16 bits, this number would be exactly the value of kNumericPad0, a valid key that
        // nobody asked for.
        return Set(Script(style), p_KeyboardShortcut, {2, 0x10000 + KeyValue(kNumericPad0)});
    });
    // A list of another length changes nothing.
    EXPECT_THAT(Set(Script(style), p_KeyboardShortcut, {1, 2, 3}), Succeeds());
    EXPECT_EQ(ShortcutOf(style, context), CodeKey(KeyValue(kNumericPad0) + 3));

    EXPECT_THAT(Set(Script(style), p_CodePKBE, {4, 'K', 1}), Succeeds());
    EXPECT_THAT(Get(Script(style), p_CodePKBE), Gives({4, 'K', 1}));
    SetShortcut(style, kNumericPadAdd, 4);
    // The third number is 0 for this virtual key, where it was 1 for the character 'K'.
    EXPECT_THAT(Get(Script(style), p_CodePKBE), Gives({4, KeyValue(kNumericPadAdd), 0}));
    // A context of 0 clears the shortcut, whatever key is given with it.
    EXPECT_THAT(Set(Script(style), p_CodePKBE, {0, 'K', 1}), Succeeds());
    EXPECT_EQ(ShortcutOf(style, context), kVirtualNullKey);
    EXPECT_THAT(Set(Script(style), p_CodePKBE, {1, 2}), Succeeds());
}

TEST_F(StyleProperties, TheRecordListsWhatReadsAndSetsWhatItHolds) {
    const UID style = NewStyle("Record");
    const ScriptValue record = Get(Script(style), p_CodePrst);
    const ScriptListData* pairs = record.GetList();
    ASSERT_NE(pairs, nullptr);
    // The record is a list of pairs, each a property followed by its value.
    EXPECT_THAT(*pairs, testing::Contains(ScriptData::List(
                            {ScriptData::Enumeration(p_Name), ScriptData::String(VoString(u"Record"))})));
    // Looks only at the first element of each pair, so it finds a property whatever its value is.
    const auto holds = [&](ScriptID property) {
        return std::ranges::any_of(*pairs, [&](const ScriptData& pair) {
            return pair.GetList() && pair.GetList()->front() == ScriptData::Enumeration(property);
        });
    };
    EXPECT_TRUE(holds(p_BasedOn) && holds(p_EnableFillCategory));
    // The record must not contain itself, and it leaves out the shortcut, which this request could
    // not read.
    EXPECT_FALSE(holds(p_KeyboardShortcut) || holds(p_CodePrst));
    EXPECT_THAT(Set(Script(style), p_CodePrst, {{p_Name, "Kept"}, {p_EnableFillCategory, false}}), Succeeds());
    EXPECT_EQ(NameOf(style), "Kept");
    EXPECT_FALSE(Enables(style, kObjStylesObfcCategory));
    // An entry of three elements is no pair, and the record is refused.
    ExpectRefused(kScriptInvalidValueError, {}, [&] { return Set(Script(style), p_CodePrst, {{p_Name, "", 3}}); });
}

TEST_F(StyleProperties, TheRecordReadCanBePutBackWhole) {
    const UID parent = NewStyle("Parent");
    const UID style = NewStyle("Child");
    ASSERT_THAT(Set(Script(style), p_BasedOn, Script(parent)), Succeeds());
    const ScriptValue record = Get(Script(style), p_CodePrst);
    // The name has to differ from the one in the record, or putting the record back would prove
    // nothing about it.
    ASSERT_THAT(Set(Script(style), p_Name, "Renamed"), Succeeds());
    EXPECT_THAT(Set(Script(style), p_CodePrst, record), Succeeds());
    EXPECT_EQ(NameOf(style), "Child");
    // Compares the whole record, so any property that is lost or altered on the way back shows up
    // here, not just the name.
    EXPECT_THAT(Get(Script(style), p_CodePrst), Gives(record));
}

TEST_F(StyleProperties, TheNamedGridIsTakenByItsNameAndChangesOnlyInsideTheUndoableEdit) {
    const UID style = NewStyle("Grid");
    // Reads the reference itself, since the property could answer from elsewhere. An invalid UID
    // means that the style has no grid.
    const auto reference = [&] { return Query<IUIDData>(Ref(style), IID_INAMEDGRIDREF)->Get().uid; };
    UID grid;
    InOneStep([&] {
        grid = NewNamedGrid(workspace, VoString(u"Baseline"));
        Query<IUIDData>(Ref(style), IID_INAMEDGRIDREF)->Set(Ref(grid));
    });
    EXPECT_THAT(Get(Script(style), p_CodeJang), Succeeds());
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_CodeJang, en_Nothing), Succeeds()); }),
              "Edit Object Style");
    EXPECT_EQ(reference(), kInvalidUID);
    // Undo brings the reference back only if it was changed within the step; a change made outside
    // would remain.
    Undo();
    EXPECT_EQ(reference(), grid);
    EXPECT_THAT(Set(Script(style), p_CodeJang, ""), Succeeds());
    EXPECT_EQ(reference(), kInvalidUID);
    EXPECT_THAT(Get(Script(style), p_CodeJang), Gives(nullptr));
    // What a style without a grid reads, a nil object, clears the grid when it is written back.
    InOneStep([&] { Query<IUIDData>(Ref(style), IID_INAMEDGRIDREF)->Set(Ref(grid)); });
    EXPECT_THAT(Set(Script(style), p_CodeJang, nullptr), Succeeds());
    EXPECT_EQ(reference(), kInvalidUID);
    EXPECT_THAT(Set(Script(style), p_CodeJang, "Baseline"), Succeeds());
    EXPECT_EQ(reference(), grid) << "a grid is found by its name";
    EXPECT_THAT(Set(Script(style), p_CodeJang, Get(Script(style), p_CodeJang)), Succeeds());
    EXPECT_EQ(reference(), grid) << "the grid that is read is written back as it was";
    const UIDRef other = Documents::New();
    UIDRef foreign{other.database, kInvalidUID};
    // The foreign grid has the same name as the document's own. If the object were looked up by
    // its name it would be accepted, so its database has to be checked.
    InOneStep([&] { foreign.uid = NewNamedGrid(GetWorkspaceRef(other.database), VoString(u"Baseline")); });
    ExpectRefused(kScriptInvalidValueError, p_CodeJang, [&] { return Set(Script(style), p_CodeJang, foreign); });
    // en_None is refused here although en_Nothing clears the grid, whereas the parent of a style
    // takes both.
    for (const ScriptValue& refused : {ScriptValue("No grid"), ScriptValue(en_None)}) {
        ExpectRefused(kScriptInvalidValueError, p_CodeJang, [&] { return Set(Script(style), p_CodeJang, refused); });
    }
    // A number is not a value of the right kind at all, and gives a general failure that names no
    // property.
    ExpectRefused(kFailure, {}, [&] { return Set(Script(style), p_CodeJang, 1.5); });
}

}  // namespace

namespace {

TEST_F(StyleProperties, GraphicPropertiesOfAStyleEditItInOneStep) {
    const UID style = NewStyle("Painted");
    // The category is switched on directly and in a step of its own, so the step checked next
    // holds only the change of the weight.
    InOneStep([&] { Query<IObjStylesAttrCategoriesList>(Ref(style))->AddCategory(kObjStylesObscCategory); });
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_StrokeWeight, 3.0), Succeeds()); }),
              "Edit Object Style");
    EXPECT_THAT(Get(Script(style), p_StrokeWeight), Gives(3.0));
}

}  // namespace

namespace {

TEST_F(StyleProperties, TheNextParagraphStyleFlagIsEditedInOneStep) {
    const UID style = NewStyle("Paragraphs");
    // A new style starts with the flag off, so setting it to true is a real change and has to make
    // a step.
    EXPECT_THAT(Get(Script(style), p_CodeOsnp), Gives(false));
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_CodeOsnp, true), Succeeds()); }),
              "Edit Object Style");
    EXPECT_THAT(Get(Script(style), p_CodeOsnp), Gives(true));
    // A number is not converted to a boolean, and the error names the property, which the category
    // flags do not do.
    ExpectRefused(kScriptInvalidValueError, p_CodeOsnp, [&] { return Set(Script(style), p_CodeOsnp, 1.5); });
}

}  // namespace
