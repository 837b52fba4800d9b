#pragma once

#include "host/commands/CommandData.h"
#include "host/text/ITextModel.h"

/// On a story: makes the commands that edit it, unprocessed.
class ITextModelCommands : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTMODELCOMMANDS;

    /// The text goes before the character at `index`. The command fails for an index outside the story.
    virtual InterfacePtr<ICommand> CreateInsertCommand(TextIndex index, std::u32string_view text) const = 0;
};

/// `kAnchorItemCmdBoss` takes a story as its item, and attaches the item in its `IUIDData` to the anchor character at
/// the start of this range.
using IRangeData = IValueData<TextSpan, IID_IRANGEDATA>;
