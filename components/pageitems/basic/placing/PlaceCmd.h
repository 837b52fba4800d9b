#pragma once

#include "host/commands/Command.h"
#include "pageitems/creation/IPlacePIData.h"

/// The base of the commands that carry an `IPlacePIData`.
class PlaceCmd : public Command {
public:
    using Command::Command;

protected:
    const IPlacePIData& Request() const { return Data<IPlacePIData>(); }
    /// The new parent, or the frame.
    const UIDRef& Destination() const { return Request().GetItem(); }

    /// Gets an item that can have a parent. A failure takes back all that it did, also inside another command.
    virtual ErrorCode Place(const UIDRef& item) = 0;

    /// Takes the item from its parent, if it has one, and makes it the last child of `parent`.
    static ErrorCode Reparent(const UIDRef& item, const UIDRef& parent);

private:
    void Do() final;
};
