/*
 * Compares, checks and streams attribute values, choosing by the kind each holds. Reading and
 * writing share the same Xfer overloads, so both follow one field order. IsStorable asks the
 * database about named objects and leaves other kinds to IsFinite.
 */
#include "attributes/AttributeValues.h"

#include <algorithm>
#include <cmath>

#include "host/database/IDataBase.h"
#include "host/values/IVoStream.h"

namespace {

void Xfer(IVoStream& stream, bool& flag) { stream.XferBool(flag); }
void Xfer(IVoStream& stream, int32_t& number) { stream.XferInt32(number); }
void Xfer(IVoStream& stream, VoReal& real) { stream.XferReal(real); }
void Xfer(IVoStream& stream, VoPoint& point) { point.ReadWrite(stream); }
void Xfer(IVoStream& stream, ClassID& classID) { stream.XferID(classID); }
void Xfer(IVoStream& stream, UID& swatch) { stream.XferReference(swatch); }
void Xfer(IVoStream& stream, VoString& text) { text.ReadWrite(stream); }

void Xfer(IVoStream& stream, StrokeType& type) {
    stream.XferID(type.kind);
    stream.XferReference(type.style);
}

void Xfer(IVoStream& stream, DashPattern& dashes) {
    stream.XferList(dashes.lengths, sizeof(VoReal), [&](VoReal& length) { stream.XferReal(length); });
    stream.XferAs<int32_t>(dashes.cornerAdjustment);
}

bool IsSwatchClass(ClassID id) { return id == kNoneSwatchBoss || id == kColorSwatchBoss || id == kGradientSwatchBoss; }
bool IsStrokeKind(ClassID id) { return id == kSolidStrokeBoss || id == kDashedStrokeBoss; }

}  // namespace

// Only a pair of reals goes through AreEqual; a real against another kind falls to ==, which is
// false.
bool AreSameValue(const AttributeValue& a, const AttributeValue& b) {
    const auto* first = std::get_if<VoReal>(&a);
    const auto* second = std::get_if<VoReal>(&b);
    return first && second ? AreEqual(*first, *second) : a == b;
}

// Kinds without reals pass, as does a dash pattern with no lengths. A new kind holding reals needs
// its own case here.
bool IsFinite(const AttributeValue& value) {
    if (const auto* real = std::get_if<VoReal>(&value)) return std::isfinite(*real);
    if (const auto* point = std::get_if<VoPoint>(&value)) return std::isfinite(point->x) && std::isfinite(point->y);
    const auto* dashes = std::get_if<DashPattern>(&value);
    return !dashes || std::ranges::all_of(dashes->lengths, [](VoReal length) { return std::isfinite(length); });
}

bool IsStorable(const AttributeValue& value, const IDataBase& database) {
    if (const auto* swatch = std::get_if<UID>(&value)) return IsSwatchClass(database.GetClass(*swatch));
    if (const auto* type = std::get_if<StrokeType>(&value)) {
        // The style's class must match the kind: a dashed kind naming a solid style is refused.
        return IsStrokeKind(type->kind) && database.GetClass(type->style) == type->kind;
    }
    return IsFinite(value);
}

// The kind already held picks the overload, so before reading, `value` must hold the kind
// expected.
void XferValue(IVoStream& stream, AttributeValue& value) {
    std::visit([&](auto& held) { Xfer(stream, held); }, value);
}
