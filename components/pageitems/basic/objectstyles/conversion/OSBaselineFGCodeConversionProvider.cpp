/*
 * Offers the host a single conversion step, from format 6.25 to 6.26, for the stored data of one
 * implementation. The step's index, 0, ties the methods together: one describes the step, one
 * selects the data it applies to, and one passes that data's stream to the shared text-frame
 * options converter.
 */
#include "host/conversion/CConversionProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/basic/objectstyles/conversion/TextFrameOptionsConversion.h"

namespace {

using enum ConversionStatus;

constexpr int32_t kBaselineGridStep = 0;

/// Gives the text-frame options of styles from format 6.25 a grid increment that is more than zero.
class OSBaselineFGCodeConversionProvider final : public CConversionProvider {
public:
    explicit OSBaselineFGCodeConversionProvider(IVoUnknown* boss) : CConversionProvider(boss, kPageItemsPluginID) {}

    // Must agree with the index accepted below: a count of 1 makes 0 the only valid step.
    int32_t CountConversions() const override { return 1; }

    std::optional<ConversionStep> GetNthConversion(int32_t step) const override {
        if (!Verify(step == kBaselineGridStep,
                    "OSBaselineFGCodeConversionProvider::GetNthConversion passed unexpected index value")) {
            return std::nullopt;
        }
        return Step({6, 25}, {6, 26});
    }

    ConversionStatus ShouldConvertImplementation(ImplementationID implementation, ClassID,
                                                 int32_t step) const override {
        return step == kBaselineGridStep && implementation == kObjStylesTextFrameOptDataImpl ? kMustConvert
                                                                                             : kNothingToConvert;
    }

    ImplementationID ConvertImplementation(ImplementationID implementation, ClassID, int32_t step, IVoStream& in,
                                           IVoStream& out) const override {
        // The selection is tested again here, and an empty stream is left alone: nothing is read
        // or written for it.
        if (step == kBaselineGridStep && implementation == kObjStylesTextFrameOptDataImpl &&
            in.GetRemainingLength() >= 1) {
            ConvertTextFrameOptionsStream(in, out);
        }
        // The ID is returned unchanged in every case, since only the data's content is converted.
        return implementation;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(OSBaselineFGCodeConversionProvider, kOSBaselineFGCodeConversionProviderImpl);
