#pragma once

#include "host/commands/Command.h"

/// The base of the commands that change what kind of frame their items are.
class FrameConversionCmd : public Command {
public:
    using Command::Command;

protected:
    /// Any listed item, unless its kind is fixed.
    virtual void Convert(const UIDRef& item) = 0;

    /// Has the item announced as a new text frame, besides being changed.
    void NoteNewTextFrame(const UIDRef& item) { newTextFrames_.Append(item); }

    static void DeleteContent(const UIDRef& frame);
    /// The outline that text wraps around may follow the content, so it cannot stay.
    static void DeleteStandOff(const UIDRef& frame);
    /// Removes the transparency effects that apply to the frame's text.
    static ErrorCode RemoveContentEffects(const UIDRef& frame);
    static void SetGraphicFrame(const UIDRef& frame, bool isGraphicFrame);

private:
    void Do() final;
    void DoNotify() final;

    UIDList newTextFrames_;
};
