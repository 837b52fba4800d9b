#include "conversion/FormatConversion.h"

#include <algorithm>

#include "database/FileError.h"
#include "database/MemoryStream.h"
#include "host/commands/CmdUtils.h"
#include "host/conversion/CConversionProvider.h"
#include "host/conversion/IPhase2Conversion.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"

namespace {

using Record = DataBaseImage::Record;

class Phase2Conversion final : public CVoUnknown<IPhase2Conversion> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const UIDRef& document, FormatVersions storedFormats) override {
        document_ = document;
        formats_ = std::move(storedFormats);
    }
    UIDRef GetDocument() const override { return document_; }

    std::optional<FormatVersion> GetStoredFormat(PluginID plugIn) const override {
        const auto stored = formats_.find(plugIn);
        return stored == formats_.end() ? std::nullopt : std::optional(stored->second);
    }

private:
    UIDRef document_;
    FormatVersions formats_;
};

bool Predates(const FormatVersions& stored, const VersionID& version) {
    const auto format = stored.find(version.plugIn);
    return format != stored.end() && format->second < version.format;
}

/// False when the record is not what the step expects.
bool Convert(Record& record, ClassID owner, const IConversionProvider& provider, int32_t step) {
    std::string converted;
    ReadStream in(record.bytes);
    WriteStream out(converted);
    record.implementation = provider.ConvertImplementation(record.implementation, owner, step, in, out);
    if (in.HasFailed()) return false;
    if (!record.implementation || (converted.empty() && in.GetRemainingLength() == record.bytes.size())) return true;
    if (in.GetRemainingLength() > 0) return false;
    record.bytes = std::move(converted);
    return true;
}

void RunStep(DataBaseImage::Object& object, const IConversionProvider& provider, int32_t step) {
    for (Record& record : object.records) {
        const ConversionStatus status =
            provider.ShouldConvertImplementation(record.implementation, object.classID, step);
        if (status != ConversionStatus::kNothingToConvert && !Convert(record, object.classID, provider, step)) {
            throw FileError(FileError::Reason::kDamaged,
                            "object " + std::to_string(object.uid.Get()) + " has data that cannot be converted");
        }
    }
    std::erase_if(object.records, [](const Record& record) { return !record.implementation; });
}

void Renumber(DataBaseImage::Object& object, const RenumberedImplementation& renumbered) {
    for (Record& record : object.records) {
        if (record.implementation == renumbered.from) record.implementation = renumbered.to;
    }
}

}  // namespace

void ConvertRecords(DataBaseImage& image) {
    for (const auto& provider : QueryServices<IConversionProvider>(kConversionService)) {
        for (int32_t step = 0; step < provider->CountConversions(); ++step) {
            const auto formats = provider->GetNthConversion(step);
            if (!formats || !Predates(image.versions, formats->to)) continue;
            for (auto& object : image.objects) RunStep(object, *provider, step);
        }
    }
    for (const RenumberedImplementation& renumbered : RenumberedImplementations()) {
        if (!Predates(image.versions, renumbered.since)) continue;
        for (auto& object : image.objects) Renumber(object, renumbered);
    }
}

ErrorCode SignalPhase2Conversion(const UIDRef& document, const FormatVersions& stored) {
    const auto isNewer = [&](const auto& current) { return Predates(stored, {current.first, current.second}); };
    if (std::ranges::none_of(CurrentFormatVersions(), isNewer)) return kSuccess;

    const DBChangesMonitorDisabler outsideUndo(document.database);
    const CmdUtils::SequenceContext sequence;
    const auto signal = CreateObject<ISignalMgr>(kPhase2ConversionSignalBoss);
    Query<IPhase2Conversion>(signal)->Set(document, stored);
    return signal->Signal(kPhase2ConversionService);
}

DEFINE_HOST_IMPLEMENTATION(Phase2Conversion);
