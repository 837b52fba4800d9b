/*
 * Tests how the export options of selected items are changed, gathered and refreshed through one
 * suite. Setters are called on the suite and verified on the options of the items themselves,
 * while gathering fills a separate data record that holds a value and a state for each option.
 * Further tests cover alternative text taken from XML elements, the export type of SVGs in the
 * selection and across the document, and the notifications sent when items enter or leave a
 * selected frame.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/ISVGAttributes.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/metadata/Metadata.h"
#include "host/selection/ISelectionExtension.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/selection/IObjectExportOptionsSuite.h"
#include "support/SelectionFixture.h"

namespace {

using S = IObjectExportOptionsSuite;
using Options = IObjectExportOptions;

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

class ObjectExportOptionsSuite : public SelectionFixture {
protected:
    // Hides the template of the same name in the base class, which therefore has to be called with
    // its full name.
    static InterfacePtr<S> Suite() { return SelectionFixture::Suite<S>(); }
    static InterfacePtr<Options> OptionsOf(const UIDRef& item) { return Query<Options>(item); }

    static InterfacePtr<IObjectExportOptionsData> NewData() {
        return CreateObject<IObjectExportOptionsData>(kObjStylesOEOptionsHolderBoss);
    }

    // Links a new XML element to the item and gives it an Alt attribute. The element is returned
    // so that a test can change the attribute later.
    UIDRef Tag(const UIDRef& tagged, const char16_t* alt) {
        // The UID is filled in within the step below, since creating the element changes the
        // database.
        UIDRef element{database, kInvalidUID};
        InOneStep([&] {
            element.uid = database->NewUID(kXMLElementBoss);
            Query<IXMLElementAttributes>(element)->SetAttributeValue(Text(u"Alt"), Text(alt));
            Query<IXMLReferenceData>(tagged)->SetReferencedObject(element);
        });
        return element;
    }

    UIDRef SVG(const UIDRef& frame, SVGExportType type) {
        const UIDRef svg = NewItem(kSVGItemBoss, frame);
        InOneStep([&] { Query<ISVGAttributes>(svg)->SetExportType(type); });
        return svg;
    }

    const UIDRef first = Frame({0, 0, 100, 100});
    const UIDRef second = Frame({200, 0, 300, 100});
};

TEST_F(ObjectExportOptionsSuite, EverySetterChangesAllSelectedItemsInOneStep) {
    // Pairs a call on the suite with a check on an item's own options, so that the result is not
    // read back through the suite under test.
    struct Setter {
        const char* name;
        std::function<void(S&)> set;
        std::function<bool(const Options&)> isSet;
    };
    // The setter for the label source takes a pointer, so the value needs a variable that outlives
    // the calls in the table.
    const ARIALabelSource custom = ARIALabelSource::kCustomARIALabel;
    // The rows run one after another on the same two items without an undo between them, and some
    // rely on that. Custom conversion is switched on early, so the row for the original image can
    // show that it switches it off. The row for content conversion then shows the same for the
    // original image. The label " Moon " has to keep its outer spaces.
    const std::vector<Setter> setters{
        {"alt source", [](S& s) { s.SetAltTextSource(TextSource::kXMPTitle); },
         [](const Options& o) { return o.GetAltTextSource() == TextSource::kXMPTitle; }},
        {"custom alt", [](S& s) { s.SetCustomAltText(Text(u"A")); },
         [](const Options& o) { return o.GetCustomAltText() == Text(u"A"); }},
        {"alt metadata", [](S& s) { s.SetAltTextMetadata(Text(u"ns"), Text(u"p")); },
         [](const Options& o) {
             return o.GetAltTextMetadata() == XMPPropertyName{Text(u"ns"), Text(u"p")};
         }},
        {"actual source", [](S& s) { s.SetActualTextSource(TextSource::kCustom); },
         [](const Options& o) { return o.GetActualTextSource() == TextSource::kCustom; }},
        {"custom actual", [](S& s) { s.SetCustomActualText(Text(u"B")); },
         [](const Options& o) { return o.GetCustomActualText() == Text(u"B"); }},
        {"actual metadata", [](S& s) { s.SetActualTextMetadata(Text(u"n2"), Text(u"p2")); },
         [](const Options& o) {
             return o.GetActualTextMetadata() == XMPPropertyName{Text(u"n2"), Text(u"p2")};
         }},
        {"tag type", [](S& s) { s.SetTagType(TagType::kArtifact); },
         [](const Options& o) { return o.GetTagType() == TagType::kArtifact; }},
        {"custom conversion", [](S& s) { s.SetCustomConversion(true); },
         [](const Options& o) { return o.GetCustomConv(); }},
        {"image type", [](S& s) { s.SetImageType(ImageType::kImagePNG); },
         [](const Options& o) { return o.GetImageType() == ImageType::kImagePNG; }},
        {"resolution", [](S& s) { s.SetImageResolution(150); },
         [](const Options& o) { return o.GetImageResolution() == 150; }},
        {"encoding", [](S& s) { s.SetJPEGEncoding(JPEGEncoding::kJPEGProgressive); },
         [](const Options& o) { return o.GetJPEGEncoding() == JPEGEncoding::kJPEGProgressive; }},
        {"quality", [](S& s) { s.SetJPEGQuality(JPEGQuality::kJPEGMaxQuality); },
         [](const Options& o) { return o.GetJPEGQuality() == JPEGQuality::kJPEGMaxQuality; }},
        {"palette", [](S& s) { s.SetGIFPaletteType(GIFPalette::kWebPalette); },
         [](const Options& o) { return o.GetGIFPaletteType() == GIFPalette::kWebPalette; }},
        {"interlaced", [](S& s) { s.SetGIFInterlaced(false); }, [](const Options& o) { return !o.GetGIFInterlaced(); }},
        {"custom layout", [](S& s) { s.SetCustomLayout(true); }, [](const Options& o) { return o.GetCustomLayout(); }},
        {"layout type", [](S& s) { s.SetCustomLayoutType(CustomLayoutType::kFloatRight); },
         [](const Options& o) { return o.GetCustomLayoutType() == CustomLayoutType::kFloatRight; }},
        {"alignment", [](S& s) { s.SetImageAlignment(ImageAlignment::kAlignRight); },
         [](const Options& o) { return o.GetImageAlignment() == ImageAlignment::kAlignRight; }},
        {"space before", [](S& s) { s.SetImageSpaceBefore(4); },
         [](const Options& o) { return o.GetImageSpaceBefore() == 4; }},
        {"space after", [](S& s) { s.SetImageSpaceAfter(6); },
         [](const Options& o) { return o.GetImageSpaceAfter() == 6; }},
        {"use page break", [](S& s) { s.SetUseImagePageBreak(true); },
         [](const Options& o) { return o.GetUseImagePageBreak(); }},
        {"page break", [](S& s) { s.SetImagePageBreak(ImagePageBreak::kAfter); },
         [](const Options& o) { return o.GetImagePageBreak() == ImagePageBreak::kAfter; }},
        {"original image", [](S& s) { s.SetUseOriginalImage(true); },
         [](const Options& o) { return o.GetUseOriginalImage() && !o.GetCustomConv(); }},
        {"epub type", [](S& s) { s.SetEpubType(Text(u"chapter")); },
         [](const Options& o) { return o.GetEpubType() == Text(u"chapter"); }},
        {"aria role", [](S& s) { s.SetAriaRole(Text(u"figure")); },
         [](const Options& o) { return o.GetEpubARIARole() == Text(u"figure"); }},
        {"size type", [](S& s) { s.SetCustomSizeType(CustomSizeType::kWidthValue); },
         [](const Options& o) { return o.GetCustomSizeType() == CustomSizeType::kWidthValue; }},
        {"size", [](S& s) { s.SetEditBoxCustomSize(Text(u"50%")); },
         [](const Options& o) { return o.GetEditBoxCustomSize() == Text(u"50%"); }},
        {"content conversion", [](S& s) { s.SetCustomContentConversion(true); },
         [](const Options& o) { return o.GetCustomContentConv() && !o.GetUseOriginalImage(); }},
        {"label source", [&](S& s) { s.SetAriaLabelSourceType(&custom); },
         [](const Options& o) { return o.GetEpubARIALabelSourceType() == ARIALabelSource::kCustomARIALabel; }},
        {"label", [](S& s) { s.SetAriaLabel(Text(u" Moon ")); },
         [](const Options& o) { return o.GetEpubARIALabel() == Text(u" Moon "); }},
    };
    Select({first, second});
    for (const auto& [name, set, isSet] : setters) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(name);
        ExpectUndoable([&] { set(*Suite()); });
        // Both items are checked, since a setter that reached only one of them would pass a single
        // check.
        EXPECT_TRUE(isSet(*OptionsOf(first)));
        EXPECT_TRUE(isSet(*OptionsOf(second)));
    }
}

TEST_F(ObjectExportOptionsSuite, TheOptionsOfTheSelectionAreGathered) {
    InOneStep([&] {
        OptionsOf(first)->SetCustomAltText(Text(u"A"));
        OptionsOf(second)->SetCustomAltText(Text(u"B"));
        // The flag is set on the second item only, so it is gathered as mixed even though nothing
        // was set on the first.
        Query<IExportOptionsExtraFlag>(second)->Set(true);
    });
    Select({first, second});
    EXPECT_TRUE(Suite()->CanApplyExportOptions());
    const auto data = NewData();
    Suite()->GetExportOptions(data);
    EXPECT_EQ(data->GetCustomAltTextState(), GatheredState::kMixed);
    // For a mixed option the record still holds a value, here that of the first item.
    EXPECT_EQ(data->GetCustomAltText(), Text(u"A"));
    // Neither item had its tag type changed, so the two agree.
    EXPECT_EQ(data->GetTagTypeState(), GatheredState::kOneValue);
    EXPECT_EQ(data->GetExtraFlagState(), GatheredState::kMixed);

    // What the record held before is merged with the items.
    Select(first);
    Suite()->GetExportOptions(data);
    // The first item alone has one text, so the mixed state can only come from the earlier
    // gathering. A caller that wants a fresh answer must clear the states or use a new record.
    EXPECT_EQ(data->GetCustomAltTextState(), GatheredState::kMixed);
}

TEST_F(ObjectExportOptionsSuite, ASelectionWithoutOptionsIsReportedAndStillChanged) {
    const UIDRef guide = HorizontalGuide(10);
    EXPECT_FALSE(LayoutSuite<S>()->CanApplyExportOptions());
    // The guide has no export options, and one such item is enough to make the answer no for the
    // whole selection.
    Select({first, guide});
    EXPECT_FALSE(Suite()->CanApplyExportOptions());
    // The assertion does not stop the setter: the item that has options is changed, in one
    // undoable step.
    ExpectUndoable([&] { Suite()->SetCustomAltText(Text(u"A")); });
    ExpectAssertion("Can't apply export options.");
    EXPECT_EQ(OptionsOf(first)->GetCustomAltText(), Text(u"A"));

    Suite()->GetExportOptions(NewData());
    ExpectAssertion("Function called for an invalid selection set");

    // Nothing to read from or write to is reported, or passed over, and changes nothing.
    Select(first);
    ExpectNoChange([&] {
        Suite()->SetAriaLabelSourceType(nullptr);
        Suite()->GetExportOptions(nullptr);
        Suite()->GetContentExportOptions(nullptr);
    });
    ExpectAssertion("nil ARIA label source");
}

TEST_F(ObjectExportOptionsSuite, AStructureAttributeIsTheOneAllItemsShare) {
    // Starts with a text so that the checks can show that a failing call empties the value instead
    // of leaving the old one.
    VoString value(u"stale");
    EXPECT_EQ(LayoutSuite<S>()->GetStructureAttribute(true, value), kFailure);
    ExpectAssertion("Function called for an invalid selection set");
    EXPECT_TRUE(value.IsEmpty());

    // The element is tied to the graphic inside the frame, while the frames are what is selected,
    // so the suite has to look into them.
    Tag(Graphic(first, {0, 0, 10, 10}), u"A");
    const UIDRef image = Graphic(second, {200, 0, 210, 10});
    Select({first, second});
    // The graphic in the first frame is tagged and the second is not; one missing element is
    // enough for this error.
    EXPECT_EQ(Suite()->GetStructureAttribute(true, value), kNoXMLElementError);
    const UIDRef element = Tag(image, u"B");
    // Both graphics now have an element, but the texts "A" and "B" differ, so no value is
    // returned.
    EXPECT_EQ(Suite()->GetStructureAttribute(true, value), kMixedXMLAttributesError);
    EXPECT_TRUE(value.IsEmpty());
    InOneStep([&] { Query<IXMLElementAttributes>(element)->SetAttributeValue(Text(u"Alt"), Text(u"A")); });
    // With "A" on both sides the items share one value, and only now is it returned.
    EXPECT_EQ(Suite()->GetStructureAttribute(true, value), kSuccess);
    EXPECT_EQ(value, Text(u"A"));

    EXPECT_EQ(Suite()->GetXMPMetadataValue(Text(u"dc"), Text(u"title"), value), kNoMetadataError);
}

TEST_F(ObjectExportOptionsSuite, SVGsInTheSelectionAndInTheDocument) {
    const UIDRef svg = SVG(first, SVGExportType::kObjectTag);
    const UIDRef group = Group({Frame({0, 200, 10, 210})});
    // Children(group)[0] is the frame, so this SVG lies one level deeper than the suite looks.
    SVG(Children(group)[0], SVGExportType::kImageTag);  // The group's first child is a frame, not an SVG.
    // This SVG is never selected; it is there for the checks that cover the whole document.
    const UIDRef elsewhere = SVG(Frame({400, 0, 500, 100}), SVGExportType::kImageTag);

    Select({first, group});
    // The first frame holds an SVG, yet the group without a direct one makes the answer no for
    // both.
    EXPECT_FALSE(Suite()->CanApplyContentExportOptions());
    Select({first, svg});
    // An SVG may be selected itself or through the frame around it; here both lead to the same
    // one.
    EXPECT_TRUE(Suite()->CanApplyContentExportOptions());

    const auto data = CreateObject<ISVGExportOptionsData>(kObjStylesOEOptionsHolderBoss);
    Suite()->GetContentExportOptions(data);
    EXPECT_EQ(data->GetSVGExportType(), SVGExportType::kObjectTag);
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kOneValue);
    // The switch has not been set yet, so there is no value to gather, although the export type is
    // known.
    EXPECT_EQ(data->GetApplyOnAllSVGsState(), GatheredState::kNoValue);

    // The SVG itself has no export options of its own.
    ExpectUndoable([&] { Suite()->SetSVGExportType(SVGExportType::kImageTag); });
    ExpectAssertion("Can't apply export options.");
    EXPECT_EQ(Query<ISVGAttributes>(svg)->GetExportType(), SVGExportType::kImageTag);

    // One type for all makes the switch hold; an SVG of another type makes it mixed.
    ExpectUndoable([&] { Suite()->SetApplyOnAllSVGs(true, SVGExportType::kImageTag); });
    // Gathering merges with what the record holds, so without clearing, the state from the earlier
    // call would still count.
    data->ClearStates();
    Suite()->GetContentExportOptions(data);
    EXPECT_EQ(data->GetApplyOnAllSVGsState(), GatheredState::kOneValue);
    EXPECT_TRUE(data->GetApplyOnAllSVGs());
    // Changes an SVG outside the selection, which shows that the state of the switch is judged by
    // all SVGs of the document.
    InOneStep([&] { Query<ISVGAttributes>(elsewhere)->SetExportType(SVGExportType::kEmbedCode); });
    data->ClearStates();
    Suite()->GetContentExportOptions(data);
    EXPECT_EQ(data->GetApplyOnAllSVGsState(), GatheredState::kMixed);
}

TEST_F(ObjectExportOptionsSuite, AddingOrRemovingItemsRefreshesTheOptions) {
    const UIDRef inner = Rectangle({0, 0, 10, 10}, first);
    Select(first);
    const Utils<IHierarchyUtils> hierarchy;
    // The order matters: the rectangle has to leave the frame before it can be added to it again.
    for (const auto& change : std::initializer_list<std::function<ErrorCode()>>{
             [&] { return hierarchy->RemoveFromHierarchy(inner); },
             [&] { return hierarchy->AddToHierarchy(inner, first.uid); }}) {
        // Discards the notices gathered so far, so that the check below sees only those of this
        // change.
        TakeNotifiedSuites();
        EXPECT_EQ(change(), kSuccess);
        EXPECT_THAT(TakeNotifiedSuites(), testing::Contains(S::kIID));
    }
    InOneStep([&] { Query<IObjectExportOptions>(first)->SetCustomAltText(Text(u"A")); });
    // Changing an option does not go through the refresh tested here, which is meant for changes
    // in the hierarchy.
    EXPECT_THAT(TakeNotifiedSuites(), testing::Not(testing::Contains(S::kIID)));

    // The extension is called directly from here on, to control the broadcast list it is given.
    const auto extension = Query<ISelectionExtension>(LayoutSuite<S>(), ExtensionIID(S::kIID));
    const auto add = CmdUtils::CreateCommand(kAddToHierarchyCmdBoss);
    SuiteBroadcast broadcast{IID_IGEOMETRY_CHANGE};
    // The second round must not add the suite a second time: the list goes from one entry to two
    // and stays there.
    for (int i = 0; i < 2; ++i) {
        extension->SelectionAttributeChanged(&broadcast, kSelectionItemsChange,
                                             {kAddToHierarchyCmdBoss, IID_IHIERARCHY_CHANGE, add});
    }
    EXPECT_EQ(broadcast, (SuiteBroadcast{IID_IGEOMETRY_CHANGE, S::kIID}));
    // Without a broadcast list there is nowhere to add the suite, which is asserted.
    extension->SelectionAttributeChanged(nullptr, kSelectionItemsChange,
                                         {kAddToHierarchyCmdBoss, IID_IHIERARCHY_CHANGE, add});
    ExpectAssertion("broadcastData is nil");
}

}  // namespace
