#pragma once

#include "host/database/UIDRef.h"
#include "host/session/SessionIDs.h"

enum class TransformUsage : int32_t {
    kScale = 0,
    kRotate = 1,
    kMove = 2,
    kSkew = 3,
    kGeneral = 4,
    kFlip = 5,
    kResize = 6,
    kContentAwareFit = 7,
    kFlaggedContentAwareFit = 8,
    kFailedContentAwareFit = 9,
};

/// On the session, which may lack it: hears what is done to each item.
class ITransformUsageRecorder : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMUSAGERECORDER;

    virtual bool IsRecording() const = 0;
    virtual void Record(TransformUsage usage, const UIDRef& item) = 0;

    /// Around the work on one item, so that what is recorded between counts as one action.
    virtual void BeginItem() = 0;
    virtual void EndItem() = 0;
};
