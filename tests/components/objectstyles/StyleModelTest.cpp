/*
 * Checks the stored model behind object styles: the style record, its enabled categories, its
 * attribute lists, the style groups and the name table. Tests make styles with NewStyle, change
 * them inside InOneStep, and use ExpectUndoable, ExpectNoChange or UndoCount to see whether a
 * change enters the undo history. What must persist is looked at again after SaveAndOpen, where a
 * reference from before goes through Reopened. OpenAs feeds in records built byte by byte, so that
 * older formats and odd stored data can be read without a prepared file. Refused calls are made
 * first, and ExpectAssertion then asks for the assertion they raised.
 */
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/attributes/IGraphicStyleDescriptor.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/IObjStyleOverrideActionData.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "support/OldFileFixture.h"
#include "values/StringTable.h"

namespace {

using testing::ElementsAre;
using Categories = std::vector<CategoryID>;

// The tests need these two to differ from each other and from kFlexLayoutCategory; nothing else
// about them matters here.
constexpr CategoryID kFill = kObjStylesObfcCategory, kStroke = kObjStylesObscCategory;
// Gives the key a text that differs from it, so that a translated name can be told from the stored
// one.
const StringTable kTestStrings{{"TestStyleKey", "Shown Style"}};

// The helpers query afresh at each call and keep no interface pointer, so they can be used on both
// sides of a SaveAndOpen.
class StyleModel : public OldFileFixture {
protected:
    // The format that OpenAs presents records as being written in. The tests use 11.4 for the
    // older style record and 27.1 for the current one.
    static VersionID Format(int32_t major, int32_t minor) { return {kPageItemsPluginID, {major, minor}}; }

    InterfacePtr<IStyleGroupManager> Styles() const { return Query<IStyleGroupManager>(workspace); }

    /// A style in the root group, based on the root style.
    UIDRef NewStyle(const VoString& name) const {
        UIDRef style;
        // Asked for outside the step, so that the step holds nothing but the making of the new
        // style.
        const UID root = Styles()->GetRootStyleUID();
        InOneStep([&] {
            style = {database, database->NewUID(kObjectStyleBoss)};
            // The translatable flag is passed apart from the text. A name made from a u"" literal
            // does not carry it, while one made from a plain literal, such as "TestStyleKey",
            // does.
            Query<IObjectStyleInfo>(style)->SetName(name, name.IsTranslatable());
            Query<IObjectStyleInfo>(style)->SetBasedOn(root);
            // Position -1 appends. Beside the root style and the three normal styles, the first
            // style made this way gets index 4.
            Styles()->GetRootHierarchy()->Add(Query<IStyleGroupHierarchy>(style), -1);
        });
        return style;
    }

    static InterfacePtr<IObjectStyleInfo> Record(const UIDRef& style) { return Query<IObjectStyleInfo>(style); }
    static InterfacePtr<IObjStylesAttrCategoriesList> Enabled(const UIDRef& style) {
        return Query<IObjStylesAttrCategoriesList>(style);
    }
};

// The shortcut and the time stamp go into one undoable step. The transient string is set outside
// any step: it must neither touch the history nor come back from the file.
TEST_F(StyleModel, ARecordKeepsWhatItIsGivenThroughASaveAndNotItsTransientString) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    const UID root = Styles()->GetRootStyleUID();
    ExpectUndoable([&] {
        InOneStep([&] {
            Record(style)->SetKeyboardShortcut(VirtualKey{0x41}, 3);
            Record(style)->SetTimeStamp({77});
        });
    });
    ExpectNoChange([&] { Record(style)->SetTransientString(VoString(u"Based on me")); });
    SaveAndOpen();
    const auto record = Record(Reopened(style));
    int16_t modifiers = 0;
    EXPECT_EQ(record->GetKeyboardShortcut(modifiers), VirtualKey{0x41});
    EXPECT_EQ(modifiers, 3);
    EXPECT_EQ(record->GetTimeStamp(), GlobalTime{77});
    // The root's UID from before the save is compared directly, as UIDs stay the same through a
    // save.
    EXPECT_EQ(record->GetBasedOn(), root);
    EXPECT_EQ(record->GetName(), VoString(u"Caption"));
    EXPECT_TRUE(record->GetTransientString().IsEmpty());
}

TEST_F(StyleModel, EqualValuesLeaveARecordAloneButATimeStampAlwaysCounts) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    ExpectNoChange([&] {
        InOneStep([&] {
            // The text is equal and the flag is not. The setter compares the text, so the call
            // changes nothing and the flag stays false.
            Record(style)->SetName(VoString(u"Caption"), true);
            Record(style)->SetBasedOn(Record(style)->GetBasedOn());
            // This is the shortcut that a new record already holds, so setting it is no change.
            Record(style)->SetKeyboardShortcut(kVirtualNullKey, 0);
        });
    });
    EXPECT_FALSE(Record(style)->GetName().IsTranslatable()) << "the flag goes with a new text only";
    // The setter does not compare: even the same stamp makes an undo step. Code that must leave
    // the history alone cannot call it.
    ExpectUndoable([&] { InOneStep([&] { Record(style)->SetTimeStamp(Record(style)->GetTimeStamp()); }); });
}

TEST_F(StyleModel, AStyleIsNeverBasedOnItself) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    // The refused call must leave the history alone as well as the record, although it runs inside
    // a step.
    ExpectNoChange([&] { InOneStep([&] { Record(style)->SetBasedOn(style.uid); }); });
    ExpectAssertion("base != ::GetUID(this)");
    EXPECT_NE(Record(style)->GetBasedOn(), style.uid);
}

TEST_F(StyleModel, AnOlderRecordReadsWithItsShortcutWidened) {
    UIDRef style, basedOn;
    // The two styles need UIDs but no content, since OpenAs supplies their records. Neither is
    // added to the root group, so the loop over its descendants below does not overwrite their
    // entries.
    InOneStep([&] {
        style = {database, database->NewUID(kObjectStyleBoss)};
        basedOn = {database, database->NewUID(kObjectStyleBoss)};
    });
    // Lays out the older record: the UID it is based on, the name, a 16-bit key, 16-bit modifiers
    // and a 64-bit time. Order and widths are the format itself, so widening a parameter here
    // would shift the fields after it.
    const auto older = [](UID base, VoString named, uint16_t key, int16_t modifiers, int64_t time) {
        std::string old = Packed(base);
        // The stream writes on behind the packed UID. The name goes through its own ReadWrite
        // because its length varies.
        WriteStream name(old);
        named.ReadWrite(name);
        return DataBaseImage::Record{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl, old + Packed(key, modifiers, time)};
    };
    // Every other style of the document in the older form too, so that no record of the current form meets the older
    // form's conversion.
    std::map<UID, std::vector<DataBaseImage::Record>> records{
        {style.uid, {older(basedOn.uid, VoString(u"Older"), 0x0F02, 5, 99)}},
        {basedOn.uid, {older(Styles()->GetRootStyleUID(), VoString(u"Base"), 0, 0, 0)}}};
    UIDList others(database);
    Styles()->GetRootHierarchy()->GetDescendents(others, IID_IOBJECTSTYLEINFO);
    for (const UIDRef other : others) {
        const auto record = Record(other);
        // Parent and name are kept, so the tree of styles stays whole; shortcut and time become
        // zero, as no check reads them for these styles.
        records[other.uid] = {older(record->GetBasedOn(), record->GetName(), 0, 0, 0)};
    }
    IDataBase* opened = OpenAs(Format(11, 4), records);
    const auto record = Query<IObjectStyleInfo>(opened, style.uid);
    int16_t modifiers = 0;
    // Both bytes of the key are non-zero and differ, so a key cut to one byte or read with its
    // bytes swapped (0x020F) would fail. The modifiers and the time behind it show that reading
    // went on at the right place.
    EXPECT_EQ(record->GetKeyboardShortcut(modifiers), VirtualKey{0x0F02});
    EXPECT_EQ(modifiers, 5);
    EXPECT_EQ(record->GetName(), VoString(u"Older"));
    EXPECT_EQ(record->GetTimeStamp(), GlobalTime{99});
    EXPECT_EQ(record->GetBasedOn(), basedOn.uid);
}

TEST_F(StyleModel, CategoriesChangeOnlyWhenTheyDiffer) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    // Runs one edit in a step of its own, so that the checks around it judge that edit alone.
    const auto change = [&](const std::function<void(IObjStylesAttrCategoriesList&)>& edit) {
        InOneStep([&] { edit(*Enabled(style)); });
    };
    ExpectUndoable([&] { change([](auto& list) { list.SetCategories({kFill, kStroke}); }); });
    ExpectNoChange([&] { change([](auto& list) { list.SetCategories({kFill, kStroke}); }); });
    // AddCategory passes over a category that is already there, whereas SetCategories takes
    // repeats as they are given, as the tests below rely on.
    ExpectNoChange([&] { change([](auto& list) { list.AddCategory(kFill); }); });
    ExpectNoChange([&] { change([](auto& list) { list.RemoveCategory(kFlexLayoutCategory); }); });
    // The same two categories in another order are a change: the list is ordered, not a set.
    ExpectUndoable([&] { change([](auto& list) { list.SetCategories({kStroke, kFill}); }); });
    EXPECT_TRUE(Enabled(style)->HasCategory(kFill));
    ExpectUndoable([&] { change([](auto& list) { list.RemoveCategory(kStroke); }); });
    EXPECT_THAT(Enabled(style)->GetCategories(), ElementsAre(kFill));
    EXPECT_FALSE(Enabled(style)->HasCategory(kStroke));
    // The list still holds kFill here. This call empties it, so that the next one meets an empty
    // list.
    change([](auto& list) { list.ClearCategories(); });
    // Clearing an empty list still counts.
    ExpectUndoable([&] { change([](auto& list) { list.ClearCategories(); }); });
}

TEST_F(StyleModel, CategoriesAreFoundAfterManyAreAddedAndSomeRemoved) {
    // Far more categories than a style enables, scattered as a stored list may hold them, and the invalid one:
    // removing some must leave every other one found, and a repeat counted until its last occurrence goes.
    const UIDRef style = NewStyle(VoString(u"Caption"));
    // The invalid category sits at index 0, so it is among those added and then removed.
    Categories all{CategoryID()};
    uint32_t value = 12345;
    while (all.size() < 300) {
        // Unsigned arithmetic wraps at 32 bits, so the sequence is well defined and the same in
        // each run: 12345 is followed by 87628868.
        value = value * 1664525u + 1013904223u;
        // The values must be distinct. AddCategory would drop a repeat, and removing one of two
        // equal entries would then contradict the check by index below.
        if (std::ranges::find(all, CategoryID(value)) == all.end()) all.push_back(CategoryID(value));
    }
    InOneStep([&] {
        auto& list = *Enabled(style);
        for (const CategoryID category : all) list.AddCategory(category);
        // Takes out indexes 0, 3, 6 and so on up to 297, which is 100 of the 300, from all over
        // the list rather than from one end.
        for (std::size_t index = 0; index < all.size(); index += 3) list.RemoveCategory(all[index]);
    });
    for (std::size_t index = 0; index < all.size(); ++index) {
        EXPECT_EQ(Enabled(style)->HasCategory(all[index]), index % 3 != 0) << index;
    }
    // Replaces the 200 categories that were left. kFill is now there twice, and one RemoveCategory
    // takes one occurrence, so it takes two calls until HasCategory says no.
    InOneStep([&] { Enabled(style)->SetCategories({kFill, kStroke, kFill}); });
    InOneStep([&] { Enabled(style)->RemoveCategory(kFill); });
    EXPECT_TRUE(Enabled(style)->HasCategory(kFill));
    InOneStep([&] { Enabled(style)->RemoveCategory(kFill); });
    EXPECT_FALSE(Enabled(style)->HasCategory(kFill));
    EXPECT_TRUE(Enabled(style)->HasCategory(kStroke));
}

TEST_F(StyleModel, StoredCategoriesKeepTheirRepeatsAndACountTooBigRefusesTheFile) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    InOneStep([&] { Enabled(style)->SetCategories({kFill, kStroke, kFill}); });
    SaveAndOpen();
    EXPECT_THAT(Enabled(Reopened(style))->GetCategories(), ElementsAre(kFill, kStroke, kFill));
    EXPECT_TRUE(Enabled(Reopened(style))->HasCategory(kStroke));

    const auto current = Format(27, 1);
    // Opens the document with the style's category list replaced by `bytes`, which hold a 32-bit
    // count and then the categories.
    const auto openWith = [&](const std::string& bytes) {
        return OpenAs(current, style, {{IID_IOBJSTYLESATTRCATEGORIESLIST, kObjStylesAttrCategoriesListImpl, bytes}});
    };
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(openWith(Packed(0)), style.uid)->GetCategories().empty());
    // A negative count reads as an empty list, not as an error; a count larger than the data is
    // what refuses the file.
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(openWith(Packed(-2)), style.uid)->GetCategories().empty());
    // A count that eight bytes cannot hold fails at once, rather than reading two billion zeros past the end.
    EXPECT_THROW(openWith(Packed(std::numeric_limits<int32_t>::max(), kFill, kStroke)), FileError);
}

TEST_F(StyleModel, AttributeListsReadFreshAndTheDescriptorPutsGraphicsFirst) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    // One style carries several attribute lists under the same interface, told apart by their IID.
    const auto list = [&](VoIID iid) { return Query<IObjectAttributeList>(style, iid); };
    EXPECT_TRUE(Query<IGraphicStyleDescriptor>(style)->GetAttributeClasses().empty());
    InOneStep([&] {
        // The fill tint goes into two lists with different values, 40 and 60, so that the value
        // found tells which list was asked.
        list(IID_IGFXOBJECTATTRIBUTELIST)->ApplyAttribute(MakeAttribute(kFillTintAttrBoss, 40.0));
        list(IID_IFRAMEFITTINGOBJECTATTRIBUTELIST)->ApplyAttribute(MakeAttribute(kFillTintAttrBoss, 60.0));
        list(IID_IXPOBJECTATTRIBUTELIST)->ApplyAttribute(MakeAttribute(kStrokeTintAttrBoss, 10.0));
    });
    const auto descriptor = Query<IGraphicStyleDescriptor>(style);
    // The descriptor looks in the graphics list before the frame fitting list, so it must find 40
    // and not 60.
    const auto tint =
        Query<IGraphicAttributeInfo>(descriptor->QueryAttribute(kFillTintAttrBoss, IID_IGRAPHICATTRIBUTEINFO));
    EXPECT_EQ(std::get<VoReal>(tint->GetValue()), 40.0);
    // The order is graphics, then IID_IXPOBJECTATTRIBUTELIST, then frame fitting, which is not the
    // order in which they were applied above. A class held by two lists is listed twice.
    EXPECT_THAT(descriptor->GetAttributeClasses(),
                ElementsAre(kFillTintAttrBoss, kStrokeTintAttrBoss, kFillTintAttrBoss));

    // Clearing one list must leave the others as they are, also in the saved file: 0 attributes in
    // the first, still 1 in the other.
    ExpectUndoable([&] { InOneStep([&] { list(IID_IGFXOBJECTATTRIBUTELIST)->ClearAllOverrides(); }); });
    SaveAndOpen();
    EXPECT_EQ(Query<IObjectAttributeList>(Reopened(style), IID_IGFXOBJECTATTRIBUTELIST)->CountBosses(), 0);
    EXPECT_EQ(Query<IObjectAttributeList>(Reopened(style), IID_IXPOBJECTATTRIBUTELIST)->CountBosses(), 1);
}

TEST_F(StyleModel, AListReadWithAClassTwiceKeepsTheLastAndCountsAsAChange) {
    const UIDRef style = NewStyle(VoString(u"Caption"));
    const auto list = Query<IObjectAttributeList>(style, IID_IGFXOBJECTATTRIBUTELIST);
    const BossClass& bossClass = BossAccess::ClassOf(list->GetBoss());
    // Ties the live list to its row in the boss class, so that its stored bytes can be written and
    // read back without a file.
    const StoredPart stored{bossClass.Rows()[bossClass.FindRow(IID_IGFXOBJECTATTRIBUTELIST)], *list};
    InOneStep([&] { list->ApplyAttribute(MakeAttribute(kFillTintAttrBoss, 40.0)); });
    const std::string earlier = stored.Write();
    InOneStep([&] { list->ApplyAttribute(MakeAttribute(kFillTintAttrBoss, 60.0)); });
    const std::string current = stored.Write();
    const std::size_t count = sizeof(int32_t);
    // Both byte strings hold one attribute behind a count of 1. Cutting off the counts and putting
    // a single 2 in front gives a list with the fill tint first as 40 and then as 60.
    const std::string twice = Packed(int32_t{2}) + earlier.substr(count) + current.substr(count);

    const int steps = UndoCount();
    InOneStep([&] { EXPECT_TRUE(stored.Read(current)); });
    EXPECT_EQ(UndoCount(), steps) << "read as it was stored";
    // The list ends up as it was, with one tint of 60, but the bytes held two entries. That
    // difference from what was stored must count, hence one more undo step.
    InOneStep([&] { EXPECT_TRUE(stored.Read(twice)); });
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(list->CountBosses(), 1);
    EXPECT_EQ(list->GetAttributeBossList().Get<VoReal>(kFillTintAttrBoss), 60.0);

    // A file that holds such a list opens with the last of the class.
    IDataBase* opened =
        OpenAs(Format(27, 1), style, {{IID_IGFXOBJECTATTRIBUTELIST, kGfxObjectAttributeListImpl, twice}});
    const auto reread = Query<IObjectAttributeList>(opened, style.uid, IID_IGFXOBJECTATTRIBUTELIST);
    EXPECT_EQ(reread->CountBosses(), 1);
    EXPECT_EQ(reread->GetAttributeBossList().Get<VoReal>(kFillTintAttrBoss), 60.0);
}

TEST_F(StyleModel, TheRootGroupShowsTheRootStyleFirst) {
    const auto root = Styles()->GetRootHierarchy();
    EXPECT_EQ(root->GetChildCount(), 4);  // With the three normal styles of a new document.
    const UID rootStyle = root->GetChildUID(0);
    EXPECT_EQ(rootStyle, Styles()->GetRootStyleUID());
    EXPECT_EQ(root->GetChildIndex(root->QueryChild(0)), 0);
    EXPECT_EQ(Query<IStyleGroupHierarchy>(database, rootStyle)->GetName(false), VoString("[None]"));

    const UIDRef last = NewStyle(VoString(u"Last"));
    UIDRef first;
    InOneStep([&] {
        first = {database, database->NewUID(kObjectStyleBoss)};
        Record(first)->SetName(VoString(u"First"), false);
        root->Add(Query<IStyleGroupHierarchy>(first), 0);
    });
    EXPECT_EQ(root->GetChildUID(1), first.uid) << "nothing goes before the root style";
    // The root style has index 0, First 1, the three normal styles 2 to 4, and so Last 5.
    EXPECT_EQ(root->GetChildIndex(Query<IStyleGroupHierarchy>(last)), 5);
    // A style that was never added to the group has no place in it, which is reported as -1.
    EXPECT_EQ(root->GetChildIndex(Query<IStyleGroupHierarchy>(database, database->NewUID(kObjectStyleBoss))), -1);

    UIDList all(database);
    root->GetDescendents(all, IID_ISTYLEGROUPHIERARCHY);
    EXPECT_EQ(all.First().uid, rootStyle) << "the root style comes first";
    EXPECT_EQ(Styles()->FindByName(VoString("[None]")), rootStyle);

    // A negative position gives null or kInvalidUID, and raises the assertion asked for below.
    EXPECT_EQ(root->QueryChild(-1), nullptr);
    EXPECT_EQ(root->GetChildUID(-1), kInvalidUID);
    ExpectAssertion("n >= 0");
}

TEST_F(StyleModel, SortingTheRootGroupKeepsTheFirstThreeStyles) {
    std::vector<UID> styles;
    // Made out of order. Sorted by name they are a, b, c, z1, z2, z3, which are the indexes 4, 5,
    // 3, 1, 2, 0 expected below.
    for (const char16_t* name : {u"z3", u"z1", u"z2", u"c", u"a", u"b"}) styles.push_back(NewStyle(VoString(name)).uid);
    InOneStep([&] { Styles()->GetRootHierarchy()->Sort(9); });
    const auto root = Styles()->GetRootHierarchy();
    std::vector<UID> order;
    // Starts at 1, because child 0 is the root style.
    for (int32_t n = 1; n < root->GetChildCount(); ++n) order.push_back(root->GetChildUID(n));
    // A new document's normal styles hold the first three places; the user's styles follow them in order.
    EXPECT_THAT(order, ElementsAre(Styles()->FindByName(VoString(u"[Normal Graphics Frame]")),
                                   Styles()->FindByName(VoString(u"[Normal Text Frame]")),
                                   Styles()->FindByName(VoString(u"[Normal Grid]")), styles[4], styles[5], styles[3],
                                   styles[1], styles[2], styles[0]));
}

TEST_F(StyleModel, AStyleNodeIsNamedByItsRecord) {
    // The plain literal makes a translatable name; with a u"" literal the key itself would be
    // shown.
    const UIDRef style = NewStyle("TestStyleKey");
    const auto node = Query<IStyleGroupHierarchy>(style);
    EXPECT_EQ(node->GetName(true), VoString(u"Shown Style"));
    EXPECT_EQ(node->GetName(false), VoString(u"TestStyleKey"));
    EXPECT_EQ(node->GetHierarchyType(), IStyleGroupHierarchy::kHierarchyTypeStyle);
    // Lookup goes by the stored key, not by the text shown to the user, so it does not depend on
    // the translation.
    EXPECT_EQ(Styles()->FindByName(VoString(u"TestStyleKey")), style.uid);
    EXPECT_EQ(Styles()->GetStyleName(style.uid), VoString(u"TestStyleKey"));
    EXPECT_EQ(Styles()->GetStyleName(GetUID(Styles()->GetRootHierarchy())), VoString()) << "a group is no style";
}

TEST_F(StyleModel, TheRootStyleIsMadeOnceOnFirstDemand) {
    // Counted before the getter runs, as that call may be the one that makes the root style.
    const int steps = UndoCount();
    const UID root = Styles()->GetRootStyleUID();
    EXPECT_EQ(UndoCount(), steps) << "a getter leaves history alone";
    const auto record = Record({database, root});
    EXPECT_EQ(record->GetName(), VoString("[None]"));
    EXPECT_TRUE(record->GetName().IsTranslatable());
    // The root ends the chain of parents: it is based on nothing.
    EXPECT_EQ(record->GetBasedOn(), kInvalidUID);
    EXPECT_EQ(Styles()->GetRootStyleUID(), root);
    SaveAndOpen();
    // The stored root is found again; a second one made after opening would have another UID.
    EXPECT_EQ(Styles()->GetRootStyleUID(), root);
}

TEST_F(StyleModel, DefaultsOfTheDirectoryAreStored) {
    const UIDRef text = NewStyle(VoString(u"Text")), grid = NewStyle(VoString(u"Grid"));
    ExpectUndoable([&] {
        InOneStep([&] {
            Styles()->SetDefaultTextFrameStyleUID(text.uid);
            Styles()->SetDefaultGridStyleUID(grid.uid);
        });
    });
    ExpectNoChange([&] { InOneStep([&] { Styles()->SetDefaultGridStyleUID(grid.uid); }); });
    SaveAndOpen();
    EXPECT_EQ(Styles()->GetDefaultTextFrameStyleUID(), text.uid);
    EXPECT_EQ(Styles()->GetDefaultGridStyleUID(), grid.uid);
}

TEST_F(StyleModel, TheNameTableStoresItsDefaultsByPlaceAndForgetsARemovedOne) {
    const auto table = Query<IStyleNameTable>(workspace);
    // NewStyle puts both into the root group, not into this table, so the table counts just the
    // style added to it below.
    const UIDRef listed = NewStyle(VoString(u"Listed")), other = NewStyle(VoString(u"Other"));
    UID root;
    InOneStep([&] {
        root = table->GetRootStyleUID();
        table->AddStyle(listed.uid);
        // Adding a style again is passed over: the count below stays 1.
        table->AddStyle(listed.uid);
        // The text frame default is left unset on purpose, to see what it reads as after the save.
        table->SetDefaultGridStyleUID(listed.uid);
    });
    EXPECT_EQ(table->GetNumStyles(), 1);
    EXPECT_EQ(table->FindByName(VoString(u"Listed")), listed.uid);
    SaveAndOpen();
    const auto reopened = Query<IStyleNameTable>(workspace);
    EXPECT_EQ(reopened->GetDefaultGridStyleUID(), listed.uid);
    EXPECT_EQ(reopened->GetDefaultTextFrameStyleUID(), root) << "one never set reads back as the root style";

    // Removing a style also clears the default that names it. The default becomes kInvalidUID
    // then, and does not fall back to the root style.
    InOneStep([&] { reopened->RemoveStyle(listed.uid); });
    EXPECT_EQ(reopened->GetDefaultGridStyleUID(), kInvalidUID);
    EXPECT_EQ(reopened->GetNumStyles(), 0);
    // A style does not count as based on itself. The question can also be asked of a style that
    // was never added to the table.
    EXPECT_FALSE(reopened->IsBasedOn(other.uid, other.uid));
    EXPECT_TRUE(reopened->IsBasedOn(other.uid, Styles()->GetRootStyleUID()));
}

TEST_F(StyleModel, AnOverrideActionStartsUnset) {
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    const auto action = Query<IObjStyleOverrideActionData>(target);
    EXPECT_EQ(action->GetAction(), -1);
    action->SetAction(2);
    EXPECT_EQ(action->GetAction(), 2);
    // The target has a second category list under this IID, beside the one that tells what a style
    // enables.
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESAPPLYCATEGORIESLIST));
}

}  // namespace
