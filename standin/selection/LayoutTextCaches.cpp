/*
 * Finds the stories in the selected page items and hands them out as text focuses. LayoutTextCache
 * reads the items from its sibling layout target on first demand and keeps the list until
 * Invalidate. TextFocusCache copies that list and walks the copy, so GetFirstFocus must come
 * before GetNextFocus.
 */
#include <unordered_set>

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/TextSelection.h"
#include "host/text/ITextLookupUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

UIDList StoriesIn(const UIDList& items) {
    UIDList stories(items.GetDataBase());
    std::unordered_set<UID> seen;
    for (const auto& item : ItemsWith<IHierarchy>(items)) {
        for (const UIDRef part : item->GetDescendents()) {
            const auto text = Utils<ITextLookupUtils>()->QueryTextContent(part.FindBoss());
            const UID story = text ? GetUID(text->QueryTextModel()) : kInvalidUID;
            // A part without text has no valid story, and a story met before is dropped: parts in
            // stories 7, 9 and 7 give 7, 9, in the order first met.
            if (story && seen.insert(story).second) stories.Append(story);
        }
    }
    return stories;
}

class LayoutTextCache final : public CVoUnknown<ILayoutTextCache> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetStories() override {
        // An empty list is a kept answer too; only a missing one triggers Update.
        if (!stories_) Update();
        return *stories_;
    }

    void Invalidate() override { stories_.reset(); }

    void Update() override {
        stories_ = StoriesIn(Sibling<ILayoutTarget>()->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep));
    }

private:
    std::optional<UIDList> stories_;
};

/// Text is not composed here, so each story is one focus, whichever of its frames are selected.
class TextFocusCache final : public CVoUnknown<ITextFocusCache> {
public:
    using CVoUnknown::CVoUnknown;

    std::optional<TextFocus> GetFirstFocus() override {
        stories_ = Sibling<ILayoutTextCache>()->GetStories();
        next_ = 0;
        return GetNextFocus();
    }

    std::optional<TextFocus> GetNextFocus() override {
        const auto story = Query<ITextModel>(stories_.GetRef(next_++));
        // The focus spans the whole story, from 0 to its length. The first ref without a text
        // model ends the walk.
        return story ? std::optional(TextFocus{GetUIDRef(story), 0, story->GetTotalLength()}) : std::nullopt;
    }

private:
    UIDList stories_;
    int32_t next_ = 0;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LayoutTextCache);
DEFINE_HOST_IMPLEMENTATION(TextFocusCache);
