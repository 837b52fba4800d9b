#pragma once

#include "host/database/UIDRef.h"
#include "host/objectmodel/Services.h"
#include "host/references/ReferenceIDs.h"

/// A provider of `kReferenceConverterService`: when content is copied into another database, what the copy names in
/// place of an object of a class that the converter takes.
class IReferenceConverter : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IREFERENCECONVERTER;

    virtual bool CanConvert(ClassID referredClass) const = 0;
    /// The object of `target` that stands for `uid` of `source`, made there when it has none; `kInvalidUID` when
    /// there can be none.
    virtual UID ConvertReference(IDataBase* source, UID uid, IDataBase* target) = 0;
    /// The object of `target` that stands for `uid` of `source`, never making one; `kInvalidUID` when none does.
    virtual UID LookUpReference(IDataBase* source, UID uid, IDataBase* target) = 0;
};

/// The first converter that takes the class; nil when none does.
inline InterfacePtr<IReferenceConverter> QueryReferenceConverter(ClassID referredClass) {
    for (auto& converter : QueryServices<IReferenceConverter>(kReferenceConverterService)) {
        if (converter->CanConvert(referredClass)) return std::move(converter);
    }
    return nullptr;
}
