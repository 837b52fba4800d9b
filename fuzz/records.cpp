// Feeds the stored data of one implementation, in the current format or in an older one that a conversion reads, to
// a document. The first two bytes choose the implementation, among all that have a ReadWrite hook, and the format.
// Data that is refused must be refused with a `FileError`, and data that is taken must be written and read again.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "conversion/FormatConversion.h"
#include "database/DataBase.h"
#include "database/FileError.h"
#include "database/MemoryStream.h"
#include "document/Consistency.h"
#include "document/Documents.h"
#include "host/conversion/CConversionProvider.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "support/FuzzHost.h"

namespace {

struct Target {
    ClassID owner;
    VoIID iid;
    ImplementationID implementation;  ///< As the record names it, which is an older ID for some older formats.
    std::optional<VersionID> format;  ///< The older format of the owner's plug-in, if any.
};

/// The IDs that a record of `current` had in older files.
std::vector<ImplementationID> NamesOf(ImplementationID current) {
    std::vector<ImplementationID> names{current};
    for (const RenumberedImplementation& renumbered : RenumberedImplementations()) {
        if (renumbered.to == current) names.push_back(renumbered.from);
    }
    return names;
}

/// Every stored implementation once, in the first class that carries it, and then every record that a conversion
/// step asks to convert.
std::vector<Target> FindTargets() {
    std::vector<Target> targets;
    std::map<ImplementationID, bool> seen;
    std::vector<std::pair<ClassID, const BossClass::Row*>> rows;
    for (const ClassID id : ObjectModel::AllClasses()) {
        const BossClass& bossClass = *ObjectModel::FindClass(id);
        for (const int index : bossClass.RowsByID()) {
            const BossClass::Row& row = bossClass.Rows()[index];
            if (!row.hooks->readWrite) continue;
            rows.emplace_back(id, &row);
            if (!std::exchange(seen[row.implementation], true))
                targets.push_back({id, row.iid, row.implementation, {}});
        }
    }
    for (const auto& provider : QueryServices<IConversionProvider>(kConversionService)) {
        for (int32_t step = 0; step < provider->CountConversions(); ++step) {
            const auto formats = provider->GetNthConversion(step);
            if (!formats) continue;
            std::map<ImplementationID, bool> converted;
            for (const auto& [owner, row] : rows) {
                for (const ImplementationID name : NamesOf(row->implementation)) {
                    if (provider->ShouldConvertImplementation(name, owner, step) ==
                            ConversionStatus::kNothingToConvert ||
                        std::exchange(converted[name], true)) {
                        continue;
                    }
                    targets.push_back({owner, row->iid, name, formats->from});
                }
            }
        }
    }
    return targets;
}

struct Setting {
    std::vector<Target> targets;
    DataBaseImage document;  ///< A new one, to which each input adds an object.
    DataBaseImage sample;    ///< Of records worth seeding with.
};

const Setting& TheSetting() {
    static const Setting setting = [] {
        const Session session(FuzzedPlugIn());
        Setting made{FindTargets(), ImageOf(DataBase::Of(*Documents::New().database)), SampleImage()};
        if (made.targets.size() > 0xFFFF) std::abort();
        // The targets are found through the classes: a stored implementation that no class carries would be missed.
        std::set<ImplementationID> found;
        for (const Target& target : made.targets) found.insert(target.implementation);
        for (const auto& installed : ObjectModel::InstalledImplementations()) {
            if (installed.hooks.readWrite && !found.contains(installed.id))
                std::cerr << "records: no class carries the stored implementation " << installed.id.Get() << '\n';
        }
        return made;
    }();
    return setting;
}

void Check(bool condition, const char* fault) {
    if (condition) return;
    std::cerr << "records: " << fault << '\n';
    std::abort();
}

/// Names the records that differ.
void Describe(const DataBaseImage& written, const DataBaseImage& rewritten) {
    std::cerr << written.objects.size() << " objects, then " << rewritten.objects.size() << '\n';
    for (std::size_t index = 0; index < std::min(written.objects.size(), rewritten.objects.size()); ++index) {
        const auto& [before, after] = std::tie(written.objects[index], rewritten.objects[index]);
        if (before.records.size() != after.records.size()) {
            std::cerr << "object " << before.uid.Get() << " has other records\n";
        }
        for (std::size_t at = 0; at < std::min(before.records.size(), after.records.size()); ++at) {
            if (before.records[at] == after.records[at]) continue;
            std::cerr << std::hex << "object " << before.uid.Get() << " of class " << before.classID.Get()
                      << ", implementation " << before.records[at].implementation.Get() << std::dec << ": "
                      << before.records[at].bytes.size() << " bytes, then " << after.records[at].bytes.size() << '\n';
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const Setting& setting = TheSetting();
    const auto older =
        std::ranges::count_if(setting.targets, [](const Target& target) { return target.format.has_value(); });
    std::cerr << "records: " << setting.targets.size() - older << " stored implementations, " << older
              << " records of older formats\n";
    std::vector<std::string> seeds;
    std::set<std::string> known;
    const auto add = [&](std::string seed) {
        if (known.insert(seed).second) seeds.push_back(std::move(seed));
    };
    for (std::size_t index = 0; index < setting.targets.size(); ++index) {
        const Target& target = setting.targets[index];
        std::string head;
        auto selector = static_cast<int16_t>(index);
        WriteStream(head).XferInt16(selector);
        add(head);
        for (const auto& object : setting.sample.objects) {
            for (const auto& record : object.records) {
                if (record.implementation == target.implementation) add(head + record.bytes);
            }
        }
    }
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    const Setting& setting = TheSetting();
    const Target& target = setting.targets[(data[0] | data[1] << 8) % setting.targets.size()];
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const Session session(FuzzedPlugIn());
    DataBaseImage image = setting.document;
    if (target.format) image.versions[target.format->plugIn] = target.format->format;
    image.lastUID = UID(image.lastUID.Get() + 1);
    image.objects.push_back({image.lastUID, target.owner, {{target.iid, target.implementation, bytes}}});

    std::unique_ptr<DataBase> database;
    try {
        ConvertRecords(image);
        database = DataBaseFrom(image);
    } catch (const FileError&) {
        return 0;
    }
    FindStructureFaults(*database);
    const DataBaseImage written = ImageOf(*database);
    try {
        const auto again = DataBaseFrom(written);
        const DataBaseImage rewritten = ImageOf(*again);
        if (rewritten != written) Describe(written, rewritten);
        Check(rewritten == written, "what was read again is not what was written");
    } catch (const FileError& error) {
        std::cerr << error.what() << '\n';
        Check(false, "what was taken cannot be read once written");
    }
    return 0;
}
