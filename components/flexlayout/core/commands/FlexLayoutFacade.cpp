/*
 * Gives callers one place to change the flex record of a container or an item, the session's flex
 * preferences and the default container record. Each setter that stores something fills a command
 * with the new record, processes it and returns its result code. Reading the preferences and
 * applying the defaults to a given target go straight to the interfaces, without a command. For an
 * item with a hierarchy, the setter also holds a session flag that keeps the flex listener quiet
 * while the command runs.
 */
#include <optional>
#include "flexlayout/core/support/ScopedSessionFlag.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutPreferences.h"

namespace {

// A command that could not be made tests false and counts as a failure.
ErrorCode Process(const NewCommand& command) { return command ? command.Process() : kFailure; }

template <class Attributes, class Record>
ErrorCode SetRecord(ClassID commandClass, const UIDRef& item, const Record& record) {
    // The command runs its own pass, so the listener must not run a second.
    std::optional<ScopedSessionFlag> listenerOff;
    // The optional holds the flag until the function returns, which is after `Process` has
    // finished, so it covers the command's whole run. An item without a hierarchy needs no flag,
    // because the listener does not watch such items.
    if (Has<IHierarchy>(item)) listenerOff.emplace(FolvaneSessionDataStoreKeyType::kFlexFacadeCommandKey);
    return Process(NewCommand(commandClass, item).With<Attributes>([&](auto& data) { data.SetAttributes(record); }));
}

class FlexLayoutFacade final : public CVoUnknown<Facade::IFlexLayoutFacade> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode SetContainerAttributes(const UIDRef& item, const FlexContainerAttrs& attributes) const override {
        return SetRecord<IFlexLayoutContainerAttributes>(kSetFlexAttributesCmdBoss, item, attributes);
    }

    ErrorCode SetContentAttributes(const UIDRef& item, const FlexContentAttrs& attributes) const override {
        return SetRecord<IFlexLayoutContentAttributes>(kSetFlexContentAttributesCmdBoss, item, attributes);
    }

    FlexLayoutPrefs GetPreferences() const override {
        // Without a stored record the caller gets a default-built one, so the two cases look alike
        // from outside.
        const auto stored = QuerySessionPreferences<IFlexLayoutPreferences>();
        return Verify(stored, "flexLayoutPreferences") ? stored->GetPreferences() : FlexLayoutPrefs{};
    }

    ErrorCode SetPreferences(const FlexLayoutPrefs& preferences) const override {
        const auto fill = [&](IFlexLayoutPreferences& data) { data.SetPreferences(preferences); };
        return Process(NewCommand(kSetFlexPreferencesCmdBoss).With<IFlexLayoutPreferences>(fill));
    }

    ErrorCode SetAutoDetect(bool autoDetect) const override {
        // The command replaces the whole record, so the current one is read first and only
        // `autoDetect` is changed. A fresh record would reset the other preferences.
        FlexLayoutPrefs preferences = GetPreferences();
        preferences.autoDetect = autoDetect;
        return SetPreferences(preferences);
    }

    FlexLayout::FlexError ApplyDefaultAttributes(IFlexLayoutContainerAttributes& target) const override {
        const auto defaults = QuerySessionPreferences<IFlexLayoutContainerAttributes>();
        // The target stays untouched here. The cast only carries the general failure code through
        // the narrower return type; otherwise the target's own answer to the record is returned.
        if (!Verify(defaults, "defaultAttrs")) return static_cast<FlexLayout::FlexError>(kFailure);
        return target.SetAttributes(defaults->GetAttributes());
    }

    ErrorCode SetDefaultAttributes(const IFlexLayoutContainerAttributes& source) const override {
        const auto fill = [&](IFlexLayoutContainerAttributes& data) { data.SetAttributes(source.GetAttributes()); };
        return Process(NewCommand(kSetAppDefaultsFlexAttrCmdBoss).With<IFlexLayoutContainerAttributes>(fill));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutFacade, kFlexLayoutFacadeImpl);
