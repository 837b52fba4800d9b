/*
 * Turns the text foci that a sibling cache supplies into text ranges and a list of stories. Each
 * query first copies the foci out of the cache and then works on that copy, so nothing is kept
 * between calls.
 */
#include <unordered_set>

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/TextSelection.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

TextRange RangeOf(const TextFocus& focus) {
    // A focus has an end, a range has a length: a focus from 12 to 20 becomes start 12, length 8.
    return {Query<ITextModel>(focus.story), focus.start, focus.end - focus.start};
}

/// The text that the selected frames hold.
class TextRangesLayoutCSB final : public CVoUnknown<ITextRanges> {
public:
    using CVoUnknown::CVoUnknown;

    std::vector<TextRange> CreateTextRanges() const override {
        std::vector<TextRange> ranges;
        for (const TextFocus& focus : Foci()) ranges.push_back(RangeOf(focus));
        return ranges;
    }
    std::vector<TextRange> CreateTextRangesAgain() const override { return CreateTextRanges(); }
    bool HasSeveralTextRanges() const override { return Foci().size() > 1; }

    TextRange GetFirstTextRange() const override {
        const auto foci = Foci();
        return foci.empty() ? TextRange() : RangeOf(foci.front());
    }

    UIDList GetStories() const override {
        UIDList stories;
        std::unordered_set<UID> seen;
        for (const TextFocus& focus : Foci()) {
            // Several foci may lie in one story. The story is listed once, at the place of its
            // first focus.
            if (seen.insert(focus.story.uid).second) stories.Append(focus.story);
        }
        return stories;
    }

private:
    std::vector<TextFocus> Foci() const {
        auto* cache = Sibling<ITextFocusCache>();
        if (!Verify(cache, "Missing focus cache in TextRangesLayoutCSB::CreateTextRanges()")) return {};
        std::vector<TextFocus> foci;
        // The cache is walked with a cursor of its own, so the walk is finished here before any
        // caller uses the foci.
        for (auto focus = cache->GetFirstFocus(); focus; focus = cache->GetNextFocus()) foci.push_back(*focus);
        return foci;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TextRangesLayoutCSB, kTextRangesLayoutCSBImpl);
