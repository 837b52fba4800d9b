#include "host/commands/Command.h"
#include "host/metadata/Metadata.h"
#include "host/values/StreamUtil.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

UID NewMetadata(IDataBase* database, std::string_view packet) {
    using enum IMetadataAccess::Flag;
    const UID created = database->NewUID(kMetadataBoss);
    if (const auto metadata = Query<IMetadataAccess>(database, created)) {
        metadata->LoadFromStream(*StreamUtil::CreatePointerStreamRead(packet), IMetadataAccess::kToTheEnd);
        for (const auto flag : {kNeedsTimeStamp, kNeedsNewInstanceID, kNeedsExport}) metadata->SetFlag(flag, false);
    }
    return created;
}

/// Gives one item a new metadata object. A command without a buffer leaves the item without one.
class PageItemCreateMetaDataCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Of several items, the first takes the metadata.
        if (!Verify(Items().Length() == 1, "GetItemListReference().Length() == 1") && Items().IsEmpty()) return;
        const auto reference = Query<IMetadataReference>(Items().First());
        if (!reference) return;

        const auto* buffer = Sibling<IMetadataBuffer>();
        reference->Set(buffer ? NewMetadata(Items().GetDataBase(), buffer->Get()) : kInvalidUID);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemCreateMetaDataCmd, kPageItemCreateMetaDataCmdImpl);
