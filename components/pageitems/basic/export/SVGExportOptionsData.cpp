/*
 * Collects export types and apply-on-all switches into two independent gathered values, each read
 * back as a value and a state. Values arrive singly, from an SVG's attributes, or from another
 * collection through MergeFrom.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/export/Gathered.h"
#include "pageitems/export/ISVGExportOptionsData.h"

namespace {

/// What the SVGs of a selection say, gathered. Not stored.
class SVGExportOptionsData final : public CVoUnknown<ISVGExportOptionsData> {
public:
    using CVoUnknown::CVoUnknown;

    void AddSVGExportType(SVGExportType type) override { exportType_.Add(type); }
    SVGExportType GetSVGExportType() const override { return exportType_.Value(); }
    GatheredState GetSVGExportTypeState() const override { return exportType_.State(); }

    void AddApplyOnAllSVGs(bool applyOnAll) override { applyOnAll_.Add(applyOnAll); }
    bool GetApplyOnAllSVGs() const override { return applyOnAll_.Value(); }
    GatheredState GetApplyOnAllSVGsState() const override { return applyOnAll_.State(); }

    // Takes a value only where the other side holds exactly one. In any other state that side adds
    // nothing, and the state here stays as it was.
    void MergeFrom(const ISVGExportOptionsData* other) override {
        if (!other) return;
        if (other->GetSVGExportTypeState() == GatheredState::kOneValue) AddSVGExportType(other->GetSVGExportType());
        if (other->GetApplyOnAllSVGsState() == GatheredState::kOneValue) AddApplyOnAllSVGs(other->GetApplyOnAllSVGs());
    }

    // Adds the type alone; the switch comes in through AddApplyOnAllSVGs or a merge.
    void AddFrom(const ISVGAttributes* svg) override {
        if (svg) AddSVGExportType(svg->GetExportType());
    }

    void ClearStates() override {
        exportType_.ClearState();
        applyOnAll_.ClearState();
    }

private:
    Gathered<SVGExportType> exportType_;
    Gathered<bool> applyOnAll_;
};

}  // namespace

DEFINE_IMPLEMENTATION(SVGExportOptionsData, kSVGExportOptionsDataImpl);
