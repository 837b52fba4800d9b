/*
 * Ties an item to a character of a story and answers where that is. `TextAnchor` holds the story's
 * UID and the index; `InlineData` keeps no copy and forwards to it, so the two cannot disagree.
 * `AnchoredObjectData` stores its position independently of both. The text frame is looked up in
 * the story at each call.
 */
#include "text/TextAnchor.h"

#include "host/items/IHierarchy.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IInlineData.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/Story.h"

namespace {

class InlineData final : public CVoUnknown<IInlineData> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ITextModel> QueryTextModel() const override { return Sibling<TextAnchor>()->QueryTextModel(); }
    TextIndex GetAnchorIndex() const override { return Sibling<TextAnchor>()->GetIndex(); }
    InterfacePtr<ITextFrameColumn> QueryTextFrame() const override { return Sibling<TextAnchor>()->QueryTextFrame(); }

    /// Text is never composed here, so no position goes stale.
    void UpdatePosition() override {}
};

class AnchoredObjectData final : public CVoUnknown<IAnchoredObjectData> {
public:
    using CVoUnknown::CVoUnknown;

    AnchoredPosition GetPosition() const override { return position_; }
    void SetPosition(AnchoredPosition position) override { Store(position_, position); }

    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(position_); }

private:
    AnchoredPosition position_ = AnchoredPosition::kInline;
};

}  // namespace

InterfacePtr<ITextFrameColumn> TextAnchor::QueryTextFrame() const {
    const auto story = Query<Story>(GetDataBase(this), story_);
    return story ? story->QueryColumnAt(index_) : nullptr;
}

InterfacePtr<IVoUnknown> TextAnchor::QueryItemContext() const {
    const auto column = Query<IHierarchy>(QueryTextFrame());
    if (!column) return nullptr;
    if (auto context = column->QueryNearest<IVoUnknown>(IID_IITEMCONTEXT)) return context;
    // With no context in the column's own hierarchy, the frame may belong to an item that is
    // anchored in turn. The adapter of its root is asked then, which for a `TextAnchor` repeats
    // this search one story further out, until a root has no adapter.
    const auto outer = Query<IPlacedItemAdapter>(column->QueryRoot());
    return outer ? outer->QueryItemContext() : nullptr;
}

void TextAnchor::Set(UID story, TextIndex index) {
    Store(story_, story);
    Store(index_, index);
}

void TextAnchor::ReadWrite(IVoStream& stream) {
    stream.XferReference(story_);
    stream.XferInt32(index_);
}

DEFINE_HOST_IMPLEMENTATION(TextAnchor);
DEFINE_HOST_IMPLEMENTATION(InlineData);
DEFINE_HOST_IMPLEMENTATION(AnchoredObjectData);
