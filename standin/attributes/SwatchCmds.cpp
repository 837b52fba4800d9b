/*
 * Deletes swatches, or has their users switch to another one. Both commands share a gate that
 * checks the whole selection before their own `Change` runs, and both reach the users of a swatch
 * by notifying the reference index. The replacement data carries the substitute swatch and the
 * removal mode, and a map in the preferences holds the substitutes while a replacement is under
 * way.
 */
#include <algorithm>

#include "host/attributes/ISwatchList.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/references/IReferenceIndex.h"
#include "objectmodel/HostImplementation.h"

namespace {

class SwatchCmd : public Command {
public:
    using Command::Command;

protected:
    const SwatchReplacement& Replacement() const { return Data<ISwatchReplacementData>().Get(); }
    InterfacePtr<ISwatchList> Swatches() const { return QueryPreferences<ISwatchList>(Items().GetDataBase()); }

    static bool IsReferredTo(const UIDRef& swatch) { return !QueryReferenceIndex()->GetSources(swatch).empty(); }

private:
    void Do() final {
        if (!HasItems()) return;
        // One swatch that may not change fails the command before any is touched.
        if (!std::ranges::all_of(Items(), [&](const UIDRef& swatch) { return MayChange(swatch); })) return Fail();
        Change();
    }

    // A swatch must be listed in the preferences, must not be its own replacement, and can be
    // neither None nor black.
    bool MayChange(const UIDRef& swatch) const {
        const auto list = Swatches();
        return list && std::ranges::count(list->GetSwatches(), swatch.uid) > 0 && swatch != Replacement().swatch &&
               swatch.uid != list->GetNoneSwatchUID() && swatch.uid != list->GetBlackSwatchUID();
    }

    virtual void Change() = 0;
};

class DeleteSwatchesCmd final : public SwatchCmd {
public:
    using SwatchCmd::SwatchCmd;

private:
    void Change() override {
        UIDList doomed = Items();
        // In this mode swatches in use are dropped from the deletion and stay, while the command
        // goes on with the rest.
        if (Replacement().mode == SwatchRemoval::kDeleteIfUnused) doomed.RemoveIf(IsReferredTo);
        QueryReferenceIndex()->Notify(ReferenceEvent::kDelete, doomed, this);
        // A reference that no handler took care of would be left dangling.
        if (std::ranges::any_of(doomed, IsReferredTo)) return Fail();
        for (const UIDRef swatch : doomed) {
            Swatches()->Remove(swatch.uid);
            swatch.database->DeleteUID(swatch.uid);
        }
    }
    VoString CreateName() const override { return "Delete Swatch"; }
};

class ReplaceSwatchesCmd final : public SwatchCmd {
public:
    using SwatchCmd::SwatchCmd;

private:
    void Change() override {
        const UIDRef replacement = Replacement().swatch;
        // The substitutes are mapped by UID alone, which means something only within one database.
        if (replacement.database != Items().GetDataBase() || !replacement.Exists()) return Fail();
        SwatchMap substitutes;
        for (const UID swatch : Items().UIDs()) substitutes[swatch] = replacement.uid;

        const auto map = QueryPreferences<ISwatchMap>(replacement);
        // The map must be filled before the notification for handlers to find it, and is emptied
        // afterwards so that no later event meets old substitutes.
        map->Set(std::move(substitutes));
        QueryReferenceIndex()->Notify(ReferenceEvent::kSubstitute, Items(), this);
        map->Set({});
    }
    VoString CreateName() const override { return "Replace Swatch"; }
};

class SwatchMappingData final : public CVoUnknown<ISwatchMappingData> {
public:
    using CVoUnknown::CVoUnknown;

    // Keyed by UID without its database; recording a swatch again overwrites its substitute.
    void Record(const UIDRef& swatch, UID substitute) override { recorded_[swatch.uid] = substitute; }
    const SwatchMap& GetRecorded() const override { return recorded_; }

private:
    SwatchMap recorded_;
};

using SwatchReplacementData = CValueData<ISwatchReplacementData>;
using SwatchMapData = CValueData<ISwatchMap>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DeleteSwatchesCmd);
DEFINE_HOST_IMPLEMENTATION(ReplaceSwatchesCmd);
DEFINE_HOST_IMPLEMENTATION(SwatchMappingData);
DEFINE_HOST_IMPLEMENTATION(SwatchReplacementData);
DEFINE_HOST_IMPLEMENTATION(SwatchMapData);
