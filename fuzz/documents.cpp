// Opens a document whose objects were altered, with their checksums made right, and then works with it through the
// runner. The input is a list of edits of the sample document's objects, such as a reference pointed at another object
// or at none, another class, a record or an object taken away; then a choice of requests to play on what opened.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>

#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "document/Consistency.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "runner/Runner.h"
#include "support/FuzzHost.h"
#include "support/TemporaryFolder.h"

namespace {

enum class Edit : uint8_t {
    kPointAtObject,   ///< Four bytes of a record become the UID of another object: cycles and wrong classes.
    kPointAtNothing,  ///< Or a UID that no object has.
    kSwapClass,       ///< The class of another object.
    kAnyClass,        ///< Any known class.
    kRemoveObject,
    kRemoveRecord,
    kCopyRecords,  ///< The records of another object.
    kSetByte,
    kTruncateRecord,
    kMoveRoot,
    kWriteBytes,  ///< A few bytes of the input in place of a record's.
    kWriteReal,   ///< A number that no sound document holds, in place of eight bytes of a record.
    kMaxValue = kWriteReal,
};

constexpr VoReal kOddReals[] = {
    std::numeric_limits<VoReal>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 1e-300, 0.0, -0.0, 1e12,
};

/// Requests that use what was opened, which the input chooses among.
constexpr const char* kUses[] = {
    R"({"op":"all","on":"$spread","class":"PageItem","as":"items"})",
    R"({"op":"all","on":"$page","class":"PageItem","as":"items"})",
    R"({"op":"all","on":"$doc","class":"PageItem","as":"items"})",
    R"({"op":"get","on":"$items","id":"GeometricBounds"})",
    R"({"op":"get","on":"$items","id":"VisibleBounds"})",
    R"({"op":"call","on":"$items","id":"Move","with":{"By":[10,5]}})",
    R"({"op":"call","on":"$items","id":"Rotate","with":{"By":15}})",
    R"({"op":"call","on":"$items","id":"Duplicate","as":"copies"})",
    R"({"op":"call","on":"$copies","id":"Delete"})",
    R"({"op":"set","on":"$items","id":"Locked","value":true})",
    R"({"op":"set","on":"$items","id":"Locked","value":false})",
    R"({"op":"call","on":"$page","id":"Create","class":"Group","with":{"GroupItems":"$items"},"as":"group"})",
    R"({"op":"call","on":"$group","id":"Ungroup"})",
    R"({"op":"call","on":"$doc","id":"Align","with":{"AlignDistributeItems":"$items","AlignOption":"#TopEdges"}})",
    R"({"op":"call","on":"$items","id":"Fit","with":{"Given":"#FillProportionally"}})",
    R"({"op":"call","on":"$items","id":"Fit","with":{"Given":"#FrameToContent"}})",
    R"({"op":"set","on":"$items","id":"FillColor","value":"$Black"})",
    R"({"op":"call","on":"$items","id":"ConvertShape","with":{"Given":"#ShapeOval"}})",
    R"({"op":"call","on":"$items","id":"BringToFront"})",
    R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})",
    R"({"op":"call","on":"$items","id":"Delete"})",
    R"({"op":"swatch","rgb":[1,2,3]})",
    R"({"op":"undo"})",
    R"({"op":"redo"})",
};

/// A UID among those of the image, or one past the last.
UID SomeUID(FuzzedDataProvider& input, const DataBaseImage& image) {
    const auto index = input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size());
    return index < image.objects.size() ? image.objects[index].uid : UID(image.lastUID.Get() + 1);
}

void ApplyEdit(FuzzedDataProvider& input, DataBaseImage& image) {
    const auto edit = input.ConsumeEnum<Edit>();
    if (image.objects.empty()) return;
    auto& object = image.objects[input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size() - 1)];
    const auto& other = image.objects[input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size() - 1)];
    std::string* bytes = nullptr;
    std::size_t recordIndex = 0;
    if (!object.records.empty()) {
        recordIndex = input.ConsumeIntegralInRange<std::size_t>(0, object.records.size() - 1);
        bytes = &object.records[recordIndex].bytes;
    }
    const auto at = [&](std::size_t length) {
        return bytes->size() < length ? 0 : input.ConsumeIntegralInRange<std::size_t>(0, bytes->size() - length);
    };
    const auto writeUID = [&](UID uid) {
        if (!bytes || bytes->size() < sizeof uid) return;
        const std::size_t offset = at(sizeof uid);
        std::memcpy(bytes->data() + offset, &uid, sizeof uid);
    };

    switch (edit) {
        case Edit::kPointAtObject: writeUID(SomeUID(input, image)); break;
        case Edit::kPointAtNothing: writeUID(UID(image.lastUID.Get() + input.ConsumeIntegralInRange(1, 4))); break;
        case Edit::kSwapClass: object.classID = other.classID; break;
        case Edit::kAnyClass: {
            const auto classes = ObjectModel::AllClasses();
            object.classID = classes[input.ConsumeIntegralInRange<std::size_t>(0, classes.size() - 1)];
            break;
        }
        case Edit::kRemoveObject:
            std::erase_if(image.objects, [uid = object.uid](const auto& each) { return each.uid == uid; });
            break;
        case Edit::kRemoveRecord:
            if (bytes) object.records.erase(object.records.begin() + recordIndex);
            break;
        case Edit::kCopyRecords: object.records = other.records; break;
        case Edit::kSetByte:
            if (bytes && !bytes->empty()) (*bytes)[at(1)] = static_cast<char>(input.ConsumeIntegral<uint8_t>());
            break;
        case Edit::kTruncateRecord:
            if (bytes) bytes->resize(input.ConsumeIntegralInRange<std::size_t>(0, bytes->size()));
            break;
        case Edit::kMoveRoot: image.root = SomeUID(input, image); break;
        case Edit::kWriteBytes:
            if (bytes && !bytes->empty()) {
                const std::size_t offset = at(1);
                const std::string written = input.ConsumeBytesAsString(bytes->size() - offset);
                bytes->replace(offset, written.size(), written);
            }
            break;
        case Edit::kWriteReal:
            if (bytes && bytes->size() >= sizeof(VoReal)) {
                const VoReal real = input.PickValueInArray(kOddReals);
                std::memcpy(bytes->data() + at(sizeof real), &real, sizeof real);
            }
            break;
    }
}

const DataBaseImage& Sample() {
    static const DataBaseImage image = [] {
        const Session session(FuzzedPlugIn());
        return SampleImage();
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Sample();
    // An input of zeros points a reference at the first object; a few more bytes give each kind of edit.
    std::vector<std::string> seeds;
    for (int edit = 0; edit <= static_cast<int>(Edit::kMaxValue); ++edit) {
        std::string seed(24, '\x7f');
        seed[0] = '\x01';  // Edits, then uses, chosen from the end.
        seed.back() = static_cast<char>(edit);
        seeds.push_back(seed);
    }
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Session session(FuzzedPlugIn());
    DataBaseImage image = Sample();
    for (int edits = input.ConsumeIntegralInRange(1, 8); edits > 0; --edits) ApplyEdit(input, image);

    const TemporaryFolder folder;
    WriteImage(image, folder / "damaged");
    Runner runner;
    const std::string open = R"({"op":"open","file":")" + (folder / "damaged").string() + R"("})";
    if (!runner.Play(open)->ok) return 0;
    FindInconsistencies(*Session::Current().DataBases().back());

    std::string uses = std::string(kUses[0]) + '\n';
    for (int count = input.ConsumeIntegralInRange(0, 12); count > 0; --count) {
        uses += input.PickValueInArray(kUses);
        uses += '\n';
    }
    uses += R"({"op":"draw","file":")" + (folder / "picture.svg").string() + R"("})" + '\n';
    PlayLines(runner, uses);
    FindInconsistencies(*Session::Current().DataBases().back());

    // What opened, and was saved, opens again.
    const std::string again = (folder / "again").string();
    if (runner.Play(R"({"op":"save","file":")" + again + R"("})")->ok) {
        const auto reply = runner.Play(R"({"op":"open","file":")" + again + R"("})");
        if (!reply->ok) {
            std::cerr << "documents: a saved document does not open again: " << reply->json << '\n';
            std::abort();
        }
    }
    return 0;
}
