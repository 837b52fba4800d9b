#include "runner/ErrorMessages.h"

#include <algorithm>
#include <sstream>

#include "host/document/DocumentIDs.h"
#include "pageitems/ErrorIDs.h"

namespace {

struct Message {
    ErrorCode error;
    std::string_view text;
};

constexpr Message kMessages[] = {
    {kFailure, "this object does not allow it, or not with that value"},
    {kCommandNotCreatedError, "the host lacks a command that this needs"},
    {kLayerLockedError, "the parent or its layer is locked; unlock it first"},
    {kOutOfBoundsError, "the item would leave the pasteboard"},
    {kTooSmallError, "the item would become too small"},
    {kTooLargeError, "the item would become too large, or lie too far away"},
    {kSingularMatrixError, "the transformation would flatten the item; use no scale of zero"},
    {kDegenerateResizeError, "a line cannot gain a dimension, nor a shape lose one"},
    {kInvalidBoundsError, "the bounds need a width and a height"},
    {kSkewTooLargeError, "the shear is too close to 90 degrees"},
    {kItemLockedError, "the item or its layer is locked; unlock it first"},
    {kDifferentParentError, "the reference item must have the same parent"},
    {kInlineOutOfBoundsError, "the anchored item would leave its allowed area"},
    {kNoValueError, "no item here has this property"},
    {kMixedValuesError, "the members differ in this property; ask each of them"},
    {kNoCreationTargetError, "there is no place for the new item; check the parent and the layer"},
    {kNoImageInfoError, "the image does not tell"},
    {kNotMasterItemError, "the item is not tied to a master item"},
    {kNothingToRepeatError, "no transformation has been made that could be repeated"},
    {kDifferentDocumentError, "the destination lies in another document"},
    {kInPlaceGunError, "the item is loaded in the place gun"},
    {kScriptSingleObjectError, "the method works on a list of objects"},
    {kScriptReadOnlyError, "the property can only be read"},
    {kScriptObjectDeletedError, "the object has been deleted; undo brings it back"},
    {kScriptInvalidValueError, "the value has the wrong type or form, or does not suit this object"},
    {kScriptMissingParameterError, "the parameter is required"},
    {kScriptRangeError, "the value is out of range"},
    {kScriptInvalidParentError, "nothing can be created there; choose a page, a spread or an item"},
    {kScriptMissingObjectError, "an object is missing, or not of the kind that this needs"},
    {kScriptMissingDataError, "the object has no such data"},
    {kScriptUnsupportedError, "this object does not have it at this version"},
};

}  // namespace

std::string DescribeFailure(const ScriptAnswer& answer, IDKind kind) {
    const auto message = std::ranges::find(kMessages, answer.error, &Message::error);
    std::ostringstream out;
    if (answer.id) out << DescribeID(kind, answer.id) << ": ";
    out << (message == std::end(kMessages) ? "the document refused the change" : message->text);
    if (answer.error == kScriptRangeError && !answer.value.IsEmpty()) out << " (" << answer.value << ')';
    out << '.';
    return out.str();
}
