/*
 * Links a text frame to its story and to its place among the story's frames. `TextContent` holds
 * the story's UID, and its column, the first child in the hierarchy, stands for it in the frame
 * list. `TextColumn` stores nothing and reaches the story through its parent.
 */
#include "text/TextContent.h"

#include "host/items/IHierarchy.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/Story.h"

namespace {

class TextColumn final : public CVoUnknown<ITextFrameColumn> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ITextModel> QueryTextModel() const override {
        const auto content = Query<ITextFrameAutoSizeData>(Sibling<IHierarchy>()->QueryParent());
        return content ? content->QueryTextModel() : nullptr;
    }
};

}  // namespace

InterfacePtr<IFrameList> TextContent::QueryFrameList() const { return Query<IFrameList>(GetDataBase(this), story_); }

bool TextContent::IsFirstInStory() const {
    const auto frames = QueryFrameList();
    // Text without a frame list counts as both first and last.
    return !frames || frames->GetNthFrameUID(0) == GetLastColumnUID();
}

bool TextContent::IsLastInStory() const {
    const auto frames = QueryFrameList();
    return !frames || frames->GetNthFrameUID(frames->GetFrameCount() - 1) == GetLastColumnUID();
}

TextSpan TextContent::GetShownText() const {
    const auto story = QueryTextModel();
    const TextIndex end = story ? story->GetTotalLength() : 0;
    // The first frame shows the whole story and later ones an empty span at its end: for 40
    // characters in two frames, 0 to 40 and 40 to 40.
    return {IsFirstInStory() ? 0 : end, end};
}

UID TextContent::GetLastColumnUID() const { return Sibling<IHierarchy>()->GetChildUID(0); }

void TextContent::SetStory(UID story) {
    // The old list is found through `story_`, so the column must leave it before the new UID is
    // stored.
    if (const auto left = Query<FrameList>(GetDataBase(this), story_)) left->Remove(GetLastColumnUID());
    Store(story_, story);
    if (const auto joined = Query<FrameList>(GetDataBase(this), story_)) joined->Append(GetLastColumnUID());
}

void TextContent::ReadWrite(IVoStream& stream) {
    stream.XferReference(story_);
    stream.XferAs<int32_t>(autoSize_);
}

DEFINE_HOST_IMPLEMENTATION(TextContent);
DEFINE_HOST_IMPLEMENTATION(TextColumn);
