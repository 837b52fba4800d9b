/*
 * Adds to the host's group manager the class of object-style groups, the shortcut lookup through a
 * style's record, and the storage of two default styles held by ObjectStyleDirectory.
 */
#include "host/styles/CStyleGroupManager.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/model/ObjectStyleDirectory.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

namespace {

/// The directory of a workspace's object styles: the tree, the root style and the three defaults.
class ObjectStyleGroupManager final : public ObjectStyleDirectory<CStyleGroupManager> {
public:
    explicit ObjectStyleGroupManager(IVoUnknown* boss)
        : ObjectStyleDirectory(boss, IID_IOBJECTSTYLEGROUPMANAGER, kObjectStyleRootGroupBoss) {}

    ClassID GetStyleGroupClass() const override { return kObjectStyleGroupBoss; }

    VirtualKey GetStyleShortcut(UID style, int16_t& modifiers) const override {
        // Cleared first, so a style without a record gives the null key with no modifiers instead
        // of the caller's old value.
        modifiers = 0;
        const auto record = Query<IObjectStyleInfo>(GetDataBase(this), style);
        return record ? record->GetKeyboardShortcut(modifiers) : kVirtualNullKey;
    }

    void ReadWrite(IVoStream& stream) {
        CStyleGroupManager::ReadWrite(stream);
        // The stored form is positional: the host's part, then these two, in the same order for
        // reading and writing.
        stream.XferReference(textFrameDefault_);
        stream.XferReference(frameGridDefault_);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleGroupManager, kObjectStyleGroupManagerImpl);
