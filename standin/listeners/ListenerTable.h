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

    Set Watching(VoIID iid, ChangeOrigin origin) const;
    Set Watching(std::span<const VoIID> iids, ChangeOrigin origin) const;
    Set WatchingClassOf(const IVoUnknown& item);

private:
    struct Listener {
        InterfacePtr<IM2MMessageListener> owner;
        IM2MMessageListener::SubListener* part = nullptr;
    };

    struct Route {
        VoIID iid;
        Set listeners;
    };

    void Add(Set listener, const std::vector<VoIID>& iids, ChangeOrigin origin);

    std::vector<Listener> listeners_;
    std::array<std::vector<Route>, 3> routes_;  ///< By origin. A dozen each, so a scan is the fastest search.
    std::unordered_map<ClassID, Set> byClass_;
};
