#pragma once

#include "host/objectmodel/IDType.h"
#include "host/values/ErrorCode.h"

inline constexpr VoIID IID_IOBJECTSTYLEGROUPMANAGER{0x1B924};  ///< The IStyleGroupManager of object styles.
inline constexpr VoIID IID_IOBJECTSTYLENAMETABLE{0x1B902};     ///< The IStyleNameTable of object styles.
inline constexpr VoIID IID_IPARASTYLENAMETABLE{0x21A};         ///< The IStyleNameTable of paragraph styles.
inline constexpr VoIID IID_IOBJECTSTYLEUIDDATA{0x1B908};
/// An IUIDData on an object style and an attribute target: its paragraph style, `kInvalidUID` for the fallback.
inline constexpr VoIID IID_IPARASTYLEUIDDATA{0x1B918};
/// An IBoolData beside it: the paragraph style is applied with its chain of next styles.
inline constexpr VoIID IID_IAPPLYNEXTPARASTYLEDATA{0x1B91C};
/// The IStyleGroupManager of a workspace's paragraph styles.
inline constexpr VoIID IID_IPARASTYLEGROUPMANAGER{0xCA0C};
/// ITextStyleInfo: the name of a paragraph style and the style that follows it.
inline constexpr VoIID IID_ITEXTSTYLEINFO{0x218};
inline constexpr VoIID IID_IATTRTARGETDATA{0x1018};
/// IStringData on the set-export-tags command: the export format whose entry it sets.
inline constexpr VoIID IID_IEXPORTKEYDATA{0x1037};
/// IStringData on the set-export-tags command: the tag and the class of the entry.
inline constexpr VoIID IID_IEXPORTTAGDATA{0xCA2D};
inline constexpr VoIID IID_IEXPORTCLASSDATA{0xCA2E};
/// On the set-export-tags command, optional: the attributes of the entry, and the settings of the whole style.
inline constexpr VoIID IID_IEXPORTATTRIBUTESDATA{0xCA2F};
inline constexpr VoIID IID_IEXPORTEMITCSSDATA{0xCA36};
inline constexpr VoIID IID_IEXPORTTHIRDFLAGDATA{0xCA60};
inline constexpr VoIID IID_IEXPORTFIRSTTEXTDATA{0xCA8C};
inline constexpr VoIID IID_IEXPORTSECONDTEXTDATA{0xCA8E};
inline constexpr VoIID IID_IEXPORTNUMBERDATA{0xCA90};
/// IExportTagScriptUtils: the rules of export tag and class names.
inline constexpr VoIID IID_IEXPORTTAGSCRIPTUTILS{0xBF1D};

/// An IUIDData on a command that deletes a style: the style that the user chose to take its place.
inline constexpr VoIID IID_IREPLACEMENTSTYLEDATA{0xCA02};
/// An IUIDData on a document's workspace: the object style that the workspace itself refers to.
inline constexpr VoIID IID_IWORKSPACEOBJECTSTYLEREF{0x228};
/// An IUIDData on an object style: the named grid of its frame grids.
inline constexpr VoIID IID_INAMEDGRIDREF{0xCD18};
inline constexpr VoIID IID_INAMEDGRID{0xCD13};  ///< Carried by every named grid.
// The host's handlers of object styles for the settings of its own that a style carries.
inline constexpr ClassID kNamedGridObjStylesAttrsHandlerBoss{0xCD1C};
inline constexpr ClassID kTextWrapObjStylesAttrsHandlerBoss{0xCD1D};
inline constexpr ClassID kAnchoredSettingsObjStylesAttrsHandlerBoss{0xCD1E};
inline constexpr ClassID kStoryOptionsObjStylesAttrsHandlerBoss{0xCD1F};
inline constexpr ClassID kSecondTextWrapObjStylesAttrsHandlerBoss{0xCD20};
/// An IUIDData on a command that updates a style's named grid: the grid.
inline constexpr VoIID IID_INAMEDGRIDUIDDATA{0x1B91F};
/// The IStyleNameTable of named grids.
inline constexpr VoIID IID_INAMEDGRIDNAMETABLE{0xCD12};
inline constexpr VoIID IID_ISTYLEMAPPINGSESSION{0x159};
inline constexpr VoIID IID_ISTYLESCRIPTUTILS{0x23E};
inline constexpr VoIID IID_IPRIVATESTYLEUTILS{0xCA11};
/// IStyleModeUtils: whether the host's style mode is on.
inline constexpr VoIID IID_ISTYLEMODEUTILS{0x1B409};
/// IStyleEditScope: on a document's root, the bracket around an edit of a style.
inline constexpr VoIID IID_ISTYLEEDITSCOPE{0x21D0B};
/// IStyleGroupHierarchy: a node of a tree of styles and style groups.
inline constexpr VoIID IID_ISTYLEGROUPHIERARCHY{0xCA0B};
/// IStyleSetInfo: the name of the style group that a command makes.
inline constexpr VoIID IID_ISTYLESETINFO{0xCA0E};
/// IStylePositionData: where in the tree a command puts a style or group.
inline constexpr VoIID IID_ISTYLEPOSITIONDATA{0xCA0F};
/// IStyleRemapData: what replaces the styles that a command deletes or moves away.
inline constexpr VoIID IID_ISTYLEREMAPDATA{0xCA14};
/// ISelectivelyLoadStyleCmdData: which styles a load takes from another document, and how it meets clashes.
inline constexpr VoIID IID_ISELECTIVELYLOADSTYLECMDDATA{0xCA03};
/// An IIntData on a command that loads styles: 1 when the user stopped the load, 0 once it ran to its end.
inline constexpr VoIID IID_ILOADCANCELLEDDATA{0x1034};
/// IStyleLoadMode: on a workspace, the kinds of style that are being loaded into it.
inline constexpr VoIID IID_ISTYLELOADMODE{0xCA20};
/// IStyleSyncService: a kind of style's share of synchronising documents.
inline constexpr VoIID IID_ISTYLESYNCSERVICE{0xCA22};
/// IStyleFileImportUtils: reads a file of exported styles into a document or the session.
inline constexpr VoIID IID_ISTYLEFILEIMPORTUTILS{0xCA24};
/// IImportRootElement: on a document and on the session's workspace, what imported content goes into.
inline constexpr VoIID IID_IIMPORTROOTELEMENT{0xCA25};
/// IStyleFileExportUtils: the hidden document that styles are gathered in and written from.
inline constexpr VoIID IID_ISTYLEFILEEXPORTUTILS{0xCA26};
/// IInterfaceIDData: the interface under which a tree's styles are listed.
inline constexpr VoIID IID_IINTERFACEIDDATA{0x17B};
/// IStyleUsageUtils: who uses a style, and the notices of its deletion and edits.
inline constexpr VoIID IID_ISTYLEUSAGEUTILS{0x1612A};
/// IStyleLayoutUtils: the page that a style's position refers to.
inline constexpr VoIID IID_ISTYLELAYOUTUTILS{0x6E4B};
/// IPageItemOverrides: where an item departs from its style's layout.
inline constexpr VoIID IID_IPAGEITEMOVERRIDES{0x6E4D};
inline constexpr VoIID IID_IFINDCHANGEOBJECTOPTIONS{0x8401};
/// IFindChangeContext: on the session, in a host that searches, the search that is under way.
inline constexpr VoIID IID_IFINDCHANGECONTEXT{0x7002E};
/// IStyleTransferUtils: how styles travel with content between documents.
inline constexpr VoIID IID_ISTYLETRANSFERUTILS{0x7002F};
inline constexpr VoIID IID_IFINDCHANGEOBJECTATTRSCMDDATA{0x8406};
/// IFindChangeAttrsDomainData: which attributes of the lists a find/change command sets.
inline constexpr VoIID IID_IFINDCHANGEATTRSDOMAINDATA{0x841D};

/// Makes a style group: `IStyleSetInfo` names it, `IStylePositionData` places it, and the item list holds the
/// workspace. Its `IStringData`, when set, is a full path whose missing groups it makes level by level.
inline constexpr ClassID kNewStyleSetCmdBoss{0xCA8D};
/// Renames the listed style or group to its `IStringData`.
inline constexpr ClassID kRenameStyleOrSetCmdBoss{0xCA93};
inline constexpr ClassID kSetStyleExportTagsCmdBoss{0xCA2A};
/// The proxy script object of one export key of a style's export tags; its IID_IEXPORTKEYDATA holds the key.
inline constexpr ClassID kExportTagMapScriptObjectBoss{0xCA29};
/// Deletes the listed objects, with everything that they own.
inline constexpr ClassID kDeleteUIDsCmdBoss{0x1021};
/// Opens a load of styles into the workspace of its item list, or closes it: `IBoolData` says which, and
/// `IInterfaceIDData` names the kind of style.
inline constexpr ClassID kStyleLoadModeCmdBoss{0xCA21};
/// The service of each kind of style that takes part in synchronising documents.
inline constexpr ServiceID kStyleSyncService{0xCA23};
/// Sets the criteria of the object search: `IFindChangeObjectAttrsCmdData`, `IFindChangeAttrsDomainData`.
inline constexpr ClassID kSetFindChangeObjectAttrsCmdBoss{0x8414};

inline constexpr ClassID kParaStyleBoss{0x205};
inline constexpr ClassID kDeleteParaStyleCmdBoss{0x250};
inline constexpr ClassID kNamedGridBoss{0xCD12};
inline constexpr ClassID kDeleteNamedGridCmdBoss{0xCD14};

/// The stored data that refers to a style: the workspace's own reference, and a node of a tree of styles.
inline constexpr ImplementationID kWorkspaceObjectStyleRefImpl{0x282A};
inline constexpr ImplementationID kStyleGroupHierarchyImpl{0x28D3};
/// An object style's references to its paragraph style and its named grid.
inline constexpr ImplementationID kObjStyleParaStyleRefImpl{0x1B946};
inline constexpr ImplementationID kObjStyleNamedGridRefImpl{0xCD32};

/// The separator of the names in a full path of a style.
inline constexpr char16_t kStylePathSeparator = u'\uE00B';
/// A protocol of the host's on which the users of styles hear of changes; the object-style suites observe it.
inline constexpr VoIID IID_ISTYLEUSERCHANGES{0x1D0};
/// An IBoolData on the session: applying an object style from the panel clears the overrides in its categories.
inline constexpr VoIID IID_IOBJSTYLEAPPLYCATEGORIESPREF{0x2C5C};
/// IStyleExportTags: the export tags of a style, an attribute target or a page item.
inline constexpr VoIID IID_ISTYLEEXPORTTAGS{0xCA2C};

// What styles refuse.
inline constexpr ErrorCode kRootStyleAccessError = 0x204;  ///< The root style's properties cannot be reached.
inline constexpr ErrorCode kStyleNameExistsError = 0x205;  ///< A style, or on creation a style or group, of the name.
inline constexpr ErrorCode kStyleGroupNameExistsError = 0x20A;
inline constexpr ErrorCode kEmptyStyleNameError = 0x20B;
inline constexpr ErrorCode kEmptyStyleGroupNameError = 0x20C;
inline constexpr ErrorCode kExportTagRefusedError = 0x217;
/// A style group cannot be copied into itself, nor into a group that it holds.
inline constexpr ErrorCode kStyleGroupIntoItselfError = 0x213;
inline constexpr ErrorCode kStyleGroupIntoDescendantError = 0x211;
