#include "host/attributes/GfxStylesUtils.h"

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"

// The stand-in's tools hold the defaults.
ErrorCode GfxStylesUtils::UpdateDefinitionRenderData(ClassID renderingClass, const UIDRef& swatch, Paint paint) {
    if (GetClass(swatch) != renderingClass) return kFailure;
    const ClassID attribute = paint == Paint::kStroke ? kStrokeSwatchAttrBoss : kFillSwatchAttrBoss;
    return Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(attribute, swatch.uid)},
                                                            UIDList(GetWorkspaceRef(swatch.database)));
}

void GfxStylesUtils::AddDefaultAttributesToList(IDataBase* database, AttributeBossList& list) {
    const auto defaults = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<INewItemGraphicDefaults>(database);
    if (defaults) list.ApplyAttributes(defaults->GetDefaults());
}
