#pragma once

#include "host/database/UIDRef.h"
#include "host/placing/PlacingIDs.h"

/// A utility that a host without XML structure lacks.
class ILinkedElementUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKEDELEMENTUTILS;

    /// Whether the object only stands for the XML element that its `IXMLReferenceData` names.
    virtual bool StandsForElement(const UIDRef& object) const = 0;
};
