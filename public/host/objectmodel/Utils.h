#pragma once

#include "host/objectmodel/IVoUnknown.h"

namespace UtilsBoss {

/// A utility of the running session, borrowed; nil when nobody supplies it.
IVoUnknown* QueryUtils(VoIID iid);

/// Changes whenever a session starts or ends, which is when a remembered utility goes stale.
extern uint32_t generation;

}  // namespace UtilsBoss

/// Reaches a utility or facade: `Utils<IPathUtils>()->IsLine(item)`. Tests false when nobody supplies it.
template <class I>
class Utils {
public:
    Utils() {
        if (generation_ == UtilsBoss::generation) return;
        utility_ = static_cast<I*>(UtilsBoss::QueryUtils(I::kIID));
        generation_ = UtilsBoss::generation;
    }

    I* operator->() const { return utility_; }
    I& operator*() const { return *utility_; }
    explicit operator bool() const { return utility_ != nullptr; }

private:
    static inline I* utility_ = nullptr;
    static inline uint32_t generation_ = 0;
};
