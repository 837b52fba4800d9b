#include "text/Story.h"

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextAnchor.h"

TextIndex Story::AppendAnchor(UID root) {
    PreDirty();
    roots_.push_back(root);
    const TextIndex endOfStory = length_ - 1;
    ++length_;
    return endOfStory;
}

bool Story::Insert(TextIndex index, TextIndex count) {
    if (!Contains(index)) return false;
    SetTotalLength(length_ + count);
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        if (anchor->GetIndex() >= index) anchor->Set(GetUID(this), anchor->GetIndex() + count);
    }
    return true;
}

void Story::AttachAnchor(UID root, TextIndex index) {
    const auto anchorOf = [&](UID uid) { return Query<TextAnchor>(GetDataBase(this), uid); };
    anchorOf(root)->Set(GetUID(this), index);
    PreDirty();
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

void Story::RemoveAnchor(UID root) {
    PreDirty();
    if (std::erase(roots_, root) == 0) return;
    const TextIndex removed = Query<TextAnchor>(GetDataBase(this), root)->GetIndex();
    if (removed >= length_ - 1) return;

    --length_;
    for (const auto& anchor : ItemsWith<TextAnchor>(GetAnchoredRoots())) {
        if (anchor->GetIndex() > removed) anchor->Set(GetUID(this), anchor->GetIndex() - 1);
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
    PreDirty();
    std::erase(columns_.UIDs(), column);
}

void StoryDirection::Set(StoryFlags flags) {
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
