#include "host/attributes/GfxStylesUtils.h"

#include "host/attributes/IGraphicAttributeOwner.h"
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

// The workspace stores only what was applied to it. A stroke type that it lacks is still a default of its own: the
// solid stroke style of the workspace's document, which no attribute boss outside the document can name.
void GfxStylesUtils::AddDefaultAttributesToList(IDataBase* database, AttributeBossList& list) {
    const auto defaults = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults(database);
    if (const auto stored = Query<INewItemGraphicDefaults>(defaults)) list.ApplyAttributes(stored->GetDefaults());
    if (list.ContainsAttribute(kGraphicStyleStrokeLineImplAttrBoss)) return;
    if (const auto owner = Query<IGraphicAttributeOwner>(defaults)) {
        list.ApplyAttribute(owner->QueryAttribute(kGraphicStyleStrokeLineImplAttrBoss));
    }
}
