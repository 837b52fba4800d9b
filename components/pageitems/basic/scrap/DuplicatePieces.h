#pragma once

#include "host/commands/ICommand.h"
#include "host/geometry/VoPoint.h"
#include "pageitems/basic/scrap/SelectedPieces.h"

/// An unprocessed item compound that makes a spline on `layer` out of one or more pieces of `source`. The spline lies
/// at `offset` from the source on the pasteboard, and is not locked.
InterfacePtr<ICommand> CreateDuplicatePiecesCommand(const IPathGeometry& source, const std::vector<PathPiece>& pieces,
                                                    const UIDRef& layer, const VoPoint& offset);
