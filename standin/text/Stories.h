#pragma once

#include "host/text/ITextUtils.h"

/// Builds and takes apart the text of a document. Each of these changes the model directly, so it belongs inside a
/// command or a sequence; one that refuses has changed nothing.
namespace Stories {

/// Gives a frame a new, empty story and answers the text content. Refuses a frame that holds something, and what is no
/// frame. The frame is marked as a graphic frame, which is what it becomes when the text is removed.
UIDRef AddText(const UIDRef& frame, StoryFlags flags);

/// Makes `next` the last frame of the story of `frame`, in place of the text it had. Refuses an item without text, and
/// a story that would come to lie inside itself.
bool Thread(const UIDRef& frame, const UIDRef& next);

/// Moves an item from its parent to the end of a story, and answers its new root, of `kInlineBoss` or
/// `kPlacedItemRootBoss`. Refuses an item that is anchored already, and one that holds the story.
UIDRef Anchor(const UIDRef& item, const UIDRef& story, ClassID rootClass = kInlineBoss);

/// The same for an inline item, at a character that is there already.
UIDRef AnchorAt(const UIDRef& item, const UIDRef& story, TextIndex index);

}  // namespace Stories
