#pragma once

#include <optional>
#include <type_traits>

#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"

/// The interface that holds one of the two flex records.
template <class Record>
using HolderOf = std::conditional_t<std::is_same_v<Record, FlexContainerAttrs>, IFlexLayoutContainerAttributes,
                                    IFlexLayoutContentAttributes>;

/// Nothing for an object without that record.
template <class Record>
std::optional<Record> RecordOf(const IVoUnknown* object) {
    const auto holder = Query<HolderOf<Record>>(object);
    return holder ? std::optional(holder->GetAttributes()) : std::nullopt;
}
