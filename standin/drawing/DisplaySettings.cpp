/*
 * Holds display preferences and the display settings of single items, in memory only.
 * `DisplayPrefs` turns a setting into draw options, and `DisplayOverrideManager` tells which
 * setting an item has of its own. Neither asks the other, so it is for the caller to combine them
 * with the two flags.
 */
#include "host/drawing/DisplaySettings.h"

#include <map>

#include "host/database/UIDRef.h"
#include "objectmodel/HostImplementation.h"

namespace {

class DisplayPrefs final : public CVoUnknown<IDisplayPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    bool UsesObjectLevel() const override { return usesObjectLevel_; }
    void SetUsesObjectLevel(bool uses) override { usesObjectLevel_ = uses; }

    void FillDrawOptions(DisplaySetting setting, DisplayDrawOptions& options) const override {
        using enum DisplayQuality;
        switch (setting) {
            // The values go by position, so they depend on the order of the members of
            // `DisplayDrawOptions`.
            case DisplaySetting::kFast: options = {kGreyBox, kGreyBox, kGreyBox, 0, 7, 0}; break;
            // The defaults of the struct are the typical options.
            case DisplaySetting::kTypical: options = {}; break;
            case DisplaySetting::kHighQuality: options = {kFull, kFull, kFull, 1, 0, 1}; break;
            // These leave `options` as the caller passed it, so the caller has to fill it
            // beforehand.
            case DisplaySetting::kThumbnail:
            case DisplaySetting::kNone: break;
        }
    }

private:
    bool usesObjectLevel_ = true;
};

class DisplayOverrideManager final : public CVoUnknown<IDisplayOverrideManager> {
public:
    using CVoUnknown::CVoUnknown;

    DisplaySetting GetOverride(UID item) const override {
        const auto found = overrides_.find(item);
        return found == overrides_.end() ? DisplaySetting::kNone : found->second;
    }
    // Setting `kNone` keeps an entry, but `GetOverride` then answers the same as for an item
    // without one.
    void SetOverride(UID item, DisplaySetting setting) override { overrides_[item] = setting; }

    bool TakesPrecedence() const override { return takesPrecedence_; }
    void SetTakesPrecedence(bool takes) override { takesPrecedence_ = takes; }

private:
    std::map<UID, DisplaySetting> overrides_;
    bool takesPrecedence_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DisplayPrefs);
DEFINE_HOST_IMPLEMENTATION(DisplayOverrideManager);
