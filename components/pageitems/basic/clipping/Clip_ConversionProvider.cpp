#include "host/conversion/CConversionProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/basic/clipping/ClipRecord.h"

namespace {

/// Each step leads from one of these to the next.
constexpr FormatVersion kFormats[]{{0, 307}, {1, 4}, {2, 1}};

constexpr std::size_t kOldRecordSize = 2 * sizeof(VoReal) + 4 * sizeof(uint8_t);

ClipRecord ReadOldRecord(IVoStream& in) {
    ClipRecord record{.valueB = 0, .flags = 0};  // Not the -1 of new settings.
    in.XferReal(record.tolerance);
    in.XferReal(record.inset);
    in.XferByte(record.threshold);
    for (const int32_t flag : {ClipRecord::kFlag0, ClipRecord::kFlag1, ClipRecord::kFlag2}) {
        uint8_t option = 0;
        in.XferByte(option);
        if (option) record.flags |= flag;
    }
    return record;
}

class Clip_ConversionProvider final : public CConversionProvider {
public:
    explicit Clip_ConversionProvider(IVoUnknown* boss) : CConversionProvider(boss, kClipPluginID) {}

    int32_t CountConversions() const override { return std::ssize(kFormats) - 1; }

    std::optional<ConversionStep> GetNthConversion(int32_t step) const override {
        if (step < 0 || step >= CountConversions()) return std::nullopt;
        return Step(kFormats[step], kFormats[step + 1]);
    }

    ConversionStatus ShouldConvertImplementation(ImplementationID implementation, ClassID,
                                                 int32_t step) const override {
        return Converts(implementation, step) ? ConversionStatus::kMustConvert : ConversionStatus::kNothingToConvert;
    }

    ImplementationID ConvertImplementation(ImplementationID implementation, ClassID, int32_t step, IVoStream& in,
                                           IVoStream& out) const override {
        if (Converts(implementation, step) && in.GetRemainingLength() >= kOldRecordSize)
            ReadOldRecord(in).ReadWrite(out);
        return implementation;
    }

private:
    static bool Converts(ImplementationID implementation, int32_t step) {
        return step == 0 && implementation == kOldClipSettingsImpl;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(Clip_ConversionProvider, kClipConversionProviderImpl);
