/*
 * Turns error codes into sentences, in two tables that are kept apart by plug-in. Each table opens
 * with its plug-in ID and table ID, followed by rows of code and text. A new code needs its header
 * included here and a row in the table of the plug-in it belongs to. No text has a slot for a
 * value, so each message must make sense without telling which item or number failed.
 */
#include "commands/ErrorTable.h"
#include "host/document/DocumentIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ErrorTableID.h"
#include "pageitems/PluginIDs.h"

// Codes that look alike differ in cause and must not be swapped. kNoValueError says that no item
// has the property, kMixedValuesError that the items disagree on it; metadata and XML attributes
// have mixed codes of their own. kMetadataIsStructureError and kMetadataIsArrayError mean that the
// property exists but is no text, unlike kNoMetadataPropertyError. kInvalidPathError covers two
// cases, a missing path and a point that already has the value, so its text names both.
// kFlexInvalidDirectionOrSizeMode likewise stands for either of two settings.
const ErrorTable kPageItemErrors{
    kPageItemsPluginID,
    kPageItemsErrorTable,
    {
        {kOutOfBoundsError, "This would move an item off the pasteboard."},
        {kTooSmallError, "This would make an item too small."},
        {kTooLargeError, "This would make an item too large, or move it too far."},
        {kSingularMatrixError, "This transformation would flatten an item, and could not be reversed."},
        {kDegenerateResizeError, "A line or a point cannot gain a dimension, and a shape cannot lose one."},
        {kInvalidBoundsError, "Each item needs one bounding box, with a width and a height."},
        {kInvalidPathError, "The path does not exist, or the point has that value already."},
        {kInvalidPointIndexError, "The path has no point at that index."},
        {kSkewTooLargeError, "The shear angle is too steep."},
        {kItemLockedError, "The item is locked."},
        {kDifferentParentError, "An item can only be stacked against one that has the same parent."},
        {kInlineOutOfBoundsError, "This would move an anchored item off the pasteboard."},
        {kNoValueError, "None of the items has this property."},
        {kMixedValuesError, "The items have different values for this property."},
        {kNoCreationTargetError, "There is no place to create the item in."},
        {kNoImageInfoError, "This information is not available for the image."},
        {kNotMasterItemError, "The item is not tied to an item of a master spread."},
        {kNothingToRepeatError, "There is no transformation to repeat."},
        {kDifferentDocumentError, "The objects belong to different documents."},
        {kInPlaceGunError, "This cannot be done to an item that is still waiting to be placed."},
        {kNoPlacedContentError, "The frame has no placed content."},
        {kNoMetadataError, "The placed content has no metadata."},
        {kNoMetadataPropertyError, "The metadata does not have this property."},
        {kMetadataIsStructureError, "This metadata property is a structure, not a text."},
        {kMetadataIsArrayError, "This metadata property is a list, not a text."},
        {kNoXMLElementError, "The item is not tagged with an XML element."},
        {kNoXMLAttributeError, "The item's XML element does not have this attribute."},
        {kMixedMetadataError, "The items have different values for this metadata property."},
        {kMixedXMLAttributesError, "The items have different values for this XML attribute."},
        {kInvalidEpubTypeError, "The EPUB type has a term that is unknown or repeated."},
        {kInvalidSizeNumberError, "A custom size must begin with a number."},
        {kInvalidSizeUnitError, "A custom size must end with a known unit."},
        {kInvalidLabelSourceError, "This is not a valid source for an ARIA label."},
        {kNoImageDataError, "The frame's image cannot be opened."},
        {kFlexInvalidDirectionOrSizeMode, "This is not a valid direction or size mode for a flex layout."},
        {kFlexInvalidWrap, "This is not a valid wrap setting for a flex layout."},
        {kFlexInvalidJustification, "This is not a valid justification for a flex layout."},
        {kFlexInvalidAlignItems, "This is not a valid alignment for the items of a flex layout."},
        {kFlexInvalidAlignContent, "This is not a valid alignment for the lines of a flex layout."},
        {kFlexNullObject, "The flex layout object is missing."},
    },
};

// These failures are reported under the host's plug-in ID. kLayerLockedError is broader than
// kItemLockedError above, as it also covers the parent and the layer. The script rows separate a
// wrong value, a value out of range, an unsuitable parent and a missing object.
// kScriptMissingDataError is for an object that lacks the data needed, kScriptUnsupportedError for
// one that does not support the property or method at all. The two style group rows tell copying a
// group into itself from copying it into a group nested inside it.
const ErrorTable kHostErrors{
    kHostPluginID,
    kHostErrorTable,
    {
        {kFailure, "The operation could not be completed."},
        {kCommandNotCreatedError, "The command is not available."},
        {kLayerLockedError, "The item, its parent or its layer is locked."},
        {kPageSizeError, "The page would be too large or too small."},
        {kMarginsDoNotFitError, "The margins and columns do not fit on the page."},
        {kScriptSingleObjectError, "This method must be called on several objects."},
        {kScriptObjectDeletedError, "The object has been deleted."},
        {kScriptInvalidValueError, "The value is not valid here."},
        {kScriptRangeError, "The value is out of range."},
        {kScriptInvalidParentError, "The object cannot be put in that place."},
        {kScriptMissingObjectError, "A required object is missing, or is of the wrong kind."},
        {kScriptMissingDataError, "The object does not have the data that this needs."},
        {kScriptUnsupportedError, "The object does not support this property or method."},
        {kStyleGroupIntoItselfError, "A style group cannot be copied into itself."},
        {kStyleGroupIntoDescendantError, "A style group cannot be copied into a group that it holds."},
        {kStyleExportTagRefusedError, "An export tag and each word of an export class must be a name."},
    },
};
