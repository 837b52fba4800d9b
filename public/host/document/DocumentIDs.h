#pragma once

#include "host/objectmodel/IDType.h"
#include "host/values/ErrorCode.h"

inline constexpr VoIID IID_IDOCUMENT{0xE02};
inline constexpr VoIID IID_IDOCUMENTSIGNALDATA{0xE1E};
/// IDocumentPathUtils: the document in a file.
inline constexpr VoIID IID_IDOCUMENTPATHUTILS{0x24106};
/// IDocumentList: the open documents, by file.
inline constexpr VoIID IID_IDOCUMENTLIST{0x1290};
/// An IBoolData on a new document: it takes the built-in object styles and defaults alone, none of the session's.
inline constexpr VoIID IID_INEWDOCUMENTBUILTINSTYLESFLAG{0xE16};
inline constexpr VoIID IID_IWORKSPACESIGNALDATA{0x220C};
inline constexpr VoIID IID_ISPREADLIST{0x501};
inline constexpr VoIID IID_ISPREAD{0x502};
inline constexpr VoIID IID_IMASTERSPREADLIST{0x1401};
inline constexpr VoIID IID_IMASTERSPREAD{0x1402};  ///< IMasterSpread: marks a spread as a master.
/// IMasterOverrideable: an item's standing towards master overrides.
inline constexpr VoIID IID_IMASTEROVERRIDEABLE{0x1405};
inline constexpr VoIID IID_IMASTERITEMLINK{0x140C};  ///< IMasterItemLink: the master item that an item is tied to.
inline constexpr VoIID IID_ILAYOUTCONSTRAINTUTILS{0x1408};
/// IMasterOverrideState: the two conditions under which a selection may be grouped.
inline constexpr VoIID IID_IMASTEROVERRIDESTATE{0x1421};
inline constexpr VoIID IID_IPAGELIST{0x52C};
inline constexpr VoIID IID_IPAGEMARGINS{0x513};
inline constexpr VoIID IID_IPAGECOLUMNS{0x514};      ///< IPageColumns: a page's column count, gutter and direction.
inline constexpr VoIID IID_IPAGELAYOUTPREFS{0x515};  ///< IPageLayoutPrefs: pages per spread, page order and bleed.
inline constexpr VoIID IID_IRULERZEROPOINT{0x51C};   ///< IRulerZeroPoint: where the user put the rulers' zero.
inline constexpr VoIID IID_IMARGINPREFS{0x51E};  ///< IMarginPrefs: the margins of pages that have none of their own.
inline constexpr VoIID IID_ICOORDINATEPREFS{0x803};  ///< ICoordinatePrefs: what the rulers are measured from.
/// An IBoolData on a document's workspace: whether items follow a resized page.
inline constexpr VoIID IID_ILAYOUTADJUSTMENTPREFS{0x7001};
inline constexpr VoIID IID_IBINDINGINDEX{0x530};  ///< IBindingIndex: the page of a spread at which it is bound.
inline constexpr VoIID IID_ISPREADUTILS{0x548};   ///< ISpreadUtils: a spread's binding and whether it is a master.
/// IMasterVisibilityUtils: whether the items of master spreads are shown.
inline constexpr VoIID IID_IMASTERVISIBILITYUTILS{0x5F13};
inline constexpr VoIID IID_IMASTERITEMSHIDDEN{0x5F14};  ///< An IBoolData on a master spread: it shows no items.
inline constexpr VoIID IID_ILAYOUTPAGEUTILS{0x832};
inline constexpr VoIID IID_ISECTIONLIST{0x4C02};
inline constexpr VoIID IID_ISECTION{0x70002};  ///< ISection: a run of pages.
inline constexpr VoIID IID_ILAYERLIST{0x301};  ///< ILayerList: the layers of a document, in order.
inline constexpr VoIID IID_IDOCUMENTLAYER{0x302};
inline constexpr VoIID IID_ISPREADLAYER{0x303};
inline constexpr VoIID IID_INEWLAYERCMDDATA{0x304};  ///< INewLayerCmdData: the name and settings of a new layer.
inline constexpr VoIID IID_ILAYERUTILS{0x30C};       ///< ILayerUtils: the active layer and the layer of an item.
inline constexpr VoIID IID_ILAYERCOLORUTILS{0x16106};
inline constexpr VoIID IID_IGUIDEDATA{0x3301};
inline constexpr VoIID IID_IGUIDEUTILS{0x3303};
inline constexpr VoIID IID_IGUIDELISTUTILS{0x3309};
inline constexpr VoIID IID_ILOCKEDITEMLIST{0x2C72};  ///< ILockedItemList: the locked items of a spread.
inline constexpr VoIID IID_IHIDDENITEMLIST{0x2C61};  ///< IHiddenItemList: the hidden items of a spread.
/// IFreeStandingItemList: a document's items that are on no spread.
inline constexpr VoIID IID_IFREESTANDINGITEMLIST{0x7319};
/// IItemChangeTracker: told, on the root, of items about to change.
inline constexpr VoIID IID_IITEMCHANGETRACKER{0x16132};
inline constexpr VoIID IID_IPRESENTATIONLIST{0x16436};      ///< IPresentationList: the windows that show a document.
inline constexpr VoIID IID_ISPREADTRANSFORM_CHANGE{0x554};  ///< Protocol: a spread was transformed.
inline constexpr VoIID IID_IPAGETRANSFORM_CHANGE{0x558};    ///< Protocol: a page was transformed.
inline constexpr VoIID IID_IPAGESIZE_CHANGE{0x559};         ///< Protocol: pages were resized.

inline constexpr ClassID kDocumentBoss{0xE01};
inline constexpr ClassID kDocumentWorkspaceBoss{0x70100};
inline constexpr ClassID kSpreadBoss{0x501};
inline constexpr ClassID kMasterSpreadBoss{0x1401};
inline constexpr ClassID kPageBoss{0x50F};
inline constexpr ClassID kSpreadLayerBoss{0x301};
inline constexpr ClassID kDocumentLayerBoss{0x70004};
inline constexpr ClassID kSectionBoss{0x70005};
inline constexpr ClassID kGuideBoss{0x3301};
inline constexpr ClassID kDocumentSignalBoss{0x70006};
inline constexpr ClassID kWorkspaceSignalBoss{0x70010};

inline constexpr ClassID kNewLayerCmdBoss{0x304};
inline constexpr ClassID kMoveLayerCmdBoss{0x305};  ///< Changes a layer's place in the layer list.
inline constexpr ClassID kMoveToLayerCmdBoss{0x30A};
inline constexpr ClassID kMoveToSpreadCmdBoss{0x541};
inline constexpr ClassID kAllowMasterOverrideCmdBoss{0x141E};   ///< Sets whether master items may be overridden.
inline constexpr ClassID kDetachFromMasterCmdBoss{0x1421};      ///< Unties items from their master spread.
inline constexpr ClassID kRemoveMasterOverrideCmdBoss{0x1413};  ///< Unties items from their page.
inline constexpr ClassID kItemFittingChange{0x2C73};  ///< What fitting and rescaling report to IItemChangeTracker.
/// What content-aware fitting reports to IItemChangeTracker as it takes a frame's transformation off, and puts it back.
inline constexpr ClassID kFrameTransformRemovedChange{0x2CA2};
inline constexpr ClassID kFrameTransformRestoredChange{0x2CA3};

inline constexpr ServiceID kDocumentCreatedService{0xE0B};
inline constexpr ServiceID kDocumentOpenedService{0xE0E};
/// A workspace was made: the session's, once. A document's workspace is told as its document.
inline constexpr ServiceID kWorkspaceCreatedService{0x2208};

inline constexpr ErrorCode kLayerLockedError = 0x306;      ///< The item, its parent or its layer is locked.
inline constexpr ErrorCode kPageSizeError = 0x506;         ///< Outside the limits of a page's size.
inline constexpr ErrorCode kMarginsDoNotFitError = 0x50A;  ///< Margins or columns exceed the page.
