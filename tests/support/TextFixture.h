#pragma once

#include "host/text/AnchoredPosition.h"
#include "host/text/ITextUtils.h"
#include "support/DocumentFixture.h"

/// A document in which text can be made. Whatever changes something is one undo step.
class TextFixture : public DocumentFixture {
protected:
    using DocumentFixture::DocumentFixture;

    /// A rectangle with a story of its own, which holds a few characters.
    UIDRef TextFrame(const VoRect& bounds, const UIDRef& parent = {});

    /// Gives any empty frame a story without characters, and answers the frame.
    static UIDRef AddText(const UIDRef& frame, StoryFlags flags = {});

    static UIDRef StoryOf(const UIDRef& frame);

    /// The length counts the character that ends the story.
    static void SetLength(const UIDRef& story, TextIndex length);
    static void SetOverset(const UIDRef& story, bool isOverset = true);

    /// `next` gives up its own story, and goes on with that of `frame`.
    static void Thread(const UIDRef& frame, const UIDRef& next);

    /// Each moves `item` to the end of the frame's story, and answers it. Its parent is then the root.
    static UIDRef Anchor(const UIDRef& item, const UIDRef& frame,
                         AnchoredPosition position = AnchoredPosition::kInline);
    static UIDRef PutInGraphicCell(const UIDRef& item, const UIDRef& frame);

    /// Makes text wrap around the item's box, and answers the stand-off.
    static UIDRef StandOff(const UIDRef& item);

    /// Sets both lock flags of a story or an item.
    static void LockEditing(const UIDRef& object, bool locked = true);
};
