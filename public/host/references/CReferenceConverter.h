#pragma once

#include "host/references/IReferenceConverter.h"

/// The base of the host's reference converters: it takes no class and converts nothing.
class CReferenceConverter : public CVoUnknown<IReferenceConverter> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanConvert(ClassID) const override { return false; }
    UID ConvertReference(IDataBase*, UID, IDataBase*) override { return kInvalidUID; }
    UID LookUpReference(IDataBase*, UID, IDataBase*) override { return kInvalidUID; }
};
