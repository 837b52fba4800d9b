#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/text/ITextFrameAutoSizeData.h"

class IVoStream;

/// The text inside a frame. It has one column.
class TextContent final : public CVoUnknown<ITextFrameAutoSizeData> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetStoryUID() const override { return story_; }
    InterfacePtr<ITextModel> QueryTextModel() const override { return Query<ITextModel>(GetDataBase(this), story_); }
    InterfacePtr<IFrameList> QueryFrameList() const override;
    bool IsFirstInStory() const override;
    bool IsLastInStory() const override;
    TextSpan GetShownText() const override;
    UID GetLastColumnUID() const override;
    AutoSizeKind GetAutoSizeKind() const override { return autoSize_; }
    void SetAutoSizeKind(AutoSizeKind kind) override { Store(autoSize_, kind); }

    /// Text that is never composed is never out of date.
    void Recompose() override {}

    /// Moves the column from its story, if it has one, to the end of `story`, if that is given.
    void SetStory(UID story);

    void ReadWrite(IVoStream& stream);

private:
    UID story_;
    AutoSizeKind autoSize_ = AutoSizeKind::kOff;
};
