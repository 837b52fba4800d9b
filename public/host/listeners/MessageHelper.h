#pragma once

#include <span>

#include "host/database/UIDRef.h"

/// Where a change happened, as seen from the item that hears of it.
enum class ChangeOrigin { kTarget, kAncestor, kDescendent };

struct ModelChange {
    VoIID iid;  ///< The interface whose data changes, or one of the `IID_IHIERARCHY_...` changes.
    ChangeOrigin origin;
    UID original;  ///< The object that changes.

    bool GetOriginalWasTarget() const { return origin == ChangeOrigin::kTarget; }
    bool GetOriginalWasAncestor() const { return origin == ChangeOrigin::kAncestor; }
};

/// What a listener's handler is told. It lives only for the call.
class MessageHelper {
public:
    enum class Moment { kBefore, kAfter };

    MessageHelper(const IVoUnknown& target, std::span<const ModelChange> changes, Moment moment)
        : target_(target), changes_(changes), moment_(moment) {}

    bool GetFromPreChange() const { return moment_ == Moment::kBefore; }

    /// The item that hears of the change.
    const IVoUnknown* GetTarget() const { return &target_; }
    UIDRef GetTargetRef() const { return GetUIDRef(&target_); }

    /// Before a change, the one that is about to happen. Afterwards all that happened, in order, and each kind once.
    std::span<const ModelChange> GetChanges() const { return changes_; }
    const ModelChange& GetChange() const { return changes_.front(); }

    /// Tells the listeners of a further change of the target.
    void Notify(VoIID change) const;

private:
    const IVoUnknown& target_;
    std::span<const ModelChange> changes_;
    Moment moment_;
};
