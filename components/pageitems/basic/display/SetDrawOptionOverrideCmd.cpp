/*
 * Writes display settings to the command's items. Do takes the settings from the data object
 * beside the command, checks each range against the item list and lets Apply pass the setting to
 * the items one by one. DoNotify then sends one change from the root of the items' database,
 * however many items there were.
 */
#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/IDrawOptionOverrides.h"

namespace {

/// Gives the listed items one display setting, or one for each range of them.
class SetDrawOptionOverrideCmd final : public Command {
public:
    explicit SetDrawOptionOverrideCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        const auto* data = Sibling<ISetDrawOptionOverrideCmdData>();
        if (!data) return;
        // Without ranges the single setting covers the whole list; an empty list gives a count of
        // 0 and changes nothing.
        if (data->GetRangeCount() == 0) Apply({data->GetDrawOption(), 0, Items().Length()}, data->GetLocation());
        // Ranges are applied in the order they were added, so where two overlap the later one
        // wins. A range that fails the check is skipped and the others still apply.
        for (int32_t i = 0; i < data->GetRangeCount(); ++i) {
            const DrawOptionRange range = data->GetRange(i);
            if (Verify(IsWithinItems(range), "Option range that exceeds the bounds of the item list.")) {
                Apply(range, data->GetLocation());
            }
        }
    }

    void DoNotify() override {
        if (const auto document = Query<ISubject>(GetRootRef(Items().GetDataBase()))) {
            document->ModelChange({kSetDrawOptionOverrideCmdBoss, IID_IDRAWOPTIONOVERRIDES, this});
        }
    }

    VoString CreateName() const override { return "Apply View Setting"; }

    void SetUpTarget() override {
        if (IDataBase* database = Items().GetDataBase()) SetTarget(database);
    }

    bool IsWithinItems(const DrawOptionRange& range) const {
        // Subtracting avoids the overflow that first + count could have with a huge count. With 5
        // items and first at 3, the count may be at most 2.
        return range.first >= 0 && range.first < Items().Length() && range.count <= Items().Length() - range.first;
    }

    void Apply(const DrawOptionRange& range, OverrideLocation location) const {
        for (int32_t i = 0; i < range.count; ++i) {
            // Items without the interface are passed over without an error.
            if (const auto item = Query<IDrawOptionOverrides>(Items().GetRef(range.first + i))) {
                item->SetDrawOptionOverride(range.option, location);
            }
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetDrawOptionOverrideCmd, kSetDrawOptionOverrideCmdImpl);
