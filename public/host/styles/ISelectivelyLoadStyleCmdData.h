#pragma once

#include <map>
#include <vector>

#include "host/database/UIDRef.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// How a load meets a style of the source that has a counterpart in the target, style by style. Any other value skips
/// the style.
enum class StyleClashResolutionStrategy : int32_t { kRenameIncoming = 0, kOverwriteExisting = 1, kRename = 2 };

/// How a load meets every style of the source that has a counterpart in the target.
enum GlobalClashResolutionStrategy : int32_t {
    kOverwriteAll = 0,
    kKeepAll = 1,
    kRenameAll = 2,
    kFollowEachStyle = 3,  ///< The maps say, style by style. A higher value loads nothing.
};

/// How a source style finds its counterpart in the target.
enum class StyleMatchingStrategyEnum : int32_t {
    kByName = 0,      ///< The same name in any group; the counterpart then moves to the source's group.
    kByFullPath = 1,  ///< The same groups and name.
};

/// The choices of a load, by the full path of each source style.
struct StyleLoadMaps {
    std::map<VoString, uint32_t> importStatus;  ///< Non-zero: the style is loaded.
    std::map<VoString, uint32_t> clashStatus;
    std::map<VoString, StyleClashResolutionStrategy> strategies;
};

/// The full path of a source style to the full path of the copy that a load made of it under a new name.
using AutoStyleNameMap = std::map<VoString, VoString>;

/// On a command that loads styles from another document, and on the panel that lets the user choose them. Every map is
/// kept for one kind of style, named by the interface of its directory.
class ISelectivelyLoadStyleCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISELECTIVELYLOADSTYLECMDDATA;

    /// The root of the source document; when set, a load takes it in place of its file.
    virtual void SetSourceIDDoc(const UIDRef& document) = 0;
    virtual const UIDRef& GetSourceIDDoc() const = 0;
    /// The interfaces of the style directories that the load takes.
    virtual void SetLoadStyleTypes(std::vector<VoIID> styleTypes) = 0;
    virtual void SetLoadStyleCmdInfo(StyleLoadMaps maps, VoIID styleType) = 0;
    virtual const StyleLoadMaps& GetLoadStyleCmdInfo(VoIID styleType) const = 0;
    virtual void SetGlobalClashResolutionStrategy(int32_t strategy) = 0;
    virtual int32_t GetGlobalClashResolutionStrategy() const = 0;
    virtual bool GetUserCancelled() const = 0;

    virtual const std::vector<VoIID>& GetLoadStyleTypes() const = 0;
    virtual void SetUserCancelled(bool cancelled) = 0;
    /// Whether the maps of that kind of style are this object's to keep.
    virtual bool DoesCommandLoadStyleType(VoIID styleType) const = 0;
    /// Each of these is 0, or `kRenameIncoming`, for a path that the map does not hold.
    virtual void SetImportStatus(const VoString& path, uint32_t status, VoIID styleType) = 0;
    virtual uint32_t GetImportStatus(const VoString& path, VoIID styleType) const = 0;
    virtual uint32_t GetStyleClashStatus(const VoString& path, VoIID styleType) const = 0;
    virtual void SetResolveClashStrategy(const VoString& path, StyleClashResolutionStrategy strategy,
                                         VoIID styleType) = 0;
    virtual StyleClashResolutionStrategy GetResolveClashStrategy(const VoString& path, VoIID styleType) const = 0;
    virtual void SetAutoStyleNameMap(AutoStyleNameMap names, VoIID styleType) = 0;
    virtual const AutoStyleNameMap& GetAutoStyleNameMap(VoIID styleType) const = 0;
    virtual void SetStyleMatchingStrategy(StyleMatchingStrategyEnum strategy) = 0;
    virtual StyleMatchingStrategyEnum GetStyleMatchingStrategy() const = 0;
};
