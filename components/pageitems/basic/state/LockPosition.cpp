#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ILockReportingUtils.h"
#include "host/session/WLocaleSetting.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/queries/ItemHolders.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

bool AreLocksReported() {
    const Utils<ILockReportingUtils> reporting;
    return !reporting || reporting->AreLocksReported();
}

class LockPosition final : public CVoUnknown<ILockPosition> {
public:
    using CVoUnknown::CVoUnknown;

    void SetLockType(LockType type) override {
        if (Store(type_, type)) Verify(type == LockType::kUnlock || type == LockType::kLock, "Invalid LockType?");
    }

    LockType GetLockType() const override {
        const bool isHeldLocked = IsEditLocked(QueryLockingStory(this)) || IsEditLocked(QueryLockingFrame(this));
        return isHeldLocked ? LockType::kLock : type_;
    }

    LockType GetStoredLockType() const override {
        return WLocaleSetting::GetLocale().IsProduct(Product::kCopyEditor) ? LockType::kUnlock : type_;
    }

    bool IsStoredLockedUnlessGuide(bool onlyIfReported) const override {
        if (Utils<IPageItemTypeUtils>()->IsGuide(this)) return false;
        return IsStoredLocked() && (!onlyIfReported || AreLocksReported());
    }

    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(type_); }

private:
    LockType type_ = LockType::kUnlock;
};

}  // namespace

DEFINE_IMPLEMENTATION(LockPosition, kLockPositionImpl);
