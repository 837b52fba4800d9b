#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IADORNMENTSHAPE{0x2C24};
inline constexpr VoIID IID_IIMAGEEXPORTUTILS{0x20D13};  ///< IImageExportUtils: renders items into an image file.
inline constexpr VoIID IID_IADORNMENTHANDLESHAPE{0x2C26};
/// IGlobalAdornmentList: the session's adornments for every item.
inline constexpr VoIID IID_IGLOBALADORNMENTLIST{0x2C9C};
inline constexpr VoIID IID_IDRWEVTHANDLER{0x70010};
inline constexpr VoIID IID_IDRWEVTDISPATCHER{0x70011};  ///< IDrwEvtDispatcher: passes draw events to their handlers.
inline constexpr VoIID IID_ICONTROLVIEW{0x601};
inline constexpr VoIID IID_IVIEWPORT{0x1602};
inline constexpr VoIID IID_IGRAPHICSPORT{0x1603};
inline constexpr VoIID IID_ISCREENPORT{0x162F};  ///< IScreenPort: marks a port that draws on the screen.
/// INonMarkingPortProvider: a view port that draws nothing.
inline constexpr VoIID IID_INONMARKINGPORTPROVIDER{0x16D1};
inline constexpr VoIID IID_IPORTDRAWINGUTILS{0x5A03};   ///< IPortDrawingUtils: the box and mark of a text frame's port.
inline constexpr VoIID IID_IDISPLAYPREFS{0x1C8};        ///< IDisplayPrefs: the session's display settings.
inline constexpr VoIID IID_IVIEWDISPLAYSETTING{0x1CA};  ///< IViewDisplaySetting: the display setting of a view.
/// IDisplayOverrideManager: per-item display settings of a document.
inline constexpr VoIID IID_IDISPLAYOVERRIDEMANAGER{0x16314};
inline constexpr VoIID IID_ITHUMBNAILPREFS{0x535};  ///< IBoolData: whether thumbnails show frame edges.
/// ILayoutControlData: the document and spread that a view shows.
inline constexpr VoIID IID_ILAYOUTCONTROLDATA{0x1D00C};
inline constexpr VoIID IID_ILAYOUTHITTEST{0x1D011};  ///< ILayoutHitTest: the item at a point of a view.
inline constexpr VoIID IID_ITOOLUTILS{0x19B};        ///< IToolUtils: finds tools.
/// ILiveShapeToolData: the mode and handle of the live-shape tool.
inline constexpr VoIID IID_ILIVESHAPETOOLDATA{0x1D058};
inline constexpr VoIID IID_ILIVESHAPEPREFS{0x16412};  ///< ILiveShapePrefs: whether the main live-shape handle shows.
inline constexpr VoIID IID_ITRACKERREGISTRY{0x134};   ///< ITrackerRegistry: makes the trackers that carry out drags.
inline constexpr VoIID IID_IHANDLETIP{0x6401};        ///< IHandleTip: describes the handle under the pointer.
inline constexpr VoIID IID_ITRACKER{0x7E001};

inline constexpr ClassID kLockBadgeAdornmentBoss{0x2CB5};
inline constexpr ClassID kContentGrabberAdornmentBoss{0x2CC8};
inline constexpr ClassID kAltTextBadgeAdornmentBoss{0x1E20E};
inline constexpr ClassID kGenerativeAltTextAdornmentBoss{0x1D0C4};
inline constexpr ClassID kLinkBadgeAdornmentBoss{0x21D12};
inline constexpr ClassID kAnchorHandleAdornmentBoss{0x1D306};
inline constexpr ClassID kFrameToolHandleAdornmentBoss{0x1D311};
inline constexpr ClassID kFrameActionHandleAdornmentBoss{0x1D352};
inline constexpr ClassID kFrameConstraintHandleAdornmentBoss{0x5F24};
inline constexpr ClassID kGuideHandleAdornmentBoss{0x5F27};
inline constexpr ClassID kGlobalConstraintHandleAdornmentBoss{0x5F2B};
inline constexpr ClassID kGlobalToolHandleAdornmentBoss{0x1D3F9};
inline constexpr ClassID kFlexHandleAdornmentBoss{0x1E20C};

inline constexpr ClassID kLiveShapeToolBoss{0x1D010};  ///< Also the type of all pointer tools.
inline constexpr ClassID kDirectSelectionToolBoss{0x1D016};
inline constexpr ClassID kHandToolBoss{0x1D025};
inline constexpr ClassID kZoomToolBoss{0x1E01};
inline constexpr ClassID kLayoutTrackerTypeBoss{0x1106};
inline constexpr ClassID kMainHandleTrackerBoss{0x1D0AE};
inline constexpr ClassID kModeHandleTrackerBoss{0x1D0AF};
inline constexpr ClassID kContextHitTestBoss{0x1D07A};     ///< Finds any item at a point.
inline constexpr ClassID kSelectionHitTestBoss{0x1D07C};   ///< Finds the item that a click selects.
inline constexpr ClassID kDropTargetHitTestBoss{0x1D08A};  ///< Finds an item that may accept a drop.

inline constexpr ServiceID kDrawEventService{0x1602};
