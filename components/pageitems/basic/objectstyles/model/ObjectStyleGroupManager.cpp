#include "host/objectmodel/Utils.h"
#include "host/styles/CStyleGroupManager.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/model/RootStyle.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// The directory of a workspace's object styles: the tree, the root style and the three defaults.
class ObjectStyleGroupManager final : public CStyleGroupManager {
public:
    explicit ObjectStyleGroupManager(IVoUnknown* boss)
        : CStyleGroupManager(boss, IID_IOBJECTSTYLEGROUPMANAGER, kObjectStyleRootGroupBoss) {}

    UID GetRootStyleUID() override {
        return EnsureRootStyle(this, GetStoredRootStyleUID(), [this](UID root) { SetRootStyleUID(root); });
    }

    void SetDefaultTextFrameStyleUID(UID style) override { Store(textFrameDefault_, style); }
    UID GetDefaultTextFrameStyleUID() const override { return textFrameDefault_; }
    void SetDefaultGridStyleUID(UID style) override { Store(frameGridDefault_, style); }
    UID GetDefaultGridStyleUID() const override { return frameGridDefault_; }

    ClassID GetStyleGroupClass() const override { return kObjectStyleGroupBoss; }
    VoString GetStyleName(UID style) const override { return StyleNameOf({GetDataBase(this), style}); }
    UID GetBasedOnStyleUID(UID style) const override { return BasedOnOf({GetDataBase(this), style}); }

    bool IsReservedStyleName(const VoString& name) const override {
        const Utils<IObjectStylesUtils> styles;
        return styles && styles->IsBuiltInStyleName(name);
    }

    void ReadWrite(IVoStream& stream) {
        CStyleGroupManager::ReadWrite(stream);
        stream.XferReference(textFrameDefault_);
        stream.XferReference(frameGridDefault_);
    }

private:
    UID textFrameDefault_;
    UID frameGridDefault_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleGroupManager, kObjectStyleGroupManagerImpl);
