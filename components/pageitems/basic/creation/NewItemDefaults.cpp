/*
 * Gives a new item its starting look: graphic defaults plus an object style. The mode selects both
 * the set of defaults and the style, which is looked up in the workspace of the item's document.
 * The policy selects whether the style is applied by a command or by the object styles facade.
 * Which of defaults and style comes last matters, since the later one can override the earlier.
 */
#include "pageitems/basic/creation/NewItemDefaults.h"

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

/// Names nothing when the item's document has no such style.
UIDRef DefaultStyleFor(const UIDRef& item, GraphicAttrMode mode) {
    const auto document = QueryDocument(item.database);
    const auto styles = document ? Query<IStyleGroupManager>(document->GetDocWorkSpace()) : nullptr;
    if (!styles) return {};
    switch (mode) {
        case GraphicAttrMode::kItem: return {item.database, styles->GetDefaultStyleUID()};
        case GraphicAttrMode::kTextFrame: return {item.database, styles->GetDefaultTextFrameStyleUID()};
        case GraphicAttrMode::kFrameGrid: return {item.database, styles->GetDefaultGridStyleUID()};
        // Reached for kNone, kGraphicFrame and kMode5, which have no default style of their own
        // and so get the root style.
        default: return {item.database, styles->GetRootStyleUID()};
    }
}

ErrorCode ApplyThroughCommand(const UIDRef& item, const UIDRef& style) {
    // Something that is not an object style is passed over as success, so the caller reports no
    // error for it.
    if (!Has(style, IID_IOBJECTSTYLEINFO)) return kSuccess;
    const NewCommand command(kApplyObjectStyleCmdBoss, item);
    if (!command.Get()) return kSuccess;  // A host without the command applies no style.
    const auto uidData = Query<IUIDData>(command.Get());
    if (!Verify(uidData, "uidData")) return kSuccess;
    uidData->Set(style);
    return command.Process();
}

// Unlike the command, this names the categories to apply, and they are all those that the style
// itself lists. A missing facade counts as success and leaves the item without the style.
ErrorCode ApplyThroughFacade(const UIDRef& item, const UIDRef& style) {
    const Utils<Facade::IObjectStylesFacade> facade;
    const auto categoryList = Query<IObjStylesAttrCategoriesList>(style);
    if (!Verify(categoryList, "categoryList") || !facade) return kSuccess;
    const std::vector<CategoryID> categories = categoryList->GetCategories();
    return facade->ApplyObjectStyle(item, QueryWorkspace(item.database), style.uid, categories, false);
}

void ApplyDefaultStyle(const UIDRef& item, GraphicAttrMode mode, StylePolicy policy) {
    const UIDRef style = DefaultStyleFor(item, mode);
    if (!style) return;
    const bool isForText = mode == GraphicAttrMode::kTextFrame || mode == GraphicAttrMode::kFrameGrid;
    // kByMode sends text frames and frame grids through the facade and other modes through the
    // command. kThroughFacade uses the facade whatever the mode; any remaining policy uses the
    // command.
    const bool throughFacade = policy == StylePolicy::kThroughFacade || (policy == StylePolicy::kByMode && isForText);
    const ErrorCode errorCode = throughFacade ? ApplyThroughFacade(item, style) : ApplyThroughCommand(item, style);
    Verify(errorCode == kSuccess, "errorCode == kSuccess");
}

}  // namespace

void AddRootStyle(const UIDRef& item) {
    // kNone serves here to select the root style. AddGraphicDefaults, by contrast, applies nothing
    // at all for that mode.
    if (Has(item, IID_IOBJECTSTYLEUIDDATA)) ApplyThroughCommand(item, DefaultStyleFor(item, GraphicAttrMode::kNone));
}

void AddGraphicDefaults(const UIDRef& item, GraphicAttrMode mode, StylePolicy policy) {
    const auto defaults = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<INewItemGraphicDefaults>(item.database);
    // Without the defaults object the style is skipped too, not only the graphic attributes.
    if (!defaults) return;
    switch (mode) {
        case GraphicAttrMode::kNone: return;
        case GraphicAttrMode::kItem: defaults->ApplyItemDefaults(item); break;
        case GraphicAttrMode::kGraphicFrame: defaults->ApplyGraphicFrameDefaults(item); break;
        case GraphicAttrMode::kMode5: defaults->ApplyMode5Defaults(item); break;
        case GraphicAttrMode::kTextFrame:
        case GraphicAttrMode::kFrameGrid:
            // Only here do the defaults come second, and so win over the style.
            ApplyDefaultStyle(item, mode, policy);
            return defaults->ApplyTextFrameDefaults(item);
        default: return ASSERT_FUNC("Add graphic default attributes: Incorrect graphic item type");
    }
    // Shared by the three modes that leave the switch with break: their defaults are already on
    // the item, so the style comes second.
    ApplyDefaultStyle(item, mode, policy);
}
