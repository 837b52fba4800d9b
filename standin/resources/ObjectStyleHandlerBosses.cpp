// The attribute handlers of object styles, each a provider of the handler service.

#include "host/objectmodel/ObjectModelIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

BossEntry HandlerBoss(ClassID id, ImplementationID handler) {
    return Boss(id, {{IID_IZ3SERVICEPROVIDER, kObjStylesServiceProviderImpl}, {IID_IOBJSTYLESATTRHANDLER, handler}});
}

const BossTable kHandlerBosses{
    HandlerBoss(kGfxObjStylesAttrsHandlerBoss, kGfxObjStylesAttrsHandlerImpl),
    HandlerBoss(kXPObjStylesAttrsHandlerBoss, kXPObjStylesAttrsHandlerImpl),
    HandlerBoss(kFlexLayoutObjStylesAttrHandlerBoss, kFlexLayoutObjStylesAttrHandlerImpl),
    HandlerBoss(kOEObjectStylesAttrsHandlerBoss, kOEObjectStylesAttrsHandlerImpl),
    HandlerBoss(kExportTaggingObjectStylesAttrsHandlerBoss, kExportTaggingObjectStylesAttrsHandlerImpl),
    HandlerBoss(kTFObjectStylesAttrsHandlerBoss, kTFObjectStylesAttrsHandlerImpl),
    HandlerBoss(kParaStyleObjectStylesAttrHandlerBoss, kParaStyleObjectStylesAttrHandlerImpl),
    HandlerBoss(kFittingObjStylesAttrsHandlerBoss, kFittingObjStylesAttrsHandlerImpl),
    // The host's own: what an object style prescribes of its items' size and position, and the settings of the host's
    // that a style carries (the named grid, the two text wraps, the anchored settings and the story options).
    HandlerBoss("SizeAndPositionStyleHandlerBoss"_class, "SizeAndPositionStyleHandler"_impl),
    HandlerBoss(kNamedGridObjStylesAttrsHandlerBoss, "NamedGridObjStylesAttrsHandler"_impl),
    HandlerBoss(kTextWrapObjStylesAttrsHandlerBoss, "TextWrapObjStylesAttrsHandler"_impl),
    HandlerBoss(kSecondTextWrapObjStylesAttrsHandlerBoss, "SecondTextWrapObjStylesAttrsHandler"_impl),
    HandlerBoss(kAnchoredSettingsObjStylesAttrsHandlerBoss, "AnchoredSettingsObjStylesAttrsHandler"_impl),
    HandlerBoss(kStoryOptionsObjStylesAttrsHandlerBoss, "StoryOptionsObjStylesAttrsHandler"_impl),
};

}  // namespace
