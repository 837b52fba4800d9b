#include "host/objectmodel/Utils.h"
#include "host/styles/CStyleNameTable.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/model/RootStyle.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// The flat list of object styles that documents kept before style groups.
class ObjectStyleNameTable final : public CStyleNameTable {
public:
    using CStyleNameTable::CStyleNameTable;

    void AddStyle(UID style) override {
        if (GetStyleIndex(style) < 0) InsertStyle(style, -1);
    }

    void RemoveStyle(UID style) override {
        RemoveFromList(style);
        if (textFrameDefault_ == style) SetDefaultTextFrameStyleUID(kInvalidUID);
        if (frameGridDefault_ == style) SetDefaultGridStyleUID(kInvalidUID);
    }

    UID GetRootStyleUID() override {
        return EnsureRootStyle(this, GetStoredRootStyleUID(), [this](UID root) { SetRootStyleUID(root); });
    }

    void SetDefaultTextFrameStyleUID(UID style) override { Store(textFrameDefault_, style); }
    UID GetDefaultTextFrameStyleUID() const override { return textFrameDefault_; }
    void SetDefaultGridStyleUID(UID style) override { Store(frameGridDefault_, style); }
    UID GetDefaultGridStyleUID() const override { return frameGridDefault_; }

    VoString GetStyleName(UID style) const override { return StyleNameOf({GetDataBase(this), style}); }
    UID GetBasedOnStyleUID(UID style) const override { return BasedOnOf({GetDataBase(this), style}); }

    bool IsReservedStyleName(const VoString& name) const override {
        const Utils<IObjectStylesUtils> styles;
        return styles && styles->IsBuiltInStyleName(name);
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
        if (stream.IsReading())
            style = index >= 0 && index < GetNumStyles() ? GetNthStyle(index) : GetStoredRootStyleUID();
    }

    UID textFrameDefault_;
    UID frameGridDefault_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleNameTable, kObjectStyleNameTableImpl);
