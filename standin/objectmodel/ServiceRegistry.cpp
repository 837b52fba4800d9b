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

/// Makes one boss of every class that is a service provider.
class ServiceRegistry final : public CVoUnknown<IZ3ServiceRegistry> {
public:
    explicit ServiceRegistry(IVoUnknown* boss) : CVoUnknown(boss) {
        for (const ClassID id : ObjectModel::AllClasses()) {
            if (!ClassHasInterface(id, IID_IZ3SERVICEPROVIDER)) continue;
            const auto provider = CreateObject<IZ3ServiceProvider>(id);
            for (const ServiceID service : provider->GetServiceIDs()) providers_[service].push_back(provider);
        }
    }

    std::span<const InterfacePtr<IZ3ServiceProvider>> GetProviders(ServiceID service) const override {
        const auto found = providers_.find(service);
        if (found == providers_.end()) return {};
        return found->second;
    }

private:
    std::unordered_map<ServiceID, std::vector<InterfacePtr<IZ3ServiceProvider>>> providers_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TableServiceProvider);
DEFINE_HOST_IMPLEMENTATION(ServiceRegistry);
