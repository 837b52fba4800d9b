/*
 * Makes matrix objects for scripts and turns a matrix into a name and back.
 * `CreateTransformMatrixScript` asks the host for a proxy object and stores the matrix in its
 * `ITransformMatrix`. When a script keeps a reference, `GetScriptObject` writes the matrix out as
 * its name, and `ParseMatrixName` rebuilds it later. Formatting and parsing must change together,
 * or references already held by scripts turn into the identity.
 */
#include "pageitems/basic/scripting/matrix/TransformMatrixScript.h"

#include <bit>
#include <string>

#include "host/objectmodel/Utils.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/ScriptData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr int32_t kBitsPerDigit = 4;
// 16 digits of 4 bits cover the 64 bits of one element. Both loops and the length check rely on
// it.
constexpr int32_t kDigitsPerElement = 16;

/// A value: its name holds all of it, so the engine need not keep the object alive.
class TransformMatrixScript final : public CProxyScript {
public:
    using CProxyScript::CProxyScript;

    ScriptObject GetScriptObject(const RequestContext& context) const override {
        const auto me = Query<ITransformMatrix>(this);
        const VoMatrix matrix = Verify(me, "me") ? me->GetMatrix() : VoMatrix();
        return {ScriptData::String(FormatMatrixName(matrix)), GetObjectType(context), en_ByName};
    }

    // The name is enough to make the object again, so a reference cannot go stale.
    bool HasBeenDeleted(const RequestContext&) const override { return false; }

    bool IsEqual(const IScript* script, const RequestContext&) const override {
        const auto me = Query<ITransformMatrix>(this);
        const auto other = Query<ITransformMatrix>(script);
        // Compares the values, so two separate objects with equal matrices count as the same.
        return Verify(other && me, "other && me") && me->GetMatrix() == other->GetMatrix();
    }
};

}  // namespace

InterfacePtr<IScript> CreateTransformMatrixScript(IScript* parent, const VoMatrix& matrix) {
    auto script = Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(kTransformMatrixScriptObjectBoss,
                                                                        c_TransformationMatrix, parent);
    const auto value = Query<ITransformMatrix>(script);
    // Covers a failed creation as well as an object without a matrix; callers must expect nil.
    if (!value) return nullptr;
    value->SetMatrix(matrix);
    return script;
}

VoString FormatMatrixName(const VoMatrix& matrix) {
    std::string name;
    for (const VoReal element : matrix.Elements()) {
        name += ' ';
        // The bits are written, not a decimal number, so no rounding occurs and the parsed element
        // is exactly the same. For example, 1.0 becomes 3FF0000000000000.
        auto bits = std::bit_cast<uint64_t>(element);
        for (int32_t digit = 0; digit < kDigitsPerElement; ++digit) {
            // Rotating left by four brings the highest digit to the low end, where the remainder
            // by 16 picks it out. Digits therefore come out from the most significant to the
            // least.
            bits = std::rotl(bits, kBitsPerDigit);
            name += kDigits[bits % kDigits.size()];
        }
    }
    return VoString::FromUTF8(name);
}

VoMatrix ParseMatrixName(const VoString& name) {
    const std::string text = name.ToUTF8();
    std::array<VoReal, 6> elements{};
    // Six elements of one space and 16 digits make 102 characters. This check also keeps the
    // iterator below within the text, since the loops read exactly that many.
    if (text.size() != elements.size() * (1 + kDigitsPerElement)) return {};

    auto next = text.begin();
    for (VoReal& element : elements) {
        if (*next++ != ' ') return {};
        uint64_t bits = 0;
        for (int32_t digit = 0; digit < kDigitsPerElement; ++digit) {
            // Only the digits that the formatter writes are accepted, so lower-case letters give
            // the identity.
            const std::size_t value = kDigits.find(*next++);
            if (value == std::string_view::npos) return {};
            // Earlier digits move up as each new one enters at the bottom, the reverse of the
            // order in which they were taken out. With 3 and then F, `bits` goes from 3 to 3F.
            bits = bits << kBitsPerDigit | value;
        }
        element = std::bit_cast<VoReal>(bits);
    }
    return VoMatrix::FromElements(elements);
}

DEFINE_IMPLEMENTATION(TransformMatrixScript, kTransformMatrixScriptImpl);
