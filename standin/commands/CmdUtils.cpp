#include "host/commands/CmdUtils.h"

#include "commands/CommandProcessor.h"
#include "host/commands/ErrorMessage.h"
#include "objectmodel/Session.h"

namespace {

ErrorCode globalErrorCode = kSuccess;

// The message waits while its code is put aside, as under a `GlobalErrorStatePreserver`.
ErrorCode codeOfMessage = kSuccess;
VoString message;

CommandProcessor& Processor() { return Session::Current().Processor(); }
UndoHistory& History() { return Session::Current().History(); }

}  // namespace

ErrorCode ErrorUtils::VoGetGlobalErrorCode() { return globalErrorCode; }
VoString ErrorUtils::VoGetGlobalErrorString() { return globalErrorCode == codeOfMessage ? message : VoString(); }

void ErrorUtils::VoSetGlobalErrorCode(ErrorCode code) { globalErrorCode = code; }

void ErrorUtils::VoSetGlobalErrorCode(ErrorCode code, const VoString& words) {
    globalErrorCode = codeOfMessage = code;
    message = words;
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
    Processor().AbortSequence();
    SequenceContext::End();
}

AutoUndoSequencePtr::AutoUndoSequencePtr() { Processor().BeginAutoUndo(); }
AutoUndoSequencePtr::~AutoUndoSequencePtr() { Processor().EndAutoUndo(); }

}  // namespace CmdUtils
