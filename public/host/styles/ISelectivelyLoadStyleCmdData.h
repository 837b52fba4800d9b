#pragma once

#include <map>
#include <vector>

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// How a load meets a style of the source that has a counterpart in the target, style by style.
enum class StyleClashResolutionStrategy : int32_t {};

/// The choices of a load, by the full path of each source style.
struct StyleLoadMaps {
    std::map<VoString, uint32_t> importStatus;  ///< Non-zero: the style is loaded.
    std::map<VoString, uint32_t> clashStatus;
    std::map<VoString, StyleClashResolutionStrategy> strategies;
};

/// On a command that loads styles from another document, and on the panel that lets the user choose them.
class ISelectivelyLoadStyleCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISELECTIVELYLOADSTYLECMDDATA;

    virtual void SetSourceIDDoc(const UIDRef& document) = 0;
    virtual const UIDRef& GetSourceIDDoc() const = 0;
    /// The interfaces of the style directories that the load takes.
    virtual void SetLoadStyleTypes(std::vector<VoIID> styleTypes) = 0;
    virtual void SetLoadStyleCmdInfo(StyleLoadMaps maps, VoIID styleType) = 0;
    virtual const StyleLoadMaps& GetLoadStyleCmdInfo(VoIID styleType) const = 0;
    /// 0 overwrites, 1 keeps, 2 renames, 3 follows the maps.
    virtual void SetGlobalClashResolutionStrategy(int32_t strategy) = 0;
    virtual int32_t GetGlobalClashResolutionStrategy() const = 0;
    virtual bool GetUserCancelled() const = 0;
};
