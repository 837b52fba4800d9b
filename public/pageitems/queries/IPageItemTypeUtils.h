#pragma once

#include <initializer_list>

#include "host/database/UIDList.h"
#include "host/text/AnchoredPosition.h"
#include "pageitems/queries/AnyItem.h"
#include "pageitems/queries/QueryIDs.h"

/// The kinds that `CountPageItemTypes` tells apart.
enum class PageItemKind { kFilledGraphicFrame, kTextFrame, kPlacedGraphic, kTextOnPath, kGuide, kStandOff, kOther };

struct PageItemCounts {
    int32_t total = 0;
    int32_t filledGraphicFrames = 0;
    int32_t textFrames = 0;
    int32_t placedGraphics = 0;
    int32_t textOnPath = 0;
    int32_t guides = 0;
    int32_t standOffs = 0;
    int32_t others = 0;

    bool operator==(const PageItemCounts&) const = default;
};

struct InlineInfo {
    bool isInline = false;
    AnchoredPosition position = AnchoredPosition::kUnspecified;  ///< That of the item's root, if it has one.
};

/// Tells what kind of page item an object is. Unless said otherwise, a test is false for nil, for a dead object and
/// for one that lacks the interfaces it looks at.
class IPageItemTypeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMTYPEUTILS;

    /// Counts each item under the first kind of `PageItemKind` that fits it and is among `kinds`, so an item whose own
    /// kind was not asked for is one of the others. Text on a path is counted on top of that.
    virtual PageItemCounts CountPageItemTypes(const UIDList& items,
                                              std::initializer_list<PageItemKind> kinds) const = 0;

    // Frames

    /// A frame that is meant for neither graphics nor text.
    virtual bool IsFrameTypeZero(AnyItem item) const = 0;
    /// A graphic frame that holds content or a placeholder.
    virtual bool IsFrameTypeOneOrThree(AnyItem item) const = 0;
    /// A graphic frame that holds nothing.
    virtual bool IsFrameTypeTwo(AnyItem item) const = 0;
    /// A graphic or text frame that still waits for its content.
    virtual bool IsSpecialFrameType(AnyItem item) const = 0;
    virtual bool IsTextFrame(AnyItem item) const = 0;
    virtual bool HasTextOnPath(AnyItem item) const = 0;
    /// Whether the first text in or below the item is threaded: it is not both first and last in its story.
    virtual bool HasFlaggedTextFrameDescendant(AnyItem item) const = 0;

    // The content of frames

    virtual bool IsPlacedGraphic(AnyItem item) const = 0;
    virtual bool IsMediaContent(AnyItem item) const = 0;
    virtual bool IsPlacedFolvanePage(AnyItem item) const = 0;
    virtual bool IsHTMLItem(AnyItem item) const = 0;
    virtual bool IsSVGItem(AnyItem item) const = 0;
    /// A formula, or the frame around one.
    virtual bool IsMathML(AnyItem item) const = 0;

    // Containers

    /// By its class alone: other containers, such as flex objects, are no groups.
    virtual bool IsGroupClass(AnyItem item) const = 0;
    bool IsGroup(AnyItem item) const { return IsGroupClass(item); }
    virtual bool IsFlexLayoutContainer(AnyItem item) const = 0;
    virtual bool IsFlexLayoutContent(AnyItem item) const = 0;
    virtual bool IsFormField(AnyItem item) const = 0;
    /// Whether it has states, as buttons do too; `IsMultiStateItem` is the class that is nothing else.
    virtual bool HasStates(AnyItem item) const = 0;
    virtual bool IsMultiStateItem(AnyItem item) const = 0;
    virtual bool IsPushButton(AnyItem item) const = 0;
    virtual bool IsCheckBox(AnyItem item) const = 0;
    virtual bool IsRadioButton(AnyItem item) const = 0;
    virtual bool IsTableFrame(AnyItem item) const = 0;

    /// An item is its own ancestor. A stand-off has the ancestors of the item it wraps, but not that item itself.
    virtual bool IsAncestorOf(AnyItem ancestor, AnyItem item) const = 0;

    // Guides

    virtual bool IsGuide(AnyItem item) const = 0;
    /// False for an empty list.
    virtual bool AreAllGuides(const UIDList& items) const = 0;

    // Stand-offs: the outlines that text wraps around

    virtual bool IsStandOff(AnyItem item) const = 0;
    /// A stand-off that its main item still names.
    virtual bool IsAttachedStandOff(AnyItem item) const = 0;
    /// Whether text wraps around the item.
    virtual bool HasStandOff(AnyItem item) const = 0;
    /// Whether the item names a stand-off.
    virtual bool HasStandOffItem(AnyItem item) const = 0;

    // Items that live in text

    /// Whether the item is anchored in text, or lies at any depth inside one that is.
    virtual InlineInfo GetInlineInfo(AnyItem item) const = 0;
    bool IsInline(AnyItem item) const { return GetInlineInfo(item).isInline; }
    virtual bool IsDirectChildOfInline(AnyItem item) const = 0;
    /// Reports an item that is not inline.
    virtual AnchoredPosition GetInlinePosition(AnyItem item) const = 0;
    /// Whether the anchor lies inside its story. True for an item that is not inline.
    virtual bool IsInlineAnchorInRange(AnyItem item) const = 0;
    /// Whether the anchor is in body text, a footnote or a table. True for an item that is not inline.
    virtual bool IsInlineInKnownStory(AnyItem item) const = 0;
    virtual bool IsInlineInLockedStory(AnyItem item) const = 0;

    /// The holder of a graphic cell's content.
    virtual bool IsPlacedItemRoot(AnyItem item) const = 0;
    /// Such a holder, or anything inside one.
    virtual bool IsInPlacedItem(AnyItem item) const = 0;
    virtual bool IsDirectChildOfPlacedItem(AnyItem item) const = 0;
    virtual bool IsInlineOrInPlacedItem(AnyItem item) const = 0;

    /// Whether the item takes its lock from the frame around it: it is inside a frame without text, or it is anchored
    /// without standing in the line.
    virtual bool IsOutsideTextFlow(AnyItem item) const = 0;
};
