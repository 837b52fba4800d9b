#pragma once

#include <map>
#include <optional>

#include "host/objectmodel/ObjectModelIDs.h"

/// What the object model knows of a boss class.
struct ClassInfo {
    ClassID base;
    std::map<ImplementationID, VoIID> interfaces;

    /// The interface that an implementation serves here; `IID_IVOUNKNOWN` for one that the class lacks.
    VoIID GetInterfaceOf(ImplementationID implementation) const {
        const auto found = interfaces.find(implementation);
        return found == interfaces.end() ? IID_IVOUNKNOWN : found->second;
    }
};

/// None for a class that the host does not know.
std::optional<ClassInfo> FindClassInfo(ClassID classID);
