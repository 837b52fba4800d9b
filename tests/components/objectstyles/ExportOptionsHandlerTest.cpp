/*
 * Tests the handler that carries export options between object styles, page items and the detached
 * targets that stand for a style being edited. Target and Style build the two kinds of style from
 * the built-in options, a change and a list of enabled categories; SetAppliedStyle and Change
 * bring items into a known state; Apply and the handler's own methods are then run on them. The
 * results hang on three things: which categories each style enables, whether a field still equals
 * the old style's value, and whether all three categories are cleared. Methods that read items go
 * through the selection, which Model sets.
 */
#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "support/SelectionFixture.h"
#include "support/StyleDescriptions.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;
using Options = IObjectExportOptions;

constexpr CategoryID kAltText = kOEOptionsAltTextDataAttributeCategory;
constexpr CategoryID kTagged = kOEOptionsTaggedPDFDataAttributeCategory;
constexpr CategoryID kEPUB = kOEOptionsEPUBAndHTMLDataAttributeCategory;
// In the order in which the handler lists its categories.
const Categories kAll{kAltText, kTagged, kEPUB};

VoString Text(const char* text) { return VoString::FromUTF8(text); }

class ExportOptionsHandler : public SelectionFixture {
protected:
    static InterfacePtr<Options> OptionsOf(const IVoUnknown* owner) { return Query<Options>(owner); }
    static InterfacePtr<Options> OptionsOf(const UIDRef& owner) { return Query<Options>(owner); }
    // Replaces the whole list, so a category that is not named is switched off.
    static void Enable(const IVoUnknown* owner, const Categories& categories) {
        Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST)->SetCategories(categories);
    }

    /// A target with the built-in options, changed by `change`.
    InterfacePtr<IVoUnknown> Target(const Categories& enabled, const std::function<void(Options&)>& change = {}) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        handler->SetTextFrameDefaults(target, workspace.FindBoss());
        if (change) change(*OptionsOf(target));
        Enable(target, enabled);
        return target;
    }

    UIDRef Style(const Categories& enabled, const std::function<void(Options&)>& change = {}) {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            // The UID is made inside the step, along with everything written to the new style.
            style.uid = database->NewUID(kObjectStyleBoss);
            handler->SetTextFrameDefaults(style.FindBoss(), workspace.FindBoss());
            if (change) change(*OptionsOf(style));
            Enable(style.FindBoss(), enabled);
        });
        return style;
    }

    static void Change(const UIDRef& item, const std::function<void(Options&)>& change) {
        InOneStep([&] { change(*OptionsOf(item)); });
    }

    // Writes the reference only and copies none of the style's options. The item keeps its own
    // fields, and those that differ from the style then count as overrides.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }

    // Runs the handler in a sequence of its own and checks that the whole can be undone. The items
    // stay changed afterwards, so a caller that loops has to undo.
    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& clear = {}) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), clear);
        });
    }

    // Replaces the current selection and answers the suite for it, so a later call changes what is
    // selected for the whole test.
    static InterfacePtr<IVoUnknown> Model(const UIDList& items) {
        Select(items);
        return Suite<IVoUnknown>();
    }

    // The answer is empty both when the category is not described and when it is described without
    // lines.
    static std::vector<std::string> LinesOf(const CategoryAttrMap& described, CategoryID category) {
        for (const auto& entry : described) {
            if (entry.categoryID == category) return DescribedLines({entry});
        }
        return {};
    }

    CategoryAttrMap Describe(const IVoUnknown* style) {
        // The stale entry checks that the handler empties the map: if it stayed, there would be
        // one name more than there are categories described.
        CategoryNameMap names{{CategoryID{1}, "stale"}};
        auto described = handler->GetStyleDescription(const_cast<IVoUnknown*>(style), workspace.FindBoss(), names);
        EXPECT_EQ(names.size(), described.size());
        return described;
    }

    // The categories go by pointer because the handler also takes null, in which case it does not
    // narrow the comparison.
    CategoryAttrMap DescribeOverrides(const UIDList& items, const UIDRef& style, const Categories* categories = &kAll) {
        CategoryNameMap names;
        return handler->GetOverridesDescription(Model(items), workspace.FindBoss(), style.FindBoss(), categories,
                                                names);
    }

    // Several handlers may offer the same service, so this one is picked by its class. The first
    // test asserts that it was found, as the others use it unchecked.
    static InterfacePtr<IObjStylesAttrHandler> ExportHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kOEObjectStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = ExportHandler();
    const UIDRef first = Frame({0, 0, 100, 100});
    const UIDRef second = Frame({200, 0, 300, 100});
};

TEST_F(ExportOptionsHandler, BuiltInStylesShareTheirOptions) {
    ASSERT_TRUE(handler);
    EXPECT_THAT(handler->GetAcceptedAttrCategories(), ElementsAre(kAltText, kTagged, kEPUB));
    EXPECT_THAT(handler->GetGraphicDefaultsCategories(), ElementsAre(kAltText, kTagged, kEPUB));
    EXPECT_THAT(handler->GetAttrDataIIDs(), ElementsAre(IID_IOBJECTEXPORTOPTIONS));

    std::vector<InterfacePtr<IVoUnknown>> targets;
    for (int i = 0; i < 3; ++i) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        // Each target starts with values other than the built-in ones, so that every one of the
        // three default methods has to write all of them.
        OptionsOf(target)->SetImageResolution(72);
        OptionsOf(target)->SetGIFInterlaced(false);
        OptionsOf(target)->SetAltTextSource(TextSource::kCustom);
        Enable(target, {kAltText});
        targets.push_back(target);
    }
    handler->SetGraphicFrameDefaults(targets[0], workspace.FindBoss(), true);
    handler->SetTextFrameDefaults(targets[1], workspace.FindBoss());
    handler->SetFrameGridDefaults(targets[2], workspace.FindBoss());
    for (const auto& target : targets) {
        const auto options = OptionsOf(target);
        EXPECT_EQ(options->GetImageResolution(), 300.0);
        EXPECT_TRUE(options->GetGIFInterlaced());
        EXPECT_EQ(options->GetAltTextSource(), TextSource::kXMLStructure);
        EXPECT_EQ(options->GetActualTextSource(), TextSource::kXMLStructure);
        EXPECT_EQ(options->GetJPEGQuality(), JPEGQuality::kJPEGGoodQuality);
        EXPECT_EQ(options->GetCustomLayoutType(), CustomLayoutType::kAlignmentAndSpacing);
        EXPECT_EQ(options->GetCustomSizeType(), CustomSizeType::kDefault);
        EXPECT_THAT(Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESATTRCATEGORIESLIST)->GetCategories(),
                    ElementsAre(kAltText))
            << "the categories stay";
    }

    // Starts with no category enabled and must end with all three.
    const auto bare = Target({});
    handler->AddAcceptedCategories(bare);
    EXPECT_THAT(Query<IObjStylesAttrCategoriesList>(bare, IID_IOBJSTYLESATTRCATEGORIESLIST)->GetCategories(),
                ElementsAre(kAltText, kTagged, kEPUB));
}

TEST_F(ExportOptionsHandler, AnItemWithoutAStyleOrClearedOfAllThreeTakesEveryField) {
    // Enables the alt text only, yet sets fields in all three categories, to show that the enabled
    // list does not matter when an item takes the whole record.
    const auto style = Target({kAltText}, [](Options& o) {
        o.SetCustomAltText(Text("alt"));
        o.SetTagType(TagType::kArtifact);
        o.SetImageResolution(150);
        o.SetEditBoxCustomSize(Text("50%"));
    });
    const UIDRef old = Style(kAll);
    SetAppliedStyle(second, old);
    // An override of the style the item has. It would survive an ordinary apply and is lost here
    // because every category is cleared.
    Change(second, [](Options& o) { o.SetImageResolution(96); });

    Apply(UIDList(first), style);
    // The categories are listed in another order than the handler's own: what counts is that all
    // three are there.
    Apply(UIDList(second), style, {kTagged, kAltText, kEPUB});
    for (const UIDRef item : {first, second}) {
        const auto options = OptionsOf(item);
        EXPECT_EQ(options->GetCustomAltText(), Text("alt"));
        EXPECT_EQ(options->GetTagType(), TagType::kArtifact) << "also in a category the style leaves off";
        EXPECT_EQ(options->GetImageResolution(), 150.0);
        EXPECT_EQ(options->GetEditBoxCustomSize(), Text("50%"));
    }
}

TEST_F(ExportOptionsHandler, ItemsKeepTheirOverridesOfTheStyleTheyHad) {
    // Leaves the EPUB category off, which decides the outcome for the image resolution below.
    const UIDRef old = Style({kAltText, kTagged}, [](Options& o) { o.SetCustomAltText(Text("old")); });
    const auto style = Target(kAll, [](Options& o) {
        o.SetAltTextSource(TextSource::kCustom);
        o.SetCustomAltText(Text("new"));
        o.SetJPEGQuality(JPEGQuality::kJPEGMaxQuality);
        o.SetImageResolution(150);
    });
    for (const UIDRef item : {first, second}) SetAppliedStyle(item, old);
    Change(first, [](Options& o) {
        o.SetCustomAltText(Text("mine"));
        o.SetImageResolution(72);
    });
    // The style's text was not copied when the style was assigned, so it is written here to make
    // the field equal to the style's and thus no override.
    Change(second, [](Options& o) { o.SetCustomAltText(Text("old")); });

    struct Case {
        const char* name;
        Categories clear;
        const char* firstAltText;
    };
    // Clearing fewer than all three categories has no effect on the override, not even when the
    // category that holds it is on the list.
    for (const Case& c : {Case{"no clear list", {}, "mine"}, Case{"one of three cleared", {kAltText}, "mine"},
                          Case{"two of three cleared", {kAltText, kTagged}, "mine"}}) {
        SCOPED_TRACE(c.name);
        Apply(UIDList{first, second}, style, c.clear);
        EXPECT_EQ(OptionsOf(first)->GetCustomAltText(), Text(c.firstAltText));
        // Overrides go field by field: the custom text of this item stays, while its source still
        // equalled the old style's and so follows the new one.
        EXPECT_EQ(OptionsOf(first)->GetAltTextSource(), TextSource::kCustom) << "the item held the old source";
        EXPECT_EQ(OptionsOf(second)->GetCustomAltText(), Text("new"));
        // The old style left the EPUB options off, so the items take them whole.
        EXPECT_EQ(OptionsOf(first)->GetImageResolution(), 150.0);
        EXPECT_EQ(OptionsOf(first)->GetJPEGQuality(), JPEGQuality::kJPEGMaxQuality);
        // Brings both items back to the old style and their own values for the next case.
        Undo();
    }
}

TEST_F(ExportOptionsHandler, ACategoryTheNewStyleLeavesOffStaysAsItIs) {
    const UIDRef old = Style(kAll);
    const auto style = Target({kAltText}, [](Options& o) {
        o.SetTagType(TagType::kBasedOnObject);
        o.SetImageType(ImageType::kImagePNG);
    });
    SetAppliedStyle(first, old);
    Apply(UIDList(first), style);
    // The item has no overrides, so it is the new style's list alone that keeps the tag type and
    // the image type from being taken over.
    EXPECT_EQ(OptionsOf(first)->GetTagType(), TagType::kFromStructure);
    EXPECT_EQ(OptionsOf(first)->GetImageType(), ImageType::kImageJPEG);
}

TEST_F(ExportOptionsHandler, AChildStyleFollowsItsParentWhereItHeldTheParentsValue) {
    const UIDRef oldParent = Style(kAll);
    const UIDRef newParent = Style(kAll, [](Options& o) {
        o.SetImageResolution(150);
        o.SetImageSpaceBefore(2);
        o.SetTagType(TagType::kArtifact);
    });
    struct Case {
        VoReal childResolution;
        VoReal expected;
    };
    // The old parent has the built-in 300. A child with that value follows the new parent to 150,
    // and so does one that is off by a rounding error. 200 is the child's own value and stays.
    for (const Case& c : {Case{300.0, 150.0}, Case{300.000000001, 150.0}, Case{200.0, 200.0}}) {
        SCOPED_TRACE(c.childResolution);
        const auto child = Target({kAltText}, [&](Options& o) { o.SetImageResolution(c.childResolution); });
        handler->FillStyleAttrsForApply(child, newParent.FindBoss(), oldParent.FindBoss(), false);
        EXPECT_EQ(OptionsOf(child)->GetImageResolution(), c.expected);
        // Taken from the new parent although the child enables the alt text only: the child's own
        // list does not limit what it follows.
        EXPECT_EQ(OptionsOf(child)->GetImageSpaceBefore(), 2.0);
    }

    // A category that the old parent left off is taken whole, overrides or not.
    const UIDRef partialParent = Style({kAltText});
    const auto child = Target({}, [](Options& o) { o.SetTagType(TagType::kBasedOnObject); });
    handler->FillStyleAttrsForApply(child, newParent.FindBoss(), partialParent.FindBoss(), false);
    // The child's value differs from the old parent's, but it is no override, because that parent
    // did not enable the category.
    EXPECT_EQ(OptionsOf(child)->GetTagType(), TagType::kArtifact);

    // Ignoring the old style copies all fields, whatever the new one enables.
    const UIDRef offParent = Style({}, [](Options& o) { o.SetJPEGEncoding(JPEGEncoding::kJPEGProgressive); });
    const auto other = Target(kAll, [](Options& o) { o.SetJPEGQuality(JPEGQuality::kJPEGLowQuality); });
    // The final true is what makes the old style count for nothing. The low quality set on the
    // target is therefore replaced by the built-in one, although it differed from the old parent.
    handler->FillStyleAttrsForApply(other, offParent.FindBoss(), oldParent.FindBoss(), true);
    EXPECT_EQ(OptionsOf(other)->GetJPEGEncoding(), JPEGEncoding::kJPEGProgressive);
    EXPECT_EQ(OptionsOf(other)->GetJPEGQuality(), JPEGQuality::kJPEGGoodQuality);
}

TEST_F(ExportOptionsHandler, CopiesChooseCategoriesByMode) {
    const UIDRef style = Style({kAltText}, [](Options& o) {
        o.SetCustomAltText(Text("style"));
        o.SetTagType(TagType::kArtifact);
    });
    struct Case {
        IObjStylesAttrHandler::CopyMode mode;
        Categories targetEnables;
        bool altCopied;
        bool tagCopied;
    };
    using Mode = IObjStylesAttrHandler::CopyMode;
    // The source enables the alt text only. kSourceEnabled thus copies that alone, and
    // kDestinationDisabled copies the tag type, because it asks only what the target leaves off. A
    // mode outside the enumeration copies nothing.
    for (const Case& c :
         {Case{Mode::kReplaceAll, {kAltText, kTagged}, true, true}, Case{Mode::kSourceEnabled, {}, true, false},
          Case{Mode::kDestinationDisabled, {kAltText}, false, true}, Case{static_cast<Mode>(7), {}, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto target = Target(c.targetEnables);
        handler->CopyStyleAttrsToTarget(style, target, c.mode);
        EXPECT_EQ(OptionsOf(target)->GetCustomAltText() == Text("style"), c.altCopied);
        EXPECT_EQ(OptionsOf(target)->GetTagType() == TagType::kArtifact, c.tagCopied);
    }

    const UIDRef copy = Style({});
    InOneStep([&] {
        OptionsOf(style)->SetEpubType(Text("aside"));
        // Between two styles every style field is copied, whatever either enables: the tag type
        // arrives although the source has that category off and the copy enables none.
        handler->CopyStyleAttrsToStyle(workspace.FindBoss(), style.uid, workspace.FindBoss(), copy.uid);
    });
    EXPECT_EQ(OptionsOf(copy)->GetCustomAltText(), Text("style"));
    EXPECT_EQ(OptionsOf(copy)->GetTagType(), TagType::kArtifact);
    EXPECT_TRUE(OptionsOf(copy)->GetEpubType().IsEmpty()) << "not a style attribute";
}

TEST_F(ExportOptionsHandler, OverridesAndMixedSelections) {
    const UIDRef style = Style(kAll);
    const UIDList both{first, second};
    // Neither item has the style applied. The comparison is with the style passed in, and both
    // sides hold the built-in options.
    EXPECT_FALSE(handler->HasOverrides(Model(both), workspace.FindBoss(), style.FindBoss(), &kAll));

    Change(first, [](Options& o) { o.SetJPEGQuality(JPEGQuality::kJPEGLowQuality); });
    EXPECT_TRUE(handler->HasOverrides(Model(both), workspace.FindBoss(), style.FindBoss(), &kAll));
    // One item now has low quality and the other the built-in one, so they differ from each other
    // as well as from the style.
    EXPECT_TRUE(handler->IsSelectionMixed(Model(both), nullptr, &kAll));
    // The built-in kJPEGGoodQuality is described as High.
    EXPECT_THAT(LinesOf(DescribeOverrides(both, style), kEPUB),
                ElementsAre("ObjStylesObjectExportJPEGQuality=ObjStylesObjectExportJPEGQualityHigh"))
        << "the style's value";
    const Categories onlyAltText{kAltText};
    // The difference lies in the EPUB category, so asking about the alt text alone does not find
    // it, while a null list below does.
    EXPECT_FALSE(handler->HasOverrides(Model(both), workspace.FindBoss(), style.FindBoss(), &onlyAltText));
    EXPECT_TRUE(handler->HasOverrides(Model(both), workspace.FindBoss(), style.FindBoss(), nullptr));

    // Takes the first difference back, leaving the tag type of the second item as the only one.
    Change(first, [](Options& o) { o.SetJPEGQuality(JPEGQuality::kJPEGGoodQuality); });
    Change(second, [](Options& o) { o.SetTagType(TagType::kArtifact); });
    EXPECT_TRUE(handler->HasOverrides(Model(both), workspace.FindBoss(), style.FindBoss(), &kAll));
    EXPECT_FALSE(handler->IsSelectionMixed(Model(both), nullptr, &kAll)) << "the tag type does not make it mixed";

    // A style that leaves a category off has no overrides in it.
    const UIDRef lax = Style({kAltText});
    // The second item still has its own tag type here, but this style enables only the alt text.
    EXPECT_FALSE(handler->HasOverrides(Model(both), workspace.FindBoss(), lax.FindBoss(), &kAll));

    // Nothing with export options: no overrides, not mixed.
    const auto nothing = Model(UIDList());
    EXPECT_FALSE(handler->HasOverrides(nothing, workspace.FindBoss(), style.FindBoss(), &kAll));
    EXPECT_FALSE(handler->IsSelectionMixed(nothing, nullptr, &kAll));
}

// Two flags make up one choice of three: custom, original or default. They are described in a
// single line.
TEST_F(ExportOptionsHandler, TheConversionsCountAsOneChoice) {
    struct Case {
        const char* name;
        std::function<void(Options&)> style, item;
        const char* line;  ///< The conversion line of the overrides, or nil.
    };
    const auto custom = [](Options& o) { o.SetCustomConv(true); };
    const auto original = [](Options& o) { o.SetUseOriginalImage(true); };
    const auto none = [](Options&) {};
    for (const Case& c : {
             // Unlike the JPEG quality in the test above, this line names the choice made on the
             // item, not the style's.
             Case{"style custom, item default", custom, none, "ObjStylesObjectExportDefaultConversion"},
             Case{"both default", none, none, nullptr},
             Case{"style original, item custom", original, custom, "ObjStylesObjectExportCustomImageConversion"},
             Case{"style custom, item original", custom, original, "ObjStylesObjectExportUseOriginalImage"},
         }) {
        SCOPED_TRACE(c.name);
        const UIDRef style = Style(kAll, c.style);
        // The same item serves all cases without an undo, so both flags are cleared before each
        // case sets its own.
        Change(first, [&](Options& o) {
            o.SetCustomConv(false);
            o.SetUseOriginalImage(false);
            c.item(o);
        });
        const auto lines = LinesOf(DescribeOverrides(UIDList(first), style), kEPUB);
        if (c.line) {
            // A single line also shows that no other field of the category is reported.
            EXPECT_THAT(lines, ElementsAre(std::string("ObjStylesObjectExportPAFL=") + c.line));
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
    }
}

TEST_F(ExportOptionsHandler, DescriptionsShowTheStylesValues) {
    struct Case {
        TextSource source;
        std::vector<std::string> lines;
    };
    // Every case fills in the custom text and the metadata. The source alone decides which of them
    // gets a line: the metadata is joined as dc:title, and the text is shown only for kCustom. A
    // decorative image has the source line with an empty value.
    for (const Case& c : {
             Case{TextSource::kXMPOther,
                  {"ObjStylesObjectExportAltTextSourceType=ObjStylesObjectExportXMPOtherAltTextSourceType",
                   "ObjStylesObjectExportAltTextMetaData=dc:title"}},
             Case{TextSource::kCustom,
                  {"ObjStylesObjectExportAltTextSourceType=ObjStylesObjectExportCustomAltTextSourceType",
                   "ObjStylesObjectExportCustomAltText=typed"}},
             Case{TextSource::kXMLStructure,
                  {"ObjStylesObjectExportAltTextSourceType=ObjStylesObjectExportXMLStructureAltTextSourceType"}},
             Case{TextSource::kDecorativeImage, {"ObjStylesObjectExportAltTextSourceType="}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.source));
        const auto style = Target({}, [&](Options& o) {
            o.SetAltTextSource(c.source);
            o.SetCustomAltText(Text("typed"));
            o.SetAltTextMetadata(Text("dc"), Text("title"));
        });
        const CategoryAttrMap described = Describe(style);
        EXPECT_THAT(LinesOf(described, kAltText), testing::ElementsAreArray(c.lines));
        // Has to stop the test on failure, because the entry is read by index below.
        ASSERT_EQ(described.size(), 3u) << "every category, enabled or not";
        if (c.source == TextSource::kCustom) {
            // The alt text comes first among the categories, and the typed text is its second
            // line, after the source.
            EXPECT_FALSE(described[0].attributes[1].value.IsTranslatable()) << "typed text is not translated";
        }
    }

    const auto style = Target(kAll, [](Options& o) {
        o.SetCustomConv(true);
        o.SetUseOriginalImage(true);
        o.SetCustomSizeType(CustomSizeType::kWidthValue);
        o.SetEditBoxCustomSize(Text("40%"));
    });
    const auto lines = LinesOf(Describe(style), kEPUB);
    // With both flags set, the custom conversion wins over the original image.
    EXPECT_EQ(lines.front(), "ObjStylesObjectExportPAFL=ObjStylesObjectExportCustomImageConversion");
    EXPECT_THAT(lines, testing::Contains("ObjStylesObjectExportGIFInterlaced=ObjStylesAttrDataYes"));
    EXPECT_EQ(lines.back(), "ObjStylesObjectExportCustomSizeValue=40%");
    // Only a size given as a width has a value line. Without it the size type becomes the last
    // line, although the 40% is still stored.
    OptionsOf(style)->SetCustomSizeType(CustomSizeType::kFixed);
    EXPECT_EQ(Describe(style).back().attributes.back().name, VoString("ObjStylesObjectExportCustomSizeType"));

    // No differing field: no entry, and the names are emptied too.
    const UIDRef plain = Style(kAll);
    // Called without the helper, which keeps the names to itself, so that emptying them can be
    // checked.
    CategoryNameMap names{{CategoryID{1}, "stale"}};
    EXPECT_THAT(
        handler->GetOverridesDescription(Model(UIDList(first)), workspace.FindBoss(), plain.FindBoss(), &kAll, names),
        IsEmpty());
    EXPECT_THAT(names, IsEmpty());
    // A custom actual text differs, but the style's source is not custom: there is no such line.
    Change(first, [](Options& o) { o.SetCustomActualText(Text("mine")); });
    // The text counts only when the style's source is custom, and this style has the built-in
    // source.
    EXPECT_THAT(DescribeOverrides(UIDList(first), plain), IsEmpty());
}

TEST_F(ExportOptionsHandler, AStyleIsFilledFromTheSelectedItems) {
    // Sets two fields that belong to a style and one that does not, the EPUB type, which must not
    // reach the target.
    Change(first, [](Options& o) {
        o.SetCustomActualText(Text("actual"));
        o.SetImageAlignment(ImageAlignment::kAlignRight);
        o.SetEpubType(Text("aside"));
    });
    const auto target = Target({});
    handler->FillStyleAttrsFromModel(Model(UIDList(first)), target, workspace.FindBoss());
    EXPECT_EQ(OptionsOf(target)->GetCustomActualText(), Text("actual"));
    EXPECT_EQ(OptionsOf(target)->GetImageAlignment(), ImageAlignment::kAlignRight);
    EXPECT_TRUE(OptionsOf(target)->GetEpubType().IsEmpty()) << "not a style attribute";
}

TEST_F(ExportOptionsHandler, AModelWithoutExportOptionsGivesTheWholeRecordOfItsStyle) {
    // The defaults offer no export options: a style made from them takes those of the style they have.
    const UID defaultStyle = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)->GetDefaultStyleUID();
    // Changes the default style in the document itself, since that is where the handler looks when
    // the model has no options of its own.
    Change(UIDRef{database, defaultStyle}, [](Options& o) {
        o.SetCustomAltText(Text("normal"));
        o.SetEpubType(Text("aside"));
    });
    const auto target = Target({});
    // The workspace serves both as the model to read from and as the workspace that holds the
    // styles.
    handler->FillStyleAttrsFromModel(workspace.FindBoss(), target, workspace.FindBoss());
    EXPECT_EQ(OptionsOf(target)->GetCustomAltText(), Text("normal"));
    // Here the EPUB type does come along, unlike when a style is filled from selected items.
    EXPECT_EQ(OptionsOf(target)->GetEpubType(), Text("aside")) << "every field of the record";
}

}  // namespace
