/*
 * Wires object export options into items, object styles, commands, selections and utilities. Three
 * option records are attached as a set to splines, groups, object styles and a few helper bosses.
 * Commands for single settings carry just the data they need, such as kIntData or kStringData,
 * while kSetObjectExportOptionsCmdBoss carries the three records at once. Attribute bosses get an
 * info row that sorts them into alt text, tagged PDF or EPUB. Accessibility preferences follow the
 * same pattern, with one record on the workspace and on the command that sets it.
 */
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/metadata/MetadataIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/selection/ISelectionExtension.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "values/StringTable.h"

namespace {

// Named once here, a row keeps the same interface and implementation in each list below that uses
// it; pairs typed out by hand could drift apart.
constexpr InterfaceRow kOptions{IID_IOBJECTEXPORTOPTIONS, kObjectExportOptionsImpl};
// This is an interface of its own and not a newer form of kOptions that replaces it: bosses list
// both, and each is asked for by its own ID.
constexpr InterfaceRow kOptions2{IID_IOBJECTEXPORTOPTIONS_2, kObjectExportOptions2Impl};
constexpr InterfaceRow kOptions3{IID_IOBJECTEXPORTOPTIONS_3, kObjectExportOptions3Impl};
// Both metadata rows use the StringData implementation and differ only in their interface, which
// is how one command can hold two strings side by side.
constexpr InterfaceRow kMetadataNameSpace{IID_IMETADATAFIRSTSTRINGDATA, "StringData"_impl};
// Listed together with kMetadataNameSpace by the alt text and the actual text metadata commands,
// since a namespace alone does not tell which property is meant.
constexpr InterfaceRow kMetadataProperty{IID_IMETADATASECONDSTRINGDATA, "StringData"_impl};
// Used twice: on the session workspace it holds the preferences, and on
// kSetAccessibilityPrefsCmdBoss the values to set.
constexpr InterfaceRow kAccessibilityPrefs{IID_IACCESSIBILITYPREFS, kAccessibilityPrefsImpl};
// The three info rows share one interface, so an attribute boss takes just one of them, and that
// choice fixes its category.
constexpr InterfaceRow kAltTextInfo{IID_IOBJECTSTYLEATTRINFO, kObjectFCOEAltTextOptionsAttrInfoImpl};
// Goes to the tag type and the three actual text attributes, whereas alt text has a category of
// its own.
constexpr InterfaceRow kTaggedPDFInfo{IID_IOBJECTSTYLEATTRINFO, kObjectFCOETaggedPDFOptionsAttrInfoImpl};
// Goes to the conversion, image and custom layout attributes, from kOECustomConvAttrBoss to
// kOEImagePageBreakAttrBoss.
constexpr InterfaceRow kEPUBInfo{IID_IOBJECTSTYLEATTRINFO, kObjectFCOEEPUBOptionsAttrInfoImpl};

}  // namespace

// A setting can span several entries: a command boss with the data row for its value, and an AddTo
// that gives its attribute boss a category. The data row follows the kind of value: kRealData for
// resolution and spacing, kBoolData for switches, kIntData for choices such as the image type.
// kSetApplyOnAllSVGsOptionCmdBoss carries both a flag and an integer. The suite joins the layout
// selection in two rows, the second under the ID that ExtensionIID derives from the first.
// kObjStylesOEOptionsHolderBoss is built in two steps, its SVG row coming from a later AddTo.
const BossTable kExportBosses{
    // The three records always travel together.
    AddTo(kSplineItemBoss, {kOptions, kOptions2, kOptions3}),
    AddTo(kGroupItemBoss, {kOptions, kOptions2, kOptions3}),
    AddTo(kObjectStyleBoss, {kOptions, kOptions2, kOptions3}),
    AddTo(kObjectStyleAttrTargetBoss, {kOptions, kOptions2, kOptions3}),
    Boss(kObjectExportOptionsTempBoss, {kOptions, kOptions2, kOptions3}),
    Boss(kObjStylesOEOptionsHolderBoss, {{IID_IOBJECTEXPORTOPTIONSDATA, kObjectExportOptionsDataImpl}}),

    AddTo(kPageItemBoss,
          {
              {IID_IALTTEXTGENERATIONERROR, "StoredAltTextGenerationError"_impl},
              {IID_IEXPORTOPTIONSEXTRAFLAG, "StoredExportOptionsExtraFlag"_impl},
          }),

    Boss(kObjectExportOptionsNewPIResponderBoss,
         {
             {IID_IZ3SERVICEPROVIDER, kNewPISignalRespServiceImpl},
             {IID_IRESPONDER, kObjectExportOptionsNewPIResponderImpl},
         }),

    CommandBoss(kSetAltTextSourceExportOptionCmdBoss, kSetAltTextSourceExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetCustomAltTextExportOptionCmdBoss, kSetCustomAltTextExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetAltTextMetadataExportOptionCmdBoss, kSetAltTextMetadataExportOptionCmdImpl,
                {kMetadataNameSpace, kMetadataProperty}),
    CommandBoss(kSetActualTextSourceExportOptionCmdBoss, kSetActualTextSourceExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetCustomActualTextExportOptionCmdBoss, kSetCustomActualTextExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetActualTextMetadataExportOptionCmdBoss, kSetActualTextMetadataExportOptionCmdImpl,
                {kMetadataNameSpace, kMetadataProperty}),
    CommandBoss(kSetTagTypeExportOptionCmdBoss, kSetTagTypeExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetCustomConvExportOptionCmdBoss, kSetCustomConvExportOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetImageTypeExportOptionCmdBoss, kSetImageTypeExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetImageResolutionExportOptionCmdBoss, kSetImageResolutionExportOptionCmdImpl, {kRealData}),
    CommandBoss(kSetJPEGEncodingExportOptionCmdBoss, kSetJPEGEncodingExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetJPEGQualityExportOptionCmdBoss, kSetJPEGQualityExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetGIFPaletteTypeExportOptionCmdBoss, kSetGIFPaletteTypeExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetGIFInterlacedExportOptionCmdBoss, kSetGIFInterlacedExportOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetCustomLayoutExportOptionCmdBoss, kSetCustomLayoutExportOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetImageAlignmentExportOptionCmdBoss, kSetImageAlignmentExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetImageSpaceBeforeExportOptionCmdBoss, kSetImageSpaceBeforeExportOptionCmdImpl, {kRealData}),
    CommandBoss(kSetImageSpaceAfterExportOptionCmdBoss, kSetImageSpaceAfterExportOptionCmdImpl, {kRealData}),
    CommandBoss(kSetUseImagePageBreakExportOptionCmdBoss, kSetUseImagePageBreakExportOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetImagePageBreakExportOptionCmdBoss, kSetImagePageBreakExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetCustomLayoutTypeExportOptiomCmdBoss, kSetCustomLayoutTypeExportOptiomCmdImpl, {kIntData}),
    CommandBoss(kSetObjectExportOptionsCmdBoss, kSetObjectExportOptionsCmdImpl, {kOptions, kOptions2, kOptions3}),
    CommandBoss(kSetUseOriginalImageOptionCmdBoss, kSetUseOriginalImageOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetEpubTypeExportOptionCmdBoss, kSetEpubTypeExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetCustomSizeTypeExportOptiomCmdBoss, kSetCustomSizeTypeExportOptiomCmdImpl, {kIntData}),
    CommandBoss(kSetEditBoxCustomSizeExportOptionCmdBoss, kSetEditBoxCustomSizeExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetCustomContentConvOptionCmdBoss, kSetCustomContentConvOptionCmdImpl, {kBoolData}),
    CommandBoss(kSetEpubARIARoleExportOptionCmdBoss, kSetEpubARIARoleExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetEpubARIALabelExportOptionCmdBoss, kSetEpubARIALabelExportOptionCmdImpl, {kStringData}),
    CommandBoss(kSetEpubARIALabelSourceTypeExportOptionCmdBoss, kSetEpubARIALabelSourceTypeExportOptionCmdImpl,
                {kIntData}),

    // The attributes of export options tell object styles their categories.
    AddTo(kOEAltTextSourceAttrBoss, {kAltTextInfo}),
    AddTo(kOECustomAltTextAttrBoss, {kAltTextInfo}),
    AddTo(kOEAltTextMetadataAttrBoss, {kAltTextInfo}),
    AddTo(kOETagTypeAttrBoss, {kTaggedPDFInfo}),
    AddTo(kOEActualTextSourceAttrBoss, {kTaggedPDFInfo}),
    AddTo(kOECustomActualTextAttrBoss, {kTaggedPDFInfo}),
    AddTo(kOEActualTextMetadataAttrBoss, {kTaggedPDFInfo}),
    AddTo(kOECustomConvAttrBoss, {kEPUBInfo}),
    AddTo(kOEUseOriginalImageAttrBoss, {kEPUBInfo}),
    AddTo(kOECustomContentConvAttrBoss, {kEPUBInfo}),
    AddTo(kOEImageTypeAttrBoss, {kEPUBInfo}),
    AddTo(kOEImageResolutionAttrBoss, {kEPUBInfo}),
    AddTo(kOEJPEGEncodingAttrBoss, {kEPUBInfo}),
    AddTo(kOEJPEGQualityAttrBoss, {kEPUBInfo}),
    AddTo(kOEGIFPaletteTypeAttrBoss, {kEPUBInfo}),
    AddTo(kOEGIFInterlacedAttrBoss, {kEPUBInfo}),
    AddTo(kOECustomLayoutAttrBoss, {kEPUBInfo}),
    AddTo(kOECustomLayoutTypeAttrBoss, {kEPUBInfo}),
    AddTo(kOEImageAlignmentAttrBoss, {kEPUBInfo}),
    AddTo(kOEImageSpaceBeforeAttrBoss, {kEPUBInfo}),
    AddTo(kOEImageSpaceAfterAttrBoss, {kEPUBInfo}),
    AddTo(kOEUseImagePageBreakAttrBoss, {kEPUBInfo}),
    AddTo(kOEImagePageBreakAttrBoss, {kEPUBInfo}),

    AddTo(kSessionWorkspaceBoss, {kAccessibilityPrefs}),
    CommandBoss(kSetAccessibilityPrefsCmdBoss, kSetAccessibilityPrefsCmdImpl, {kAccessibilityPrefs}),

    AddTo(kUtilsBoss,
          {
              {IID_IOEOPTIONSEPUBUTILS, kOEOptionsEpubUtilsImpl},
              {IID_IEXPORTOPTIONSUTILS, kExportOptionsUtilsImpl},
          }),
    AddTo(kLayoutSelectionBoss,
          {
              {IID_IOBJECTEXPORTOPTIONSSUITE, kObjectExportOptionsSuiteLayoutCSBImpl},
              {ExtensionIID(IID_IOBJECTEXPORTOPTIONSSUITE), kObjectExportOptionsSuiteLayoutCSBExtImpl},
          }),
    // What the options of a selection come to, for a dialog to show.
    AddTo(kObjStylesOEOptionsHolderBoss, {{IID_ISVGEXPORTOPTIONSDATA, kSVGExportOptionsDataImpl}}),

    AddTo(kDocumentBoss, {{IID_ISVGDOCUMENTEXPORTPREFS, "SVGDocumentExportPrefs"_impl}}),
    CommandBoss(kSetSVGExportTypeCmdBoss, kSetSVGExportTypeExportOptionCmdImpl, {kIntData}),
    CommandBoss(kSetApplyOnAllSVGsOptionCmdBoss, kSetApplyOnAllSVGsOptionCmdImpl, {kBoolData, kIntData}),
};

// Text is found by its key, so a key has to keep the exact spelling by which it is asked for.
const StringTable kExportStrings{
    {"kSetAccessibilityPrefsString", "Set Accessibility Preferences"},
};
