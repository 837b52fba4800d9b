#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/notify/Signals.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/INewPISignalData.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

void TakeAltText(IObjectExportOptions& to, const IObjectExportOptions& style) {
    to.SetAltTextSource(style.GetAltTextSource());
    to.SetCustomAltText(style.GetCustomAltText());
    const XMPPropertyName metadata = style.GetAltTextMetadata();
    to.SetAltTextMetadata(metadata.nameSpace, metadata.property);
}

void TakeTaggedPDF(IObjectExportOptions& to, const IObjectExportOptions& style) {
    to.SetTagType(style.GetTagType());
    to.SetActualTextSource(style.GetActualTextSource());
    to.SetCustomActualText(style.GetCustomActualText());
    const XMPPropertyName metadata = style.GetActualTextMetadata();
    to.SetActualTextMetadata(metadata.nameSpace, metadata.property);
}

void TakeEPUBAndHTML(IObjectExportOptions& to, const IObjectExportOptions& style) {
    to.SetCustomConv(style.GetCustomConv());
    to.SetUseOriginalImage(style.GetUseOriginalImage());
    to.SetCustomContentConv(style.GetCustomContentConv());
    to.SetImageType(style.GetImageType());
    to.SetImageResolution(style.GetImageResolution());
    to.SetJPEGEncoding(style.GetJPEGEncoding());
    to.SetJPEGQuality(style.GetJPEGQuality());
    to.SetGIFPaletteType(style.GetGIFPaletteType());
    to.SetGIFInterlaced(style.GetGIFInterlaced());
    to.SetCustomLayout(style.GetCustomLayout());
    to.SetImageAlignment(style.GetImageAlignment());
    to.SetImageSpaceBefore(style.GetImageSpaceBefore());
    to.SetImageSpaceAfter(style.GetImageSpaceAfter());
    to.SetUseImagePageBreak(style.GetUseImagePageBreak());
    to.SetImagePageBreak(style.GetImagePageBreak());
    to.SetCustomLayoutType(style.GetCustomLayoutType());
}

/// The categories of a style's export options, and the fields that each gives a new item.
constexpr std::pair<CategoryID, void (*)(IObjectExportOptions&, const IObjectExportOptions&)> kCategories[] = {
    {kOEOptionsAltTextDataAttributeCategory, TakeAltText},
    {kOEOptionsTaggedPDFDataAttributeCategory, TakeTaggedPDF},
    {kOEOptionsEPUBAndHTMLDataAttributeCategory, TakeEPUBAndHTML},
};

/// Gives a new item the export options of its object style, category by category.
class ObjectExportOptionsNewPIResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        if (!Verify(signal, "ObjectExportOptionsNewPIResponder - parameter is nil")) return;
        const auto data = Query<INewPISignalData>(signal);
        if (!data) return;
        const UIDRef item = data->GetPageItem();
        const auto applied = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        if (!applied) return;
        const UIDRef styleRef(item.database, applied->Get().uid);
        const auto categories = Query<IObjStylesAttrCategoriesList>(styleRef);
        const auto isGiven = [&](const auto& entry) { return categories && categories->HasCategory(entry.first); };
        // A style that gives none of them would have the command copy the item's options onto themselves, and would
        // leave that copy in the undo history of every new item.
        if (std::ranges::none_of(kCategories, isGiven)) return;
        const auto options = Query<IObjectExportOptions>(item);
        const auto style = Query<IObjectExportOptions>(styleRef);
        if (!options || !style) return;

        const auto command = CmdUtils::CreateCommand(kSetObjectExportOptionsCmdBoss);
        const auto values = Query<IObjectExportOptions>(command);
        if (!values) return;
        // Starting from the item's own options keeps what it holds outside the three categories, such as the custom
        // size that its style has just given it.
        values->CopyFrom(options.get());
        for (const auto& entry : kCategories) {
            if (isGiven(entry)) entry.second(*values, *style);
        }
        command->SetItemList(item);
        command->SetUndoability(ICommand::Undoability::kAutoUndo);
        CmdUtils::ProcessCommand(command);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptionsNewPIResponder, kObjectExportOptionsNewPIResponderImpl);
