#pragma once

#include <optional>
#include <vector>

#include "host/database/UIDList.h"
#include "host/selection/SelectionIDs.h"
#include "host/text/ITextModel.h"

/// A stretch of a story, from `start` up to but not including `end`.
struct TextFocus {
    UIDRef story;
    TextIndex start = 0;
    TextIndex end = 0;
    bool operator==(const TextFocus&) const = default;
};

/// On a text selection: the selected text.
class ITextTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTTARGET;

    virtual TextFocus GetFocus() const = 0;

    InterfacePtr<ITextModel> QueryTextModel() const { return Query<ITextModel>(GetFocus().story); }
};

/// On a layout selection: the stories of the selected items and of what they contain, each once.
class ILayoutTextCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTTEXTCACHE;

    /// Finds them again if need be.
    virtual UIDList GetStories() = 0;

    virtual void Invalidate() = 0;
    virtual void Update() = 0;
};

/// On a layout selection: walks the text that the selected frames hold.
class ITextFocusCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFOCUSCACHE;

    virtual std::optional<TextFocus> GetFirstFocus() = 0;
    virtual std::optional<TextFocus> GetNextFocus() = 0;
};

/// The default is the empty range.
struct TextRange {
    InterfacePtr<ITextModel> model;
    TextIndex start = 0;
    TextIndex length = 0;
};

/// The text of a selection, for the host's text features.
class ITextRanges : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTRANGES;

    /// One for each focus. The two give the same.
    virtual std::vector<TextRange> CreateTextRanges() const = 0;
    virtual std::vector<TextRange> CreateTextRangesAgain() const = 0;

    virtual bool HasSeveralTextRanges() const = 0;
    virtual TextRange GetFirstTextRange() const = 0;

    /// Each once. Without any, the list has no database.
    virtual UIDList GetStories() const = 0;
};
