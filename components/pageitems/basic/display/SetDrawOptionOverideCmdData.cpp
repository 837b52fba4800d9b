/*
 * Carries the arguments of SetDrawOptionOverrideCmd: one setting for the whole item list, or a
 * list of ranges with their own settings, and the place to store them. The command uses the single
 * setting only when there are no ranges.
 */
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/IDrawOptionOverrides.h"

namespace {

class SetDrawOptionOverideCmdData final : public CVoUnknown<ISetDrawOptionOverrideCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetDrawOption(DisplaySetting option) override { option_ = option; }
    DisplaySetting GetDrawOption() const override { return option_; }

    // AddRange appends, so data that is used again must be cleared first.
    void ClearRanges() override { ranges_.clear(); }
    void AddRange(const DrawOptionRange& range) override { ranges_.push_back(range); }
    int32_t GetRangeCount() const override { return static_cast<int32_t>(ranges_.size()); }
    DrawOptionRange GetRange(int32_t index) const override {
        // An index out of bounds gives a default range instead of reading past the vector.
        return index >= 0 && index < GetRangeCount() ? ranges_[index] : DrawOptionRange{};
    }

    void SetLocation(OverrideLocation location) override { location_ = location; }
    OverrideLocation GetLocation() const override { return location_; }

private:
    DisplaySetting option_ = DisplaySetting::kTypical;
    std::vector<DrawOptionRange> ranges_;
    OverrideLocation location_ = OverrideLocation::kUseDisplayPreferences;
};

}  // namespace

DEFINE_IMPLEMENTATION(SetDrawOptionOverideCmdData, kSetDrawOptionOverideCmdDataImpl);
