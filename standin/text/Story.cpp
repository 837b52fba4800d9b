/*
 * Holds the text model of a story, its list of columns and its direction flags. Positions live in
 * three places: the length in Story, the paragraph starts in ParagraphRuns and an index in the
 * TextAnchor of each root. Insert and RemoveAnchors therefore update all three, and a new
 * operation that shifts text has to do the same. The character at length - 1 ends the story:
 * AppendAnchor puts its root just before it, and RemoveAnchors leaves it in place.
 */
#include "text/Story.h"

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/ParagraphRuns.h"
#include "text/TextAnchor.h"

TextIndex Story::AppendAnchor(UID root) {
    PreDirty();
    roots_.push_back(root);
    // The new character takes the index of the one that ends the story, which moves up by one: a
    // length of 5 answers 4 and becomes 6. The caller has to store the index in the root's
    // TextAnchor.
    const TextIndex endOfStory = length_ - 1;
    ++length_;
    return endOfStory;
}

bool Story::Insert(TextIndex index, TextIndex count) {
    if (!Contains(index)) return false;
    SetTotalLength(length_ + count);
    if (const auto paragraphs = Query<ParagraphRuns>(this)) paragraphs->Inserted(index, count);
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        // An anchor at the index itself moves, since the text goes in before its character, while
        // a paragraph that starts there stays. Three characters at 5 take an anchor from 5 to 8.
        if (anchor->GetIndex() >= index) anchor->Set(GetUID(this), anchor->GetIndex() + count);
    }
    return true;
}

void Story::AttachAnchor(UID root, TextIndex index) {
    const auto anchorOf = [&](UID uid) { return Query<TextAnchor>(GetDataBase(this), uid); };
    anchorOf(root)->Set(GetUID(this), index);
    PreDirty();
    // The binary search needs the roots in ascending order of their index. A root with an equal
    // index goes in after those already there.
    roots_.insert(std::ranges::upper_bound(roots_, index, {}, [&](UID uid) { return anchorOf(uid)->GetIndex(); }),
                  root);
}

char32_t Story::GetCharacter(TextIndex index) const {
    if (!Contains(index)) return 0;
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        if (anchor->GetIndex() == index) return GetClass(anchor) == kInlineBoss ? kAnchorCharacter : kTableCharacter;
    }
    return ' ';
}

void Story::RemoveAnchors(const std::unordered_set<UID>& roots) {
    std::vector<TextIndex> removed;
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        // The character that ends the story stays, and beyond it there is none.
        if (roots.contains(GetUID(anchor)) && anchor->GetIndex() < length_ - 1) removed.push_back(anchor->GetIndex());
    }
    // Both ParagraphRuns::Removed and the search below need ascending order.
    std::ranges::sort(removed);

    PreDirty();
    std::erase_if(roots_, [&](UID root) { return roots.contains(root); });
    length_ -= static_cast<TextIndex>(removed.size());
    if (const auto paragraphs = Query<ParagraphRuns>(this)) paragraphs->Removed(removed);
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        // With 2 and 5 removed, an anchor at 9 moves to 7 and one at 3 moves to 2.
        const auto removedBefore = std::ranges::lower_bound(removed, anchor->GetIndex()) - removed.begin();
        anchor->Set(GetUID(this), anchor->GetIndex() - static_cast<TextIndex>(removedBefore));
    }
}

InterfacePtr<ITextFrameColumn> Story::QueryColumnAt(TextIndex index) const {
    if (!Contains(index)) return nullptr;
    return Query<ITextFrameColumn>(GetDataBase(this), QueryFrameList()->GetNthFrameUID(0));
}

void Story::ReadWrite(IVoStream& stream) {
    stream.XferInt32(length_);
    stream.XferBool(isOverset_);
    stream.XferList(roots_, sizeof(UID), [&](UID& root) { stream.XferObject(root); });
}

void FrameList::Append(UID column) {
    PreDirty();
    columns_.Append(column);
}

void FrameList::Remove(UID column) {
    const int32_t index = columns_.IndexOf(column);
    if (index < 0) return;
    PreDirty();
    columns_.Erase(index);
}

void FrameList::ReadWrite(IVoStream& stream) {
    UIDList columns;
    for (const UID column : columns_.Elements()) columns.Append(column);
    columns.ReadWriteXferReference(stream);
    if (stream.IsWriting()) return;
    columns_.Clear();
    for (const UID column : columns.UIDs()) {
        // Remove erases a single entry, so a duplicate let in here would outlive the removal of
        // its column.
        if (column && columns_.IndexOf(column) < 0) columns_.Append(column);
    }
}

void StoryDirection::Set(StoryFlags flags) {
    // The flags name the horizontal and left-to-right cases, the fields the opposite ones, hence
    // the negation.
    Store(isVertical_, !flags.isHorizontal);
    Store(isRightToLeft_, !flags.isLeftToRight);
    Store(hasFrameGrid_, flags.hasFrameGrid);
}

void StoryDirection::ReadWrite(IVoStream& stream) {
    stream.XferBool(isVertical_);
    stream.XferBool(isRightToLeft_);
    stream.XferBool(hasFrameGrid_);
}

DEFINE_HOST_IMPLEMENTATION(Story);
DEFINE_HOST_IMPLEMENTATION(FrameList);
DEFINE_HOST_IMPLEMENTATION(StoryDirection);
