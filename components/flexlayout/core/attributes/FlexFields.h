/*
 * Lists the members of each flex record once, as pointers to members, so that storing and
 * comparing work from the same list. FieldsOf picks the list by the type of the record, and
 * XferFields and FieldsAgree walk it from first to last. A member missing from the list is neither
 * stored nor compared.
 */
#pragma once

#include <tuple>
#include <type_traits>
#include "host/values/IVoStream.h"
#include "pageitems/flexlayout/FlexAttrs.h"

template <class Record, class Value>
struct FlexField {
    Value Record::*member;
    bool isStored = true;
};

// Record and Value follow from the pointer to member alone; the pack lets the flag be given or
// left out.
template <class Record, class Value, class... Stored>
FlexField(Value Record::*, Stored...) -> FlexField<Record, Value>;

/// The fields of a record, in the stored order.
constexpr auto FieldsOf(const FlexContainerAttrs&) {
    using Record = FlexContainerAttrs;
    // Moving an entry or changing its flag changes the stored layout. Of the fourteen members
    // thirteen are stored: clipContent is passed over, so reading leaves it as it was.
    return std::tuple{
        FlexField{&Record::heightMode},   FlexField{&Record::widthMode},          FlexField{&Record::direction},
        FlexField{&Record::wrap},         FlexField{&Record::justification},      FlexField{&Record::alignItems},
        FlexField{&Record::alignContent}, FlexField{&Record::clipContent, false}, FlexField{&Record::paddingTop},
        FlexField{&Record::paddingRight}, FlexField{&Record::paddingBottom},      FlexField{&Record::paddingLeft},
        FlexField{&Record::rowGap},       FlexField{&Record::columnGap},
    };
}

// Width before height, unlike a container.
constexpr auto FieldsOf(const FlexContentAttrs&) {
    return std::tuple{FlexField{&FlexContentAttrs::widthMode}, FlexField{&FlexContentAttrs::heightMode}};
}

/// Enumerations are stored in 32 bits.
template <class Record>
void XferFields(IVoStream& stream, Record& record) {
    const auto xfer = [&]<class Value>(const FlexField<Record, Value>& field) {
        if (!field.isStored) return;
        if constexpr (std::is_enum_v<Value>) {
            stream.XferAs<int32_t>(record.*field.member);
        } else {
            stream.XferReal(record.*field.member);
        }
    };
    // The comma fold runs from left to right, which keeps the stream in the order of the list.
    std::apply([&](const auto&... fields) { (xfer(fields), ...); }, FieldsOf(record));
}

/// Equality, with the usual tolerance for reals.
template <class Record>
bool FieldsAgree(const Record& a, const Record& b) {
    // The stored flag is not looked at here, so records that differ only in clipContent do not
    // agree.
    const auto agree = [&]<class Value>(const FlexField<Record, Value>& field) {
        if constexpr (std::is_enum_v<Value>) {
            return a.*field.member == b.*field.member;
        } else {
            return AreEqual(a.*field.member, b.*field.member);
        }
    };
    return std::apply([&](const auto&... fields) { return (agree(fields) && ...); }, FieldsOf(a));
}
