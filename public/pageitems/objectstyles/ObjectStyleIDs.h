#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IOBJECTSTYLEATTRINFO{0x1B901};
inline constexpr VoIID IID_IOBJECTSTYLEINFO{0x1B904};
inline constexpr VoIID IID_IOBJECTSTYLESUTILS{0x1B90A};
inline constexpr VoIID IID_IOBJSTYLESATTRHANDLER{0x1B909};
inline constexpr VoIID IID_IOBJECTSTYLESSCRIPTUTILS{0x1B910};
inline constexpr VoIID IID_IOBJECTSTYLESSUITE{0x1B90B};
inline constexpr VoIID IID_IOBJECTSTYLESFACADE{0x1B90C};
inline constexpr VoIID IID_IGFXOBJECTATTRIBUTELIST{0x1B90D};
inline constexpr VoIID IID_IXPOBJECTATTRIBUTELIST{0x1B90E};
inline constexpr VoIID IID_IFRAMEFITTINGOBJECTATTRIBUTELIST{0x1B923};
inline constexpr VoIID IID_IOBJSTYLESATTRCATEGORIESLIST{0x1B90F};
inline constexpr VoIID IID_IOBJSTYLESAPPLYCATEGORIESLIST{0x1B922};

inline constexpr ClassID kObjectStyleBoss{0x1B901};
inline constexpr ClassID kObjectStyleAttrTargetBoss{0x1B916};
inline constexpr ClassID kGfxObjStylesAttrsHandlerBoss{0x1B911};
inline constexpr ClassID kEditObjectStyleCmdBoss{0x1B909};
inline constexpr ClassID kApplyObjectStyleCmdBoss{0x1B90F};

inline constexpr ServiceID kObjStylesAttrHandlerService{0x1B901};

inline constexpr CategoryID kTextFrameOptionsDataAttributeCategory{0x1B93E};
inline constexpr CategoryID kBaselineFrameGridDataAttributeCategory{0xADC8};
inline constexpr CategoryID kTextFrameAutoSizeDataAttributeCategory{0xADC9};
inline constexpr CategoryID kTextFrameFootnoteOptionsDataAttributeCategory{0xADCA};
inline constexpr CategoryID kColumnRuleDataAttributeCategory{0xADCB};
inline constexpr CategoryID kParagraphStyleAttributeCategory{0x1B93F};
inline constexpr CategoryID kOEOptionsAltTextDataAttributeCategory{0x1B97A};
inline constexpr CategoryID kOEOptionsTaggedPDFDataAttributeCategory{0x1B97C};
inline constexpr CategoryID kOEOptionsEPUBAndHTMLDataAttributeCategory{0x1B97D};
inline constexpr CategoryID kFlexLayoutCategory{0x1B987};
