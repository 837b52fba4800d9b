#include "host/commands/CmdUtils.h"

#include "commands/CommandProcessor.h"
#include "host/commands/ErrorMessage.h"
#include "objectmodel/Session.h"

namespace {

ErrorCode globalErrorCode = kSuccess;
VoString globalErrorMessage;

CommandProcessor& Processor() { return Session::Current().Processor(); }
UndoHistory& History() { return Session::Current().History(); }

}  // namespace

ErrorCode ErrorUtils::VoGetGlobalErrorCode() { return globalErrorCode; }
VoString ErrorUtils::VoGetGlobalErrorString() { return globalErrorMessage; }

void ErrorUtils::VoSetGlobalErrorCode(ErrorCode code) {
    if (std::exchange(globalErrorCode, code) != code) globalErrorMessage = {};
}

void ErrorUtils::VoSetGlobalErrorCode(ErrorCode code, const VoString& message) {
    globalErrorCode = code;
    globalErrorMessage = message;
}

void PreDirty(const IVoUnknown* implementation, bool isModification) {
    if (!GetDataBase(implementation) || (!isModification && Processor().IsInAutoUndo())) return;
    History().WillChange(*implementation, nullptr);
}

namespace CmdUtils {

ErrorCode ProcessCommand(ICommand* command) {
    return command ? Processor().Process(*command) : ErrorUtils::PassOn(kCommandNotCreatedError);
}

ErrorCode ProcessDynamicCommand(ICommand* command) {
    return command ? Processor().ProcessDynamic(*command) : ErrorUtils::PassOn(kCommandNotCreatedError);
}

SequenceContext::SequenceContext(const VoString& name) { Processor().BeginSequence(name); }

ErrorCode SequenceContext::End(ErrorCode result) {
    if (std::exchange(open_, false)) {
        ErrorUtils::PassOn(result);
        Processor().EndSequence();
    }
    return result != kSuccess ? result : globalErrorCode;
}

AbortableSequence::AbortableSequence(const VoString& name) : SequenceContext(name) { History().OpenSavepoint(); }

ErrorCode AbortableSequence::End(ErrorCode result) {
    if (IsOpen()) History().ReleaseSavepoint();
    return SequenceContext::End(result);
}

void AbortableSequence::Abort() {
    if (!IsOpen()) return;
    Processor().RollBackToSavepoint();
    SequenceContext::End();
}

AutoUndoSequencePtr::AutoUndoSequencePtr() { Processor().BeginAutoUndo(); }
AutoUndoSequencePtr::~AutoUndoSequencePtr() { Processor().EndAutoUndo(); }

}  // namespace CmdUtils
