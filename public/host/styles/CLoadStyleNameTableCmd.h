#pragma once

#include "host/commands/Command.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"

class IDocument;

/// What a load command is given in its `IIntData`, for the host's load machinery.
inline constexpr int32_t kLoadStylesCommandMode = 10;

/// The host's load of one kind of style from another document into the workspace of the item list. The source is the
/// document that the load options name, else the document of the `IFileData` or of the path in `IStringData`: one
/// that is open is taken as it is, any other is opened for the load alone, hidden, and closed after it. A file that
/// cannot be opened fails the command with `kFileOpenError`. The subclass loads the styles in `LoadStyles`, advancing
/// the progress as it goes.
class CLoadStyleNameTableCmd : public Command {
public:
    CLoadStyleNameTableCmd(IVoUnknown* boss, VoIID styleType) : Command(boss), styleType_(styleType) {}

protected:
    void Do() override;
    VoString CreateName() const override = 0;

    /// 0 when the load ran to its end, 1 when the user stopped it. `reserved` is 0.
    virtual int32_t LoadStyles(IDocument* source, int32_t reserved, VoIID styleType) = 0;

    /// Advances the progress bar by one step.
    void AdvanceProgress() { ++progress_; }
    int32_t GetProgress() const { return progress_; }
    /// Whether the user has stopped the load at the progress bar.
    bool ProgressBarInAction() const;
    /// 0 matches a source style by its name in any group, non-zero by its full path only.
    int32_t GetMatchingFlag() const;

private:
    VoIID styleType_;
    int32_t progress_ = 0;
};
