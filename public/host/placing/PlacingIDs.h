#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPLACEGUN{0x7302};
inline constexpr VoIID IID_IPLACEGUNUTILS{0x7318};
inline constexpr VoIID IID_IPLACEGUNCMDUTILS{0x7316};  ///< IPlaceGunCmdUtils: steps and unloads the place gun.
inline constexpr VoIID IID_ILOADEDSNIPPET{0x7314};  ///< ILoadedSnippet: marks a loaded object that holds several items.
inline constexpr VoIID IID_ISNIPPETITEMLIST{0x102A};  ///< ISnippetItemList: the items of a loaded snippet.
/// ILoadedScriptObjects: the script objects of a loaded object.
inline constexpr VoIID IID_ILOADEDSCRIPTOBJECTS{0x2C1E};
inline constexpr VoIID IID_IPLACEITEMNOTIFYING{0x2CA4};
inline constexpr VoIID IID_ISCRAPITEM{0x2C0A};  ///< IScrapItem: registered UIDs, and the command that deletes the item.
inline constexpr VoIID IID_ICOPYUTILS{0x16102};        ///< ICopyUtils: copies items between databases.
inline constexpr VoIID IID_ILINK{0x8C3C};              ///< ILink: ties an item to a resource.
inline constexpr VoIID IID_ILINKRESOURCE{0x8C3D};      ///< ILinkResource: the source of linked content.
inline constexpr VoIID IID_ILINKMANAGER{0x8C41};       ///< ILinkManager: the links of a document.
inline constexpr VoIID IID_ILINKFACADE{0x8C43};        ///< ILinkFacade: deletes links.
inline constexpr VoIID IID_ILINKUTILS{0x8C4D};         ///< ILinkUtils: the link of an item.
inline constexpr VoIID IID_ILINKINFOPROVIDER{0x8C50};  ///< ILinkInfoProvider: one fact about a link, as text.
inline constexpr VoIID IID_ISTOREDDATALINK{0x8C13};    ///< IStoredDataLink: names an item's embedded data.
inline constexpr VoIID IID_ILINKEDITEMSSUITE{0x8C2B};  ///< ILinkedItemsSuite: the selected items that have links.
/// IEditOriginalUtils: opens linked content in its application.
inline constexpr VoIID IID_IEDITORIGINALUTILS{0x8C57};
/// ILinkedElementUtils: whether an object stands for an XML element.
inline constexpr VoIID IID_ILINKEDELEMENTUTILS{0x8C5D};
inline constexpr VoIID IID_IMANAGEDCONTENTUTILS{0xA480};  ///< IManagedContentUtils: content that a workflow manages.
inline constexpr VoIID IID_IWORKFLOWUTILS{0x1BE03};       ///< IWorkflowUtils: present while a workflow is installed.

inline constexpr ClassID kScrapRootBoss{0xF0B};  ///< The parent of items on the clipboard.
inline constexpr ClassID kImageTypeLinkInfoBoss{0x8C65};
inline constexpr ClassID kColorSpaceLinkInfoBoss{0x8C67};
inline constexpr ClassID kActualResolutionLinkInfoBoss{0x8C70};
inline constexpr ClassID kEffectiveResolutionLinkInfoBoss{0x8C71};

inline constexpr ServiceID kLinkInfoService{0x8C05};
