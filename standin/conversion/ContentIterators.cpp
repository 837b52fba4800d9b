#include "host/conversion/ContentIterators.h"

#include <span>

#include "conversion/Schema.h"

namespace {

void Xfer(IVoStream& stream, ContentField& field) {
    std::visit([&](auto& value) { stream.XferBytes(&value, sizeof value); }, field);
}

class SchemaReadIterator final : public IContentReadIterator {
public:
    SchemaReadIterator(const Schema& schema, IVoStream& stream) : lists_(schema.lists), stream_(stream) {}

    std::optional<ContentField> ReadNext() override {
        if (fieldsLeft_ == 0 && lists_.empty()) return std::nullopt;
        const ContentField field = fieldsLeft_ == 0 ? BeginList() : ReadField();
        return stream_.HasFailed() ? std::nullopt : std::optional(field);
    }

private:
    ContentField BeginList() {
        element_ = lists_.front();
        lists_ = lists_.subspan(1);
        const std::size_t count = stream_.XferCount(0, element_.size());
        fieldsLeft_ = count * element_.size();
        return static_cast<int32_t>(count);
    }

    ContentField ReadField() {
        --fieldsLeft_;
        ContentField field = element_[element_.size() - 1 - fieldsLeft_ % element_.size()];
        Xfer(stream_, field);
        return field;
    }

    std::span<const Schema::Element> lists_;  ///< Those not yet begun.
    std::span<const ContentField> element_;
    std::size_t fieldsLeft_ = 0;
    IVoStream& stream_;
};

}  // namespace

void SchemaBasedWriteIterator::Write(ContentField field) { Xfer(stream_, field); }

std::unique_ptr<IContentReadIterator> CContentIteratorRegister::NewSchemaReadIterator(ImplementationID implementation,
                                                                                      const VersionID& version,
                                                                                      IVoStream& stream) {
    for (const Schema& schema : Schemas()) {
        const bool applies = schema.since.plugIn == version.plugIn && schema.since.format <= version.format;
        if (applies && schema.implementation == implementation)
            return std::make_unique<SchemaReadIterator>(schema, stream);
    }
    return nullptr;
}
