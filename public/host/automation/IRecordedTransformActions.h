#pragma once

#include "host/automation/AutomationContext.h"
#include "host/values/ErrorOr.h"

struct TransformAgainContext;

/// One user action, ready to be replayed.
class IRecordedAction : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IRECORDEDACTION;

    /// `fills` may be shorter than `atoms`: an atom with a fill has no request yet, and gets it from its fill.
    virtual void Set(UserActionCategory category, ActionItems items, std::vector<AutomationEventAtom> atoms,
                     std::vector<RequestFill> fills = {}) = 0;
    virtual UserActionCategory GetCategory() const = 0;
    virtual ActionItems GetItems() const = 0;

    /// Each with its request, which is made and filled now if it has not been yet.
    virtual std::span<const AutomationEventAtom> GetEventAtoms() const = 0;

    /// Lets go of the requests of an action that will never be replayed.
    virtual void Discard() = 0;
};

/// The session's latest transformations, oldest first: what transform again repeats.
class IRecordedTransformActions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IRECORDEDTRANSFORMACTIONS;

    virtual int16_t GetActionCount() const = 0;

    /// Nil outside the list.
    virtual InterfacePtr<IRecordedAction> QueryAction(int32_t index) const = 0;

    /// A full list forgets its oldest action.
    virtual void PushAction(InterfacePtr<IRecordedAction> action) = 0;

    /// Nil when the list is empty.
    virtual InterfacePtr<IRecordedAction> PopLastAction() = 0;

    /// Above 0. Tells the list apart from those before it.
    virtual int32_t GetGenerationID() const = 0;

    /// Empties the list and gives it a new generation.
    virtual void StartAnew() = 0;

    /// Repeat the latest action, or the latest run of actions on the same items, as one undo step that is not itself
    /// recorded, and name each action that they repeated: none when every item is locked. The first failure takes the
    /// step back.
    virtual ErrorOr<std::vector<VoString>> TransformAgain(const TransformAgainContext& context) const = 0;
    virtual ErrorOr<std::vector<VoString>> TransformSequenceAgain(const TransformAgainContext& context) const = 0;
};
