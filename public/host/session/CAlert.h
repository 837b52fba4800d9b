#pragma once

#include "host/objectmodel/IDType.h"
#include "host/values/VoString.h"

/// Tells the user something, and waits for the answer.
namespace CAlert {

/// Under which the host remembers that the user has switched an alert off.
using DontShowAgainID = IDType<struct DontShowAgainTag>;

enum class Answer : int32_t { kOK = 2, kCancel = 3 };

void ErrorAlert(const VoString& message);
void WarningAlert(const VoString& message);

/// Offers "OK" and "Cancel". An alert that is switched off is not shown, and answers `kOK`.
Answer WarningAlertWithDontShowAgain(const VoString& message, DontShowAgainID id);

}  // namespace CAlert
