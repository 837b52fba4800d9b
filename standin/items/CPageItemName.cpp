#include "host/document/DocumentIDs.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IPageItemName.h"

VoString CPageItemName::GetDefaultNameForObject() const {
    if (const auto* frame = Sibling<IGraphicFrameData>()) {
        if (frame->GetTextContentUID()) return "Text Frame";
        return frame->IsGraphicFrame() ? "Graphic Frame" : "Path";
    }
    if (GetClass(this) == kGroupItemBoss) return "Group";
    if (Has(this, IID_IGUIDEDATA)) return "Guide";
    return Has(this, IID_IPLACEDGRAPHIC) ? "Graphic" : "Page Item";
}
