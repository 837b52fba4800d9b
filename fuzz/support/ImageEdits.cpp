/*
 * Damages a stored document in small ways that the fuzzer's input chooses. Each call of
 * `ApplyEdit` takes a kind of edit from the input, then an object, a record and a position as
 * needed, and changes the image in place. Records are handled as plain bytes, with no knowledge of
 * their layout, except that one edit first searches them for the UIDs of styles. Edits can follow
 * one another on the same image, so each must cope with what earlier ones removed.
 */
#include "support/ImageEdits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "host/values/VoReal.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

// NaN is unequal even to itself, while 0.0 and -0.0 are equal but differ in their bytes.
constexpr VoReal kOddReals[] = {
    std::numeric_limits<VoReal>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 1e-300, 0.0, -0.0, 1e12,
};

/// A UID among those of the image, or one past the last.
UID SomeUID(FuzzedDataProvider& input, const DataBaseImage& image) {
    // The range includes the size itself, which stands for the UID past the last. An image without
    // objects therefore works too.
    const auto index = input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size());
    return index < image.objects.size() ? image.objects[index].uid : UID(image.lastUID.Get() + 1);
}

bool IsStyleNode(ClassID of) {
    return of == kObjectStyleBoss || of == kObjectStyleGroupBoss || of == kObjectStyleRootGroupBoss;
}

/// Where four bytes of a record hold the UID of a style or a group of styles.
struct StyleReference {
    // Positions, not pointers: `offset` counts bytes within the record. They hold only until an
    // object or record is removed.
    std::size_t object;
    std::size_t record;
    std::size_t offset;
};

// Tries every offset, aligned or not, so four bytes that equal a style's UID by chance are found
// as well. A record of 7 bytes is read at offsets 0 to 3.
std::vector<StyleReference> FindStyleReferences(const DataBaseImage& image) {
    std::unordered_set<uint32_t> styles;
    for (const auto& object : image.objects) {
        if (IsStyleNode(object.classID)) styles.insert(object.uid.Get());
    }
    std::vector<StyleReference> found;
    for (std::size_t object = 0; object < image.objects.size(); ++object) {
        const auto& records = image.objects[object].records;
        for (std::size_t record = 0; record < records.size(); ++record) {
            const std::string& bytes = records[record].bytes;
            // The sum avoids a subtraction that would wrap around for records shorter than four
            // bytes.
            for (std::size_t offset = 0; offset + sizeof(uint32_t) <= bytes.size(); ++offset) {
                uint32_t value = 0;
                std::memcpy(&value, bytes.data() + offset, sizeof value);
                if (styles.contains(value)) found.push_back({object, record, offset});
            }
        }
    }
    return found;
}

void RepointStyleReference(FuzzedDataProvider& input, DataBaseImage& image) {
    const auto places = FindStyleReferences(image);
    if (places.empty()) return;
    const StyleReference& place = places[input.ConsumeIntegralInRange<std::size_t>(0, places.size() - 1)];
    std::vector<UID> styles;
    for (const auto& object : image.objects) {
        if (IsStyleNode(object.classID)) styles.push_back(object.uid);
    }
    UID uid;
    // A place was found, so `styles` has at least one entry and case 0 has a valid range. Case 1
    // makes the object refer to itself, and case 0 can close a longer loop or leave the reference
    // as it was.
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: uid = styles[input.ConsumeIntegralInRange<std::size_t>(0, styles.size() - 1)]; break;
        case 1: uid = image.objects[place.object].uid; break;
        case 2: uid = SomeUID(input, image); break;
        case 3: uid = kInvalidUID; break;
        default: uid = UID(image.lastUID.Get() + 1); break;
    }
    std::string& bytes = image.objects[place.object].records[place.record].bytes;
    std::memcpy(bytes.data() + place.offset, &uid, sizeof uid);
}

}  // namespace

void ApplyEdit(FuzzedDataProvider& input, DataBaseImage& image) {
    const auto edit = input.ConsumeEnum<Edit>();
    // Without objects, `size() - 1` below would wrap around to a huge index.
    if (image.objects.empty()) return;
    if (edit == Edit::kRepointStyleReference) return RepointStyleReference(input, image);
    auto& object = image.objects[input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size() - 1)];
    // This may be the same object, and then taking its class or records changes nothing.
    const auto& other = image.objects[input.ConsumeIntegralInRange<std::size_t>(0, image.objects.size() - 1)];
    std::string* bytes = nullptr;
    std::size_t recordIndex = 0;
    if (!object.records.empty()) {
        recordIndex = input.ConsumeIntegralInRange<std::size_t>(0, object.records.size() - 1);
        bytes = &object.records[recordIndex].bytes;
    }
    // Picks an offset that leaves `length` bytes: 8 bytes in a record of 12 can start at 0 to 4.
    // Callers must first check that `bytes` is set and long enough, since the 0 for a short record
    // is no valid place to write.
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
            // The UID is copied because `object` refers into the vector, whose elements move
            // during the erasure. References to the removed object stay in other records.
            std::erase_if(image.objects, [uid = object.uid](const auto& each) { return each.uid == uid; });
            break;
        case Edit::kRemoveRecord:
            if (bytes) object.records.erase(object.records.begin() + recordIndex);
            break;
        case Edit::kCopyRecords: object.records = other.records; break;
        case Edit::kSetByte:
            // The new value is taken from the input before the position, as an assignment
            // evaluates its right side first.
            if (bytes && !bytes->empty()) (*bytes)[at(1)] = static_cast<char>(input.ConsumeIntegral<uint8_t>());
            break;
        case Edit::kTruncateRecord:
            if (bytes) bytes->resize(input.ConsumeIntegralInRange<std::size_t>(0, bytes->size()));
            break;
        case Edit::kMoveRoot: image.root = SomeUID(input, image); break;
        case Edit::kWriteBytes:
            if (bytes && !bytes->empty()) {
                const std::size_t offset = at(1);
                // The limit keeps the record's length: at offset 7 of 10 bytes, at most 3 are
                // replaced, and fewer if the input runs out.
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
        // Handled before the switch, because it picks its own object and record; the case only
        // completes the list.
        case Edit::kRepointStyleReference: break;
    }
}
