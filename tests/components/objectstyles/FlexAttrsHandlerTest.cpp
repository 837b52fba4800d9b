/*
 * Drives the object-style handler for flex layout and checks what it writes to styles, targets and
 * page items. A test sets container attributes, content attributes and enabled categories on a
 * transient target or a stored style, hands them to the handler, and reads the same interfaces
 * back. Apply tests also record an old style on the item first, because the handler tells an
 * item's own settings from inherited ones by comparing with that style. Descriptions, mixed
 * selections and new styles are read through a model, which is the suite of the current selection.
 * Database writes go through an undoable step.
 */
#include "attributes/AttributeClass.h"
#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "session/SessionFacilities.h"
#include "support/FlexFixture.h"
#include "support/StyleDescriptions.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;

constexpr VoRect kBox{0, 0, 200, 100};

// A boss with the flex attribute information and nothing else, under a class other than the real
// flex attribute. The last test creates it to see what the implementation answers when it does not
// know its class.
const BossTable kBosses{
    Boss("NamelessFlexAttr"_class, {{IID_IOBJECTSTYLEATTRINFO, kFlexLayoutObjStyleAttrInfoImpl}}),
};

/// A row with its own gaps and paddings, which clips.
constexpr FlexContainerAttrs kStyleRow{.heightMode = FlexSizeMode::kFixed,
                                       .widthMode = FlexSizeMode::kFixed,
                                       .clipContent = FlexClipContent::kClip,
                                       .paddingTop = 4,
                                       .paddingRight = 4,
                                       .paddingBottom = 4,
                                       .paddingLeft = 4,
                                       .rowGap = 10,
                                       .columnGap = 10};

// Takes the attributes by value, so a constant such as kStyleRow stays as it is. Both gaps get one
// value and all four paddings another, while modes, alignment and clip are kept: With(kStyleRow,
// 5, 8) still clips and is still fixed.
FlexContainerAttrs With(FlexContainerAttrs attributes, VoReal gap, VoReal padding) {
    attributes.rowGap = attributes.columnGap = gap;
    attributes.paddingTop = attributes.paddingRight = attributes.paddingBottom = attributes.paddingLeft = padding;
    return attributes;
}

class FlexAttrsHandler : public FlexFixture {
protected:
    // Hides the function of the same name in the base fixture, so a test that wants a new
    // container item on the page has to write FlexFixture::Container.
    static InterfacePtr<IFlexLayoutContainerAttributes> Container(const IVoUnknown* owner) {
        return Query<IFlexLayoutContainerAttributes>(owner);
    }
    static InterfacePtr<IFlexLayoutContentAttributes> Content(const IVoUnknown* owner) {
        return Query<IFlexLayoutContentAttributes>(owner);
    }
    static InterfacePtr<IObjStylesAttrCategoriesList> Enabled(const IVoUnknown* owner) {
        return Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST);
    }

    // Serves transient targets and stored styles alike, since both answer these three interfaces.
    // For a stored style the caller must already be inside a step, as Style is. With `enablesFlex`
    // false the attributes are still written and only the category list is empty, so a style can
    // carry values that it does not enable.
    static void Hold(const IVoUnknown* owner, const FlexContainerAttrs& container, const FlexContentAttrs& content,
                     bool enablesFlex) {
        Container(owner)->SetAttributes(container);
        Content(owner)->SetAttributes(content);
        Enabled(owner)->SetCategories(enablesFlex ? Categories{kFlexLayoutCategory} : Categories{});
    }

    static InterfacePtr<IVoUnknown> Target(const FlexContainerAttrs& container, const FlexContentAttrs& content = {},
                                           bool enablesFlex = true) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Hold(target, container, content, enablesFlex);
        return target;
    }

    // The identifier is assigned inside the step, before FindBoss needs it; until then the
    // reference holds kInvalidUID. Content modes left out are the defaults, and flex layout is
    // enabled unless the caller says otherwise.
    UIDRef Style(const FlexContainerAttrs& container, const FlexContentAttrs& content = {},
                 bool enablesFlex = true) const {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            style.uid = database->NewUID(kObjectStyleBoss);
            Hold(style.FindBoss(), container, content, enablesFlex);
        });
        return style;
    }

    // Records only which style the item refers to and writes none of the style's values. A test
    // can therefore let an item and its style disagree, which is what makes an override.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }

    // `clear` lists the categories in which the items give up their own settings; the empty
    // default lets them keep those. The handler takes a non-const target, hence the cast.
    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& clear = {}) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), clear);
        });
    }

    // Hands over the recorded events and leaves an empty list behind, so each call returns only
    // what was recorded since the one before.
    static std::vector<UsageEvent> TakeEvents() {
        return std::exchange(SessionFacilities::Current().usage.featureEvents, {});
    }

    // Changes the selection as a side effect. The tests finish with one model before they ask for
    // the next.
    static InterfacePtr<IVoUnknown> Model(const UIDList& items) {
        Select(items);
        return Suite<IVoUnknown>();
    }

    // Gives the first value under that name in whichever category it stands. The marker "(absent)"
    // keeps a missing name apart from a name whose value is empty, and the width mode check below
    // depends on that difference.
    static std::string ValueOf(const CategoryAttrMap& described, const std::string& name) {
        for (const auto& entry : described) {
            for (const auto& pair : entry.attributes) {
                if (pair.name.ToUTF8() == name) return pair.value.ToUTF8();
            }
        }
        return "(absent)";
    }

    // Several handlers answer this service, so the flex one is picked by its boss class. The
    // result is null when none matches, which the first test asserts against.
    static InterfacePtr<IObjStylesAttrHandler> FlexHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kFlexLayoutObjStylesAttrHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = FlexHandler();
};

TEST_F(FlexAttrsHandler, BuiltInStylesHaveFlexLayoutOffAndHug) {
    ASSERT_TRUE(handler);
    EXPECT_THAT(handler->GetAcceptedAttrCategories(), ElementsAre(kFlexLayoutCategory));
    EXPECT_THAT(handler->GetTextDefaultsCategories(), ElementsAre(kFlexLayoutCategory));
    EXPECT_THAT(handler->GetAttrDataIIDs(),
                ElementsAre(IID_IFLEXLAYOUTCONTAINERATTRIBUTES, IID_IFLEXLAYOUTCONTENTATTRIBUTES));

    // Everything here is at odds with the expected defaults: fixed sizes, clipping, gaps of 10,
    // paddings of 4, a filling content mode and the layout switched on. A field that the handler
    // failed to reset would show.
    const auto target = Target(kStyleRow, {FlexSizeMode::kFill, FlexSizeMode::kHug});
    Container(target)->SetEnabled(true);
    handler->SetTextFrameDefaults(target, workspace.FindBoss());
    EXPECT_FALSE(Container(target)->IsEnabled());
    const FlexContainerAttrs& built = Container(target)->GetAttributes();
    EXPECT_EQ(built.heightMode, FlexSizeMode::kHug);
    EXPECT_EQ(built.widthMode, FlexSizeMode::kHug);
    EXPECT_EQ(built.alignItems, FlexAlignItems::kStart);
    EXPECT_EQ(built.alignContent, FlexAlignContent::kStart);
    EXPECT_EQ(built.clipContent, FlexClipContent::kDontClip);
    // One comparison covers six fields: setting both gaps and all four paddings to 0 changes
    // nothing only if they were 0 already.
    EXPECT_EQ(With(built, 0, 0), built) << "no gaps and no paddings";
    EXPECT_EQ(Content(target)->GetAttributes(), FlexContentAttrs{});

    const auto bare = CreateBoss(kObjectStyleAttrTargetBoss);
    // The list is emptied first, so the category found afterwards can only have come from
    // AddAcceptedCategories.
    Enabled(bare)->ClearCategories();
    handler->AddAcceptedCategories(bare);
    EXPECT_THAT(Enabled(bare)->GetCategories(), ElementsAre(kFlexLayoutCategory));
}

// A three-way merge per field: where the child equals the old parent it takes the new parent's
// value, and where it differs it keeps its own.
TEST_F(FlexAttrsHandler, AChildStyleKeepsWhatItSetApartFromItsParent) {
    const auto oldParent = Target(kStyleRow);
    const auto newParent = Target(With(kStyleRow, 10, 8), {FlexSizeMode::kFill, FlexSizeMode::kFill});

    // The child set its own gap; the parent's edit changes the paddings and the content modes.
    const auto child = Target(With(kStyleRow, 5, 4));
    // The gap is 5 in the child and 10 in the old parent, so 5 stays. The padding is 4 in both, so
    // the new parent's 8 comes in. The content modes are the defaults in both, so they become
    // kFill.
    handler->FillStyleAttrsForApply(child, newParent, oldParent, false);
    EXPECT_EQ(Container(child)->GetAttributes(), With(kStyleRow, 5, 8));
    EXPECT_EQ(Content(child)->GetAttributes(), (FlexContentAttrs{FlexSizeMode::kFill, FlexSizeMode::kFill}));

    // Ignoring the old parent, or when it had flex layout off, the child takes the new parent whole.
    for (const bool ignoreOld : {true, false}) {
        // The first pass sets the ignore flag with an old parent that has flex layout on; the
        // second clears the flag but empties the old parent's categories. Either way the child's
        // gap of 5 counts for nothing and becomes 10.
        SCOPED_TRACE(ignoreOld);
        const auto other = Target(With(kStyleRow, 5, 4));
        Container(oldParent)->SetAttributes(kStyleRow);
        Enabled(oldParent)->SetCategories(ignoreOld ? Categories{kFlexLayoutCategory} : Categories{});
        handler->FillStyleAttrsForApply(other, newParent, oldParent, ignoreOld);
        EXPECT_EQ(Container(other)->GetAttributes(), With(kStyleRow, 10, 8));
        EXPECT_EQ(Content(other)->GetAttributes(), (FlexContentAttrs{FlexSizeMode::kFill, FlexSizeMode::kFill}));
    }
}

// The style clips and the target does not, and that difference must survive each mode, even when
// gaps and paddings are copied.
TEST_F(FlexAttrsHandler, CopiesBetweenStylesLeaveTheClipAlone) {
    FlexContainerAttrs noClip = With(kStyleRow, 0, 0);
    noClip.clipContent = FlexClipContent::kDontClip;
    struct Case {
        IObjStylesAttrHandler::CopyMode mode;
        bool styleEnables, targetEnables, copied;
    };
    using enum IObjStylesAttrHandler::CopyMode;
    for (const auto& [mode, styleEnables, targetEnables, copied] : {
             // kReplaceAll copies although neither side enables the category. kSourceEnabled goes
             // by the style's flag alone, and kDestinationDisabled copies only where the target
             // has the category off, whatever the style says.
             Case{kReplaceAll, false, false, true},
             Case{kSourceEnabled, true, false, true},
             Case{kSourceEnabled, false, true, false},
             Case{kDestinationDisabled, true, true, false},
             Case{kDestinationDisabled, true, false, true},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << styleEnables << targetEnables);
        const UIDRef style = Style(kStyleRow, {}, styleEnables);
        const auto target = Target(noClip, {}, targetEnables);
        handler->CopyStyleAttrsToTarget(style, target, mode);
        FlexContainerAttrs expected = copied ? kStyleRow : noClip;
        // Set after the choice between the two rows, because a successful copy brings gaps of 10
        // and paddings of 4 but still leaves the target's clip setting.
        expected.clipContent = FlexClipContent::kDontClip;
        EXPECT_EQ(Container(target)->GetAttributes(), expected);
    }

    // Both styles enable flex layout, and the row gap still goes from 10 over 0, so a copy between
    // stored styles does not hold back for a destination that has the category on.
    const UIDRef source = Style(kStyleRow), copy = Style(noClip);
    InOneStep(
        [&] { handler->CopyStyleAttrsToStyle(workspace.FindBoss(), source.uid, workspace.FindBoss(), copy.uid); });
    EXPECT_EQ(Container(copy.FindBoss())->GetAttributes().rowGap, 10);
    EXPECT_EQ(Container(copy.FindBoss())->GetAttributes().clipContent, FlexClipContent::kDontClip);
}

TEST_F(FlexAttrsHandler, AnItemKeepsItsOwnGapsUnlessFlexLayoutIsCleared) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        const UIDRef container = FlexFixture::Container(kBox, kStyleRow);
        SetAppliedStyle(container, Style(kStyleRow));
        // Must differ from the recorded style to count as the item's own: the gap is 30 against
        // 10, while the padding stays at the style's 4.
        SetContainerAttrs(container, With(kStyleRow, 30, 4));  // by hand

        const auto next = Target(With(kStyleRow, 10, 6));
        Apply(container, next, cleared ? Categories{kFlexLayoutCategory} : Categories{});
        // The padding equals the old style's, so it follows the new style to 6 in both passes. The
        // gap of 30 is an override: it is kept at first, and becomes 10 once the category is
        // cleared.
        EXPECT_EQ(ContainerAttrs(container), With(kStyleRow, cleared ? 10 : 30, 6));
    }
}

// An item inside another container is a flex child too, so its size modes are compared with both
// halves of the old style. A width of kMin matches neither kHug nor kFixed and is kept; kFixed or
// kHug matches one of them and gives way to the new content mode, kFill.
TEST_F(FlexAttrsHandler, ANestedContainerKeepsTheSizeModeItSetByHandUnlessFlexLayoutIsCleared) {
    // The old style's container hugs and its content is fixed: a nested container takes the content's modes.
    FlexContainerAttrs hugging = kStyleRow;
    hugging.heightMode = hugging.widthMode = FlexSizeMode::kHug;
    struct Case {
        const char* name;
        FlexSizeMode width;
        bool cleared;
        FlexSizeMode expected;
    };
    for (const auto& [name, width, cleared, expected] :
         {Case{"set by hand", FlexSizeMode::kMin, false, FlexSizeMode::kMin},
          Case{"as the old style gave it", FlexSizeMode::kFixed, false, FlexSizeMode::kFill},
          // It may have hugged since it was a root container: only a mode of neither is surely its own.
          Case{"as the old style's container", FlexSizeMode::kHug, false, FlexSizeMode::kFill},
          Case{"set by hand and cleared", FlexSizeMode::kMin, true, FlexSizeMode::kFill}}) {
        SCOPED_TRACE(name);
        // The outer container is there to make the inner one a flex child; as a root container it
        // would not take its modes from the style's content.
        const UIDRef outer = FlexFixture::Container(kBox, kPlainRow);
        FlexContainerAttrs own = kStyleRow;
        own.widthMode = width;
        const UIDRef inner = FlexFixture::Container({0, 0, 50, 50}, own, outer);
        SetAppliedStyle(inner, Style(hugging, {FlexSizeMode::kFixed, FlexSizeMode::kFixed}));

        Apply(inner, Target(With(hugging, 10, 6), {FlexSizeMode::kFill, FlexSizeMode::kFill}),
              cleared ? Categories{kFlexLayoutCategory} : Categories{});
        FlexContainerAttrs result = With(kStyleRow, 10, 6);
        // The height starts as kFixed, the old content mode, so it follows in all four cases. It
        // becomes the new style's content mode, kFill, and not the kHug of that style's container.
        result.heightMode = FlexSizeMode::kFill;
        result.widthMode = expected;
        EXPECT_EQ(ContainerAttrs(inner), result);
    }
}

// Five items go in and three count. The rotated container and its child are left as they were and
// do not appear in the usage counts either.
TEST_F(FlexAttrsHandler, ApplyingCountsContainersAndChildrenAndPassesOverTransformedTrees) {
    const UIDRef first = FlexFixture::Container(kBox, kPlainRow), second = FlexFixture::Container(kBox, kPlainRow);
    const UIDRef child = Child(first, 10, 10);
    const UIDRef turned = FlexFixture::Container(kBox, kPlainRow);
    const UIDRef turnedChild = Child(turned, 10, 10);
    SetMatrix(turned, VoMatrix::Rotation(30));
    const UIDRef previous = Style(kPlainRow);
    SetAppliedStyle(second, previous);
    // Drops whatever the setup recorded, so that the comparison below sees the events of the apply
    // alone.
    TakeEvents();

    const auto target = Target(kStyleRow, {FlexSizeMode::kFill, FlexSizeMode::kFixed});
    Apply({first, second, child, turned, turnedChild}, target);
    EXPECT_EQ(ContainerAttrs(first), kStyleRow);
    EXPECT_EQ(ContentAttrs(child).heightMode, FlexSizeMode::kFill);
    EXPECT_EQ(ContainerAttrs(turned), kPlainRow);
    EXPECT_EQ(ContentAttrs(turnedChild), FlexContentAttrs{});
    // The apply count of 3 is made of two containers and one child. The remove count of 1 is
    // `second`, the one item for which an old style was recorded. The order of the two events is
    // checked as well.
    EXPECT_EQ(TakeEvents(),
              (std::vector<UsageEvent>{
                  {{"Creation", "Flex Layout", "apply", "flex-layout"},
                   {{"ui.filter", "L1-flex-layout"}, {"ui.view_type", "Object Styles"}, {"event.count", 3}}},
                  {{"Creation", "Flex Layout", "remove", "flex-layout"},
                   {{"ui.filter", "L1-flex-layout"}, {"ui.view_type", "Object Styles"}, {"event.count", 1}}},
              }));

    // A child applied to on its own is reported under the L2 filter instead of L1. It has no
    // recorded old style, so no remove event comes with it.
    Apply(child, target);
    EXPECT_EQ(TakeEvents(),
              (std::vector<UsageEvent>{
                  {{"Creation", "Flex Layout", "apply", "flex-layout"},
                   {{"ui.filter", "L2-flex-layout"}, {"ui.view_type", "Object Styles"}, {"event.count", 1}}},
              }));
}

TEST_F(FlexAttrsHandler, DescriptionsNameTheFieldsInWords) {
    FlexContainerAttrs row = kStyleRow;
    row.widthMode = FlexSizeMode::kMin;
    const UIDRef style = Style(row, {FlexSizeMode::kFixed, FlexSizeMode::kFill});
    // Starts with an entry of another category, to show that the handler replaces the map instead
    // of adding to it.
    CategoryNameMap names{{kObjStylesObfcCategory, "left over"}};
    const CategoryAttrMap described = handler->GetStyleDescription(style.FindBoss(), workspace.FindBoss(), names);
    EXPECT_THAT(
        DescribedNames(described),
        ElementsAre("kFlexWidthMode", "kFlexHeightMode", "kFlexDirection", "kFlexWrap", "kJustifyContent",
                    "kFlexAlignment", "kFlexTopPadding", "kFlexRightPadding", "kFlexBottomPadding", "kFlexLeftPadding",
                    "kFlexGapRow", "kFlexGapColumn", "kFlexContentWidthMode", "kFlexContentHeightMode"));
    EXPECT_EQ(ValueOf(described, "kFlexWidthMode"), "") << "a mode that a container description does not name";
    EXPECT_EQ(ValueOf(described, "kFlexHeightMode"), "kFlexFixed");
    EXPECT_EQ(ValueOf(described, "kFlexAlignment"), "kFlexStart");
    EXPECT_EQ(ValueOf(described, "kFlexContentWidthMode"), "kFlexFill");
    // The expected text comes from the same unit conversion that the interface offers, so the
    // check does not depend on how a gap of 10 is written out in the current units.
    VoString gap;
    Utils<IObjectStylesUtils>()->ConvertToDisplayUnits(10, true, workspace.FindBoss(), gap);
    EXPECT_EQ(ValueOf(described, "kFlexGapColumn"), gap.ToUTF8());
    EXPECT_EQ(names, (CategoryNameMap{{kFlexLayoutCategory, "kFlexLayoutCategory"}}));

    // A style with flex layout off keeps these settings, which an apply that clears the category writes.
    CategoryNameMap offNames;
    const UIDRef off = Style(row, {FlexSizeMode::kFixed, FlexSizeMode::kFill}, false);
    EXPECT_EQ(handler->GetStyleDescription(off.FindBoss(), workspace.FindBoss(), offNames), described);

    // An override description names only the fields that the selection changed, with the style's values.
    const UIDRef container = FlexFixture::Container(kBox, With(row, 30, 4));
    const auto model = Model(container);
    EXPECT_TRUE(handler->HasOverrides(model, workspace.FindBoss(), style.FindBoss(), nullptr));
    const CategoryAttrMap overrides =
        handler->GetOverridesDescription(model, workspace.FindBoss(), style.FindBoss(), nullptr, names);
    EXPECT_THAT(DescribedNames(overrides), ElementsAre("kFlexGapRow", "kFlexGapColumn"));
    EXPECT_EQ(ValueOf(overrides, "kFlexGapColumn"), gap.ToUTF8());

    const UIDRef same = FlexFixture::Container(kBox, row);
    EXPECT_FALSE(handler->HasOverrides(Model(same), workspace.FindBoss(), style.FindBoss(), nullptr));
}

// Containers with gaps of 10 and 30 are mixed, and two equal containers are not. Two plain
// rectangles have no container attributes that could differ, so they are not mixed either.
TEST_F(FlexAttrsHandler, ASelectionIsMixedWhenItsContainersDiffer) {
    const UIDRef first = FlexFixture::Container(kBox, kStyleRow);
    const UIDRef second = FlexFixture::Container(kBox, With(kStyleRow, 30, 4));
    EXPECT_TRUE(handler->IsSelectionMixed(Model({first, second}), nullptr, nullptr));
    EXPECT_FALSE(handler->IsSelectionMixed(Model({first, FlexFixture::Container(kBox, kStyleRow)}), nullptr, nullptr));
    EXPECT_FALSE(handler->IsSelectionMixed(Model({Rectangle(kBox), Rectangle(kBox)}), nullptr, nullptr));
}

TEST_F(FlexAttrsHandler, AStyleMadeFromASelectionTakesItsContainerOrItsFlexChild) {
    const UIDRef container = FlexFixture::Container(kBox, kStyleRow);
    const UIDRef child = Child(container, 10, 10, {FlexSizeMode::kFill, FlexSizeMode::kFixed});

    // The target begins with another row, filling content and the category off, so all three must
    // change: the row is taken from the item, the content falls back to its defaults, and the
    // category is switched on.
    const auto fromContainer = Target(kPlainRow, {FlexSizeMode::kFill, FlexSizeMode::kFill}, false);
    handler->FillStyleAttrsFromModel(Model(container), fromContainer, workspace.FindBoss());
    EXPECT_EQ(Container(fromContainer)->GetAttributes(), kStyleRow);
    EXPECT_EQ(Content(fromContainer)->GetAttributes(), FlexContentAttrs{}) << "the default modes of content";
    EXPECT_TRUE(Enabled(fromContainer)->HasCategory(kFlexLayoutCategory));

    // A child that is no container itself supplies only its content modes. The row already in the
    // target is left alone, yet the category is enabled.
    const auto fromChild = Target(kPlainRow, {}, false);
    handler->FillStyleAttrsFromModel(Model(child), fromChild, workspace.FindBoss());
    EXPECT_EQ(Container(fromChild)->GetAttributes(), kPlainRow);
    EXPECT_EQ(Content(fromChild)->GetAttributes().heightMode, FlexSizeMode::kFill);
    EXPECT_TRUE(Enabled(fromChild)->HasCategory(kFlexLayoutCategory));

    // The defaults stand for the style applied to them; a model that is neither a selection nor the defaults gives
    // nothing.
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    const UIDRef root{database, styles->GetRootStyleUID()};
    // The default style has to be set before the defaults are used as a model, because it is this
    // style's row, and not one of the workspace's own, that the new style receives.
    InOneStep([&] {
        styles->SetDefaultStyleUID(root.uid);
        Container(root.FindBoss())->SetAttributes(kStyleRow);
    });
    const auto fromDefaults = Target(kPlainRow, {}, false);
    handler->FillStyleAttrsFromModel(workspace.FindBoss(), fromDefaults, workspace.FindBoss());
    EXPECT_EQ(Container(fromDefaults)->GetAttributes(), kStyleRow);
    // An item's boss is not a selection suite, so the handler asserts. ExpectAssertion afterwards
    // checks the recorded text.
    handler->FillStyleAttrsFromModel(container.FindBoss(), fromDefaults, workspace.FindBoss());
    ExpectAssertion("objStyleSuite");

    // A selection without any flex layout leaves the category off, so the resulting style would
    // not enable it by accident.
    const auto fromNothing = Target(kPlainRow, {}, false);
    handler->FillStyleAttrsFromModel(Model(Rectangle(kBox)), fromNothing, workspace.FindBoss());
    EXPECT_FALSE(Enabled(fromNothing)->HasCategory(kFlexLayoutCategory));
}

TEST_F(FlexAttrsHandler, StylesListTheFlexAttributeUnderItsCategoryByItsName) {
    std::vector<ClassID> listed;
    for (const auto& info : QueryServices<IObjectStyleAttrInfo>(kObjStylesAttrInfoService)) {
        const auto [category, name] = info->GetCategory();
        // The service lists attribute information for other categories too; those entries are
        // passed over, and ElementsAre then demands exactly one flex class.
        if (category != kFlexLayoutCategory) continue;
        listed.push_back(GetClass(info));
        EXPECT_EQ(name, "kFlexLayoutCategory");
        EXPECT_EQ(info->GetAttrName(), "Flex Layout");
    }
    EXPECT_THAT(listed, ElementsAre(kFlexLayoutAttrBoss));

    const auto nameless = CreateObject<IObjectStyleAttrInfo>("NamelessFlexAttr"_class);
    EXPECT_EQ(nameless->GetAttrName(), VoString());
    ExpectAssertion("Need to implement the IGraphicAttributeInfo.\n");
}

}  // namespace
