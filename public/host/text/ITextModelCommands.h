#pragma once

#include "host/commands/CommandData.h"
#include "host/text/ITextModel.h"

/// On a story: makes the commands that edit it, unprocessed.
class ITextModelCommands : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTMODELCOMMANDS;

    /// The text goes before the character at `index`. The command fails for an index outside the story.
    /// A paragraph break ('\r') in the text ends a paragraph; the new one takes the style of the one it splits.
    virtual InterfacePtr<ICommand> CreateInsertCommand(TextIndex index, std::u32string_view text) const = 0;

    /// Gives every paragraph that the range touches `style`. With `applyNextStyles`, the paragraphs after the first
    /// take the next style of the one before them instead. The command fails for a style that is no paragraph style of
    /// the story's database.
    virtual InterfacePtr<ICommand> CreateApplyStyleCmd(TextSpan range, UID style, bool applyNextStyles) const = 0;
};

/// `kAnchorItemCmdBoss` takes a story as its item, and attaches the item in its `IUIDData` to the anchor character at
/// the start of this range.
using IRangeData = IValueData<TextSpan, IID_IRANGEDATA>;
