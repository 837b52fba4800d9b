/*
 * Reads and changes the settings of guides. The getters read one guide directly, while the setters
 * go through Edit, which packs the change of a single field into a function and hands it to
 * EditGuidesCmd. The command runs that function on the settings of each of its guides, so one
 * command class serves all four setters and leaves the other fields of each guide as they were.
 */
#include <functional>

#include "commands/SettingCmd.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IGuideUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"

namespace {

constexpr VoIID IID_IGUIDEEDITDATA{HashName("IGuideEditData")};
using IGuideEditData = IValueData<std::function<void(GuideSettings&)>, IID_IGUIDEEDITDATA>;
using GuideEditData = CValueData<IGuideEditData>;

class EditGuidesCmd final : public SettingCmd<IGuideData> {
public:
    using SettingCmd::SettingCmd;

private:
    void Change(IGuideData& guide) override {
        GuideSettings settings = guide.GetSettings();
        // The function works on a copy, and only SetSettings puts the result into the guide, so
        // the change passes through the guide's own Store.
        Data<IGuideEditData>().Get()(settings);
        guide.SetSettings(settings);
    }
    VoString CreateName() const override { return "Change Guides"; }
};

// A reference without guide data gives default settings, so the getters cannot tell such an item
// from a guide that has the defaults.
GuideSettings SettingsOf(const UIDRef& guide) {
    const auto data = Query<IGuideData>(guide);
    return data ? data->GetSettings() : GuideSettings();
}

template <class T>
ErrorCode Edit(const UIDList& guides, T GuideSettings::*field, T value) {
    // The function captures the field and the value by copy, since it is kept in the command's
    // data. For SetColor, `field` is &GuideSettings::color, so running it assigns the color alone.
    return NewCommand("EditGuidesCmd"_class, guides)
        .Set<IGuideEditData>([=](GuideSettings& settings) { settings.*field = value; })
        .Process();
}

class GuideUtils final : public CVoUnknown<IGuideUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetColor(const UIDRef& guide) const override { return SettingsOf(guide).color; }
    VoReal GetThreshold(const UIDRef& guide) const override { return SettingsOf(guide).threshold; }
    GuideType GetType(const UIDRef& guide) const override { return SettingsOf(guide).type; }
    VoReal GetGrowZone(const UIDRef& guide) const override { return SettingsOf(guide).growZone; }

    ErrorCode SetColor(const UIDList& guides, UID color) const override {
        return Edit(guides, &GuideSettings::color, color);
    }
    ErrorCode SetThreshold(const UIDList& guides, VoReal threshold) const override {
        return Edit(guides, &GuideSettings::threshold, threshold);
    }
    ErrorCode SetType(const UIDList& guides, GuideType type) const override {
        return Edit(guides, &GuideSettings::type, type);
    }
    ErrorCode SetGrowZone(const UIDList& guides, VoReal growZone) const override {
        return Edit(guides, &GuideSettings::growZone, growZone);
    }
};

class GuideListUtils final : public CVoUnknown<IGuideListUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // Keeps the items that carry IGuideData and drops the rest.
    UIDList FilterGuides(const UIDList& items) const override {
        return items.Where([](const UIDRef& item) { return Has<IGuideData>(item); });
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GuideEditData);
DEFINE_HOST_IMPLEMENTATION(EditGuidesCmd);
DEFINE_HOST_IMPLEMENTATION(GuideUtils);
DEFINE_HOST_IMPLEMENTATION(GuideListUtils);
