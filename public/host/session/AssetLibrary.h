#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"
#include "host/values/VoString.h"

class IDataBase;
class IHierarchy;

/// The handle by which the host shows a panel.
using PanelHandle = int64_t;

/// What the asset library sends to one of its panels. The texts belong to the caller.
struct AssetLibraryEvent {
    const char* name;
    int32_t flag;
    const char* applicationCode;  ///< Which application of the host's family sends it.
    uint64_t reserved;
    const char* payload;
};

/// One of the asset library's panels, which may not have started yet.
class IAssetLibraryPanel {
public:
    virtual ~IAssetLibraryPanel() = default;
    virtual bool IsReady() const = 0;
    virtual PanelHandle GetHandle() const = 0;
};

/// On the session of a host that has the asset library.
class IAssetLibraryService : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IASSETLIBRARYSERVICE;

    /// Nil when the library has no panel of that identifier.
    virtual std::shared_ptr<IAssetLibraryPanel> FindPanel(const VoString& identifier) const = 0;

    /// To a panel that is ready.
    virtual void SendEvent(const AssetLibraryEvent& event) = 0;
};

/// On the session, which may lack it: requests that wait for the asset library's panel to be ready.
class IAssetLibraryRequests : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IASSETLIBRARYREQUESTS;

    enum class Kind : int32_t { kVisualSearch = 13 };

    virtual void AddRequest(Kind kind, const std::string& payload) = 0;
};

class IPanelUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPANELUTILS;

    virtual void ShowPanel(PanelHandle panel, bool show) = 0;
};

/// Items that the asset library is not to be given.
class IAssetLibraryItemFilter : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IASSETLIBRARYITEMFILTER;

    virtual bool IsExcluded(const IHierarchy& item, IDataBase* database) const = 0;
};
