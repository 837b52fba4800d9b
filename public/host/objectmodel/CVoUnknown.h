#pragma once

#include <type_traits>

#include "host/database/UIDRef.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoReal.h"

/// Announces that the stored data of `implementation` is about to change, so that the change can be undone and the
/// document counts as modified. A cache that fills itself under a `CmdUtils::AutoUndoSequencePtr` passes false, and
/// causes neither. Does nothing for an object without a database.
void PreDirty(const IVoUnknown* implementation, bool isModification = true);

/// The base of an implementation of `I`. The host stores one that has a public `ReadWrite(IVoStream&)`.
template <class I>
class CVoUnknown : public I {
public:
    explicit CVoUnknown(IVoUnknown* boss) { this->JoinBoss(boss->GetBoss()); }

protected:
    /// Another interface of this boss, or nil. It lives as long as this one, so it may be kept as a plain pointer.
    template <class Other>
    Other* Sibling(VoIID iid = Other::kIID) const {
        return static_cast<Other*>(this->GetBoss().Find(iid));
    }

    void PreDirty(bool isModification = true) { ::PreDirty(this, isModification); }

    /// Sets a stored field, unless it has that value already. Answers whether it changed.
    template <class Field>
    bool Store(Field& field, const std::type_identity_t<Field>& value) {
        if constexpr (std::is_same_v<Field, VoReal>) {
            if (AreEqual(field, value)) return false;
        } else if (field == value) {
            return false;
        }
        PreDirty();
        field = value;
        return true;
    }
};
