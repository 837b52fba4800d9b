#pragma once

#include "host/database/UIDList.h"
#include "host/text/IFrameList.h"

/// In a host that shares content with other editors: keeps track of the stories and items whose locks are managed.
class IStoryEditUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTORYEDITUTILS;

    /// A story goes by its frame list.
    virtual bool IsStoryPrepared(const IFrameList& frames) const = 0;
    virtual bool IsItemPrepared(const UIDRef& item) const = 0;

    virtual void PrepareStory(const IFrameList& frames, const UIDRef& document) = 0;
    virtual void PrepareItems(const UIDList& items, const UIDRef& document) = 0;
};
