#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "host/conversion/ConversionIDs.h"
#include "host/database/VersionID.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"

/// One field of stored data. The count of a list is a field too.
using ContentField = std::variant<int32_t, VoReal, ClassID>;

/// Walks stored data without the code that wrote it. Its stream must outlive it, as must a write iterator's.
class IContentReadIterator {
public:
    virtual ~IContentReadIterator() = default;

    /// None after the last field, and once the stream has failed.
    virtual std::optional<ContentField> ReadNext() = 0;
};

class IContentWriteIterator {
public:
    virtual ~IContentWriteIterator() = default;
    virtual void Write(ContentField field) = 0;
};

/// Passes each field straight to its stream.
class SchemaBasedWriteIterator final : public IContentWriteIterator {
public:
    explicit SchemaBasedWriteIterator(IVoStream& stream) : stream_(stream) {}

    void Write(ContentField field) override;

private:
    IVoStream& stream_;
};

/// A provider of `kContentIteratorService`: names the implementations whose data iterators can walk.
class IContentIteratorRegister : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONTENTITERATORREGISTER;

    virtual uint32_t GetImplementationIDCount() const = 0;

    /// None, and nil, beyond the count.
    virtual ImplementationID GetNthImplementationID(uint32_t index) const = 0;
    virtual std::unique_ptr<IContentReadIterator> NewNthImplementationReadIterator(uint32_t index,
                                                                                   const VersionID& version,
                                                                                   IVoStream& stream) const = 0;

    virtual std::unique_ptr<IContentWriteIterator> NewNthImplementationWriteIterator(uint32_t index,
                                                                                     const VersionID& version,
                                                                                     IVoStream& stream) const = 0;
};

class CContentIteratorRegister : public CVoUnknown<IContentIteratorRegister> {
public:
    using CVoUnknown::CVoUnknown;

protected:
    /// Nil when the host has no schema for the implementation in that format.
    static std::unique_ptr<IContentReadIterator> NewSchemaReadIterator(ImplementationID implementation,
                                                                       const VersionID& version, IVoStream& stream);
};
