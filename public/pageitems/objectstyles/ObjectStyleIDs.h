#pragma once

#include "host/objectmodel/IDType.h"

// Interfaces of styles, attribute targets and their commands.
inline constexpr VoIID IID_IOBJECTSTYLEATTRINFO{0x1B901};
inline constexpr VoIID IID_IOBJECTSTYLEINFO{0x1B904};
/// An IBoolData on a style command: a refused style is also told to the user.
inline constexpr VoIID IID_IOBJSTYLESSHOWALERTFLAG{0x1B905};
/// An IStringData on the replace command: the style whose definition the others take.
inline constexpr VoIID IID_INEWOBJECTSTYLEDATA{0x1B906};
/// An IStringListData on the replace command: the styles that are overwritten.
inline constexpr VoIID IID_IOLDOBJECTSTYLEDATA{0x1B907};
inline constexpr VoIID IID_IOBJSTYLESATTRHANDLER{0x1B909};
inline constexpr VoIID IID_IOBJECTSTYLESUTILS{0x1B90A};
inline constexpr VoIID IID_IOBJECTSTYLESUITE{0x1B90B};
inline constexpr VoIID IID_IOBJECTSTYLESFACADE{0x1B90C};
inline constexpr VoIID IID_IGFXOBJECTATTRIBUTELIST{0x1B90D};
inline constexpr VoIID IID_IXPOBJECTATTRIBUTELIST{0x1B90E};
inline constexpr VoIID IID_IOBJSTYLESATTRCATEGORIESLIST{0x1B90F};
inline constexpr VoIID IID_IOBJECTSTYLESSCRIPTUTILS{0x1B910};
/// An IStringData on the delete command: the full path of the style that takes the deleted one's place.
inline constexpr VoIID IID_IREPLACESTYLENAMEDATA{0x1B913};
/// An IUIDListData on the delete command: the page items that used the deleted style.
inline constexpr VoIID IID_IPAGEITEMSAFFECTEDBYDELETEDSTYLE{0x1B914};
/// An IUIDListData on the delete command: the styles that were based on the deleted one and now have another parent.
inline constexpr VoIID IID_IREBASEDSTYLESLIST{0x1B915};
/// An ICategoryIDListData on a default-style command: the categories whose overrides the defaults lose.
inline constexpr VoIID IID_ICATEGORYIDLISTDATA{0x1B916};
inline constexpr VoIID IID_IOBJECTSTYLECACHE{0x1B917};
/// An IBoolData on a default-style command: also give the style's attributes to the defaults.
inline constexpr VoIID IID_IAPPLYATTRSFLAG{0x1B919};
inline constexpr VoIID IID_IOBJECTSTYLESSELECTIONCACHE{0x1B91B};
/// An IBoolData on a default-style command: the frame-grid default in place of the text-frame default.
inline constexpr VoIID IID_IDEFAULTFRAMEGRIDFLAG{0x1B91D};
/// An IBoolData on a document: it was made for the locale of frame grids.
inline constexpr VoIID IID_IOBJSTYLESGRIDLOCALEFLAG{0x1B920};
/// An IBoolData on the load command: whether a loaded "[Normal Grid]" may mark the target document as made for the
/// locale of frame grids. A command without it may.
inline constexpr VoIID IID_ILOADMAYSETGRIDLOCALEFLAG{0x1B921};
inline constexpr VoIID IID_IOBJSTYLESAPPLYCATEGORIESLIST{0x1B922};
inline constexpr VoIID IID_IFRAMEFITTINGOBJECTATTRIBUTELIST{0x1B923};
inline constexpr VoIID IID_IPRIVATEOBJECTSTYLESFACADE{0x1B925};
/// An IStringListData on the used-styles command: the full paths of the styles in use.
inline constexpr VoIID IID_IACTIVELYUSEDSTYLESDATA{0x1B9A0};
inline constexpr VoIID IID_IOBJSTYLEOVERRIDEACTIONDATA{0x1B9A1};

// Styles, targets, groups and handlers.
inline constexpr ClassID kObjectStyleBoss{0x1B901};
inline constexpr ClassID kObjectStyleAttrTargetBoss{0x1B916};  ///< Not stored: a style's data, to fill and apply.
inline constexpr ClassID kObjectStyleGroupBoss{0x1B972};
inline constexpr ClassID kObjectStyleRootGroupBoss{0x1B9A0};  ///< The root of a workspace's tree of object styles.
inline constexpr ClassID kGfxObjStylesAttrsHandlerBoss{0x1B911};
inline constexpr ClassID kTFObjectStylesAttrsHandlerBoss{0x1B915};
inline constexpr ClassID kXPObjStylesAttrsHandlerBoss{0x1B91C};
/// Not stored: an `ITextFrameOptionsData` to gather, merge and compare the text-frame options of a style or items.
inline constexpr ClassID kObjStylesTFOptionsHolderBoss{0x1B91E};
inline constexpr ClassID kFittingObjStylesAttrsHandlerBoss{0x1B961};
inline constexpr ClassID kFlexLayoutObjStylesAttrHandlerBoss{0x1B96B};
inline constexpr ClassID kOEObjectStylesAttrsHandlerBoss{0x1B965};
inline constexpr ClassID kExportTaggingObjectStylesAttrsHandlerBoss{0x1B966};
inline constexpr ClassID kParaStyleObjectStylesAttrHandlerBoss{0x1B947};
/// The handler that another module registers; when it is the last to apply, the fitting handler runs too.
inline constexpr ClassID kExternalObjStylesAttrsHandlerBoss{0x6E9F};

// Commands.
inline constexpr ClassID kNewObjectStyleCmdBoss{0x1B904};
inline constexpr ClassID kDeleteObjectStyleCmdBoss{0x1B905};
inline constexpr ClassID kDuplicateObjectStyleCmdBoss{0x1B907};
inline constexpr ClassID kLoadObjectStyleCmdBoss{0x1B908};
inline constexpr ClassID kEditObjectStyleCmdBoss{0x1B909};
inline constexpr ClassID kReplaceObjectStylesCmdBoss{0x1B90A};
inline constexpr ClassID kSortObjectStyleCmdBoss{0x1B90B};
/// Moves one style to an index of the flat list of all styles, which it leaves in the root group.
inline constexpr ClassID kMoveObjectStyleToIndexCmdBoss{0x1B90C};
inline constexpr ClassID kSetDefaultObjectStyleCmdBoss{0x1B90D};
inline constexpr ClassID kUnlinkObjectStyleCmdBoss{0x1B90E};
inline constexpr ClassID kApplyObjectStyleCmdBoss{0x1B90F};
inline constexpr ClassID kDeleteObjectStylesCmdBoss{0x1B912};
inline constexpr ClassID kDuplicateObjectStylesCmdBoss{0x1B913};
inline constexpr ClassID kMoveObjectStyleCmdBoss{0x1B914};
inline constexpr ClassID kApplyObjStyleToDefaultsCmdBoss{0x1B917};
inline constexpr ClassID kChangeDefaultTFObjStyleCmdBoss{0x1B91B};
inline constexpr ClassID kCopyOneObjectStyleCmdBoss{0x1B91D};
inline constexpr ClassID kBreaklinkWithObjectStylesCmdBoss{0x1B91F};
inline constexpr ClassID kEditObjectStyleInfoSubCmdBoss{0x1B920};
inline constexpr ClassID kEditObjectStyleTargetSubCmdBoss{0x1B921};
inline constexpr ClassID kExportObjectStylesCmdBoss{0x1B922};
inline constexpr ClassID kImportObjectStylesCmdBoss{0x1B923};
inline constexpr ClassID kEditObjectStyleForDefaultCmdBoss{0x1B925};
inline constexpr ClassID kSetAllUsedStyleCmdBoss{0x1B927};
inline constexpr ClassID kInnerChangeDefaultStylesCmdBoss{0x1B92B};
inline constexpr ClassID kUpdateNamedGridForObjectStyleCmdBoss{0x1B92C};
inline constexpr ClassID kChangeBasedOnStyleInnerCmdBoss{0x1B92F};
inline constexpr ClassID kDeleteObjectStyleGroupCmdBoss{0x1B973};
inline constexpr ClassID kDuplicateObjectStyleGroupCmdBoss{0x1B974};
inline constexpr ClassID kMoveObjectStyleGroupCmdBoss{0x1B975};
inline constexpr ClassID kCopyToObjectStyleGroupCmdBoss{0x1B976};
/// Takes the style of `IUIDData` out of the tree of its workspace; the style itself stays.
inline constexpr ClassID kRemoveStyleFromObjStyleNameTableCmdBoss{0x1B9A2};

inline constexpr ServiceID kObjStylesAttrHandlerService{0x1B901};
inline constexpr ServiceID kObjStylesAttrInfoService{0x1B903};

// Categories.
inline constexpr CategoryID kObjStylesGfxHiddenCategory{0x1B932};  ///< Enabled beside the graphic ones; no handler's.
inline constexpr CategoryID kObjStylesObfcCategory{0x1B933};       ///< Fill.
inline constexpr CategoryID kObjStylesObscCategory{0x1B934};       ///< Stroke.
inline constexpr CategoryID kObjStylesObccCategory{0x1B935};       ///< Corners.
inline constexpr CategoryID kObjStylesObccCategory2{0x1B936};      ///< Corners, the rest.
inline constexpr CategoryID kObjStylesGfxUndescribedCategory{0x1B93A};
inline constexpr CategoryID kObjStylesFrameFittingCategory{0x1B960};
inline constexpr CategoryID kObjStylesExportTaggingCategory{0x1B97E};
inline constexpr CategoryID kTextFrameOptionsDataAttributeCategory{0x1B93E};
inline constexpr CategoryID kBaselineFrameGridDataAttributeCategory{0xADC8};
inline constexpr CategoryID kTextFrameAutoSizeDataAttributeCategory{0xADC9};
inline constexpr CategoryID kTextFrameFootnoteOptionsDataAttributeCategory{0xADCA};
inline constexpr CategoryID kColumnRuleDataAttributeCategory{0xADCB};
inline constexpr CategoryID kStoryOptionsDataAttributeCategory{0xCA50};
inline constexpr CategoryID kParagraphStyleAttributeCategory{0x1B93F};
inline constexpr CategoryID kOEOptionsAltTextDataAttributeCategory{0x1B97A};
inline constexpr CategoryID kOEOptionsTaggedPDFDataAttributeCategory{0x1B97C};
inline constexpr CategoryID kOEOptionsEPUBAndHTMLDataAttributeCategory{0x1B97D};
inline constexpr CategoryID kFlexLayoutCategory{0x1B987};

// On the default selection: IBoolData that make it stand for the default text-frame style, else for the default
// frame-grid style; with neither, it stands for the default graphic-frame style.
inline constexpr VoIID IID_ITEXTSTYLEDEFAULTFLAG{0x1BA10};
inline constexpr VoIID IID_IGRIDSTYLEDEFAULTFLAG{0x1BA11};
/// On the command that edits a style from the defaults: the suite that asked for the edit.
inline constexpr VoIID IID_IEDITINGSUITEDATA{0x1B911};

// The transparency effects, each for the object as a whole (PageItem), its fill, its stroke and its content.
inline constexpr CategoryID kObjStylesXPPageItemObtcCategory{0x1B937};
inline constexpr CategoryID kObjStylesXPFillObtcCategory{0x1B950};
inline constexpr CategoryID kObjStylesXPStrokeObtcCategory{0x1B948};
inline constexpr CategoryID kObjStylesXPContentObtcCategory{0x1B958};
inline constexpr CategoryID kObjStylesXPPageItemObvgCategory{0x1B939};
inline constexpr CategoryID kObjStylesXPFillObvgCategory{0x1B952};
inline constexpr CategoryID kObjStylesXPStrokeObvgCategory{0x1B94A};
inline constexpr CategoryID kObjStylesXPContentObvgCategory{0x1B95A};
inline constexpr CategoryID kObjStylesXPPageItemObdsCategory{0x1B938};
inline constexpr CategoryID kObjStylesXPFillObdsCategory{0x1B951};
inline constexpr CategoryID kObjStylesXPStrokeObdsCategory{0x1B949};
inline constexpr CategoryID kObjStylesXPContentObdsCategory{0x1B959};
inline constexpr CategoryID kObjStylesXPPageItemObisCategory{0x1B943};
inline constexpr CategoryID kObjStylesXPFillObisCategory{0x1B953};
inline constexpr CategoryID kObjStylesXPStrokeObisCategory{0x1B94B};
inline constexpr CategoryID kObjStylesXPContentObisCategory{0x1B95B};
inline constexpr CategoryID kObjStylesXPPageItemObigCategory{0x1B945};
inline constexpr CategoryID kObjStylesXPFillObigCategory{0x1B955};
inline constexpr CategoryID kObjStylesXPStrokeObigCategory{0x1B94D};
inline constexpr CategoryID kObjStylesXPContentObigCategory{0x1B95D};
inline constexpr CategoryID kObjStylesXPPageItemObogCategory{0x1B944};
inline constexpr CategoryID kObjStylesXPFillObogCategory{0x1B954};
inline constexpr CategoryID kObjStylesXPStrokeObogCategory{0x1B94C};
inline constexpr CategoryID kObjStylesXPContentObogCategory{0x1B95C};
inline constexpr CategoryID kObjStylesXPPageItemObbeCategory{0x1B946};
inline constexpr CategoryID kObjStylesXPFillObbeCategory{0x1B956};
inline constexpr CategoryID kObjStylesXPStrokeObbeCategory{0x1B94E};
inline constexpr CategoryID kObjStylesXPContentObbeCategory{0x1B95E};
inline constexpr CategoryID kObjStylesXPPageItemObsaCategory{0x1B947};
inline constexpr CategoryID kObjStylesXPFillObsaCategory{0x1B957};
inline constexpr CategoryID kObjStylesXPStrokeObsaCategory{0x1B94F};
inline constexpr CategoryID kObjStylesXPContentObsaCategory{0x1B95F};
inline constexpr CategoryID kObjStylesXPPageItemObdfCategory{0x1B965};
inline constexpr CategoryID kObjStylesXPFillObdfCategory{0x1B967};
inline constexpr CategoryID kObjStylesXPStrokeObdfCategory{0x1B966};
inline constexpr CategoryID kObjStylesXPContentObdfCategory{0x1B968};
inline constexpr CategoryID kObjStylesXPPageItemObgfCategory{0x1B969};
inline constexpr CategoryID kObjStylesXPFillObgfCategory{0x1B96B};
inline constexpr CategoryID kObjStylesXPStrokeObgfCategory{0x1B96A};
inline constexpr CategoryID kObjStylesXPContentObgfCategory{0x1B96C};

// Categories that the host's own families bring.
inline constexpr CategoryID kStandOffDataAttributeCategory{0x37C8};     ///< Text wrap.
inline constexpr CategoryID kStandOffContourAttributeCategory{0x37C9};  ///< Text wrap, its contour.
inline constexpr CategoryID kTextWrapSettingsAttributeCategory{0x1B942};
inline constexpr CategoryID kObjStyleStoryOptionsCategory{0x1B940};
inline constexpr CategoryID kAnchoredObjectSettingsCategory{0xCA2F};
/// Size and position: its seven categories, in rising order.
inline constexpr CategoryID kSizeAndPositionCategories[] = {
    CategoryID{0x6EA1}, CategoryID{0x6EA2}, CategoryID{0x6EA3}, CategoryID{0x6EA4},
    CategoryID{0x6EA5}, CategoryID{0x6EA6}, CategoryID{0x6EA7},
};

/// Not stored: holds a named-grid reference (`IID_INAMEDGRIDREF`, IUIDData) on its way into a style's edit.
inline constexpr ClassID kNamedGridRefHolderBoss{0x1B9A3};
