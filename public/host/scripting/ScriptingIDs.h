#pragma once

#include "host/objectmodel/IDType.h"
#include "host/values/ErrorCode.h"

using RequestTag = IDType<struct RequestTagTag>;  ///< The method that a recorded request replays.

inline constexpr VoIID IID_ISCRIPT{0x7703};
inline constexpr VoIID IID_ISCRIPTPROVIDER{0x7002A};
inline constexpr VoIID IID_ISCRIPTREQUESTDATA{0x7002B};
inline constexpr VoIID IID_ISCRIPTERRORUTILS{0x770C};
inline constexpr VoIID IID_IPRIVATESCRIPTUTILS{0x7715};
/// IScriptEventTarget: dispatches events to an object's listeners.
inline constexpr VoIID IID_ISCRIPTEVENTTARGET{0x7710};
inline constexpr VoIID IID_ISCRIPTENUMPROVIDER{0x1626};  ///< IScriptEnumProvider: the script enumeration of a class.
inline constexpr VoIID IID_ISTROKESTYLESCRIPTUTILS{0x5A04};
/// IScriptTargetUtils: the objects that scripts address.
inline constexpr VoIID IID_ISCRIPTTARGETUTILS{0x771A};

inline constexpr ClassID kScriptRequestDataBoss{0x70140};
inline constexpr ClassID kPreferencesScriptObjectBoss{0x770A};  ///< The proxy behind a preference object.
inline constexpr ClassID kSelectionScriptClient{0x1611A};       ///< Runs requests on behalf of the selection.

inline constexpr ErrorCode kScriptSingleObjectError = 30465;  ///< A method on several objects was called for one.
inline constexpr ErrorCode kScriptReadOnlyError = 30474;
inline constexpr ErrorCode kScriptObjectDeletedError = 30476;
inline constexpr ErrorCode kScriptInvalidValueError = 30477;
inline constexpr ErrorCode kScriptMissingParameterError = 30479;
inline constexpr ErrorCode kScriptRangeError = 30481;
inline constexpr ErrorCode kScriptInvalidParentError = 30482;  ///< Unsupported parent or location.
inline constexpr ErrorCode kScriptMissingObjectError = 30614;  ///< Missing, or not of the expected kind.
inline constexpr ErrorCode kScriptMissingDataError = 30615;
inline constexpr ErrorCode kScriptUnsupportedError = 30622;      ///< No provider serves the ID.
inline constexpr ErrorCode kScriptProtectedStyleError = 30617;   ///< The root or a default style cannot be deleted.
inline constexpr ErrorCode kScriptSelfReplacementError = 30624;  ///< A style group cannot be replaced by itself.
