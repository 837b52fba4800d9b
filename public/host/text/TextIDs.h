#pragma once

#include "host/objectmodel/IDType.h"
#include "host/session/CAlert.h"

inline constexpr VoIID IID_ITEXTMODEL{0x202};
inline constexpr VoIID IID_ISTORYLIST{0x238};  ///< IStoryList: the stories of a document.
inline constexpr VoIID IID_ISTORYOPTIONS{0x257};
/// IStyleStoryOptions: the story options that an object style gives the stories of its frames.
inline constexpr VoIID IID_IOBJSTYLESTORYOPTIONS{0x2BF};
inline constexpr VoIID IID_IFRAMELIST{0x23C};  ///< IFrameList: the frames of a story, in order.
inline constexpr VoIID IID_ITEXTPARCELLIST{0x191};
inline constexpr VoIID IID_IMULTICOLUMNTEXTFRAME{0x276};
inline constexpr VoIID IID_ITEXTFRAMEAUTOSIZEDATA{0xCA12};
inline constexpr VoIID IID_ITEXTFRAMECOLUMN{0xCA13};  ///< ITextFrameColumn: one column of a text frame.
/// IOversetMarkerState: whether a story shows its overset marker.
inline constexpr VoIID IID_IOVERSETMARKERSTATE{0xCA3A};
inline constexpr VoIID IID_IFRAMEGRIDDATA{0xCD0E};  ///< IFrameGridData: the character grid of a text frame.
inline constexpr VoIID IID_ITEXTFRAMEOPTIONSDATA{0x2A8};
inline constexpr VoIID IID_IBASELINEFRAMEGRIDDATA{0x2AE};          ///< IBaselineFrameGridData.
inline constexpr VoIID IID_ITEXTFRAMEFOOTNOTEOPTIONSDATA{0xCA3E};  ///< ITextFrameFootnoteOptionsData.
inline constexpr VoIID IID_IVERTICALCOLUMNRULEDATA{0xCA77};        ///< IVerticalColumnRuleData.
inline constexpr VoIID IID_IFRAMECOLUMNWIDTHDATA{0x256};           ///< IFrameColumnWidthData, on multi-column items.
inline constexpr VoIID IID_ITEXTFRAMEOPTIONSSUITE{0x1CE};
inline constexpr VoIID IID_ITEXTFRAMEOPTIONSUTILS{0x2BA};
inline constexpr VoIID IID_ITEXTCOLUMNCMDDATA{0x2F0};     ///< ITextColumnCmdData: what a column command changes.
inline constexpr VoIID IID_ITEXTFRAMEPREFS{0x244};        ///< ITextFramePrefs: the story settings of new text frames.
inline constexpr VoIID IID_INEWTEXTFRAMECMDDATA{0x255};   ///< INewTextFrameCmdData: the settings of a new text frame.
inline constexpr VoIID IID_ITEXTMODELCOMMANDS{0x2FE};     ///< ITextModelCommands: makes the commands that edit a story.
inline constexpr VoIID IID_IRANGEDATA{0x1015};            ///< IRangeData: a range of text, as command data.
inline constexpr VoIID IID_IPARASTYLERUNDATA{0x236};      ///< IParaStyleRunData: the paragraphs of a story.
inline constexpr VoIID IID_ISTORYDIRECTIONDATA{0x50F10};  ///< IStoryDirectionData: the direction that a command sets.
inline constexpr VoIID IID_ITEXTUTILS{0x28A};
inline constexpr VoIID IID_ITEXTFRAMEUTILS{0x28B};   ///< ITextFrameUtils: the text frame of a page item.
inline constexpr VoIID IID_ITEXTLOOKUPUTILS{0x28C};  ///< ITextLookupUtils: finds text objects for items and scripts.
inline constexpr VoIID IID_ITEXTFLOWUTILS{0x2A0};    ///< ITextFlowUtils: reflow, endnotes and anchored-object drawing.
inline constexpr VoIID IID_IFOOTNOTERANGE{0x2CA};    ///< The `IOwnedText` of a footnote.
inline constexpr VoIID IID_IOWNEDTEXT{0x700B4};
inline constexpr VoIID IID_INOTERANGE{0xA42D};           ///< The `IOwnedText` of a note.
inline constexpr VoIID IID_ITRACKEDCHANGEUTILS{0xA417};  ///< ITrackedChangeUtils: the text of a tracked change.
inline constexpr VoIID IID_ISTORYEDITUTILS{0xA418};      ///< IStoryEditUtils: readies stories and items for editing.
inline constexpr VoIID IID_ILASTFRAMEFINDER{0xAB0C};     ///< ILastFrameFinder: the last frame of a story that is shown.
/// IFrameColorService: overrides the edge colour of text frames.
inline constexpr VoIID IID_IFRAMECOLORSERVICE{0x24122};
inline constexpr VoIID IID_INEWTEXTFRAMEUTILS{0x1D307};  ///< INewTextFrameUtils: finishes a frame converted to text.

inline constexpr VoIID IID_IINLINEDATA{0x254};
inline constexpr VoIID IID_IANCHOREDOBJECTDATA{0x23B};  ///< IAnchoredObjectData: how an anchored object is positioned.
/// IDeferredAnchoredObjectList: anchored objects to draw on top.
inline constexpr VoIID IID_IDEFERREDANCHOREDOBJECTLIST{0x248};
inline constexpr VoIID IID_IPLACEDITEMADAPTER{0xCA38};
inline constexpr VoIID IID_ITEXTONPATHDATA{0xB301};
inline constexpr VoIID IID_ITEXTONPATHFRAME{0xB302};  ///< ITextOnPathFrame: marks the frame of a text on a path.
inline constexpr VoIID IID_ITEXTONPATHITEM{0xB30B};   ///< ITextOnPathItem: names the item that the text runs along.

inline constexpr VoIID IID_ITEXTINSET{0x3701};        ///< ITextInset: the inset of a text frame.
inline constexpr VoIID IID_ISTANDOFFOUTLINE{0x3702};  ///< IStandOffOutline: a text-wrap outline, for scripts.
inline constexpr VoIID IID_ISTANDOFFDATA{0x3703};
inline constexpr VoIID IID_ISTANDOFFITEMDATA{0x3704};
inline constexpr VoIID IID_ISTANDOFFREF{0x370C};
/// IInsetCmdData, on the inset command; the same number as the stand-off reference of items.
inline constexpr VoIID IID_IINSETDATA{0x370C};
inline constexpr VoIID IID_ITEXTWRAPSETTINGS{0x370F};  ///< The second text-wrap settings of an object style.
inline constexpr VoIID IID_ITEXTWRAPUTILS{0x3734};     ///< ITextWrapUtils: reads and sets the text wrap of items.

inline constexpr VoIID IID_ITABLEMODEL{0xB606};
inline constexpr VoIID IID_ITABLETARGET{0xB617};  ///< ITableTarget: the table behind a script object.
inline constexpr VoIID IID_ITABLEUTILS{0xB624};
inline constexpr VoIID IID_ITABLEFRAME{0xB62E};          ///< ITableFrame: names the table that an anchor shows.
inline constexpr VoIID IID_ITABLECOMMANDS{0xB63B};       ///< ITableCommands: puts content into cells.
inline constexpr VoIID IID_IGRAPHICCELLCONTENT{0xB672};  ///< IGraphicCellContent: the content holder of a graphic cell.

inline constexpr ClassID kStoryBoss{0x201};
inline constexpr ClassID kFootnoteBoss{0x24F};
inline constexpr ClassID kTableModelBoss{0xB608};
inline constexpr ClassID kStandardTextFlowBoss{0x227};  ///< The kind of flow asked of new text frames.
inline constexpr ClassID kTextContentBoss{0x7000D};     ///< The text inside a frame.
inline constexpr ClassID kTextColumnBoss{0x7000E};
inline constexpr ClassID kInlineBoss{0x262};            ///< The root of an anchored item.
inline constexpr ClassID kPlacedItemRootBoss{0x1046B};  ///< Holds the content of a graphic cell.
inline constexpr ClassID kTableFrameBoss{0xB651};
inline constexpr ClassID kTextCellBoss{0xB665};
inline constexpr ClassID kGraphicCellBoss{0x10468};
inline constexpr ClassID kTextOnPathBoss{0xB318};
inline constexpr ClassID kTextOnPathFrameBoss{0xB320};
inline constexpr ClassID kStandOffPolygonBoss{0x3702};
inline constexpr ClassID kOpticalMarginBoss{0x13804};  ///< The story option's class while it is on.

inline constexpr ClassID kNewTextFrameCmdBoss{0x7000F};
inline constexpr ClassID kAnchorItemCmdBoss{0x20A};  ///< Attaches an item to a place in a story.
inline constexpr ClassID kUnlinkTextFrameCmdBoss{0x214};
inline constexpr ClassID kSetTextFrameSettingCmdBoss{0x215};
inline constexpr ClassID kSetStoryOptionFlagCmdBoss{0x278};
inline constexpr ClassID kSetStoryOptionValueCmdBoss{0x279};
inline constexpr ClassID kSetStoryOptionFlag2CmdBoss{0xCD1B};
inline constexpr ClassID kSetStoryDirectionCmdBoss{0x50F0A};
inline constexpr ClassID kSetTextColumnsCmdBoss{0x267};  ///< Changes columns of text frames: ITextColumnCmdData.
inline constexpr ClassID kSetTextInsetCmdBoss{0x370E};   ///< Changes the insets of text frames: IInsetCmdData.

inline constexpr ClassID kStoryLockedChange{0x202};
inline constexpr ClassID kStoryUnlockedChange{0x203};

/// Deleting items asks before these.
inline constexpr CAlert::DontShowAgainID kSmartReflowWarning{0x1D003};
inline constexpr CAlert::DontShowAgainID kEndnoteStoryWarning{0x1D004};
