#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/text/TextIDs.h"

class IFrameList;

using TextIndex = int32_t;

/// The characters from `start` up to, but without, `end`.
struct TextSpan {
    TextIndex start = 0;
    TextIndex end = 0;
};

inline constexpr char32_t kAnchorCharacter = 0xFFFC;  ///< Stands for an anchored item.
inline constexpr char32_t kTableCharacter = 0x16;     ///< Stands for a table.

/// A story: text that flows through frames. A text frame has one child, its text content, whose children are the
/// columns that show the story.
class ITextModel : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTMODEL;

    /// Counts the character that ends every story.
    virtual TextIndex GetTotalLength() const = 0;

    /// The object that carries the story's `IFrameList` and `IMultiColumnTextFrame`.
    virtual UID GetFrameListUID() const = 0;
    virtual InterfacePtr<IFrameList> QueryFrameList() const = 0;

    /// Whose text the character is: the story's own, or that of a footnote or a table. None outside the story.
    virtual UID GetTextOwnerAt(TextIndex index) const = 0;

    /// A thread is one owner's text, with the character that ends it. The primary thread is the story's own.
    virtual TextSpan GetPrimaryThread() const = 0;
    virtual TextSpan GetThreadAt(TextIndex index) const = 0;

    /// 0 outside the story.
    virtual char32_t GetCharacter(TextIndex index) const = 0;
};
