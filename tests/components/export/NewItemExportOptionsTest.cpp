/*
 * Checks what an item takes from its object style when it is announced as new. The fixture builds
 * a style and an item that refers to it. A test then fills the style's export options, enables
 * categories through the double, sends the new-item signal and reads the item's own options. Style
 * values and categories have to be in place before the signal, because the copying happens while
 * it is answered. The cases in which nothing may be copied, and the category that an attribute
 * reports, are covered as well.
 */
#include "host/notify/Signals.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/creation/INewPISignalData.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"
#include "support/DocumentFixture.h"
#include "support/ObjectStyleDoubles.h"

namespace {

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

// The boss table below finds the double by this name, so the two spellings have to stay the same.
DEFINE_HOST_IMPLEMENTATION(CategoriesDouble);

// An item that can take a style, and a style whose categories a test chooses.
const BossTable kBosses{
    Boss("StyledItem"_class, kSplineItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl}}),
    Boss("TestStyle"_class,
         {
             {IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl},
             {IID_IOBJECTEXPORTOPTIONS, kObjectExportOptionsImpl},
             {IID_IOBJECTEXPORTOPTIONS_2, kObjectExportOptions2Impl},
             {IID_IOBJECTEXPORTOPTIONS_3, kObjectExportOptions3Impl},
             {IID_IOBJSTYLESATTRCATEGORIESLIST, "CategoriesDouble"_impl},
         }),
    Boss("StyleWithoutOptions"_class, {{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl}}),
    Boss("TestAttribute"_class, {{IID_IOBJECTSTYLEATTRINFO, kObjectFCOETaggedPDFOptionsAttrInfoImpl}}),
};

class NewItemExportOptions : public DocumentFixture {
protected:
    static InterfacePtr<IObjectExportOptions> Options(const UIDRef& object) {
        return Query<IObjectExportOptions>(object);
    }

    /// What the new-item command tells its responders.
    static void Announce(const UIDRef& item) {
        // The signal goes out inside a step because a responder may change the item while it runs.
        InOneStep([&] {
            const auto signal = CreateObject<ISignalMgr>(kNewPISignalBoss);
            // The data belongs to the same boss as the signal manager, so it has to be filled
            // before Signal is called; a responder would otherwise find no item.
            Query<INewPISignalData>(signal)->Set(nullptr, item);
            signal->Signal(kNewPISignalService);
        });
    }

    // Replaces the whole list, so a second call drops the categories of the first. The cast holds
    // because the TestStyle boss maps this interface to CategoriesDouble; with a style of another
    // boss it would be undefined behaviour.
    void Enable(std::vector<CategoryID> categories) const {
        static_cast<CategoriesDouble&>(*Query<IObjStylesAttrCategoriesList>(style)).categories = std::move(categories);
    }

    UIDRef NewStyle() {
        UIDRef made{database, kInvalidUID};
        InOneStep([&] { made.uid = database->NewUID("TestStyle"_class); });
        return made;
    }

    // Stores just the reference to the style. The tests call Announce themselves, so they can
    // still prepare both sides before anything is copied.
    UIDRef StyledItem() {
        const UIDRef item = NewItem("StyledItem"_class);
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
        return item;
    }

    // Declared before `item`, since members are initialised in this order and StyledItem() reads
    // `style`.
    const UIDRef style = NewStyle();
    const UIDRef item = StyledItem();
};

TEST_F(NewItemExportOptions, TakesTheCategoriesThatItsStyleEnables) {
    InOneStep([&] {
        // Style and item get different values, so a later check tells which side a value came
        // from: the alt text source is kCustom in the style and kXMPTitle in the item.
        const auto styled = Options(style);
        styled->SetTagType(TagType::kArtifact);
        styled->SetActualTextSource(TextSource::kCustom);
        styled->SetCustomActualText(Text(u"seven"));
        styled->SetActualTextMetadata(Text(u"dc"), Text(u"title"));
        styled->SetAltTextSource(TextSource::kCustom);
        styled->SetCustomAltText(Text(u"not taken"));
        styled->SetImageType(ImageType::kImagePNG);
        // What no category covers never comes from the style.
        styled->SetEpubType(Text(u"chapter"));
        styled->SetEpubARIARole(Text(u"img"));
        // What the item holds of its own beforehand stays, such as a custom size that its style gave it.
        Options(item)->SetCustomSizeType(CustomSizeType::kFixed);
        Options(item)->SetEditBoxCustomSize(Text(u"20px"));
        Options(item)->SetAltTextSource(TextSource::kXMPTitle);
    });
    // With the tagged PDF category alone, the tag type and the actual text fields come over, while
    // the alt text source stays kXMPTitle and the image type stays JPEG.
    Enable({kOEOptionsTaggedPDFDataAttributeCategory});
    Announce(item);

    const auto options = Options(item);
    EXPECT_EQ(options->GetTagType(), TagType::kArtifact);
    EXPECT_EQ(options->GetActualTextSource(), TextSource::kCustom);
    EXPECT_EQ(options->GetCustomActualText(), Text(u"seven"));
    EXPECT_EQ(options->GetActualTextMetadata(), (XMPPropertyName{Text(u"dc"), Text(u"title")}));
    EXPECT_EQ(options->GetAltTextSource(), TextSource::kXMPTitle);
    EXPECT_EQ(options->GetCustomAltText(), VoString());
    EXPECT_EQ(options->GetImageType(), ImageType::kImageJPEG);
    EXPECT_EQ(options->GetCustomSizeType(), CustomSizeType::kFixed);
    EXPECT_EQ(options->GetEditBoxCustomSize(), Text(u"20px"));

    // A second signal for the same item brings the other two categories. The text "not taken" now
    // does arrive, as its wording fits the first round alone; the EPUB type and ARIA role stay
    // empty although the EPUB category is on.
    Enable({kOEOptionsAltTextDataAttributeCategory, kOEOptionsEPUBAndHTMLDataAttributeCategory});
    Announce(item);
    EXPECT_EQ(options->GetAltTextSource(), TextSource::kCustom);
    EXPECT_EQ(options->GetCustomAltText(), Text(u"not taken"));
    EXPECT_EQ(options->GetImageType(), ImageType::kImagePNG);
    EXPECT_EQ(options->GetEpubType(), VoString());
    EXPECT_EQ(options->GetEpubARIARole(), VoString());
}

TEST_F(NewItemExportOptions, TheStylesImageConversionIsTakenAsItReads) {
    InOneStep([&] {
        Options(style)->SetCustomConv(true);
        Options(style)->SetUseOriginalImage(true);
        // Set on the item beforehand, so the last expectation shows that taking the style's
        // conversion clears it.
        Options(item)->SetCustomContentConv(true);
    });
    Enable({kOEOptionsEPUBAndHTMLDataAttributeCategory});
    Announce(item);
    const auto second = Query<IObjectExportOptions_2>(item);
    EXPECT_TRUE(Options(item)->GetCustomConv());
    // Custom conversion is switched off before the other two flags are read, so both expectations
    // describe the item in that state.
    InOneStep([&] { Options(item)->SetCustomConv(false); });
    EXPECT_FALSE(second->GetUseOriginalImage());
    EXPECT_FALSE(second->GetCustomContentConversion());
}

TEST_F(NewItemExportOptions, AnItemWithoutAStyleOrAStyleWithoutOptionsIsLeftAlone) {
    InOneStep([&] { Options(style)->SetTagType(TagType::kArtifact); });
    Enable({kOEOptionsTaggedPDFDataAttributeCategory});
    const UIDRef unstyled = Rectangle({0, 0, 5, 5});
    // Refers to `style` at first and is then pointed at a style whose boss has no export options
    // interface. All of this is done before ExpectNoChange, which would otherwise count the setup
    // as a change.
    const UIDRef plain = StyledItem();
    InOneStep([&] {
        const UIDRef bare{database, database->NewUID("StyleWithoutOptions"_class)};
        Query<IUIDData>(plain, IID_IOBJECTSTYLEUIDDATA)->Set(bare);
    });
    ExpectNoChange([&] {
        Announce(unstyled);
        Announce(plain);
    });

    // No signal at all: the responder reports it.
    CreateObject<IResponder>(kObjectExportOptionsNewPIResponderBoss)->Respond(nullptr);
    ExpectAssertion("ObjectExportOptionsNewPIResponder - parameter is nil");
}

TEST_F(NewItemExportOptions, AStyleThatGivesNoneOfTheCategoriesRunsNoCommand) {
    InOneStep([&] { Options(style)->SetTagType(TagType::kArtifact); });
    Enable({kObjStylesObfcCategory});
    // The log starts after the setup, so the style's own changes are not in it. Unchanged data
    // would not prove that no command ran; the empty log adds that nothing was broadcast for the
    // options.
    const BroadcastLog heard(document);
    ExpectNoChange([&] { Announce(item); });
    EXPECT_TRUE(heard.On(IID_IOBJECTEXPORTOPTIONS).empty());
}

TEST_F(NewItemExportOptions, AnAttributeTellsItsCategory) {
    const auto info = CreateObject<IObjectStyleAttrInfo>("TestAttribute"_class);
    EXPECT_EQ(info->GetCategory().id, kOEOptionsTaggedPDFDataAttributeCategory);
    EXPECT_EQ(info->GetCategory().name, VoString("kOEOptionsTaggedPDFDataAttributeCategory"));
    // Without the attribute's own information it has no name.
    EXPECT_EQ(info->GetAttrName(), VoString());
}

}  // namespace
