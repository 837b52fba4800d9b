#pragma once

#include <functional>

#include "host/automation/AutomationIDs.h"
#include "host/scripting/IScriptRequestData.h"

class IAutomationManager;
class UIDList;

/// Which objects a recorded request acts on when it is replayed.
struct AutomationTargetingData {
    enum class BindPolicy : int32_t {
        kSelection = 2,       ///< The objects that the action is replayed on.
        kPreviousResult = 4,  ///< The objects that the request before it left.
    };

    BindPolicy bindPolicy = BindPolicy::kSelection;
    bool keepsResult = false;  ///< The request's own objects are left for the next one.

    bool operator==(const AutomationTargetingData&) const = default;
};

/// One request of a user action.
struct AutomationEventAtom {
    AutomationTargetingData targeting;
    InterfacePtr<IScriptRequestData> request;
};

/// Gives a recorded request its tag and parameters.
using RequestFill = std::function<void(IScriptRequestData&)>;

/// Fingerprints of the items that an action began with, and of those that it left the user with.
struct ActionItems {
    uint64_t before = 0;
    uint64_t after = 0;
};

/// The scope of one user action, which gathers the requests that would repeat it. A context that records silences the
/// contexts nested in it, so that an action built from others is recorded once.
class [[nodiscard]] AutomationContext {
public:
    explicit AutomationContext(UserActionCategory category);

    /// Actions that follow each other on the same items, in whatever order, are one sequence.
    AutomationContext(UserActionCategory category, const UIDList& items);
    AutomationContext(const AutomationContext&) = delete;
    ~AutomationContext();

    bool ShouldRecord() const { return manager_ != nullptr; }

    /// A new, empty request; nil unless the context records.
    InterfacePtr<IScriptRequestData> CreateRequest() const;

    void AddEventAtom(AutomationEventAtom atom) { atoms_.push_back(std::move(atom)); }

    /// An atom whose request is made and filled only when its action is first read, as most are never replayed. For
    /// a `fill` that cannot fail and reads nothing but the values that it holds. Nothing unless the context records.
    void AddEventAtom(AutomationTargetingData targeting, RequestFill fill);

    /// For an action on copies: its sequence goes on with them.
    void SetResultItems(const UIDList& items);

    /// Pushes the atoms added so far on `IRecordedTransformActions`, as one action. Without atoms it does nothing.
    void RecordUserEvent();

private:
    IAutomationManager* manager_ = nullptr;
    UserActionCategory category_;
    ActionItems items_;
    std::vector<AutomationEventAtom> atoms_;
    std::vector<RequestFill> fills_;  ///< Of the atoms so far whose requests are yet to be made; may be shorter.
};

/// What a facade opens around one of its operations.
using FacadeAutomationContext = AutomationContext;

/// What a caller opens around several facade operations that it records as one action of its own.
using RecordAutomationContext = AutomationContext;
