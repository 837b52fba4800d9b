/*
 * Checks the holder that gathers export options from several items and keeps, for each field, a
 * value and whether it has had none, one or differing ones. Values reach it singly, from the
 * options of an item, or from another holder, and each way has its test. The state has to be read
 * along with the value, because the value alone looks the same in all three cases.
 */
#include "pageitems/export/IObjectExportOptionsData.h"
#include "support/DocumentFixture.h"

namespace {

using enum GatheredState;

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

class ExportOptionsData : public DocumentFixture {
protected:
    // The result may be null if the object can't be made; the first test checks for that.
    static InterfacePtr<IObjectExportOptionsData> NewHolder() {
        return CreateObject<IObjectExportOptionsData>(kObjStylesOEOptionsHolderBoss);
    }
    static InterfacePtr<IObjectExportOptions> Options(const UIDRef& item) { return Query<IObjectExportOptions>(item); }

    // A new, empty holder for each test.
    const InterfacePtr<IObjectExportOptionsData> data = NewHolder();
};

TEST_F(ExportOptionsData, TheFirstValueStaysAndADifferentOneMakesItMixed) {
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetAltTextSourceState(), kNoValue);
    // With no value added the getter still answers, with the field's default, so only the state
    // tells that nothing was gathered.
    EXPECT_EQ(data->GetAltTextSource(), TextSource::kXMLStructure);
    for (const TextSource source : {TextSource::kXMLStructure, TextSource::kXMLStructure})
        data->AddAltTextSource(source);
    EXPECT_EQ(data->GetAltTextSourceState(), kOneValue);
    // Once mixed, the field stays mixed: the third value equals the first and does not bring it
    // back to one value. The getter keeps the first.
    data->AddAltTextSource(TextSource::kXMPHeadline);
    data->AddAltTextSource(TextSource::kXMLStructure);
    EXPECT_EQ(data->GetAltTextSourceState(), kMixed);
    EXPECT_EQ(data->GetAltTextSource(), TextSource::kXMLStructure);

    data->AddImageResolution(300);
    // Differs by 1e-9, which counts as equal; real numbers are compared with a tolerance.
    data->AddImageResolution(300.000000001);
    EXPECT_EQ(data->GetImageResolutionState(), kOneValue);
    data->AddImageResolution(72);
    EXPECT_EQ(data->GetImageResolutionState(), kMixed);

    // Either string of a pair makes it differ.
    data->AddAltTextMetadata({Text(u"dc"), Text(u"title")});
    data->AddAltTextMetadata({Text(u"dc"), Text(u"description")});
    EXPECT_EQ(data->GetAltTextMetadataState(), kMixed);
    // The first pair is kept whole.
    EXPECT_EQ(data->GetAltTextMetadata().property, Text(u"title"));

    // After clearing, the next value is taken whatever was there.
    data->ClearStates();
    EXPECT_EQ(data->GetAltTextSourceState(), kNoValue);
    EXPECT_EQ(data->GetAltTextSource(), TextSource::kXMLStructure);
    // Differs from the value held before clearing, and would make the field mixed if that value
    // still counted.
    data->AddAltTextSource(TextSource::kCustom);
    EXPECT_EQ(data->GetAltTextSource(), TextSource::kCustom);
    EXPECT_EQ(data->GetAltTextSourceState(), kOneValue);
}

TEST_F(ExportOptionsData, ItemsAddTheirOptionsAsTheyReadThem) {
    const UIDRef first = Rectangle({0, 0, 5, 5});
    const UIDRef second = Rectangle({10, 0, 15, 5});
    InOneStep([&] {
        Options(first)->SetCustomConv(true);
        Options(first)->SetUseOriginalImage(true);
        Options(first)->SetEpubARIARole(Text(u" img "));
        Options(second)->SetEpubARIARole(Text(u"img"));
        Options(first)->SetEpubARIALabel(Text(u" chart"));
        Options(second)->SetEpubARIALabel(Text(u"chart "));
        Options(second)->SetTagType(TagType::kArtifact);
    });
    data->AddFrom(Options(first).get());
    // Null adds nothing and leaves the states as they are.
    data->AddFrom(nullptr);
    data->AddFrom(Options(second).get());

    // The first item's custom conversion hides its original image.
    EXPECT_FALSE(data->GetUseOriginalImage());
    // Stored as true on the first item, it reads as false on both, so the two agree.
    EXPECT_EQ(data->GetUseOriginalImageState(), kOneValue);
    EXPECT_EQ(data->GetCustomConvState(), kMixed);
    EXPECT_EQ(data->GetTagTypeState(), kMixed);
    // Both roles are stripped whole, the labels at their ends.
    EXPECT_EQ(data->GetEpubARIARoleState(), kOneValue);
    EXPECT_EQ(data->GetEpubARIALabelState(), kOneValue);
    EXPECT_EQ(data->GetEpubARIALabel(), Text(u"chart"));
    // Neither item set this number, and equal defaults count as one value.
    EXPECT_EQ(data->GetEpubIntAState(), kOneValue);
    // No record has the extra flag.
    EXPECT_EQ(data->GetExtraFlagState(), kNoValue);
}

TEST_F(ExportOptionsData, MergingPassesOnlyWhatTheOtherHoldsOneValueOf) {
    const auto other = NewHolder();
    other->AddEpubStringB(Text(u"b"));
    other->AddTagType(TagType::kArtifact);
    other->AddTagType(TagType::kBasedOnObject);
    other->AddExtraFlag(true);

    // Differs from both values in the other holder, so taking either of them would make this field
    // mixed.
    data->AddTagType(TagType::kFromStructure);
    data->MergeFrom(other.get());
    data->MergeFrom(nullptr);
    EXPECT_EQ(data->GetEpubStringBState(), kOneValue);
    EXPECT_EQ(data->GetEpubStringB(), Text(u"b"));
    // What the other never received stays without a value here; its default is not passed on.
    EXPECT_EQ(data->GetEpubStringAState(), kNoValue);
    // The other's mixed value does not make this one mixed.
    EXPECT_EQ(data->GetTagTypeState(), kOneValue);
    // Not passed on, although the other holds one value of it.
    EXPECT_EQ(data->GetExtraFlagState(), kNoValue);
}

}  // namespace
