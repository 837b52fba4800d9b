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

    /// The attribute classes that hold the swatch of an effect: target by target, those of every kind of effect.
    virtual std::vector<ClassID> GetSwatchAttributeClasses() const = 0;
    virtual bool IsEffectColor(ClassID attributeClass) const = 0;

    /// The swatch that a new effect has in this attribute; may be none.
    virtual UID GetDefaultSwatch(ClassID attributeClass, IDataBase* database) const = 0;
};
