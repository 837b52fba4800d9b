/*
 * Exercises the lookup of alternative and actual text from typed text, from the metadata of a
 * placed image and from attributes of a tagged XML element. The fixture puts an image into a frame
 * and fills the image's metadata; a test then picks a source in the frame's export options and
 * asks the utilities. Since options and questions go to the frame while metadata and tags sit on
 * its content, a lookup has to pass from one to the other. The error codes tell which link of that
 * path was missing.
 */
#include "host/commands/CommandData.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/metadata/Metadata.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/export/IExportOptionsUtils.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "support/TextFixture.h"

namespace {

using enum TextSource;

const BossTable kBosses{
    // Export options on something outside the tree, as a style has them.
    Boss("OptionsOnly"_class, {{IID_IOBJECTEXPORTOPTIONS, kObjectExportOptionsImpl},
                               {IID_IOBJECTEXPORTOPTIONS_2, kObjectExportOptions2Impl},
                               {IID_IOBJECTEXPORTOPTIONS_3, kObjectExportOptions3Impl}}),
};

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

const VoString kDC(u"http://purl.org/dc/elements/1.1/");
const VoString kIptc(u"http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/");
const VoString kOwn(u"urn:own");

class AltTextFromMetadata : public TextFixture {
protected:
    AltTextFromMetadata() {
        // Creates the metadata object that the step below fills, so it has to come first.
        // EXPECT_EQ is used because the fatal ASSERT_EQ returns from its function, which a
        // constructor does not allow.
        EXPECT_EQ(NewCommand(kPageItemCreateMetaDataCmdBoss, image).Set<IMetadataBuffer>("<x/>").Process(), kSuccess);
        InOneStep([&] {
            const auto xmp = Metadata();
            xmp->RegisterNamespace(Text(u"dc"), kDC);
            xmp->RegisterNamespace(Text(u"Iptc4xmpCore"), kIptc);
            xmp->RegisterNamespace(Text(u"own"), kOwn);
            // The title is entered in two languages, German first. Tests expect "Title", so the
            // x-default entry is the one that must be chosen.
            xmp->SetLocalizedText(kDC, Text(u"title"), Text(u"de"), Text(u"Titel"));
            xmp->SetLocalizedText(kDC, Text(u"title"), Text(u"x-default"), Text(u"Title"));
            xmp->SetProperty(kDC, Text(u"description"), Text(u"A moon"), IMetadataAccess::kSimple);
            xmp->SetProperty(kIptc, Text(u"AltTextAccessibility"), Text(u"Accessible"), IMetadataAccess::kSimple);
            // These two have no plain value and serve to provoke the array and structure errors.
            xmp->SetProperty(kOwn, Text(u"list"), {}, IMetadataAccess::kArray);
            xmp->SetProperty(kOwn, Text(u"record"), {}, IMetadataAccess::kStructure);
            xmp->SetProperty(kOwn, Text(u"note"), Text(u"Own note"), IMetadataAccess::kSimple);
        });
    }

    InterfacePtr<IMetadataAccess> Metadata() const {
        return Query<IMetadataAccess>(database, Query<IMetadataReference>(image)->Get());
    }

    static void SetOptions(const UIDRef& item, const std::function<void(IObjectExportOptions&)>& set) {
        InOneStep([&] { set(*Query<IObjectExportOptions>(item)); });
    }

    /// The result and the text of each way of asking for the alternative text.
    static std::pair<ErrorCode, VoString> AltText(const UIDRef& item) {
        // Starts with old text, so a lookup that fails without clearing its output is noticed.
        VoString text(u"stale");
        const ErrorCode result = Utils<IExportOptionsUtils>()->GetAltText(item, text);
        if (result == kSuccess) {
            EXPECT_TRUE(text.HasTranslated());
        }
        return {result, text};
    }

    // Creates an element with the given attributes and links it to the tagged object. For text
    // that object is the story, for an image the image itself, not the frame around it.
    UIDRef Tag(const UIDRef& tagged, std::initializer_list<std::pair<const char16_t*, const char16_t*>> attributes) {
        UIDRef element{database, kInvalidUID};
        InOneStep([&] {
            element.uid = database->NewUID(kXMLElementBoss);
            for (const auto& [name, value] : attributes) {
                Query<IXMLElementAttributes>(element)->SetAttributeValue(Text(name), Text(value));
            }
            Query<IXMLReferenceData>(tagged)->SetReferencedObject(element);
        });
        return element;
    }

    const Utils<IExportOptionsUtils> utils;
    const UIDRef frame = Frame({0, 0, 100, 100});
    const UIDRef image = Graphic(frame, {0, 0, 100, 100});
};

TEST_F(AltTextFromMetadata, EachSourceGivesItsText) {
    struct Case {
        TextSource source;
        ErrorCode result;
        std::u16string_view text;
    };
    // The fixture sets no headline and no extended description, and the image has no tag, so these
    // sources fail with a code for what is missing. A decorative image and the unknown source 9
    // give a plain kFailure.
    for (const auto& [source, result, text] : {
             Case{kXMPTitle, kSuccess, u"Title"},
             Case{kXMPDescription, kSuccess, u"A moon"},
             Case{kXMPHeadline, kNoMetadataPropertyError, u""},
             Case{kXMPAltText, kSuccess, u"Accessible"},
             Case{kXMPExtendedDescription, kNoMetadataPropertyError, u""},
             Case{kXMLStructure, kNoXMLElementError, u""},
             Case{kDecorativeImage, kFailure, u""},
             Case{TextSource{9}, kFailure, u""},
         }) {
        SCOPED_TRACE(static_cast<int32_t>(source));
        SetOptions(frame, [&](IObjectExportOptions& options) { options.SetAltTextSource(source); });
        EXPECT_EQ(AltText(frame), std::pair(result, Text(text)));
        // Success alone is not enough, because a lookup can succeed with an empty text, as it does
        // after a failed generation.
        EXPECT_EQ(utils->HasAltText(frame), result == kSuccess && !text.empty());
    }
}

TEST_F(AltTextFromMetadata, AnOwnPropertyMustBeAPlainValue) {
    // An unregistered prefix, an empty prefix and an empty property name all end in the same error
    // as a property that does not exist.
    for (const auto& [prefix, property, result, text] :
         std::initializer_list<std::tuple<const char16_t*, const char16_t*, ErrorCode, std::u16string_view>>{
             {u"own", u"note", kSuccess, u"Own note"},
             {u"own", u"list", kMetadataIsArrayError, u""},
             {u"own", u"record", kMetadataIsStructureError, u""},
             {u"own", u"missing", kNoMetadataPropertyError, u""},
             {u"unknown", u"note", kNoMetadataPropertyError, u""},
             {u"", u"note", kNoMetadataPropertyError, u""},
             {u"own", u"", kNoMetadataPropertyError, u""},
         }) {
        SCOPED_TRACE(Text(property));
        SetOptions(frame, [&](IObjectExportOptions& options) {
            options.SetActualTextSource(kXMPOther);
            options.SetActualTextMetadata(Text(prefix), Text(property));
        });
        // Unlike the metadata call below, GetActualText empties its output on failure, so the old
        // text must not survive.
        VoString actual(u"stale");
        EXPECT_EQ(utils->GetActualText(frame, actual), result);
        EXPECT_EQ(actual, Text(text));

        // Only a value found is written.
        VoString value(u"kept");
        EXPECT_EQ(utils->GetXMPMetadataValue(frame, Text(prefix), Text(property), value), result);
        EXPECT_EQ(value, result == kSuccess ? Text(text) : Text(u"kept"));
    }
}

TEST_F(AltTextFromMetadata, ACustomTextIsDroppedWhileItsGenerationFailed) {
    SetOptions(frame, [](IObjectExportOptions& options) {
        options.SetAltTextSource(kCustom);
        options.SetCustomAltText(Text(u"Typed"));
        options.SetActualTextSource(kCustom);
        options.SetCustomActualText(Text(u"Spoken"));
    });
    EXPECT_EQ(AltText(frame), std::pair(kSuccess, Text(u"Typed")));
    EXPECT_TRUE(utils->HasAltText(frame));

    // The error flag turns the typed alternative text into an empty success instead of an error.
    // The actual text does not depend on the flag and stays.
    InOneStep([&] { Query<IAltTextGenerationError>(frame)->Set(true); });
    EXPECT_EQ(AltText(frame), std::pair(kSuccess, VoString()));
    EXPECT_FALSE(utils->HasAltText(frame));
    VoString actual;
    EXPECT_EQ(utils->GetActualText(frame, actual), kSuccess);
    EXPECT_EQ(actual, Text(u"Spoken"));
}

TEST_F(AltTextFromMetadata, ItemsWithoutContentOrMetadataSayWhatIsMissing) {
    const UIDRef group = Group({Frame({0, 0, 10, 10}), Frame({20, 0, 30, 10})});
    const UIDRef empty = Frame({200, 0, 300, 100});
    // A frame whose image was given no metadata. The lookup gets past the content and stops at the
    // metadata, while the empty frame stops one stage earlier.
    const UIDRef unplaced = Parent(Graphic(Frame({0, 200, 100, 300}), {0, 200, 100, 300}));
    VoString value;
    for (const auto& [item, result] :
         {std::pair{group, kNoMetadataError}, {empty, kNoPlacedContentError}, {unplaced, kNoMetadataError}}) {
        EXPECT_EQ(utils->GetXMPMetadataValue(item, Text(u"dc"), Text(u"title"), value), result) << item.uid.Get();
    }
    EXPECT_EQ(utils->GetStructureAttribute(group, true, value), kNoXMLElementError);
    EXPECT_EQ(utils->GetStructureAttribute(empty, true, value), kNoPlacedContentError);
}

TEST_F(AltTextFromMetadata, OptionsOutsideTheTreeFindNoContent) {
    UIDRef holder{database, kInvalidUID};
    InOneStep([&] { holder.uid = database->NewUID("OptionsOnly"_class); });
    // Each source fails at a different point on an object with nothing but options: metadata finds
    // no placed content, and structure asserts for want of frame data. Custom text needs nothing
    // from the tree and therefore still works.
    SetOptions(holder, [](IObjectExportOptions& options) { options.SetAltTextSource(kXMPTitle); });
    EXPECT_EQ(AltText(holder), std::pair(kNoPlacedContentError, VoString()));
    SetOptions(holder, [](IObjectExportOptions& options) { options.SetAltTextSource(kXMLStructure); });
    EXPECT_EQ(AltText(holder), std::pair(kFailure, VoString()));
    ExpectAssertion("No GraphicFrameData");

    SetOptions(holder, [](IObjectExportOptions& options) {
        options.SetAltTextSource(kCustom);
        options.SetCustomAltText(Text(u"Typed"));
    });
    EXPECT_EQ(AltText(holder), std::pair(kSuccess, Text(u"Typed")));
    EXPECT_TRUE(utils->HasAltText(holder));
}

TEST_F(AltTextFromMetadata, MetadataThatCannotBeReadIsReported) {
    const UIDRef other = Graphic(Frame({0, 200, 100, 300}), {0, 200, 100, 300});
    // The reference leads to an object that exists but holds no metadata. The read asserts and
    // ends in the same error as missing metadata, with the caller's value untouched.
    InOneStep([&] { Query<IMetadataReference>(other)->Set(database->NewUID(kXMLElementBoss)); });
    VoString value(u"kept");
    EXPECT_EQ(utils->GetXMPMetadataValue(Parent(other), Text(u"dc"), Text(u"title"), value), kNoMetadataError);
    EXPECT_EQ(value, Text(u"kept"));
    ExpectAssertion("xapMetaData != nil");
}

TEST_F(AltTextFromMetadata, TheStructureGivesTheAttributesOfTheElement) {
    const UIDRef text = TextFrame({0, 200, 100, 300});
    Tag(StoryOf(text), {{u"ActualText", u"Read aloud"}});
    Tag(image, {{u"Alt", u"Pictured"}});
    VoString value;
    // No source was chosen for these items, so the default options must lead to the structure.
    EXPECT_EQ(utils->GetActualText(text, value), kSuccess);
    EXPECT_EQ(value, Text(u"Read aloud"));
    // The element exists but lacks the attribute asked for, which is a different error from having
    // no element at all, as with the untagged frame below.
    EXPECT_EQ(utils->GetAltText(text, value), kNoXMLAttributeError);
    EXPECT_EQ(AltText(frame), std::pair(kSuccess, Text(u"Pictured")));
    EXPECT_EQ(utils->GetActualText(frame, value), kNoXMLAttributeError);

    const UIDRef untagged = TextFrame({200, 200, 300, 300});
    EXPECT_EQ(utils->GetActualText(untagged, value), kNoXMLElementError);

    // Text content that no story flows into has no element either.
    const UIDRef unthreaded = Frame({300, 300, 400, 400});
    NewItem(kTextContentBoss, unthreaded);
    SetOptions(unthreaded, [](IObjectExportOptions& options) { options.SetActualTextSource(kXMLStructure); });
    EXPECT_EQ(utils->GetActualText(unthreaded, value), kNoXMLElementError);
}

}  // namespace
