/*
 * Keeps a story's paragraph styles as a sorted list of paragraph starts, each with a style; a
 * paragraph ends where the next one starts or where the story does. The list must not be empty and
 * its first entry must start at 0, because the lookups rely on it. The length is not stored here
 * but read from the ITextModel on the same boss, so the starts have to be told separately, through
 * Inserted and Removed, when characters come or go.
 */
#include "text/ParagraphRuns.h"

#include <algorithm>
#include <ranges>

#include "host/styles/ITextStyleInfo.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

TextIndex ParagraphRuns::Length() const {
    const auto* story = Sibling<ITextModel>();
    return story ? story->GetTotalLength() : 0;
}

std::size_t ParagraphRuns::ParagraphAt(TextIndex index) const {
    // Finds the first start beyond the index and steps back one: with starts 0, 4 and 9, index 4
    // gives paragraph 1 and index 3 gives paragraph 0. The start at 0 keeps the result from going
    // below 0.
    const auto after = std::ranges::upper_bound(paragraphs_, index, {}, &Paragraph::start);
    return static_cast<std::size_t>(after - paragraphs_.begin()) - 1;
}

UID ParagraphRuns::GetRunStyle(TextIndex index, int32_t* runLength) const {
    const TextIndex length = Length();
    if (index < 0 || index >= length) {
        if (runLength) *runLength = 0;
        return kInvalidUID;
    }
    const std::size_t at = ParagraphAt(index);
    // The next start may lie beyond the end of a shortened story, so the run is cut at the length.
    const TextIndex end = at + 1 < paragraphs_.size() ? std::min(paragraphs_[at + 1].start, length) : length;
    if (runLength) *runLength = end - index;
    return paragraphs_[at].style;
}

void ParagraphRuns::Inserted(TextIndex index, TextIndex count) {
    // Strictly greater, so text that goes in at a paragraph's first character joins that
    // paragraph. With starts 0 and 4, two characters at 4 move nothing, while at 3 they move the
    // second start to 6.
    if (count <= 0 || std::ranges::none_of(paragraphs_, [&](const Paragraph& p) { return p.start > index; })) return;
    PreDirty();
    for (Paragraph& paragraph : paragraphs_) {
        if (paragraph.start > index) paragraph.start += count;
    }
}

void ParagraphRuns::Removed(std::span<const TextIndex> indexes) {
    if (indexes.empty() || paragraphs_.size() == 1) return;
    PreDirty();
    for (Paragraph& paragraph : paragraphs_ | std::views::drop(1)) {
        // Each start drops by the number of removed indexes before it: with 1 and 2 removed, a
        // start of 5 becomes 3.
        paragraph.start -= static_cast<TextIndex>(std::ranges::lower_bound(indexes, paragraph.start) - indexes.begin());
    }
    // A paragraph whose every character went leaves no trace.
    const auto [first, last] = std::ranges::unique(paragraphs_, {}, &Paragraph::start);
    paragraphs_.erase(first, last);
}

void ParagraphRuns::Break(TextIndex index) {
    const TextIndex next = index + 1;
    // A break on the last character opens no paragraph, since no character follows it.
    if (index < 0 || next >= Length()) return;
    const std::size_t at = ParagraphAt(index);
    if (at + 1 < paragraphs_.size() && paragraphs_[at + 1].start == next) return;
    PreDirty();
    paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(at + 1), {next, paragraphs_[at].style});
}

void ParagraphRuns::ApplyStyle(TextSpan range, UID style, bool applyNextStyles) {
    const TextIndex length = Length();
    if (length <= 0) return;
    const TextIndex start = std::clamp(range.start, 0, length - 1);
    // An empty range still covers one character, so a bare insertion point styles the paragraph it
    // is in.
    const TextIndex end = std::clamp(range.end, start + 1, length);
    std::vector<Paragraph> styled = paragraphs_;
    UID current = style;
    for (std::size_t at = ParagraphAt(start); at < styled.size() && styled[at].start < end; ++at) {
        styled[at].style = current;
        if (!applyNextStyles) continue;
        const auto info = Query<ITextStyleInfo>(GetDataBase(this), current);
        if (info) current = info->GetNextStyle();
    }
    const auto sameStyles = [](const Paragraph& a, const Paragraph& b) { return a.style == b.style; };
    if (std::ranges::equal(styled, paragraphs_, sameStyles)) return;
    PreDirty();
    paragraphs_ = std::move(styled);
}

void ParagraphRuns::ReplaceStyle(UID style, UID replacement) {
    if (std::ranges::none_of(paragraphs_, [&](const Paragraph& p) { return p.style == style; })) return;
    PreDirty();
    for (Paragraph& paragraph : paragraphs_) {
        if (paragraph.style == style) paragraph.style = replacement;
    }
}

void ParagraphRuns::ReadWrite(IVoStream& stream) {
    stream.XferList(paragraphs_, sizeof(Paragraph), [&](Paragraph& paragraph) {
        stream.XferInt32(paragraph.start);
        stream.XferReference(paragraph.style);
    });
    if (!stream.IsReading()) return;
    // Even a damaged record gives paragraphs in order, the first from the first character on.
    std::erase_if(paragraphs_, [](const Paragraph& paragraph) { return paragraph.start < 0; });
    // The sort is stable, so of several entries with the same start the one stored first survives.
    std::ranges::stable_sort(paragraphs_, {}, &Paragraph::start);
    const auto [first, last] = std::ranges::unique(paragraphs_, {}, &Paragraph::start);
    paragraphs_.erase(first, last);
    if (paragraphs_.empty() || paragraphs_.front().start != 0) paragraphs_.insert(paragraphs_.begin(), Paragraph{});
}

DEFINE_HOST_IMPLEMENTATION(ParagraphRuns);
