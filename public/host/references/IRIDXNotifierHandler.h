#pragma once

#include "host/database/UIDList.h"
#include "host/references/ReferenceIDs.h"

class ICommand;

/// Where a reference is stored.
struct ReferenceSource {
    UID object;
    ImplementationID implementation;

    constexpr auto operator<=>(const ReferenceSource&) const = default;
};

/// What is happening to the target of a reference.
enum class ReferenceEvent : uint32_t {
    kDelete = 0,
    kEdit = 1,
    kQuery = 2,  ///< Nothing: the host asks whether the reference counts as a use.
    kSubstitute = 3,
};

enum class ReferenceResult : int32_t { kHandled = 0, kNotHandled = 1, kCountsAsUse = 2, kDoesNotCount = 3 };

/// A provider of `kReferenceNotifierService`: keeps stored references sound when their targets change. It is called
/// inside `command`, whose boss carries the details.
class IRIDXNotifierHandler : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IRIDXNOTIFIERHANDLER;

    /// Whether it takes all the targets of one source in one call.
    virtual bool HandlesLists() const = 0;

    virtual ReferenceResult HandleReferences(ReferenceEvent event, const UIDList& targets,
                                             const ReferenceSource& source, const ICommand* command) = 0;
    virtual ReferenceResult HandleReference(ReferenceEvent event, const UIDRef& target, const ReferenceSource& source,
                                            const ICommand* command) = 0;

    virtual bool HandlesClass(ReferenceEvent event, ClassID targetClass) const = 0;

    /// Whether it also wants to hear of a target that nothing refers to, with an empty source.
    virtual bool HandlesUnreferencedTargets() const = 0;
};
