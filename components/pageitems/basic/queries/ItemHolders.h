#pragma once

#include "host/items/IGraphicFrameData.h"
#include "host/text/ITextModel.h"
#include "pageitems/queries/AnyItem.h"

// What holds an item, and so has a say in whether it is locked. Each is nil when there is no such thing.

/// The nearest frame among the item's ancestors.
InterfacePtr<IGraphicFrameData> QueryEnclosingFrame(AnyItem item);

/// That frame, for an item that is outside the text flow.
InterfacePtr<IGraphicFrameData> QueryLockingFrame(AnyItem item);

/// The outermost story around an item that is anchored or in a graphic cell.
InterfacePtr<ITextModel> QueryLockingStory(AnyItem item);
