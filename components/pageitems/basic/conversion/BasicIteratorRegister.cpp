/*
 * Offers the host a numbered list of two stored implementations, with a reader and a writer for
 * each. The host can take the count, then ask by index for an ID or an iterator; the iterators
 * work from schemas, so no field is read or written here.
 */
#include <string>

#include "host/conversion/ContentIterators.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

// The index in every method is a position in this array, and the count is taken from its size, so
// a new entry needs no other change here.
constexpr ImplementationID kImplementations[]{kPageItemAdornmentListImpl, kObjectAttributeListImpl};

// The default argument is evaluated at the call, so a report points to the calling method. The
// cast makes a negative index passed as unsigned readable: 4294967295 is reported as -1.
bool VerifyIndex(uint32_t index, const std::string& operation,
                 std::source_location where = std::source_location::current()) {
    if (index < std::size(kImplementations)) return true;
    ASSERT_FUNC(operation + "() - Invalid index: " + std::to_string(static_cast<int32_t>(index)), where);
    return false;
}

/// Names the stored data that the host's schemas describe.
class BasicIteratorRegister final : public CContentIteratorRegister {
public:
    using CContentIteratorRegister::CContentIteratorRegister;

    uint32_t GetImplementationIDCount() const override { return std::size(kImplementations); }

    ImplementationID GetNthImplementationID(uint32_t index) const override {
        if (!VerifyIndex(index, "AppIteratorRegister::GetNthImplementationID")) return {};
        return kImplementations[index];
    }

    std::unique_ptr<IContentReadIterator> NewNthImplementationReadIterator(uint32_t index, const VersionID& version,
                                                                           IVoStream& stream) const override {
        if (!VerifyIndex(index, "BasicIteratorRegister::NewNthImplementationReadIterator")) return nullptr;
        return NewSchemaReadIterator(kImplementations[index], version, stream);
    }

    std::unique_ptr<IContentWriteIterator> NewNthImplementationWriteIterator(uint32_t index, const VersionID&,
                                                                             IVoStream& stream) const override {
        VerifyIndex(index, "BasicIteratorRegister::NewNthImplementationWriteIterator");
        return std::make_unique<SchemaBasedWriteIterator>(stream);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicIteratorRegister, kBasicIteratorRegisterImpl);
