#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "host/listeners/CM2MMessageListener.h"

/// Who listens to what. A set of listeners is a bit mask of their indices.
class ListenerTable {
public:
    using Set = uint64_t;

    /// Asks the session's listeners what they watch.
    ListenerTable();

    std::size_t Count() const { return listeners_.size(); }
    IM2MMessageListener& operator[](std::size_t index) const { return *listeners_[index]; }

    Set Watching(VoIID iid, ChangeOrigin origin) const;
    Set Watching(std::span<const VoIID> iids, ChangeOrigin origin) const;
    Set WatchingClassOf(const IVoUnknown& item);

private:
    struct Route {
        VoIID iid;
        Set listeners;
    };

    void Add(Set listener, const std::vector<VoIID>& iids, ChangeOrigin origin);

    std::vector<InterfacePtr<IM2MMessageListener>> listeners_;
    std::array<std::vector<Route>, 3> routes_;  ///< By origin. A dozen each, so a scan is the fastest search.
    std::unordered_map<ClassID, Set> byClass_;
};
