#pragma once

#include "host/attributes/Attribute.h"

class IDataBase;
class IVoStream;

/// Of one kind, and equal within the tolerance.
bool AreSameValue(const AttributeValue& a, const AttributeValue& b);

bool IsFinite(const AttributeValue& value);

/// Whether the value is finite, and any swatch or stroke style that it names is one in `database`.
bool IsStorable(const AttributeValue& value, const IDataBase& database);

/// The kind is not transferred: reading gives a value of the kind that `value` has.
void XferValue(IVoStream& stream, AttributeValue& value);
