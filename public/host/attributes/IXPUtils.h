#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"
#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"

/// The part of an item that an effect applies to.
enum class EffectTarget : int32_t { kNone = 0, kObject = 1, kFill = 2, kStroke = 3, kContent = 4 };

/// The transparency effects of items.
class IXPUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXPUTILS;

    /// Undoable. An empty list changes nothing.
    virtual ErrorCode ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const = 0;

    /// `kNone` for an attribute that is no effect.
    virtual EffectTarget GetEffectTarget(ClassID attributeClass) const = 0;
};
