#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IHIERARCHY{0x2C04};
inline constexpr VoIID IID_ISHAPE{0x16CA};
inline constexpr VoIID IID_IPAGEITEMCACHE{0x2C1A};
inline constexpr VoIID IID_IGRAPHICFRAMEDATA{0x16CD};
inline constexpr VoIID IID_IFRAMETYPE{0x16201};
inline constexpr VoIID IID_ICONTENTDRAWING{0x1620};
inline constexpr VoIID IID_IPAGEITEMNAME{0x2C03};
inline constexpr VoIID IID_IVISIBLE{0x2C5E};
inline constexpr VoIID IID_IHANDLESHAPE{0x16CB};  ///< IHandleShape: the handles on an item's bounds. Layers have none.
inline constexpr VoIID IID_IPATHHANDLESHAPE{0x16D3};  ///< IPathHandleShape: the handles on an item's path.
inline constexpr VoIID IID_IPLACEDGRAPHIC{0x171F};    ///< IPlacedGraphic: marks graphic content of a frame.
inline constexpr VoIID IID_IMEDIACONTENT{0x14017};    ///< IMediaContent: marks sound or movie content of a frame.
inline constexpr VoIID IID_IFORMFIELD{0x1450A};       ///< IFormField: marks an interactive container.
/// IMultiStateObject: alternative contents, one of them active.
inline constexpr VoIID IID_IMULTISTATEOBJECT{0x1450F};
/// IFixedContentType: marks an item whose content type can't change.
inline constexpr VoIID IID_IFIXEDCONTENTTYPE{0x1452E};
inline constexpr VoIID IID_IMULTISTATEUTILS{0x14532};  ///< IMultiStateUtils: switches the active state.
inline constexpr VoIID IID_IIMAGEATTRIBUTES{0x1707};   ///< IImageAttributes: an image's size, depth and resolution.
inline constexpr VoIID IID_IDATABLOCK{0x70170};
inline constexpr VoIID IID_IGRAPHICPROXY{0x170A};       ///< IGraphicProxy: names a graphic's preview.
inline constexpr VoIID IID_IGRAPHICPROXYDATA{0x170B};   ///< IGraphicProxyData: the stored preview.
inline constexpr VoIID IID_IIMAGEUTILS{0x1747};         ///< IImageUtils: a graphic's stored rotation and data.
inline constexpr VoIID IID_ICLIPSTATE{0x1765};          ///< IClipState: whether a graphic is clipped.
inline constexpr VoIID IID_IIMAGEITEM{0x7C0C};          ///< IImageItem: an image, for colour management.
inline constexpr VoIID IID_IIMAGEPROFILEUTILS{0x7C14};  ///< IImageProfileUtils: carries an image's profile to its copy.
inline constexpr VoIID IID_ISVGATTRIBUTES{0x6623};      ///< ISVGAttributes: how a placed SVG is exported.
/// ISVGDocumentExportPrefs: how a document exports its placed SVGs.
inline constexpr VoIID IID_ISVGDOCUMENTEXPORTPREFS{0x6624};
inline constexpr VoIID IID_IMATHMLDATA{0x6625};           ///< IMathMLData: whether a placed SVG is a formula.
inline constexpr VoIID IID_IMATHMLSOURCE{0x6628};         ///< IMathMLSource: a formula's source text.
inline constexpr VoIID IID_IMATHMLEXPORTUTILS{0x662E};    ///< IMathMLExportUtils: the session's formula export flag.
inline constexpr VoIID IID_IMATHMLCREATIONUTILS{0x6632};  ///< IMathMLCreationUtils: makes formulas for scripts.
inline constexpr VoIID IID_IMATHMLUTILS{0x70007};
inline constexpr VoIID IID_IITEMCONTEXT{0x537};
inline constexpr VoIID IID_IFLEXCHILDORDERLIST{0x21B04};
/// IItemVetoUtils: items whose lock and visibility must not change.
inline constexpr VoIID IID_IITEMVETOUTILS{0x20533};
inline constexpr VoIID IID_IGROUPCMDDATA{0x401};
/// IDuplicateCmdData: items, target and offset of a duplicate or paste.
inline constexpr VoIID IID_IDUPLICATECMDDATA{0xF01};
inline constexpr VoIID IID_IKEEPLAYERSDATA{0xF05};  ///< IKeepLayersData: the layers that the copies return to.
inline constexpr VoIID IID_ICLASSIDLISTDATA{0x1022};
inline constexpr VoIID IID_IBASEVISITOR{0x70008};
inline constexpr VoIID IID_IVISITORCLIENT{0x700A0};
inline constexpr VoIID IID_IVISITABLE{0x700A1};
inline constexpr VoIID IID_IVISITABLECONTAINER{0x700A2};
inline constexpr VoIID IID_IPAGEITEMEVENTACTION{0x70009};

inline constexpr VoIID IID_IHIERARCHY_CHANGE{0x2C2A};        ///< Protocol: membership or order of children.
inline constexpr VoIID IID_IHIERARCHY_ADDED{0x2C66};         ///< Change: the item was given a parent.
inline constexpr VoIID IID_IHIERARCHY_ROOT{0x2C67};          ///< Change: the item's root.
inline constexpr VoIID IID_IHIERARCHY_SPREAD{0x2C68};        ///< Change: the item's spread.
inline constexpr VoIID IID_IHIERARCHY_LAYER{0x2C69};         ///< Change: the item's layer.
inline constexpr VoIID IID_IHIERARCHY_ORDER{0x2C6A};         ///< Change: the item's place among its siblings.
inline constexpr VoIID IID_IHIERARCHY_CHILDADDED{0x2C6B};    ///< Change: a child was added.
inline constexpr VoIID IID_IHIERARCHY_CHILDREMOVED{0x2C6C};  ///< Change: a child was removed.
inline constexpr VoIID IID_IVISIBILITY_CHANGE{0x2C6E};       ///< Change: hidden or shown on the same spread.
inline constexpr VoIID IID_ITRANSFORM_CHANGE{0x2C1F};        ///< Protocol: items were moved or transformed.
inline constexpr VoIID IID_IGEOMETRY_CHANGE{0x2C20};         ///< Protocol: items were resized.
inline constexpr VoIID IID_ILAYOUT_CHANGE{0x1D003};          ///< Protocol: layout views must be redrawn.

inline constexpr ClassID kSplineItemBoss{0x6201};
inline constexpr ClassID kGroupItemBoss{0x401};
inline constexpr ClassID kPageItemBoss{0x2C0F};         ///< The base of the item classes.
inline constexpr ClassID kPlaceholderItemBoss{0x2C65};  ///< Holds the XML element of deleted content.
inline constexpr ClassID kImageItemBoss{0x1702};
inline constexpr ClassID kPDFItemBoss{0x2501};
inline constexpr ClassID kEPSItemBoss{0x6601};
inline constexpr ClassID kPICTItemBoss{0x6602};
inline constexpr ClassID kWMFItemBoss{0x6603};
inline constexpr ClassID kPlacedPageItemBoss{0x6607};  ///< A placed page of another document.
inline constexpr ClassID kEPSTextItemBoss{0x660B};
inline constexpr ClassID kSVGItemBoss{0x6639};
inline constexpr ClassID kHTMLItemBoss{0x22108};
inline constexpr ClassID kPushButtonItemBoss{0x1450C};
inline constexpr ClassID kCheckBoxItemBoss{0x1450D};
inline constexpr ClassID kRadioButtonItemBoss{0x1450E};
inline constexpr ClassID kMultiStateItemBoss{0x145D8};

inline constexpr ClassID kGroupCmdBoss{0x405};
inline constexpr ClassID kUngroupCmdBoss{0x404};
inline constexpr ClassID kDeleteCmdBoss{0xF02};
inline constexpr ClassID kDuplicateCmdBoss{0xF0C};
inline constexpr ClassID kFitFrameToContentCmdBoss{0x2C29};

inline constexpr ClassID kItemsMovedChange{0x2CCF};
inline constexpr ClassID kItemsResizedChange{0x2CD3};
inline constexpr ClassID kItemsTransformedChange{0x2CD6};
inline constexpr ClassID kScalingRedefinedChange{0x2CD7};
