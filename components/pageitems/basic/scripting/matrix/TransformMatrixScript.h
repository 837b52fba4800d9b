#pragma once

#include "host/scripting/IScript.h"
#include "host/values/VoString.h"
#include "pageitems/scripting/ITransformMatrix.h"

/// A new matrix object under `parent`, which may be nil. Nil when the host cannot make one.
InterfacePtr<IScript> CreateTransformMatrixScript(IScript* parent, const VoMatrix& matrix);

/// The name by which scripts find a matrix again: for each element, a space and its bits as 16 hexadecimal digits.
VoString FormatMatrixName(const VoMatrix& matrix);

/// The identity for any text that `FormatMatrixName` does not make.
VoMatrix ParseMatrixName(const VoString& name);
