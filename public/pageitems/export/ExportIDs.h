/*
 * Gives the numbers by which the export-option interfaces, commands and change messages are found.
 * A change to an item starts at a command class, which sets its option through
 * `IObjectExportOptions` and then broadcasts on one of the `_CHANGE` protocols. The change ID in
 * that message is the command's own class unless a separate one is listed. The constants are
 * compiled into each module that includes them, so after renumbering one, all its users must be
 * rebuilt together.
 */
#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IOBJECTEXPORTOPTIONS{0x2C75};
// A boss with an export-option record needs this interface and `IID_IOBJECTEXPORTOPTIONS_3` beside
// the first one, because the first also reaches the fields that these two store.
inline constexpr VoIID IID_IOBJECTEXPORTOPTIONS_2{0x2C95};
inline constexpr VoIID IID_IOBJECTEXPORTOPTIONS_3{0x2CC2};
inline constexpr VoIID IID_IOBJECTEXPORTOPTIONSDATA{0x2C76};
inline constexpr VoIID IID_IOBJECTEXPORTOPTIONSSUITE{0x2C77};
inline constexpr VoIID IID_IEXPORTOPTIONSUTILS{0x2C78};
inline constexpr VoIID IID_IOEOPTIONSEPUBUTILS{0x2C1B};
inline constexpr VoIID IID_IACCESSIBILITYPREFS{0x2CC3};
// `kSetAccessibilityPrefsCmdBoss` has the same number, 0x1E2B0. One is a `VoIID` and the other a
// `ClassID`, so a bare number does not tell which is meant.
inline constexpr VoIID IID_ISVGEXPORTOPTIONSDATA{0x1E2B0};
/// The two `IStringData` of the metadata commands: the XMP namespace and the property.
inline constexpr VoIID IID_IMETADATAFIRSTSTRINGDATA{0x2C7A};
// Both strings have the same interface type, so each needs an ID of its own to sit on one command
// boss.
inline constexpr VoIID IID_IMETADATASECONDSTRINGDATA{0x2C7B};

// The protocols on which the commands broadcast their change.
inline constexpr VoIID IID_IALTTEXTSOURCE_CHANGE{0x2C7C};
inline constexpr VoIID IID_ICUSTOMALTTEXT_CHANGE{0x2C7D};
inline constexpr VoIID IID_IALTTEXTMETADATA_CHANGE{0x2C7E};
inline constexpr VoIID IID_IACTUALTEXTSOURCE_CHANGE{0x2C7F};
inline constexpr VoIID IID_ICUSTOMACTUALTEXT_CHANGE{0x2C80};
inline constexpr VoIID IID_IACTUALTEXTMETADATA_CHANGE{0x2C81};
inline constexpr VoIID IID_ITAGTYPE_CHANGE{0x2C82};
inline constexpr VoIID IID_IIMAGETYPE_CHANGE{0x2C84};
inline constexpr VoIID IID_IIMAGERESOLUTION_CHANGE{0x2C86};
inline constexpr VoIID IID_IJPEGENCODING_CHANGE{0x2C87};
inline constexpr VoIID IID_IJPEGQUALITY_CHANGE{0x2C88};
inline constexpr VoIID IID_IGIFPALETTETYPE_CHANGE{0x2C89};
inline constexpr VoIID IID_IGIFINTERLACED_CHANGE{0x2C8A};
/// Custom layout and its type.
inline constexpr VoIID IID_ICUSTOMLAYOUT_CHANGE{0x2C8B};
inline constexpr VoIID IID_IIMAGEALIGNMENT_CHANGE{0x2C8C};
inline constexpr VoIID IID_IIMAGESPACEBEFORE_CHANGE{0x2C8D};
inline constexpr VoIID IID_IIMAGESPACEAFTER_CHANGE{0x2C8E};
/// The three exclusive image conversions.
inline constexpr VoIID IID_IIMAGECONVERSION_CHANGE{0x2C8F};
// The switch and the position of the page break change separately: an observer that shows both
// needs this protocol and the next.
inline constexpr VoIID IID_IUSEIMAGEPAGEBREAK_CHANGE{0x2C90};
inline constexpr VoIID IID_IIMAGEPAGEBREAK_CHANGE{0x2C91};
inline constexpr VoIID IID_IEDITBOXCUSTOMSIZE_CHANGE{0x2C98};
inline constexpr VoIID IID_ICUSTOMSIZETYPE_CHANGE{0x2C99};
inline constexpr VoIID IID_IEPUBTYPE_CHANGE{0x2C9A};
inline constexpr VoIID IID_IEPUBARIAROLE_CHANGE{0x2CBE};
inline constexpr VoIID IID_IEPUBARIALABEL_CHANGE{0x2CC0};
// Adding one to the last number does not give a free one: 0x2CC2 and 0x2CC3, which follow this,
// belong to `IID_IOBJECTEXPORTOPTIONS_3` and `IID_IACCESSIBILITYPREFS`.
inline constexpr VoIID IID_IEPUBARIALABELSOURCETYPE_CHANGE{0x2CC1};
inline constexpr VoIID IID_ISVGEXPORTTYPE_CHANGE{0x2CA5};
inline constexpr VoIID IID_IAPPLYONALLSVGS_CHANGE{0x2CA7};

// The commands, each of which sets one option on every listed item that has `IObjectExportOptions`.
inline constexpr ClassID kSetAltTextSourceExportOptionCmdBoss{0x2CC9};
// The text takes effect only while the alternative text source is `TextSource::kCustom`, which is
// an option with its own command.
inline constexpr ClassID kSetCustomAltTextExportOptionCmdBoss{0x2CCA};
inline constexpr ClassID kSetAltTextMetadataExportOptionCmdBoss{0x2CCB};
inline constexpr ClassID kSetActualTextSourceExportOptionCmdBoss{0x2CCC};
inline constexpr ClassID kSetCustomActualTextExportOptionCmdBoss{0x2CCD};
inline constexpr ClassID kSetActualTextMetadataExportOptionCmdBoss{0x2CCE};
inline constexpr ClassID kSetTagTypeExportOptionCmdBoss{0x2CCF};
inline constexpr ClassID kSetCustomConvExportOptionCmdBoss{0x2CD0};
// Takes 1 to 3. A 0 is no image type, yet it is stored after being reported.
inline constexpr ClassID kSetImageTypeExportOptionCmdBoss{0x2CD1};
inline constexpr ClassID kSetImageResolutionExportOptionCmdBoss{0x2CD3};
inline constexpr ClassID kSetJPEGEncodingExportOptionCmdBoss{0x2CD4};
inline constexpr ClassID kSetJPEGQualityExportOptionCmdBoss{0x2CD5};
inline constexpr ClassID kSetGIFPaletteTypeExportOptionCmdBoss{0x2CD6};
inline constexpr ClassID kSetGIFInterlacedExportOptionCmdBoss{0x2CD7};
inline constexpr ClassID kSetCustomLayoutExportOptionCmdBoss{0x2CD8};
inline constexpr ClassID kSetImageAlignmentExportOptionCmdBoss{0x2CD9};
inline constexpr ClassID kSetImageSpaceBeforeExportOptionCmdBoss{0x2CDA};
inline constexpr ClassID kSetImageSpaceAfterExportOptionCmdBoss{0x2CDB};
inline constexpr ClassID kSetUseImagePageBreakExportOptionCmdBoss{0x2CDD};
inline constexpr ClassID kSetImagePageBreakExportOptionCmdBoss{0x2CDE};
inline constexpr ClassID kSetCustomLayoutTypeExportOptiomCmdBoss{0x2CE0};
/// Copies the `IObjectExportOptions` of its own boss to the items.
inline constexpr ClassID kSetObjectExportOptionsCmdBoss{0x2CF8};
// Of custom conversion, original image and custom content conversion, the commands leave one on at
// most. A direct write to the record does not, and its getters then hide the weaker ones.
inline constexpr ClassID kSetUseOriginalImageOptionCmdBoss{0x2CFA};
inline constexpr ClassID kSetEpubTypeExportOptionCmdBoss{0x2CFC};
inline constexpr ClassID kSetCustomSizeTypeExportOptiomCmdBoss{0x2CFE};
// Holds the size as typed, number and unit together; the size types `kWidthValue` and
// `kHeightValue` rely on it.
inline constexpr ClassID kSetEditBoxCustomSizeExportOptionCmdBoss{0x2C6D};
inline constexpr ClassID kSetCustomContentConvOptionCmdBoss{0x2CFF};
inline constexpr ClassID kSetEpubARIARoleExportOptionCmdBoss{0x1E214};
// The record keeps the label as it stands, whereas the role of the command above loses its white
// space under strip mode 3.
inline constexpr ClassID kSetEpubARIALabelExportOptionCmdBoss{0x1E215};
inline constexpr ClassID kSetEpubARIALabelSourceTypeExportOptionCmdBoss{0x1E216};
inline constexpr ClassID kSetSVGExportTypeCmdBoss{0x1E206};
/// `IBoolData` the document's apply-on-all switch, `IIntData` the export type.
inline constexpr ClassID kSetApplyOnAllSVGsOptionCmdBoss{0x1E207};
// Copies both switches, so to change one, fill in the current value of the other as well.
inline constexpr ClassID kSetAccessibilityPrefsCmdBoss{0x1E2B0};

/// Carries the three export-option records, as a scratch copy.
inline constexpr ClassID kObjectExportOptionsTempBoss{0x2CF7};
/// Carries an `IObjectExportOptionsData`, to compare items with a style.
inline constexpr ClassID kObjStylesOEOptionsHolderBoss{0x1B979};
inline constexpr ClassID kObjectExportOptionsNewPIResponderBoss{0x1E2B1};

// The change IDs that are not the command's own class.
inline constexpr ClassID kImageConversionChange{0};
inline constexpr ClassID kCustomLayoutChange{0x1E217};
// Shares `IID_ICUSTOMLAYOUT_CHANGE` with `kCustomLayoutChange`; only the change ID tells an
// observer whether the switch or the type changed.
inline constexpr ClassID kCustomLayoutTypeChange{0x1E225};
inline constexpr ClassID kCustomSizeTypeChange{0x1E22E};

// Criteria of the object search, one attribute class for each export option that a search can hold.
inline constexpr ClassID kOECustomContentConvAttrBoss{0x2CDC};
inline constexpr ClassID kOEImageTypeAttrBoss{0x2CE1};
inline constexpr ClassID kOEImageResolutionAttrBoss{0x2CE3};
inline constexpr ClassID kOEJPEGEncodingAttrBoss{0x2CE4};
inline constexpr ClassID kOEJPEGQualityAttrBoss{0x2CE5};
inline constexpr ClassID kOEGIFPaletteTypeAttrBoss{0x2CE6};
inline constexpr ClassID kOEGIFInterlacedAttrBoss{0x2CE7};
inline constexpr ClassID kOECustomLayoutAttrBoss{0x2CE8};
inline constexpr ClassID kOECustomLayoutTypeAttrBoss{0x2CE9};
inline constexpr ClassID kOEImageAlignmentAttrBoss{0x2CEA};
inline constexpr ClassID kOEImageSpaceBeforeAttrBoss{0x2CEB};
inline constexpr ClassID kOEImageSpaceAfterAttrBoss{0x2CEC};
inline constexpr ClassID kOEUseImagePageBreakAttrBoss{0x2CED};
inline constexpr ClassID kOEImagePageBreakAttrBoss{0x2CEE};
inline constexpr ClassID kOECustomConvAttrBoss{0x2CEF};
inline constexpr ClassID kOEAltTextSourceAttrBoss{0x2CF0};
inline constexpr ClassID kOECustomAltTextAttrBoss{0x2CF1};
/// The namespace, a colon and the property.
inline constexpr ClassID kOEAltTextMetadataAttrBoss{0x2CF2};
inline constexpr ClassID kOECustomActualTextAttrBoss{0x2CF3};
inline constexpr ClassID kOEActualTextSourceAttrBoss{0x2CF4};
inline constexpr ClassID kOEActualTextMetadataAttrBoss{0x2CF5};
inline constexpr ClassID kOETagTypeAttrBoss{0x2CF6};
// The criteria form no unbroken range: this one, 0x2CFB, lies between the commands 0x2CFA and
// 0x2CFC, and 0x2CDC lies between 0x2CDB and 0x2CDD. Test for the single IDs, not for bounds.
inline constexpr ClassID kOEUseOriginalImageAttrBoss{0x2CFB};
