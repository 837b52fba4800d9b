/*
 * Registers the content iterators for one implementation, the stored text-frame options of object
 * styles. The implementation ID and the read and write iterators are asked for by index, and 0 is
 * the one valid index. VerifyIndex is the shared check that reports any other.
 */
#include <string>

#include "host/conversion/ContentIterators.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

// The default argument is evaluated at the call, so the report points to the calling method rather
// than to this helper.
bool VerifyIndex(uint32_t index, const std::string& operation,
                 std::source_location where = std::source_location::current()) {
    if (index == 0) return true;
    // The cast shows a wrapped index as the negative number it came from: 4294967295 is reported
    // as -1.
    ASSERT_FUNC(operation + "() - Invalid index: " + std::to_string(static_cast<int32_t>(index)), where);
    return false;
}

/// Lets the host's schemas walk the text-frame options that object styles store.
class ObjStylesTFOContentIteratorReg final : public CContentIteratorRegister {
public:
    using CContentIteratorRegister::CContentIteratorRegister;

    // This count and the zero test in VerifyIndex belong together; a second implementation needs
    // both changed.
    uint32_t GetImplementationIDCount() const override { return 1; }

    ImplementationID GetNthImplementationID(uint32_t index) const override {
        if (!VerifyIndex(index, "ObjStylesTFOContentIteratorReg::GetNthImplementationID")) return {};
        return kObjStylesTextFrameOptDataImpl;
    }

    std::unique_ptr<IContentReadIterator> NewNthImplementationReadIterator(uint32_t index, const VersionID& version,
                                                                           IVoStream& stream) const override {
        if (!VerifyIndex(index, "ObjStylesTFOContentIteratorReg::NewNthImplementationReadIterator")) return nullptr;
        return NewSchemaReadIterator(kObjStylesTextFrameOptDataImpl, version, stream);
    }

    std::unique_ptr<IContentWriteIterator> NewNthImplementationWriteIterator(uint32_t index, const VersionID&,
                                                                             IVoStream& stream) const override {
        VerifyIndex(index, "ObjStylesTFOContentIteratorReg::NewNthImplementationWriteIterator");
        return std::make_unique<SchemaBasedWriteIterator>(stream);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesTFOContentIteratorReg, kObjStylesTFOContentIteratorRegImpl);
