#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/export/ISVGExportOptionsData.h"

namespace {

/// One field of the merged view: the first value added, and whether later ones agreed with it.
template <class Value>
struct Gathered {
    Value value{};
    GatheredState state = GatheredState::kNoValue;

    void Add(const Value& added) {
        if (state == GatheredState::kNoValue) {
            value = added;
            state = GatheredState::kOneValue;
        } else if (state == GatheredState::kOneValue && added != value) {
            state = GatheredState::kMixed;
        }
    }
};

/// What the SVGs of a selection say, gathered. Not stored.
class SVGExportOptionsData final : public CVoUnknown<ISVGExportOptionsData> {
public:
    using CVoUnknown::CVoUnknown;

    void AddSVGExportType(SVGExportType type) override { exportType_.Add(type); }
    SVGExportType GetSVGExportType() const override { return exportType_.value; }
    GatheredState GetSVGExportTypeState() const override { return exportType_.state; }

    void AddApplyOnAllSVGs(bool applyOnAll) override { applyOnAll_.Add(applyOnAll); }
    bool GetApplyOnAllSVGs() const override { return applyOnAll_.value; }
    GatheredState GetApplyOnAllSVGsState() const override { return applyOnAll_.state; }

    void MergeFrom(const ISVGExportOptionsData* other) override {
        if (!other) return;
        if (other->GetSVGExportTypeState() == GatheredState::kOneValue) AddSVGExportType(other->GetSVGExportType());
        if (other->GetApplyOnAllSVGsState() == GatheredState::kOneValue) AddApplyOnAllSVGs(other->GetApplyOnAllSVGs());
    }

    void AddFrom(const ISVGAttributes* svg) override {
        if (svg) AddSVGExportType(svg->GetExportType());
    }

    void ClearStates() override {
        exportType_.state = GatheredState::kNoValue;
        applyOnAll_.state = GatheredState::kNoValue;
    }

private:
    Gathered<SVGExportType> exportType_;
    Gathered<bool> applyOnAll_;
};

}  // namespace

DEFINE_IMPLEMENTATION(SVGExportOptionsData, kSVGExportOptionsDataImpl);
