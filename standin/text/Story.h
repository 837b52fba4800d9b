#pragma once

#include <unordered_set>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IFrameList.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/ITextUtils.h"
#include "host/values/ChunkedList.h"

class IVoStream;

// The three implementations of a story's boss, which is its own frame list. Text is data here: it has a length and no
// characters, and the first column shows all of it.

class Story final : public CVoUnknown<ITextModel> {
public:
    using CVoUnknown::CVoUnknown;

    TextIndex GetTotalLength() const override { return length_; }
    UID GetFrameListUID() const override { return GetUID(this); }
    InterfacePtr<IFrameList> QueryFrameList() const override { return Query<IFrameList>(this); }
    UID GetTextOwnerAt(TextIndex index) const override { return Contains(index) ? GetUID(this) : kInvalidUID; }
    TextSpan GetPrimaryThread() const override { return {0, length_}; }
    TextSpan GetThreadAt(TextIndex) const override { return GetPrimaryThread(); }

    /// A space wherever nothing is anchored.
    char32_t GetCharacter(TextIndex index) const override;

    /// Anchors stay where they are, even beyond the new end.
    void SetTotalLength(TextIndex length) { Store(length_, length); }

    bool IsOverset() const { return isOverset_; }
    void SetOverset(bool isOverset) { Store(isOverset_, isOverset); }

    /// Adds a character that stands for `root` at the end of the text, and answers its index.
    TextIndex AppendAnchor(UID root);
    /// The anchors from `index` on move along. Refuses an index outside the text.
    bool Insert(TextIndex index, TextIndex count);

    /// Makes a character that is there already stand for `root`.
    void AttachAnchor(UID root, TextIndex index);

    /// Takes the characters of `roots` out again. The roots live on, and are the caller's to delete.
    void RemoveAnchors(const std::unordered_set<UID>& roots);

    /// The roots of the hierarchies that live in the text.
    UIDList GetAnchoredRoots() const { return UIDList(GetDataBase(this), roots_); }

    /// Nil outside the text, and without frames.
    InterfacePtr<ITextFrameColumn> QueryColumnAt(TextIndex index) const;

    void ReadWrite(IVoStream& stream);

private:
    bool Contains(TextIndex index) const { return index >= 0 && index < length_; }

    TextIndex length_ = 1;
    bool isOverset_ = false;
    std::vector<UID> roots_;
};

class FrameList final : public CVoUnknown<IFrameList> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetFrameCount() const override { return columns_.Size(); }
    UID GetNthFrameUID(int32_t index) const override {
        return columns_.HasIndex(index) ? columns_[index] : kInvalidUID;
    }

    void Append(UID column);
    void Remove(UID column);

    /// Reading leaves out an invalid UID, which a copy has for each column that stayed behind.
    void ReadWrite(IVoStream& stream);

private:
    ChunkedList<UID, true> columns_;
};

class StoryDirection final : public CVoUnknown<IMultiColumnTextFrame> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsVertical() const override { return isVertical_; }
    bool IsRightToLeft() const override { return isRightToLeft_; }
    bool HasFrameGrid() const override { return hasFrameGrid_; }
    bool AwaitsComposition(UID) const override { return false; }

    void Set(StoryFlags flags);
    void SetVertical(bool isVertical) { Store(isVertical_, isVertical); }
    void SetRightToLeft(bool isRightToLeft) { Store(isRightToLeft_, isRightToLeft); }

    void ReadWrite(IVoStream& stream);

private:
    bool isVertical_ = false;
    bool isRightToLeft_ = false;
    bool hasFrameGrid_ = false;
};
