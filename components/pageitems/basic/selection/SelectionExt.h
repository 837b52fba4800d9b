#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ISelectionExtension.h"

/// A second base for a suite that has an extension. The suite declares again the hooks that it cares for.
struct SuiteHooks {
    void SelectionChanged(SuiteBroadcast* /*broadcast*/, ClassID /*message*/) {}
    void SelectionAttributeChanged(SuiteBroadcast* /*broadcast*/, ClassID /*message*/, const Notification& /*change*/) {
    }
    void HandleSuiteMessage(ClassID /*message*/) {}
    std::vector<VoIID> CreateObservedProtocolList() const { return {}; }
    void Startup() {}
    void Shutdown() {}
};

/// Passes the host's calls on to the hooks of `Suite`, the class behind that suite's interface on the same boss:
///
///     DEFINE_IMPLEMENTATION(SelectionExt<FrameContentSuiteLayoutCSB>, kFrameContentSuiteLayoutCSBExtImpl);
template <class Suite>
class SelectionExt final : public CVoUnknown<ISelectionExtension> {
public:
    using CVoUnknown::CVoUnknown;

    void SelectionChanged(SuiteBroadcast* broadcast, ClassID message) override {
        if (auto* suite = Sibling<Suite>()) suite->SelectionChanged(broadcast, message);
    }
    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) override {
        if (auto* suite = Sibling<Suite>()) suite->SelectionAttributeChanged(broadcast, message, change);
    }
    void HandleSuiteMessage(ClassID message, const IConcreteSelection& selection) override {
        // Another kind of selection has another class behind the same interface, and that one lacks these hooks.
        const auto found = selection.QuerySelectionInterface(Suite::kIID);
        auto* suite = dynamic_cast<Suite*>(found.get());
        if (Verify(suite, kNoSuite)) suite->HandleSuiteMessage(message);
    }
    std::vector<VoIID> CreateObservedProtocolList() const override {
        const auto* suite = Sibling<Suite>();
        return Verify(suite, kNoSuite) ? suite->CreateObservedProtocolList() : std::vector<VoIID>();
    }
    void Startup() override {
        if (auto* suite = Sibling<Suite>(); Verify(suite, kNoSuite)) suite->Startup();
    }
    void Shutdown() override {
        if (auto* suite = Sibling<Suite>()) suite->Shutdown();
    }

private:
    static constexpr std::string_view kNoSuite = "nil suite in selection extention template.";
};
