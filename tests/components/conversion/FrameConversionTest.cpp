#include "attributes/XPUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/items/IFrameType.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/objectmodel/IObjectModelRegistry.h"
#include "host/placing/IManagedContentUtils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/ITextFramePrefs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/conversion/StoryType.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "placing/LinkRecorder.h"
#include "support/ObjectStyleDoubles.h"
#include "support/TextFixture.h"
#include "text/NewTextFrameRecorder.h"

namespace {

using enum FrameType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr VoRect kBox{0, 0, 100, 50};
// The aliases name the result, because the command names are easily confused: converting a frame
// to an item gives an unassigned frame, and converting an item to a frame gives a graphic one.
constexpr ClassID kToUnassigned = kConvertFrameToItemCmdBoss;
constexpr ClassID kToGraphic = kConvertItemToFrameCmdBoss;
constexpr ClassID kToText = kConvertItemToTextCmdBoss;

// Names itself as its resource, so one SomeLink object serves as both the link and the resource
// whose location is asked for.
struct LinkToItself : CVoUnknown<ILink> {
    using CVoUnknown::CVoUnknown;
    UID GetResourceUID() const override { return GetUID(this); }
};

struct NamedResource : CVoUnknown<ILinkResource> {
    using CVoUnknown::CVoUnknown;
    VoString GetLocation() const override { return location; }
    VoString location;
};

struct SharedFolder : CVoUnknown<IManagedContentUtils> {
    using CVoUnknown::CVoUnknown;
    // The item itself never counts as managed, so the outcome rests on the location of its link
    // alone.
    bool IsManaged(const UIDRef&) const override { return false; }
    bool IsManagedLocation(const VoString& location) const override { return location == "shared"; }
};

// Enables just the two categories whose effect on new text the tests can observe.
struct AutoSizeAndParagraphs : CategoriesDouble {
    explicit AutoSizeAndParagraphs(IVoUnknown* boss) : CategoriesDouble(boss) {
        categories = {kTextFrameAutoSizeDataAttributeCategory, kParagraphStyleAttributeCategory};
    }
};

DEFINE_HOST_IMPLEMENTATION(LinkToItself);
DEFINE_HOST_IMPLEMENTATION(NamedResource);
DEFINE_HOST_IMPLEMENTATION(SharedFolder);
DEFINE_HOST_IMPLEMENTATION(AutoSizeAndParagraphs);

// FixedFrame carries a marker that keeps it from being converted, and StyledFrame has a place for
// an object style. TextFrameStyle has categories and the data they refer to, whereas
// StyleWithoutCategories lacks the list of categories.
const BossTable kBosses{
    AddTo(kUtilsBoss, {{IID_IMANAGEDCONTENTUTILS, "SharedFolder"_impl}}),
    Boss("FixedFrame"_class, kSplineItemBoss, {{IID_IFIXEDCONTENTTYPE, "Marker"_impl}}),
    Boss("StyledFrame"_class, kSplineItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "UIDData"_impl}}),
    Boss("TextFrameStyle"_class,
         {
             {IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl},
             {IID_IOBJSTYLESATTRCATEGORIESLIST, "AutoSizeAndParagraphs"_impl},
             {IID_ITEXTFRAMEOPTIONSDATA, "Marker"_impl},
             {IID_IPARASTYLEUIDDATA, "UIDData"_impl},
         }),
    Boss("SomeLink"_class, {{IID_ILINK, "LinkToItself"_impl}, {IID_ILINKRESOURCE, "NamedResource"_impl}}),
    Boss("SomeElement"_class, {}),
    Boss("StyleWithoutCategories"_class, {{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl}}),
};

class FrameConversion : public TextFixture {
protected:
    static void Convert(ClassID command, const UIDList& items) {
        EXPECT_EQ(NewCommand(command, items).Process(), kSuccess);
    }
    static FrameType TypeOf(const UIDRef& item) { return Query<IFrameType>(item)->GetFrameType(); }
    static UIDRef ElementOf(const UIDRef& item) { return Query<IXMLReferenceData>(item)->GetReferencedObject(); }

    UIDRef NewObject(ClassID classID) {
        UIDRef object{database, kInvalidUID};
        InOneStep([&] { object.uid = database->NewUID(classID); });
        return object;
    }

    // Links a new element to the item and returns it, so that a test can see where the element is
    // after the conversion.
    UIDRef Tag(const UIDRef& item) {
        const UIDRef element = NewObject("SomeElement"_class);
        InOneStep([&] { Query<IXMLReferenceData>(item)->SetReferencedObject(element); });
        return element;
    }

    UIDRef FrameOfType(FrameType type) {
        if (type == kText) return TextFrame(kBox);
        if (type == kEmptyText) return AddText(Rectangle(kBox));
        // An unassigned frame starts as a plain rectangle and the graphic kinds as a frame.
        // Content or a placeholder is then added inside, and an empty graphic frame stays as it
        // is.
        const UIDRef frame = type == kUnassigned ? Rectangle(kBox) : Frame(kBox);
        if (type == kGraphicWithContent) Graphic(frame, kBox);
        if (type == kGraphicWithPlaceholder) NewItem(kPlaceholderItemBoss, frame);
        return frame;
    }
};

TEST_F(FrameConversion, EveryKindBecomesWhatItMayAndUndoes) {
    struct Case {
        FrameType from, unassigned, graphic;
    };
    // Each row gives the start, then the type after converting to unassigned and to graphic. Real
    // content resists: a frame with a graphic keeps its type under both commands, and a text frame
    // with kText stays text when asked to become unassigned but turns into an empty graphic frame
    // when asked for that. Conversion to text has no column because it ends in kEmptyText from
    // each start.
    for (const auto& [from, unassigned, graphic] : {
             Case{kUnassigned, kUnassigned, kEmptyGraphic},
             Case{kGraphicWithContent, kGraphicWithContent, kGraphicWithContent},
             Case{kEmptyGraphic, kUnassigned, kEmptyGraphic},
             Case{kGraphicWithPlaceholder, kUnassigned, kGraphicWithPlaceholder},
             Case{kText, kText, kEmptyGraphic},
             Case{kEmptyText, kUnassigned, kEmptyGraphic},
         }) {
        for (const auto& [command, to] :
             {std::pair{kToUnassigned, unassigned}, {kToGraphic, graphic}, {kToText, kEmptyText}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(from) << " by " << command.Get());
            // Each command needs a fresh frame, since the one before may have changed type.
            const UIDRef frame = FrameOfType(from);
            const auto convert = [&frame, classID = command] { Convert(classID, frame); };
            // Converting to text counts as a change even when the frame was empty text already, so
            // only the other two commands may leave the document untouched.
            if (to == from && command != kToText) {
                ExpectNoChange(convert);
            } else {
                ExpectUndoable(convert);
            }
            EXPECT_EQ(TypeOf(frame), to);
        }
    }
}

TEST_F(FrameConversion, LinesGroupsAndFixedFramesArePassedOverButAnnounced) {
    const UIDRef fixed = NewItem("FixedFrame"_class);
    const UIDList passedOver{Line({0, 0}, {10, 10}), Group({Oval(kBox), Oval(kBox)}), fixed};
    ExpectNoChange([&] { Convert(kToGraphic, fixed); });
    ExpectNoChange([&] { Convert(kToText, passedOver); });

    UIDList items = passedOver;
    items.Append(Oval(kBox));
    // The log starts after the items have been made, so it hears the conversion alone.
    const BroadcastLog log(document);
    Convert(kToText, items);
    const auto heard = log.On(IID_IGRAPHICFRAMEDATA);
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].change, kToText);
    // The message lists the skipped items as changed too, and only the oval, which was really
    // converted, as added.
    EXPECT_EQ(heard[0].changed, items.UIDs());
    EXPECT_THAT(heard[0].added, ElementsAre(items.Last().uid));
    EXPECT_THAT(log.On(IID_ISTORYOPTIONS), SizeIs(1));
}

TEST_F(FrameConversion, TextTakesItsStoryStandOffAndEffectsAlongButLeavesItsElement) {
    // Declares the fill tint to be an effect of the content. The stroke tint is not declared and
    // so belongs to the frame.
    static_cast<XPUtils&>(*Utils<IXPUtils>()).contentEffects = {kFillTintAttrBoss};
    for (const ClassID command : {kToGraphic, kToUnassigned}) {
        const UIDRef frame = FrameOfType(kEmptyText);
        const UIDRef story = StoryOf(frame);
        const UIDRef standOff = StandOff(frame);
        const UIDRef element = Tag(story);
        Utils<IGraphicAttributeUtils>()->ApplyAttributes(
            {MakeAttribute(kFillTintAttrBoss, 50.0), MakeAttribute(kStrokeTintAttrBoss, 50.0)}, frame);

        ExpectUndoable([&] { Convert(command, frame); });
        // The story and its stand-off go with the text. The element was tagged to the story and
        // would be lost with it, so it has to move to the frame.
        EXPECT_FALSE(story.Exists());
        EXPECT_FALSE(standOff.Exists());
        EXPECT_EQ(ElementOf(frame), element);
        const AttributeBossList& left = Query<IGraphicStyleAttributeBossList>(frame)->GetAttributes();
        // Both tints were applied to the frame, but only the one declared above leaves with the
        // text.
        EXPECT_FALSE(left.ContainsAttribute(kFillTintAttrBoss));
        EXPECT_TRUE(left.ContainsAttribute(kStrokeTintAttrBoss));
    }
}

// The opposite direction: the graphic disappears, and its element goes to the story that replaces
// it, not to the frame around it.
TEST_F(FrameConversion, TheElementOfAGraphicPassesToTheNewStory) {
    const UIDRef frame = Frame(kBox);
    const UIDRef element = Tag(Graphic(frame, kBox));
    Convert(kToText, frame);
    EXPECT_EQ(ElementOf(StoryOf(frame)), element);
    EXPECT_FALSE(ElementOf(frame));
}

TEST_F(FrameConversion, ContentComesBackWhenTheHostMakesNoText) {
    const UIDRef frame = FrameOfType(kGraphicWithContent);
    // With a factory that yields nothing, the command for a new text frame cannot be created. The
    // conversion fails midway and must put the graphic back.
    QuerySession<IObjectModelRegistry>()->InstallBossFactory(PluginID(), kNewTextFrameCmdBoss,
                                                             [](ClassID) -> VoControllingUnknown* { return nullptr; });
    ExpectNoChange([&] { EXPECT_EQ(NewCommand(kToText, frame).Process(), kFailure); });
}

TEST_F(FrameConversion, TheStoryRunsAsAskedOrElseAsPreferred) {
    // Right to left is made the preference, so that a result of left to right shows the preference
    // was not consulted.
    InOneStep([&] { Query<ITextFramePrefs>(workspace)->SetStoryFlags({.isLeftToRight = false}); });
    const auto flagsFor = [&](int32_t type) {
        const UIDRef frame = Rectangle(kBox);
        NewCommand(kToText, frame).Set<IIntData>(type).Process();
        const auto story = Query<IMultiColumnTextFrame>(StoryOf(frame));
        // The order is vertical, right to left, frame grid, as in the expectations below.
        return std::vector{story->IsVertical(), story->IsRightToLeft(), story->HasFrameGrid()};
    };
    using namespace StoryType;
    EXPECT_THAT(flagsFor(kFromPreferences), ElementsAre(false, true, false));
    EXPECT_THAT(flagsFor(kGiven | kVertical), ElementsAre(true, false, false));
    EXPECT_THAT(flagsFor(kGiven | kRightToLeft | kFrameGrid), ElementsAre(false, true, true));
    // Flags without kGiven are reported, yet they are still followed: the frame grid appears and
    // the preferred direction is ignored.
    EXPECT_THAT(flagsFor(kFrameGrid), ElementsAre(false, false, true));
    ExpectAssertion("storyTypeParm");
}

TEST_F(FrameConversion, NewTextTakesTheCategoriesThatItsStyleEnables) {
    const UIDRef frame = NewItem("StyledFrame"_class);
    const UIDRef style = NewObject("TextFrameStyle"_class);
    const UIDRef paragraphStyle = NewObject("SomeElement"_class);
    Query<IUIDData>(frame, IID_IOBJECTSTYLEUIDDATA)->Set(style);
    Query<IUIDData>(style, IID_IPARASTYLEUIDDATA)->Set(paragraphStyle);

    // The 5 is passed through the command's extra data and must arrive unchanged when the new text
    // frame is finished.
    NewCommand(kToText, frame).SetAt<IIntData>(IID_ICONVERTTOTEXTCMDDATA, 5).Process();
    const NewTextFrameRecorder& asked = NewTextFrameRecorder::Current();
    // Automatic sizing is taken from the object style itself, while the paragraph style is the one
    // that the object style refers to.
    EXPECT_THAT(asked.settings, ElementsAre(std::pair{TextFrameSettings::kAutoSize, style}));
    EXPECT_THAT(asked.paragraphStyles, ElementsAre(paragraphStyle.uid));
    EXPECT_THAT(asked.finished, ElementsAre(std::pair{5, GetChildren(frame).First()}));
}

// Neither a missing style nor one without categories may stop the conversion. Only the second is
// reported, and neither passes any settings on to the new text.
TEST_F(FrameConversion, WithoutAStyleOrItsCategoriesNewTextTakesTheFlagsAlone) {
    const UIDRef frame = NewItem("StyledFrame"_class);
    Convert(kToText, frame);
    EXPECT_EQ(TypeOf(frame), kEmptyText);

    const UIDRef misstyled = NewItem("StyledFrame"_class);
    Query<IUIDData>(misstyled, IID_IOBJECTSTYLEUIDDATA)->Set(NewObject("StyleWithoutCategories"_class));
    Convert(kToText, misstyled);
    ExpectAssertion("categoryList");
    EXPECT_EQ(TypeOf(misstyled), kEmptyText);
    EXPECT_THAT(NewTextFrameRecorder::Current().settings, IsEmpty());
    EXPECT_THAT(NewTextFrameRecorder::Current().paragraphStyles, IsEmpty());
}

TEST_F(FrameConversion, AnEmptyFrameLosesItsLinkOnlyToManagedContent) {
    auto& links = Query<LinkRecorder>(document)->links;
    // The two frames differ only in the location of their link's resource: "shared" is managed and
    // loses the link, "private" keeps it.
    for (const char* location : {"shared", "private"}) {
        const UIDRef frame = Frame(kBox);
        const UIDRef link = NewObject("SomeLink"_class);
        Query<NamedResource>(link)->location = location;
        links = {{link.uid, frame.uid}};
        Convert(kToText, frame);
        EXPECT_EQ(links.empty(), location == std::string("shared"));
    }

    const UIDRef frame = Frame(kBox);
    // The document stands in for a link here and has no resource to ask. That is reported, but the
    // frame still becomes text.
    links = {{document.uid, frame.uid}};
    Convert(kToText, frame);
    ExpectAssertion("Link with no associated resource?");
    EXPECT_EQ(TypeOf(frame), kEmptyText);
}

}  // namespace
