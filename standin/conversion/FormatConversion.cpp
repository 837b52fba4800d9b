#include "conversion/FormatConversion.h"

#include <algorithm>
#include <cstring>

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

    std::optional<FormatVersion> GetTargetFormat(PluginID plugIn) const override {
        const auto current = CurrentFormatVersions().find(plugIn);
        return current == CurrentFormatVersions().end() ? std::nullopt : std::optional(current->second);
    }

private:
    UIDRef document_;
    FormatVersions formats_;
};

bool Predates(const FormatVersions& stored, const VersionID& version) {
    const auto format = stored.find(version.plugIn);
    return format != stored.end() && format->second < version.format;
}

/// One step of one provider.
struct Step {
    const IConversionProvider* provider;
    int32_t index;
    VersionID to;
};

/// The steps that lead the file's formats to newer ones, of all providers, each plug-in's in the order of the formats
/// that they lead to, whichever provider has them: a later step reads what an earlier one wrote.
std::vector<Step> StepsFor(const FormatVersions& stored,
                           const std::vector<InterfacePtr<IConversionProvider>>& providers) {
    std::vector<Step> steps;
    for (const auto& provider : providers) {
        for (int32_t index = 0; index < provider->CountConversions(); ++index) {
            const auto formats = provider->GetNthConversion(index);
            if (formats && Predates(stored, formats->to)) steps.push_back({provider.get(), index, formats->to});
        }
    }
    std::ranges::stable_sort(steps, {}, [](const Step& step) { return std::pair(step.to.plugIn, step.to.format); });
    return steps;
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

/// Those that apply to files of the stored formats.
std::vector<RenumberedImplementation> RenumberingsFor(const FormatVersions& stored) {
    std::vector<RenumberedImplementation> renumberings;
    for (const RenumberedImplementation& renumbered : RenumberedImplementations()) {
        if (!renumbered.since || Predates(stored, *renumbered.since)) renumberings.push_back(renumbered);
    }
    return renumberings;
}

bool IsRenumbered(const RenumberedImplementation& renumbered, ClassID owner, VoIID iid,
                  ImplementationID implementation) {
    const bool anyRecord = renumbered.owner == kInvalidClass;
    return (anyRecord || owner == renumbered.owner) && implementation == renumbered.from &&
           (anyRecord || iid == renumbered.iid);
}

void Renumber(DataBaseImage::Object& object, const RenumberedImplementation& renumbered) {
    for (Record& record : object.records) {
        if (IsRenumbered(renumbered, object.classID, record.iid, record.implementation)) {
            record.implementation = renumbered.to;
        }
    }
}

}  // namespace

void ConvertRecords(DataBaseImage& image) {
    const auto providers = QueryServices<IConversionProvider>(kConversionService);
    for (const Step& step : StepsFor(image.versions, providers)) {
        for (auto& object : image.objects) RunStep(object, *step.provider, step.index);
    }
    for (const RenumberedImplementation& renumbered : RenumberingsFor(image.versions)) {
        for (auto& object : image.objects) Renumber(object, renumbered);
    }
}

bool NeedsConversionSteps(const FormatVersions& stored) {
    return !StepsFor(stored, QueryServices<IConversionProvider>(kConversionService)).empty();
}

void RenumberRecords(StoredImage& image) {
    const std::vector<RenumberedImplementation> renumberings = RenumberingsFor(image.versions);
    const auto mayApply = [&](ClassID classID) {
        return std::ranges::any_of(renumberings, [&](const RenumberedImplementation& renumbered) {
            return renumbered.owner == kInvalidClass || renumbered.owner == classID;
        });
    };
    for (StoredObject& object : image.objects) {
        if (!mayApply(object.classID)) continue;
        ForEachStoredRecord(object.records, [&](const StoredRecord& record) {
            ImplementationID implementation = record.implementation;
            // One after the other, as `ConvertRecords` takes them.
            for (const RenumberedImplementation& renumbered : renumberings) {
                if (IsRenumbered(renumbered, object.classID, record.iid, implementation))
                    implementation = renumbered.to;
            }
            if (implementation != record.implementation) {
                std::memcpy(object.records.data() + record.implementationAt, &implementation, sizeof implementation);
            }
        });
    }
}

ErrorCode SignalPhase2Conversion(const UIDRef& document, const FormatVersions& stored) {
    const auto isNewer = [&](const auto& current) {
        return !stored.contains(current.first) || Predates(stored, {current.first, current.second});
    };
    if (std::ranges::none_of(CurrentFormatVersions(), isNewer)) return kSuccess;

    const DBChangesMonitorDisabler outsideUndo(document.database);
    const CmdUtils::SequenceContext sequence;
    const auto signal = CreateObject<ISignalMgr>(kPhase2ConversionSignalBoss);
    Query<IPhase2Conversion>(signal)->Set(document, stored);
    return signal->Signal(kPhase2ConversionService);
}

DEFINE_HOST_IMPLEMENTATION(Phase2Conversion);
