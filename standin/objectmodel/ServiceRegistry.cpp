#include <algorithm>
#include <unordered_map>

#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

/// Provides the services that the boss table lists for its class.
class TableServiceProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    VoString GetName() const override { return {}; }
    ServiceID GetServiceID() const override { return Services().empty() ? ServiceID() : Services().front(); }
    std::vector<ServiceID> GetServiceIDs() const override { return {Services().begin(), Services().end()}; }

private:
    std::span<const ServiceID> Services() const { return BossAccess::ClassOf(GetBoss()).Services(); }
};

/// Makes one boss of every class that is a service provider, when it is first asked. Providers that the tables
/// describe come first, so that a provider whose making asks for another service finds them.
class ServiceRegistry final : public CVoUnknown<IZ3ServiceRegistry> {
public:
    using CVoUnknown::CVoUnknown;

    std::span<const InterfacePtr<IZ3ServiceProvider>> GetProviders(ServiceID service) const override {
        if (!isBuilt_) Build();
        const auto found = providers_.find(service);
        if (found == providers_.end()) return {};
        return found->second;
    }

private:
    void Build() const {
        isBuilt_ = true;
        std::vector<ClassID> later;
        for (const ClassID id : ObjectModel::AllClasses()) {
            if (!ClassHasInterface(id, IID_IZ3SERVICEPROVIDER)) continue;
            if (ObjectModel::FindClass(id)->Services().empty()) {
                later.push_back(id);
            } else {
                Add(id);
            }
        }
        for (const ClassID id : later) Add(id);
        // In the order of their class IDs, whichever pass made them.
        for (auto& [service, providers] : providers_)
            std::ranges::stable_sort(providers, {}, [](const auto& provider) { return GetClass(provider.get()); });
    }

    void Add(ClassID id) const {
        const auto provider = CreateObject<IZ3ServiceProvider>(id);
        if (!provider) return;
        for (const ServiceID service : provider->GetServiceIDs()) providers_[service].push_back(provider);
    }

    mutable std::unordered_map<ServiceID, std::vector<InterfacePtr<IZ3ServiceProvider>>> providers_;
    mutable bool isBuilt_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TableServiceProvider);
DEFINE_HOST_IMPLEMENTATION(ServiceRegistry);
