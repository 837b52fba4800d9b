#include "host/styles/CStyleNameTable.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/model/ObjectStyleDirectory.h"

namespace {

/// The flat list of object styles that documents kept before style groups.
class ObjectStyleNameTable final : public ObjectStyleDirectory<CStyleNameTable> {
public:
    explicit ObjectStyleNameTable(IVoUnknown* boss) : ObjectStyleDirectory(boss) {}

    void AddStyle(UID style) override {
        if (GetStyleIndex(style) < 0) InsertStyle(style, -1);
    }

    void RemoveStyle(UID style) override {
        RemoveFromList(style);
        if (textFrameDefault_ == style) SetDefaultTextFrameStyleUID(kInvalidUID);
        if (frameGridDefault_ == style) SetDefaultGridStyleUID(kInvalidUID);
    }

    /// The two defaults go as their places in the list; one that is not listed reads back as the root style.
    void ReadWrite(IVoStream& stream) {
        CStyleNameTable::ReadWrite(stream);
        XferAsIndex(stream, textFrameDefault_);
        XferAsIndex(stream, frameGridDefault_);
    }

private:
    void XferAsIndex(IVoStream& stream, UID& style) const {
        int32_t index = GetStyleIndex(style);
        stream.XferInt32(index);
        if (!stream.IsReading()) return;
        style = index >= 0 && index < GetNumStyles() ? GetNthStyle(index) : GetStoredRootStyleUID();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleNameTable, kObjectStyleNameTableImpl);
