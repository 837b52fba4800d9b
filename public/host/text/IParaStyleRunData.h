#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/ITextModel.h"

/// On a story: its paragraphs, each with its paragraph style. A paragraph ends after a paragraph break, or with the
/// character that ends the story; a new story is one paragraph of no style (`kInvalidUID`).
class IParaStyleRunData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPARASTYLERUNDATA;

    /// The style of the paragraph at `index`, and in `runLength` the characters from `index` to the end of that
    /// paragraph. Outside the story, `kInvalidUID` and 0.
    virtual UID GetRunStyle(TextIndex index, int32_t* runLength = nullptr) const = 0;
};
