/*
 * Declares the adapter that finds the story, text frame and item context of an anchored hierarchy
 * root from a stored story UID and index.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IPlacedItemAdapter.h"

class IVoStream;

/// Ties the root of a hierarchy to a character of a story.
class TextAnchor final : public CVoUnknown<IPlacedItemAdapter> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ITextFrameColumn> QueryTextFrame() const override;
    InterfacePtr<ITextModel> QueryTextModel() const override { return Query<ITextModel>(GetDataBase(this), story_); }
    InterfacePtr<IVoUnknown> QueryItemContext() const override;

    TextIndex GetIndex() const { return index_; }
    // Stores the pair only: neither value is checked, and the story is not told.
    void Set(UID story, TextIndex index);

    void ReadWrite(IVoStream& stream);

private:
    UID story_;
    TextIndex index_ = 0;
};
