/*
 * Attaches metadata packets to an image by command and reads them back through the image's
 * metadata reference. Create sends a packet, and QueryMetadata follows the reference in the
 * current database, so it also works after the document has been saved and reopened.
 */
#include "host/metadata/Metadata.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/creation/CreationIDs.h"
#include "support/DocumentFixture.h"

namespace {

// The same command implementation without a place for a packet, which makes it clear the metadata.
const BossTable kBosses{CommandBoss("MetaDataCmdWithoutBuffer"_class, kPageItemCreateMetaDataCmdImpl)};

class CreateMetaData : public DocumentFixture {
protected:
    static void Create(const UIDList& items, std::string packet) {
        EXPECT_EQ(NewCommand(kPageItemCreateMetaDataCmdBoss, items).Set<IMetadataBuffer>(packet).Process(), kSuccess);
    }
    InterfacePtr<IMetadataAccess> QueryMetadata() const {
        return Query<IMetadataAccess>(database, Query<IMetadataReference>(Reopened(image))->Get());
    }

    const UIDRef image = Graphic(Frame({0, 0, 10, 10}), {0, 0, 10, 10});
};

TEST_F(CreateMetaData, TheLatestPacketIsKeptUntilACommandWithoutBufferClearsIt) {
    // The explicit length of 8 keeps the zero byte in the middle, where a plain literal would end
    // after "<x>".
    const std::string packet("<x>\0</x>", 8);
    Create(image, "earlier");
    ExpectUndoable([&] { Create(image, packet); });
    SaveAndOpen();
    EXPECT_EQ(QueryMetadata()->GetPacket(), packet);
    EXPECT_FALSE(QueryMetadata()->GetFlag(IMetadataAccess::Flag::kNeedsExport));

    NewCommand("MetaDataCmdWithoutBuffer"_class, Reopened(image)).Process();
    EXPECT_FALSE(QueryMetadata());
}

TEST_F(CreateMetaData, OnlyTheFirstItemCounts) {
    ExpectNoChange([&] { Create(UIDList(database), "packet"); });
    ExpectAssertion("Length() == 1");
    // A wrong number of items is reported but not refused: the first item is still used. A frame
    // in first place changes nothing, while the image in first place gets its packet.
    ExpectNoChange([&] { Create({Parent(image), image}, "packet"); });
    ExpectAssertion("Length() == 1");
    Create({image, Parent(image)}, "packet");
    ExpectAssertion("Length() == 1");
    EXPECT_TRUE(QueryMetadata());
}

}  // namespace
