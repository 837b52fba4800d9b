#pragma once

#include <span>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/values/VoString.h"

/// How many bosses of a provider's class the host makes.
enum class ProviderKind : int32_t { kOnePerRequest = 0, kOnePerContext = 1, kOnePerSession = 2 };

/// Says which services its boss provides.
class IZ3ServiceProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IZ3SERVICEPROVIDER;

    virtual VoString GetName() const = 0;
    virtual ServiceID GetServiceID() const = 0;
    virtual bool IsDefaultProvider() const = 0;
    virtual bool IsLoadedOnDemand() const = 0;
    virtual std::vector<ServiceID> GetServiceIDs() const = 0;
    virtual ProviderKind GetProviderKind() const = 0;
};

/// An ordinary provider of one service: it needs only a name and the service's ID.
class CServiceProvider : public CVoUnknown<IZ3ServiceProvider> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsDefaultProvider() const override { return false; }
    bool IsLoadedOnDemand() const override { return false; }
    std::vector<ServiceID> GetServiceIDs() const override { return {GetServiceID()}; }
    ProviderKind GetProviderKind() const override { return ProviderKind::kOnePerSession; }
};

/// On the session: the providers of every service.
class IZ3ServiceRegistry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IZ3SERVICEREGISTRY;

    /// In the order of their class IDs. The list stands for the life of the session.
    virtual std::span<const InterfacePtr<IZ3ServiceProvider>> GetProviders(ServiceID service) const = 0;
};

/// The interface `I` of every provider of a service that carries it.
template <class I>
std::vector<InterfacePtr<I>> QueryServices(ServiceID service) {
    std::vector<InterfacePtr<I>> found;
    if (const auto registry = QuerySession<IZ3ServiceRegistry>()) {
        for (const auto& provider : registry->GetProviders(service)) {
            if (auto served = Query<I>(provider)) found.push_back(std::move(served));
        }
    }
    return found;
}

/// A provider of `kStartupShutdownService`. Providers shut down in the reverse of the order in which they started.
class IStartupShutdownService : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTARTUPSHUTDOWNSERVICE;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
