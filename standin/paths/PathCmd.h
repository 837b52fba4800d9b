#pragma once

#include "host/commands/Command.h"
#include "host/geometry/IPathGeometry.h"
#include "host/notify/ISubject.h"

/// Appends the paths of `source`, as they are under `matrix`.
void AppendPaths(IPathGeometry& target, const IPathGeometry& source, const VoMatrix& matrix);

/// A command that changes paths, and tells the document.
class PathChangingCmd : public Command {
public:
    using Command::Command;

private:
    void DoNotify() final {
        if (const auto document = Query<ISubject>(GetRootRef(GetTarget()))) {
            document->ModelChange({GetClass(this), IID_IPATHGEOMETRY, this});
        }
    }
};

/// A command that makes the same change to the paths of each of its items. An item that cannot have paths fails it.
class PathCmd : public PathChangingCmd {
public:
    using PathChangingCmd::PathChangingCmd;

private:
    virtual ErrorCode ChangePaths(IPathGeometry& target) = 0;

    void Do() final {
        for (const UIDRef item : Items()) {
            const auto target = Query<IPathGeometry>(item);
            if (const ErrorCode error = target ? ChangePaths(*target) : kFailure) return Fail(error);
        }
    }
};
