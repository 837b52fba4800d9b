#include "pageitems/basic/objectstyles/conversion/TextFrameOptionsConversion.h"

#include <variant>

#include "host/values/IVoStream.h"

namespace {

constexpr VoReal kSmallestIncrement = 1e-8;
constexpr VoReal kIncrementInPlaceOfNone = 12.0;

/// A field of the 6.25 form, as one transfer call, with the value that its temporary starts with.
using Field = std::variant<VoReal, int32_t, bool, int16_t, UID>;

enum class Role { kOther, kIncrement };

struct StoredField {
    Field initial;
    Role role = Role::kOther;
};

/// In stream order.
const StoredField kOldForm[] = {
    {VoReal{0}},                                  // column width
    {VoReal{0}},                                  // gutter width
    {VoReal{0}},                                  // minimum first-line offset
    {VoReal{0}},                                  // paragraph spacing limit of justified frames
    {VoReal{0}},                                  // inset left
    {VoReal{0}},                                  // inset right
    {VoReal{0}},                                  // inset top
    {VoReal{0}},                                  // inset bottom
    {int32_t{0}},                                 // number of columns
    {false},                                      // fixed-width columns
    {false},                                      // ignore text wrap
    {int16_t{0}},                                 // vertical justification
    {int16_t{1}},                                 // first-line offset
    {false},                                      // first reserved flag
    {false},                                      // second reserved flag
    {false},                                      // custom baseline grid
    {VoReal{0}},                                  // grid starting offset
    {int16_t{3}},                                 // grid relative option
    {kIncrementInPlaceOfNone, Role::kIncrement},  // grid increment
    {UID{}},                                      // grid colour
};

void Transfer(IVoStream& stream, Field& field) {
    std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, VoReal>) stream.XferReal(value);
            if constexpr (std::is_same_v<T, int32_t>) stream.XferInt32(value);
            if constexpr (std::is_same_v<T, bool>) stream.XferBool(value);
            if constexpr (std::is_same_v<T, int16_t>) stream.XferInt16(value);
            if constexpr (std::is_same_v<T, UID>) stream.XferReference(value);
        },
        field);
}

}  // namespace

void ConvertTextFrameOptionsStream(IVoStream& in, IVoStream& out) {
    for (const StoredField& stored : kOldForm) {
        Field field = stored.initial;
        Transfer(in, field);
        if (stored.role == Role::kIncrement && std::get<VoReal>(field) <= kSmallestIncrement) {
            field = kIncrementInPlaceOfNone;
        }
        Transfer(out, field);
    }
}
