#pragma once

#include <optional>
#include <vector>

#include "host/commands/ICommand.h"
#include "host/database/UIDRef.h"
#include "host/geometry/VoRect.h"
#include "host/text/ITextFrameColumn.h"

class IHierarchy;

/// An object that a character of a story stands for.
struct OwnedItem {
    TextIndex index = 0;
    UID uid;
    ClassID classID;

    bool operator==(const OwnedItem&) const = default;
};

/// How the text of a new story runs.
struct StoryFlags {
    bool isHorizontal = true;
    bool isLeftToRight = true;
    bool hasFrameGrid = false;
};

/// A rectangular frame with a story of its own.
struct NewTextFrame {
    UIDRef parent{};  ///< Without a UID, only the database.
    VoRect bounds{};  ///< On the pasteboard when the parent is a spread layer, else in its inner coordinates.
    StoryFlags flags{};

    // This host makes the same frame whatever these three say.
    ClassID flow = kStandardTextFlowBoss;
    bool isLegacy = false;  ///< An old script or interchange file asks for it.
    bool isSecondKind = false;
};

class ITextUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTUTILS;

    /// The frame that a column belongs to; nil for nil.
    virtual InterfacePtr<IHierarchy> QueryFrameOfColumn(const ITextFrameColumn* column) const = 0;

    /// Whether suites should leave the story's frames alone. In this host, when it has none.
    virtual bool IsStorySkipped(const ITextModel& story) const = 0;

    /// The frames that show a story, each once and in order. None when one of them lacks `iid`.
    virtual std::optional<UIDList> CollectFrames(const ITextModel& story, VoIID iid) const = 0;

    /// From `start` up to, but without, `end`; in text order.
    virtual std::vector<OwnedItem> GetOwnedItemsInRange(const ITextModel& story, TextIndex start,
                                                        TextIndex end) const = 0;

    /// The items for a `kSetTextFrameSettingCmdBoss`: the stories whose lines do not run that way yet.
    virtual UIDList CollectStoriesToTurn(const UIDList& stories, bool vertical) const = 0;

    /// The text frames among `items`: appends each one's text content (its multi-column item) to `textItems` and,
    /// index for index, the frame to `frames`.
    virtual void GetTextFrames(const UIDList& items, UIDList& textItems, UIDList& frames) const = 0;

    /// Whether the story has more text than its frames show.
    virtual bool IsOverset(const IFrameList& frames) const = 0;

    /// An unprocessed command that gives an empty frame a new story, and leaves the text content in its item list.
    /// Nil for what is no frame.
    virtual InterfacePtr<ICommand> CreateTextFrameCommand(const UIDRef& frame, StoryFlags flags) const = 0;

    /// An unprocessed command that makes the frame too, and leaves that in its item list.
    virtual InterfacePtr<ICommand> CreateNewTextFrameCommand(const NewTextFrame& frame) const = 0;
};
