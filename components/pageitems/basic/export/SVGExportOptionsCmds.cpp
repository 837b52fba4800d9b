// The two commands that say how placed SVGs are exported: each item's own type, and the document's type with its
// switch that gives that type to every SVG.

#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/export/SVGContent.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/hierarchy/IProcessPageItemUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

/// Reports a type outside the three and lets it through: it is stored all the same.
SVGExportType CheckedType(int32_t value, std::string_view condition,
                          std::source_location where = std::source_location::current()) {
    Verify(static_cast<uint32_t>(value) <= static_cast<uint32_t>(SVGExportType::kImageTag), condition, where);
    return SVGExportType{value};
}

/// Gives each listed SVG, or the SVG in each listed frame, the export type. Other items are passed over.
class SetSVGExportTypeExportOptionCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const SVGExportType type = CheckedType(
            Data<IIntData>().Get(),
            "svgExportType == ISVGAttributes::kEPubExportAsObjectTag || svgExportType == "
            "ISVGAttributes::kEPubExportAsEmbededCode|| svgExportType == ISVGAttributes::kEPubExportAsImageTag");
        for (const UIDRef item : Items()) {
            if (const auto svg = QuerySVGAttributes(item)) svg->SetExportType(type);
        }
    }

    void DoNotify() override { Broadcast(*this, IID_ISVGEXPORTTYPE_CHANGE); }
    VoString CreateName() const override { return "Set SVG ExportType Export Option"; }
};

/// Sets the document's switch. Switched on, it also sets the document's type and gives it to every SVG of the
/// document, listed or not; switched off, the types stay as they are.
class SetApplyOnAllSVGsOptionCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool applyOnAll = Data<IBoolData>().Get();
        const SVGExportType type = CheckedType(
            Data<IIntData>().Get(),
            "svgExportType == ISVGAttributes::kEPubExportAsObjectTag || svgExportType == "
            "ISVGAttributes::kEPubExportAsEmbededCode || svgExportType == ISVGAttributes::kEPubExportAsImageTag");

        const UIDRef document = GetRootRef(Items().GetDataBase());
        const auto prefs = Query<ISVGDocumentExportPrefs>(document);
        if (!prefs) return;
        prefs->SetApplyOnAll(applyOnAll);
        if (!applyOnAll) return;
        prefs->SetExportType(type);

        UIDList items(document.database);
        Utils<IProcessPageItemUtils>()->CollectAllItems(items, document);
        const Utils<IPageItemTypeUtils> types;
        for (const UIDRef item : items) {
            if (!types->IsSVGItem(item)) continue;
            if (const auto svg = Query<ISVGAttributes>(item)) svg->SetExportType(type);
        }
    }

    void DoNotify() override { Broadcast(*this, IID_IAPPLYONALLSVGS_CHANGE); }
    VoString CreateName() const override { return "Set Apply On All SVGs Option"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetSVGExportTypeExportOptionCmd, kSetSVGExportTypeExportOptionCmdImpl);
DEFINE_IMPLEMENTATION(SetApplyOnAllSVGsOptionCmd, kSetApplyOnAllSVGsOptionCmdImpl);
