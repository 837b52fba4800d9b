#include "host/conversion/CConversionProvider.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/PluginIDs.h"

namespace {

using enum ConversionStatus;

constexpr int32_t kMarginAlignmentStep = 0;
constexpr std::size_t kSwitchesSize = 2 * sizeof(int32_t);

/// Gives the story options of object styles in files before 27.2 of the page items, which kept the two switches
/// alone, the margin alignment that styles start with: none, for 12 points.
class StyleStoryOptionsConversion final : public CConversionProvider {
public:
    explicit StyleStoryOptionsConversion(IVoUnknown* boss) : CConversionProvider(boss, kPageItemsPluginID) {}

    int32_t CountConversions() const override { return 1; }

    std::optional<ConversionStep> GetNthConversion(int32_t step) const override {
        if (!Verify(step == kMarginAlignmentStep, "StyleStoryOptionsConversion: no such step")) return std::nullopt;
        return Step({27, 1}, {27, 2});
    }

    ConversionStatus ShouldConvertImplementation(ImplementationID implementation, ClassID,
                                                 int32_t step) const override {
        return step == kMarginAlignmentStep && implementation == "StyleStoryOptions"_impl ? kMustConvert
                                                                                          : kNothingToConvert;
    }

    ImplementationID ConvertImplementation(ImplementationID implementation, ClassID, int32_t step, IVoStream& in,
                                           IVoStream& out) const override {
        if (step != kMarginAlignmentStep || implementation != "StyleStoryOptions"_impl) return implementation;
        // A record that has more than the two switches is of the newer form already, and stays as it is.
        if (in.GetRemainingLength() != kSwitchesSize) return implementation;
        for (int32_t index = 0; index < 2; ++index) {
            int32_t value = 0;
            in.XferInt32(value);
            out.XferInt32(value);
        }
        ClassID alignment = kInvalidClass;
        VoReal size = 12;
        out.XferID(alignment);
        out.XferReal(size);
        return implementation;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleStoryOptionsConversion);
