#pragma once

#include <memory>

#include "host/objectmodel/IDType.h"

class IDataBase;

using InvalHandlerID = IDType<struct InvalHandlerTag>;

/// Keeps something outside the database in step with one undo step, and lives as long as that step.
class IInvalCookie {
public:
    virtual ~IInvalCookie() = default;

    /// Also called when the step is rolled back.
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

/// Gathers what happens during an undo step into a cookie.
class IInvalHandler {
public:
    virtual ~IInvalHandler() = default;

    virtual InvalHandlerID GetHandlerID() const = 0;

    /// Ends what `DBUtils::StartCollectingInvals` began, as the step ends. Nil when there is nothing to keep.
    virtual std::unique_ptr<IInvalCookie> EndCollecting() = 0;
};

namespace DBUtils {

/// The database owns the handler from now on.
void AttachInvalHandler(IDataBase* database, std::unique_ptr<IInvalHandler> handler);

/// Nil when none is attached, and for a nil database.
IInvalHandler* GetInvalHandler(IDataBase* database, InvalHandlerID id);

/// Asks for a call of `EndCollecting` when the current step ends. False when no step is open.
bool StartCollectingInvals(IDataBase* database, IInvalHandler& handler);

}  // namespace DBUtils
