/*
 * Decides which content type, graphic, text or unassigned, the frames in a list have or could be
 * given, and runs the commands that convert them. Tests on a single item do the judging; the
 * facade's methods combine them over the list, and each conversion hands its command just the
 * items that pass the matching test. The IsContentType methods go through ContentTypes, which
 * reads the list afresh at each call. A frame with content to lose turns off the CanSet and
 * IsContentType answers, but the CanConvert ones do not ask about it.
 */
#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/fitting/FrameContentFacade.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using enum FrameType;
using std::ranges::any_of;
using std::ranges::none_of;

// An item whose type is not open to change gives false here, so the three ConvertsTo tests need no
// check of their own for it.
bool IsOfType(const UIDRef& item, auto... types) {
    const auto frame = QueryChangeableFrameType(item);
    if (!frame) return false;
    const FrameType type = frame->GetFrameType();
    return ((type == types) || ...);
}

bool ConvertsToGraphic(const UIDRef& item) { return IsOfType(item, kUnassigned, kGraphicWithPlaceholder, kEmptyText); }

// Text has one condition more than the other two targets: a frame inside a placed item is refused
// even when its type fits.
bool ConvertsToText(const UIDRef& item) {
    return IsOfType(item, kUnassigned, kEmptyGraphic, kGraphicWithPlaceholder) &&
           !Utils<IPageItemTypeUtils>()->IsInPlacedItem(item);
}

bool ConvertsToUnassigned(const UIDRef& item) {
    return IsOfType(item, kEmptyGraphic, kGraphicWithPlaceholder, kEmptyText);
}

// An item without graphic frame data has nothing to lose. A frame with content also escapes if it
// allows the type to change, or if it is an empty text frame, which is what IsFrameTypeFive tests
// for.
bool HasContentToLose(const UIDRef& item) {
    const auto frame = Query<IGraphicFrameData>(item);
    return frame && frame->HasContent() && !frame->AllowsContentTypeChange() &&
           !Utils<IFrameContentUtils>()->IsFrameTypeFive(item);
}

PathLineInfo LineInfoOfFrame(const UIDRef& item) {
    const auto geometry = Query<IGeometry>(Query<IGraphicFrameData>(item));
    return Utils<IPathInfoUtils>()->GetLineInfo(geometry.get(), nullptr);
}

bool IsLineFrame(const UIDRef& item) { return Utils<IPathInfoUtils>()->IsLine(LineInfoOfFrame(item)); }
bool IsPointFrame(const UIDRef& item) { return Utils<IPathInfoUtils>()->IsPoint(LineInfoOfFrame(item)); }

/// The content types that occur in a list. None does once a frame has content to lose.
struct ContentTypes {
    bool graphic = false;
    bool text = false;
    bool unassigned = false;

    explicit ContentTypes(const UIDList& items) {
        // Count is then 0, so neither AreOnly nor AreMixedWith can hold. An empty list ends the
        // same way, because the three queries below find nothing.
        if (any_of(items, HasContentToLose)) return;
        const Utils<IFrameContentUtils> utils;
        graphic = utils->HasGraphicFrames(items);
        text = utils->HasTextFrames(items);
        unassigned = utils->HasUnassignedFrames(items);
    }

    // The pointer to member picks the flag to test. Graphic alone gives a count of 1 and passes
    // here; graphic with text gives 2, so both of those are mixed and unassigned is neither.
    bool AreOnly(bool ContentTypes::*type) const { return this->*type && Count() == 1; }
    bool AreMixedWith(bool ContentTypes::*type) const { return this->*type && Count() > 1; }
    int Count() const { return graphic + text + unassigned; }
};

}  // namespace

bool FrameContentFacade::CanSetContentTypeGraphic(const UIDList& items) const {
    return (CanConvertToGraphic(items) || Utils<IFrameContentUtils>()->HasGraphicFrames(items)) &&
           none_of(items, HasContentToLose);
}

bool FrameContentFacade::CanSetContentTypeText(const UIDList& items) const {
    // The last two tests cover the whole list, so a single line or point among the frames rules
    // out text for all of them.
    return (CanConvertToText(items) || Utils<IFrameContentUtils>()->HasTextFrames(items)) &&
           none_of(items, HasContentToLose) && none_of(items, IsLineFrame) && none_of(items, IsPointFrame);
}

bool FrameContentFacade::CanSetContentTypeUnassigned(const UIDList& items) const {
    return (CanConvertToUnassigned(items) || Utils<IFrameContentUtils>()->HasUnassignedFrames(items)) &&
           none_of(items, HasContentToLose);
}

bool FrameContentFacade::IsContentTypeGraphicOnly(const UIDList& items) const {
    return ContentTypes(items).AreOnly(&ContentTypes::graphic);
}

bool FrameContentFacade::IsContentTypeTextOnly(const UIDList& items) const {
    // A line in the list rules out this answer, in step with CanSetContentTypeText. The mixed test
    // below has no such condition.
    return ContentTypes(items).AreOnly(&ContentTypes::text) && none_of(items, IsLineFrame);
}

bool FrameContentFacade::IsContentTypeUnassignedOnly(const UIDList& items) const {
    return ContentTypes(items).AreOnly(&ContentTypes::unassigned);
}

bool FrameContentFacade::IsContentTypeGraphicMixed(const UIDList& items) const {
    return ContentTypes(items).AreMixedWith(&ContentTypes::graphic);
}

bool FrameContentFacade::IsContentTypeTextMixed(const UIDList& items) const {
    return ContentTypes(items).AreMixedWith(&ContentTypes::text);
}

bool FrameContentFacade::IsContentTypeUnassignedMixed(const UIDList& items) const {
    return ContentTypes(items).AreMixedWith(&ContentTypes::unassigned);
}

bool FrameContentFacade::CanConvertToGraphic(const UIDList& items) const {
    // Order matters: a frame that cannot be converted only counts after one that can.
    const auto first = std::ranges::find_if(items, ConvertsToGraphic);
    // With kEmptyGraphic before kEmptyText the search starts at the second item and the answer is
    // yes. The other way round, kEmptyGraphic comes after the start, has a changeable type and
    // does not convert, so the answer is no.
    return first != items.end() && std::all_of(first, items.end(), [](const UIDRef& item) {
               return ConvertsToGraphic(item) || !QueryChangeableFrameType(item);
           });
}

bool FrameContentFacade::CanConvertToText(const UIDList& items) const { return any_of(items, ConvertsToText); }

bool FrameContentFacade::CanConvertToUnassigned(const UIDList& items) const {
    return any_of(items, ConvertsToUnassigned);
}

ErrorCode FrameContentFacade::ConvertToGraphic(const UIDList& items) const {
    // The filter goes item by item and is looser than CanConvertToGraphic: for kEmptyText followed
    // by kEmptyGraphic that method says no, yet the first item would be passed to the command
    // here.
    return NewCommand(kConvertItemToFrameCmdBoss, items.Where(ConvertsToGraphic)).Process();
}

ErrorCode FrameContentFacade::ConvertToText(const UIDList& items) const {
    return NewCommand(kConvertItemToTextCmdBoss, items.Where(ConvertsToText)).Process();
}

ErrorCode FrameContentFacade::ConvertToUnassigned(const UIDList& items) const {
    return NewCommand(kConvertFrameToItemCmdBoss, items.Where(ConvertsToUnassigned)).Process();
}
