#pragma once

#include "host/text/ITextFrameAutoSizeData.h"

class IHierarchy;
class IScript;

class ITextLookupUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTLOOKUPUTILS;

    /// The text inside a frame; nil for an item without text, and for nil.
    virtual InterfacePtr<ITextFrameAutoSizeData> QueryTextContent(const IVoUnknown* item) const = 0;

    /// Whether the item holds text, and so can hold nothing else.
    virtual bool IsTextContainer(const IVoUnknown* item) const = 0;

    /// The frame that shows a character; nil when none does. `compose` brings the text up to date first.
    virtual InterfacePtr<IHierarchy> QueryFrameAt(const ITextModel* story, TextIndex index, bool compose) const = 0;

    /// A script object of the class `type` for some text. It carries `ITextTarget`, and its parent is the story.
    virtual InterfacePtr<IScript> QueryTextObject(const ITextModel* story, TextSpan text, ScriptID type) const = 0;
};
