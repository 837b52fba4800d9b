#include "pageitems/basic/objectstyles/conversion/StyleConversion.h"

#include "host/objectmodel/Assert.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

bool ConvertedWorkspace::HasStyles() const { return Verify(styles, "iObjectStyleNameTable"); }

UIDList ConvertedWorkspace::AllStyles() const {
    UIDList found(GetDataBase());
    if (const auto root = styles ? styles->GetRootHierarchy() : nullptr)
        root->GetDescendents(found, IID_IOBJECTSTYLEINFO);
    return found;
}

UID ConvertedWorkspace::FindStyle(const VoString& name) const {
    return styles ? styles->FindByName(name) : kInvalidUID;
}

void InvalidateStyleCache(const IVoUnknown* styleOrTarget) {
    if (const auto cache = Query<IObjectStyleCache>(styleOrTarget); Verify(cache, "cache")) cache->Invalidate(nullptr);
}

void InvalidateStyleCache(const UIDRef& style) {
    if (const auto cache = Query<IObjectStyleCache>(style); Verify(cache, "cache")) cache->Invalidate(nullptr);
}

InterfacePtr<IVoUnknown> NewAttributeTarget() { return CreateBoss(kObjectStyleAttrTargetBoss); }
