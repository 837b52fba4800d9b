#pragma once

#include "host/database/InvalHandler.h"
#include "pageitems/transform/TransformIDs.h"

/// Keeps the session's recorded transformations in step with the undo history of one document. It counts the actions
/// marked during a step, and leaves a cookie with the step that withdraws them on undo and brings them back on redo.
class TransformAgainInvalHandler final : public IInvalHandler {
public:
    explicit TransformAgainInvalHandler(IDataBase* database) : database_(database) {}

    /// Counts one action of the list with that generation. False when no step is open.
    bool StartRecording(int32_t generationID);

    InvalHandlerID GetHandlerID() const override { return kTransformAgainHandlerID; }
    std::unique_ptr<IInvalCookie> EndCollecting() override;

private:
    static constexpr int32_t kNoGeneration = -1;

    IDataBase* database_;
    int32_t generationID_ = kNoGeneration;
    int32_t actionCount_ = 0;
    bool collecting_ = false;
};
