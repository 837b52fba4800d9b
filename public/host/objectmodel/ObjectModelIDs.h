#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IVOUNKNOWN{0x101};
inline constexpr VoIID IID_ISESSION{0x102};
inline constexpr VoIID IID_IOBJECTMODELREGISTRY{0x104};
inline constexpr VoIID IID_IZ3SERVICEREGISTRY{0x120};
/// IUIDConverter: the object of one database that stands for an object of another.
inline constexpr VoIID IID_IUIDCONVERTER{0x12E};
inline constexpr VoIID IID_IZ3SERVICEPROVIDER{0x124};
inline constexpr VoIID IID_ICONTROLLINGUNKNOWN{0x132};
inline constexpr VoIID IID_IWORKSPACE{0x2201};
inline constexpr VoIID IID_ISTARTUPSHUTDOWNSERVICE{0x6F001};

inline constexpr ClassID kSessionBoss{0x6F001};
inline constexpr ClassID kUtilsBoss{0x6F002};
inline constexpr ClassID kWorkspaceBoss{0x6F003};  ///< What the workspaces of the session and of documents share.
inline constexpr ClassID kSessionWorkspaceBoss{0x6F004};

inline constexpr ServiceID kContextShutdownService{0x11D};  ///< Clean-ups of BaseShutdownNotifierHelper.
inline constexpr ServiceID kStartupShutdownService{0x6F001};
