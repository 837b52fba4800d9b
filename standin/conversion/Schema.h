#pragma once

#include <vector>

#include "host/conversion/ContentIterators.h"

/// The layout of one implementation's stored data: counted lists, one after the other.
struct Schema {
    /// The fields of one element, each as a value of its kind. Never empty.
    using Element = std::vector<ContentField>;

    ImplementationID implementation;
    VersionID since;
    std::vector<Element> lists;
};

/// The newest of an implementation comes first.
const std::vector<Schema>& Schemas();
