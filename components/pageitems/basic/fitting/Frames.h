#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "host/items/IFrameType.h"

// What the facade, the utilities and the commands ask about a frame. Each test is false for anything else.

bool HoldsContent(const UIDRef& item);
bool HoldsText(const UIDRef& item);

/// Content other than text, which is then the frame's first child.
inline bool HoldsItems(const UIDRef& item) { return HoldsContent(item) && !HoldsText(item); }

/// With content or without.
bool IsFrameWithoutText(const UIDRef& item);

/// Names nothing when there is none.
UIDRef FirstChild(const UIDRef& item);

/// The one child of a frame that holds content; nothing for a frame with none or several.
UIDRef SingleContent(const UIDRef& frame);

/// The graphic frames that hold the contents, in their order.
UIDList CollectFramesAndContent(const UIDList& contents);

/// Nil also for a frame whose content type is not the user's to choose.
InterfacePtr<IFrameType> QueryChangeableFrameType(const UIDRef& item);

/// The part of `bounds` that the box of the content's paths covers; all of it for content without a path.
VoRect WithinPaths(const IVoUnknown* content, const VoRect& bounds);
