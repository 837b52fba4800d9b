#pragma once

#include "host/objectmodel/ISession.h"
#include "host/session/ITransformUsageRecorder.h"

/// Tells the session's usage recorder, if it has one that records, what a command does to each item. Make it once,
/// ahead of the loop.
class TransformUsageLog {
public:
    bool IsRecording() const { return recorder_ && recorder_->IsRecording(); }

    void Record(TransformUsage usage, const UIDRef& item) const {
        if (IsRecording()) recorder_->Record(usage, item);
    }

private:
    InterfacePtr<ITransformUsageRecorder> recorder_ = QuerySession<ITransformUsageRecorder>();
};
