/*
 * Creates object styles and groups through script requests on a group and checks both the answer
 * and the resulting tree. Most tests go through the fixture's engine and then read the hierarchy
 * directly, so a wrong answer and a wrong tree show up separately. The last test calls the script
 * provider itself, with a style as the parent.
 */
#include "StyleScriptFixture.h"
#include "host/scripting/IScriptProvider.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"

namespace {

/// Making styles and groups inside the root group and inside other groups.
class StyleCreation : public StyleScriptFixture {
protected:
    // The group is made before each test body, so the root group already holds one group when a
    // test starts counting.
    StyleCreation() : group(NewGroup("Group")) {}

    ScriptValue RootGroup() const { return ScriptValue(GetUIDRef(Styles()->GetRootHierarchy())); }
    UID FindIn(const IStyleGroupHierarchy& parent, const char* name) const {
        return parent.FindByName(VoString::FromUTF8(name));
    }

    UID group;
};

TEST_F(StyleCreation, AStyleWithoutANameIsNumberedAndTakesTheDefaultsOfGraphicFrames) {
    EXPECT_THAT(Get(RootGroup(), p_Parent), Gives(Document()));
    UIDRef style;
    // The new style is carried out of the lambda, because the edit is still in place after
    // ExpectUndoable and the checks below read the style.
    ExpectUndoable([&] { style = ScriptValue(Create(RootGroup(), c_ObjectStyle)).Item(); });
    EXPECT_EQ(NameOf(style.uid), "Object Style 1");
    EXPECT_EQ(Query<IObjectStyleInfo>(style)->GetBasedOn(), Root());
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(style)->HasCategory(kObjStylesObfcCategory));
    EXPECT_EQ(Query<IStyleGroupHierarchy>(style)->GetParentUID(), GetUID(Styles()->GetRootHierarchy()));
}

TEST_F(StyleCreation, AGroupIsMadeInsideTheGroupThatTheScriptNames) {
    const ScriptValue made = Create(Script(group), c_ObjectStyleGroup, {{p_Name, "Inner"}});
    EXPECT_EQ(FindIn(*Query<IStyleGroupHierarchy>(Ref(group)), "Inner"), made.Item().uid);
    EXPECT_THAT(Get(made, p_Parent), Gives(Script(group)));
    EXPECT_THAT(All(Script(group), c_ObjectStyleGroup), Gives(ScriptValue(ScriptData::Objects({made.QueryObject()}))));
}

TEST_F(StyleCreation, ANameWithAPathMakesTheMissingGroupsFirst) {
    // Colons separate the parts of the path: New and Deeper become nested groups, and Leaf becomes
    // the style in the inner one.
    const ScriptValue leaf = Create(RootGroup(), c_ObjectStyle, {{p_Name, "New:Deeper:Leaf"}});
    // In a stored path the separator is U+E00B, not the colon of the script, so the lookup of the
    // inner group has to use that character.
    const UID made = Styles()->FindByName(VoString(u"New\uE00BDeeper"));
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(FindIn(*Query<IStyleGroupHierarchy>(Ref(made)), "Leaf"), leaf.Item().uid);
}

TEST_F(StyleCreation, AnExistingNameAnswersTheObjectThatHasIt) {
    const UID style = NewStyle("Kept", kInvalidUID, group);
    // A name already in use is no error here: the existing style is the answer and the document
    // stays as it was. An empty name is refused, with a different error for styles and for groups.
    ExpectNoChange([&] {
        EXPECT_THAT(Create(Script(group), c_ObjectStyle, {{p_Name, "Kept"}}), Gives(Script(style)));
    });
    ExpectRefused(kEmptyStyleNameError, {}, [&] { return Create(Script(group), c_ObjectStyle, {{p_Name, ""}}); });
    ExpectRefused(kEmptyStyleGroupNameError, {}, [&] {
        return Create(RootGroup(), c_ObjectStyleGroup, {{p_Name, ""}});
    });
}

TEST_F(StyleCreation, TheRootGroupListsItsStylesAndGroups) {
    const UID style = NewStyle("Top");
    EXPECT_THAT(engine.Count(RootGroup().QueryObject(), c_ObjectStyleGroup), Gives(1));
    EXPECT_THAT(engine.GetNth(RootGroup().QueryObject(), c_ObjectStyleGroup, 0), Gives(Script(group)));
    EXPECT_THAT(engine.GetByName(RootGroup().QueryObject(), c_ObjectStyle, ScriptData::String(VoString(u"Top"))),
                Gives(Script(style)));
    // The name exists, but it belongs to a group, so a search for styles fails with a missing
    // object.
    EXPECT_THAT(engine.GetByName(RootGroup().QueryObject(), c_ObjectStyle, ScriptData::String(VoString(u"Group"))),
                FailsWith(kScriptMissingObjectError));
}

TEST_F(StyleCreation, InsideAStyleNothingIsMade) {
    const UID style = NewStyle("Leaf");
    const auto provider =
        CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(kObjectStylesScriptProvider60Impl));
    ASSERT_NE(provider, nullptr);
    const auto request = ScriptRequestData::Create(
        {.context = engine.context, .desiredType = c_ObjectStyle, .objectClass = c_ObjectStyle});
    // The provider is called directly with a leaf style as the target. The request still gets one
    // result for that one object, marked as success, though nothing was made.
    ExpectNoChange([&] { provider->HandleMethodOnObjects(m_Create, *request, {Script(style).QueryObject()}); });
    ASSERT_EQ(request->GetResults().size(), 1u);
    EXPECT_EQ(request->GetResults().front().error, kSuccess);
}

}  // namespace
