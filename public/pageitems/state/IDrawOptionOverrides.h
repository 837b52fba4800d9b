#pragma once

#include "host/drawing/DisplaySettings.h"
#include "pageitems/state/StateIDs.h"

/// Where an item's display setting is kept.
enum class OverrideLocation : int32_t {
    kUseDisplayPreferences = 0,  ///< Whichever of the two below counts at the moment.
    kObjectLevel = 1,
    kOverrideManager = 2,
};

/// An item's own display setting, in place of the view's. It is saved, but neither undone nor a modification.
class IDrawOptionOverrides : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDRAWOPTIONOVERRIDES;

    virtual void SetDrawOptionOverride(DisplaySetting setting, OverrideLocation location) = 0;
    /// `DisplaySetting::kNone` while there is no override.
    virtual DisplaySetting GetDrawOptionOverride(OverrideLocation location) const = 0;
    /// For an item that has an override. Any other is reported, and gets the options of the current view.
    virtual DisplayDrawOptions GetDrawOptions(OverrideLocation location) const = 0;
};

/// A run of a command's item list, and its setting.
struct DrawOptionRange {
    DisplaySetting option{};
    int32_t first = 0;
    int32_t count = 0;

    bool operator==(const DrawOptionRange&) const = default;
};

/// What `kSetDrawOptionOverrideCmdBoss` gives its items: the ranges or, without any, the one draw option.
class ISetDrawOptionOverrideCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISETDRAWOPTIONOVERRIDECMDDATA;

    /// `DisplaySetting::kTypical` at first.
    virtual void SetDrawOption(DisplaySetting option) = 0;
    virtual DisplaySetting GetDrawOption() const = 0;

    virtual void ClearRanges() = 0;
    virtual void AddRange(const DrawOptionRange& range) = 0;
    virtual int32_t GetRangeCount() const = 0;
    /// All zeros outside the list.
    virtual DrawOptionRange GetRange(int32_t index) const = 0;

    /// `OverrideLocation::kUseDisplayPreferences` at first.
    virtual void SetLocation(OverrideLocation location) = 0;
    virtual OverrideLocation GetLocation() const = 0;
};
