#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "host/listeners/CM2MMessageListener.h"

/// Who listens to what. Each sub-listener counts as one listener here, and a set of them is a bit mask of their
/// indices.
class ListenerTable {
public:
    using Set = uint64_t;

    /// Asks the session's listeners what they watch.
    ListenerTable();

    std::size_t Count() const { return listeners_.size(); }
    IM2MMessageListener::SubListener& operator[](std::size_t index) const { return *listeners_[index].part; }
    IM2MMessageListener& OwnerOf(std::size_t index) const { return *listeners_[index].owner; }

    Set Watching(VoIID iid, ChangeOrigin origin) const {
        if (lastAsked_.iid != iid) lastAsked_ = RouteOf(iid);
        return lastAsked_.listeners[static_cast<std::size_t>(origin)];
    }
    Set Watching(std::span<const VoIID> iids, ChangeOrigin origin) const;
    Set WatchingClassOf(const IVoUnknown& item);

private:
    struct Listener {
        InterfacePtr<IM2MMessageListener> owner;
        IM2MMessageListener::SubListener* part = nullptr;
    };

    struct Route {
        VoIID iid;
        std::array<Set, 3> listeners{};  ///< By origin.
    };

    void Add(Set listener, const std::vector<VoIID>& iids, ChangeOrigin origin);
    /// No listeners when none watches the interface.
    Route RouteOf(VoIID iid) const;

    std::vector<Listener> listeners_;
    std::vector<Route> routes_;  ///< Two dozen, so a scan is the fastest search.
    /// The route that was asked for last: a change is asked of for each origin in turn, and mostly of the interface of
    /// the change before. The routes are made once, with the table, so it never goes stale.
    mutable Route lastAsked_;
    std::unordered_map<ClassID, Set> byClass_;
    /// The class that was asked for last. A class's answer is made once, and its node never moves.
    const std::pair<const ClassID, Set>* lastClass_ = nullptr;
};
