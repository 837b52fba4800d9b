/*
 * Checks how the export-tagging handler moves a tag, class and attributes between object styles,
 * free-standing targets and page items. The fixture builds the source, runs the handler inside a
 * command sequence and reads the entries back. When a style replaces another, the outcome depends
 * on the item's current entry, the style recorded on the item and that style's enabled categories,
 * so tests set all of these before calling Apply. Parent changes, copies between styles,
 * descriptions and styles made from a selection go through other handler methods, called directly.
 */
#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleExportTags.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "support/SelectionFixture.h"
#include "support/StyleDescriptions.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;

const VoString kEPUB = VoString::FromUTF8("EPUB");

// The attributes default to empty, so comparing a whole entry with Tag("figure", "new") also
// checks that no attributes came along.
StyleExportTag Tag(const char* tag, const char* cssClass, const char* attributes = "") {
    return {VoString::FromUTF8(tag), VoString::FromUTF8(cssClass), VoString::FromUTF8(attributes)};
}

class ExportTagsHandler : public SelectionFixture {
protected:
    static InterfacePtr<IStyleExportTags> TagsOf(const IVoUnknown* owner) { return Query<IStyleExportTags>(owner); }
    static InterfacePtr<IStyleExportTags> TagsOf(const UIDRef& owner) { return Query<IStyleExportTags>(owner); }
    // Replaces the whole category list: false leaves it empty, whatever it held before.
    static void Enable(const IVoUnknown* owner, bool tagging) {
        Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST)
            ->SetCategories(tagging ? Categories{kObjStylesExportTaggingCategory} : Categories{});
    }

    // Builds a boss outside the database, so its writes need no InOneStep, unlike those in Style.
    static InterfacePtr<IVoUnknown> Target(const StyleExportTag& tag, bool tagging = true) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        TagsOf(target)->SetTag(kEPUB, tag);
        Enable(target, tagging);
        return target;
    }

    UIDRef Style(const StyleExportTag& tag, bool tagging = true) const {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            // The UID must be assigned first, because both calls below find the new style through
            // it.
            style.uid = database->NewUID(kObjectStyleBoss);
            TagsOf(style)->SetTag(kEPUB, tag);
            Enable(style.FindBoss(), tagging);
        });
        return style;
    }

    // Only records which style the item has; the item's tags stay as they are. Tests therefore set
    // the entry separately, which lets them make it agree or disagree with the old style.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }
    static void SetTag(const UIDRef& item, const StyleExportTag& tag) {
        InOneStep([&] { TagsOf(item)->SetTag(kEPUB, tag); });
    }

    // The sequence is opened inside the lambda, so it closes when the lambda returns and
    // ExpectUndoable sees finished work. Categories in clear make items give up their own values.
    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& clear = {}) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), clear);
        });
    }

    // Goes through the registered services and picks the handler by class. The result is null if
    // none matches, which the first test asserts against.
    static InterfacePtr<IObjStylesAttrHandler> TagsHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kExportTaggingObjectStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = TagsHandler();
    const UIDRef first = Frame({0, 0, 100, 100});
    const UIDRef second = Frame({200, 0, 300, 100});
};

TEST_F(ExportTagsHandler, ItemsTakeTheTagAndClassButNotTheAttributes) {
    ASSERT_TRUE(handler);
    EXPECT_THAT(handler->GetAcceptedAttrCategories(), ElementsAre(kObjStylesExportTaggingCategory));
    EXPECT_THAT(handler->GetAttrDataIIDs(), ElementsAre(IID_ISTYLEEXPORTTAGS));

    // An item without a style takes them even from a style that leaves export tagging off.
    const auto style = Target(Tag("figure", "wide", "data-x"), false);
    // The item has no applied style. Its attributes differ from the target's, so the result shows
    // which side each part came from: figure and wide from the target, role=note from the item.
    SetTag(first, Tag("aside", "", "role=note"));
    Apply(UIDList(first), style);
    EXPECT_EQ(TagsOf(first)->GetTag(kEPUB), Tag("figure", "wide", "role=note"));
}

TEST_F(ExportTagsHandler, AnItemKeepsItsOwnTagUnlessItsOldStyleLeftTaggingOffOrItIsCleared) {
    const auto style = Target(Tag("figure", "new"));
    struct Case {
        const char* name;
        bool oldEnables;
        Categories clear;
        const char* expected;
    };
    // In each round the first item holds mine against the old style's div. It keeps mine only in
    // the first round; an old style without tagging, or a cleared category, lets figure replace
    // it.
    for (const Case& c :
         {Case{"old style tags", true, {}, "mine"}, Case{"old style leaves tagging off", false, {}, "figure"},
          Case{"cleared", true, {kObjStylesExportTaggingCategory}, "figure"}}) {
        SCOPED_TRACE(c.name);
        const UIDRef old = Style(Tag("div", "old"), c.oldEnables);
        for (const UIDRef item : {first, second}) SetAppliedStyle(item, old);
        // Both entries are set anew in each round because the previous Apply changed them. The
        // second item matches the old style exactly, so it is expected to follow the new style in
        // all three rounds.
        SetTag(first, Tag("mine", "old"));
        SetTag(second, Tag("div", "old"));
        Apply(UIDList{first, second}, style, c.clear);
        EXPECT_EQ(TagsOf(first)->GetTag(kEPUB).tag.ToUTF8(), c.expected);
        EXPECT_EQ(TagsOf(second)->GetTag(kEPUB), Tag("figure", "new")) << "it held the old style's entry";
    }

    // A style that leaves tagging off changes no item that had a style.
    const UIDRef old = Style(Tag("div", "old"));
    SetAppliedStyle(first, old);
    SetTag(first, Tag("div", "old"));
    const auto off = Target(Tag("p", "off"), false);
    // Called directly because Apply expects an undoable change, and here there must be none. The
    // item matches its old style and would follow a style that had tagging on.
    ExpectNoChange([&] { handler->SetStyleAttrsInUIDList(UIDList(first), off, workspace.FindBoss(), {}); });
    EXPECT_EQ(TagsOf(first)->GetTag(kEPUB), Tag("div", "old"));
}

TEST_F(ExportTagsHandler, AnItemFollowsANewStyleWhenItsOldStyleHadAttributes) {
    const UIDRef old = Style(Tag("figure", "wide", "data-x"));
    // Items do not take a style's attributes, so both now hold figure and wide without data-x. The
    // old style's entry thus differs from theirs in attributes alone, and that must not count as
    // the item's own change.
    Apply(UIDList{first, second}, old.FindBoss());
    for (const UIDRef item : {first, second}) SetAppliedStyle(item, old);
    // The class still equals the old style's, but the different tag is enough to keep the whole
    // entry, class included.
    SetTag(second, Tag("mine", "wide"));
    Apply(UIDList{first, second}, Target(Tag("aside", "note")));
    EXPECT_EQ(TagsOf(first)->GetTag(kEPUB), Tag("aside", "note"));
    EXPECT_EQ(TagsOf(second)->GetTag(kEPUB), Tag("mine", "wide"));
}

TEST_F(ExportTagsHandler, OverridesAreDescribedButNeverReported) {
    const UIDRef style = Style(Tag("figure", "wide"));
    SetTag(first, Tag("aside", "wide"));
    EXPECT_FALSE(handler->HasOverrides(first.FindBoss(), workspace.FindBoss(), style.FindBoss(), nullptr));
    EXPECT_FALSE(handler->IsSelectionMixed(first.FindBoss(), nullptr, nullptr));
    CategoryNameMap names;
    const Categories tagging{kObjStylesExportTaggingCategory};
    // The class is wide on both sides, so only the tag is described.
    EXPECT_THAT(DescribedLines(handler->GetOverridesDescription(first.FindBoss(), workspace.FindBoss(),
                                                                style.FindBoss(), &tagging, names)),
                ElementsAre("ObjStylesExportTag=figure"))
        << "the style's value";
    // An empty category list asks for nothing, so even the differing tag is left out.
    const Categories none;
    EXPECT_THAT(
        handler->GetOverridesDescription(first.FindBoss(), workspace.FindBoss(), style.FindBoss(), &none, names),
        IsEmpty());
    // Must be checked before the next call, which fills the same map.
    EXPECT_THAT(names, IsEmpty());

    // Style does not set the CSS option, so Yes is the value a new style starts with.
    const CategoryAttrMap described = handler->GetStyleDescription(style.FindBoss(), workspace.FindBoss(), names);
    EXPECT_THAT(DescribedLines(described), ElementsAre("ObjStylesExportTag=figure", "ObjStylesExportClass=wide",
                                                       "ObjStylesExportEmitCSS=ObjStylesAttrDataYes"));
    // The tag is literal text, while the Yes of the third attribute is a string key to be
    // translated.
    EXPECT_FALSE(described[0].attributes[0].value.IsTranslatable());
    EXPECT_TRUE(described[0].attributes[2].value.IsTranslatable());
    EXPECT_THAT(names,
                ElementsAre(CategoryNameEntry{kObjStylesExportTaggingCategory, "kObjStylesExportTaggingCategory"}));
}

TEST_F(ExportTagsHandler, CopiesAndFollowersMoveOnlyTheEPUBEntryAndTheSettings) {
    const UIDRef style = Style(Tag("figure", "wide", "data-x"));
    InOneStep([&] {
        // The opposite of a new style's value, so finding false on the target proves that it was
        // copied.
        TagsOf(style)->SetEmitCss(false);
        TagsOf(style)->SetFirstFlag(true);
        TagsOf(style)->SetNumber(3);
    });
    const auto target = Target(Tag("", ""), false);
    TagsOf(target)->SetTag(VoString::FromUTF8("HTML"), Tag("section", ""));
    // In this mode a target with tagging off is filled and one with it on is left alone, as the
    // second copy below shows. The target's HTML entry must survive.
    handler->CopyStyleAttrsToTarget(style, target, IObjStylesAttrHandler::CopyMode::kDestinationDisabled);
    EXPECT_EQ(TagsOf(target)->GetTag(kEPUB), Tag("figure", "wide", "data-x"));
    EXPECT_EQ(TagsOf(target)->GetTag(VoString::FromUTF8("HTML")), Tag("section", ""));
    EXPECT_FALSE(TagsOf(target)->GetEmitCss());
    EXPECT_EQ(TagsOf(target)->GetNumber(), 3);
    EXPECT_FALSE(TagsOf(target)->GetFirstFlag()) << "the first flag is not copied";

    const auto untouched = Target(Tag("p", ""), true);
    handler->CopyStyleAttrsToTarget(style, untouched, IObjStylesAttrHandler::CopyMode::kDestinationDisabled);
    EXPECT_EQ(TagsOf(untouched)->GetTag(kEPUB), Tag("p", ""));

    // A child follows its parent where it held the old parent's entry, attributes included.
    const auto oldParent = Target(Tag("div", "", "a"));
    const auto newParent = Target(Tag("figure", "wide", "b"));
    const auto follower = Target(Tag("div", "", "a"));
    // Differs from the old parent only in attributes. Between styles that is enough to keep the
    // entry, whereas for page items attributes are not compared.
    const auto own = Target(Tag("div", "", "mine"));
    handler->FillStyleAttrsForApply(follower, newParent, oldParent, false);
    handler->FillStyleAttrsForApply(own, newParent, oldParent, false);
    EXPECT_EQ(TagsOf(follower)->GetTag(kEPUB), Tag("figure", "wide", "b"));
    EXPECT_EQ(TagsOf(own)->GetTag(kEPUB), Tag("div", "", "mine"));
    // With no old parent there is nothing to compare with, so the entry that was just kept is now
    // replaced.
    handler->FillStyleAttrsForApply(own, newParent, nullptr, false);
    EXPECT_EQ(TagsOf(own)->GetTag(kEPUB), Tag("figure", "wide", "b"));
}

TEST_F(ExportTagsHandler, AStyleMadeFromASelectionTakesTheTagsOfTheFirstItemsStyle) {
    const UIDRef style = Style(Tag("figure", "wide"));
    InOneStep([&] { TagsOf(style)->SetTag(VoString::FromUTF8("HTML"), Tag("section", "")); });
    SetAppliedStyle(first, style);
    // The selection must exist before Suite is asked for its model. Only the first item has a
    // style, and no tags are set on either item, so the expected values can come only from that
    // style.
    Select(UIDList{first, second});
    const auto target = Target(Tag("", ""));
    handler->FillStyleAttrsFromModel(Suite<IVoUnknown>(), target, workspace.FindBoss());
    EXPECT_EQ(TagsOf(target)->GetTag(kEPUB), Tag("figure", "wide"));
    EXPECT_EQ(TagsOf(target)->GetTag(VoString::FromUTF8("HTML")), Tag("section", ""));
}

}  // namespace
