/*
 * Runs conversion steps over packed bytes of old text frame options and compares the bytes written
 * with a packed expectation. The first two tests go through the fixture's provider, which handles
 * the step from 6.25 to 6.26 and repairs the grid increment. The last one finds the step to 6.27
 * in the page item provider and checks where the later fields are put. OldFields supplies the
 * input, and the expected output is built from it too, so a changed field order there moves both
 * sides together.
 */
#include <limits>

#include "database/MemoryStream.h"
#include "host/attributes/AttributeIDs.h"
#include "host/conversion/CConversionProvider.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "support/OldFileFixture.h"

namespace {

using enum ConversionStatus;

/// The twenty fields that formats 6.25 and 6.26 stored, with distinct values, around a grid increment.
std::string OldFields(VoReal increment) {
    const int16_t yes = 1, no = 0;
    return Packed(10.0, 12.0, 3.0, 7.0) + Packed(1.0, 2.0, 3.5, 4.0, int32_t{3}, yes, no, int16_t{2}, int16_t{5}) +
           Packed(yes, no, yes, 9.0, int16_t{2}, increment, UID(77));
}

class TextFrameOptionsConversion : public OldFileFixture {
protected:
    // Runs one step from a string into a new string. The returned implementation must equal the
    // one passed in, even where nothing is converted; in that case the result is empty, because no
    // bytes were written.
    std::string Convert(ImplementationID implementation, int32_t step, const std::string& old) const {
        std::string converted;
        ReadStream in(old);
        WriteStream out(converted);
        EXPECT_EQ(provider->ConvertImplementation(implementation, {}, step, in, out), implementation);
        return converted;
    }

    const InterfacePtr<IConversionProvider> provider =
        CreateObject<IConversionProvider>("OSBaselineFGCodeConversionProvider"_class);
};

TEST_F(TextFrameOptionsConversion, AGridIncrementOfNoneOrLessBecomesTwelvePoints) {
    ASSERT_EQ(provider->GetNthConversion(0),
              (ConversionStep{{kPageItemsPluginID, {6, 25}}, {kPageItemsPluginID, {6, 26}}}));
    EXPECT_EQ(provider->ShouldConvertImplementation(kObjStylesTextFrameOptDataImpl, {}, 0), kMustConvert);
    // NaN is listed because it compares false with any number, so a plain test for "less than or
    // equal" would let it through.
    for (const VoReal stored : {0.0, 1e-8, -3.0, std::numeric_limits<VoReal>::quiet_NaN()}) {
        EXPECT_EQ(Convert(kObjStylesTextFrameOptDataImpl, 0, OldFields(stored)), OldFields(12.0)) << stored;
    }
    // With 1e-8 replaced and 2e-8 kept, the limit lies between these two, so a tiny but real
    // increment survives.
    for (const VoReal stored : {2e-8, 0.5, 6.0}) {
        EXPECT_EQ(Convert(kObjStylesTextFrameOptDataImpl, 0, OldFields(stored)), OldFields(stored)) << stored;
    }
}

TEST_F(TextFrameOptionsConversion, OtherDataAndOtherStepsPassUnconverted) {
    EXPECT_EQ(provider->ShouldConvertImplementation(kObjectStyleInfoImpl, {}, 0), kNothingToConvert);
    EXPECT_EQ(provider->ShouldConvertImplementation(kObjStylesTextFrameOptDataImpl, {}, 1), kNothingToConvert);
    EXPECT_EQ(Convert(kObjectStyleInfoImpl, 0, OldFields(0.0)), "");
    EXPECT_EQ(Convert(kObjStylesTextFrameOptDataImpl, 1, OldFields(0.0)), "");
    // The provider has only step 0 here, so index 1 gives an empty result and also raises the
    // assertion expected below.
    EXPECT_FALSE(provider->GetNthConversion(1));
    ExpectAssertion("OSBaselineFGCodeConversionProvider::GetNthConversion passed unexpected index value");
}

TEST_F(TextFrameOptionsConversion, TheFieldsOfFormat626GainTheDefaultsOfTheLaterOnes) {
    const auto pageItems = CreateObject<IConversionProvider>(kPageItemConversionProviderBoss);
    int32_t step = 0;
    // The step is searched by its target version, so steps added before it do not break the test.
    // The count is checked first because the result of GetNthConversion is dereferenced.
    while (step < pageItems->CountConversions() &&
           pageItems->GetNthConversion(step)->to != VersionID{kPageItemsPluginID, {6, 27}}) {
        ++step;
    }
    ASSERT_LT(step, pageItems->CountConversions());
    ASSERT_EQ(pageItems->ShouldConvertImplementation(kObjStylesTextFrameOptDataImpl, {}, step), kMustConvert);

    std::string converted;
    const std::string old = OldFields(6.0);
    ReadStream in(old);
    WriteStream out(converted);
    pageItems->ConvertImplementation(kObjStylesTextFrameOptDataImpl, {}, step, in, out);
    const int16_t yes = 1, no = 0;
    const std::string balanceColumns = Packed(no);
    const std::string flexibleColumns = Packed(no, 0.0);
    // Off, from the top centre, no minimum height or width, with line breaks.
    const std::string autoSize = Packed(int16_t{0}, int16_t{1}, no, 0.0, no, 0.0, no);
    const std::string footnotes = Packed(no, no, 0.0, 0.0);
    // Off, with linked insets, one point wide in no colour, solid, at full tint, not overprinted, as high as columns.
    const std::string rule = Packed(no, 0.0, 0.0, yes, 0.0, 1.0, UID(), UID(), kSolidStrokeBoss, 100.0, no, int16_t{0});
    // The first 32 bytes are the four leading reals of 8 bytes. The column balance flag goes in
    // right after them, and the other new fields follow the old data.
    EXPECT_EQ(converted,
              old.substr(0, 32) + balanceColumns + old.substr(32) + flexibleColumns + autoSize + footnotes + rule);
}

}  // namespace
