#include <set>

#include "host/document/IGuideUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutSelection.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/selection/IGuideDataSuite.h"

namespace {

using Guides = Utils<IGuideUtils>;

/// Orders values so that reals within the tolerance count as one.
struct Before {
    bool operator()(VoReal a, VoReal b) const { return IsLess(a, b); }
    bool operator()(auto a, auto b) const { return a < b; }
};

class GuideDataSuiteLayoutCSB final : public LayoutSuite<IGuideDataSuite> {
public:
    using LayoutSuite::LayoutSuite;

    bool AreGuidesSelected() const override { return !GetSelectedGuides().IsEmpty(); }

    void GetThreshold(std::vector<VoReal>& values) const override { AppendNew(values, &IGuideUtils::GetThreshold); }
    void GetColor(std::vector<UID>& values) const override { AppendNew(values, &IGuideUtils::GetColor); }
    void GetType(std::vector<GuideType>& values) const override { AppendNew(values, &IGuideUtils::GetType); }
    void GetGrowZone(std::vector<VoReal>& values) const override { AppendNew(values, &IGuideUtils::GetGrowZone); }

    ErrorCode DeselectGuidesAboveThreshold(VoReal threshold) override {
        const auto isAbove = [&](const UIDRef& guide) { return IsGreater(Guides()->GetThreshold(guide), threshold); };
        const auto selection = QuerySelector<ILayoutSelection>();
        if (selection) selection->Deselect(GetSelectedGuides().Where(isAbove));
        return kSuccess;
    }

    ErrorCode DoSetColor(UID color) override { return Guides()->SetColor(GuidesFor("DoSetColor"), color); }
    ErrorCode DoSetThreshold(VoReal threshold) override {
        return Guides()->SetThreshold(GuidesFor("DoSetThreshold"), threshold);
    }
    ErrorCode DoSetType(GuideType type) override { return Guides()->SetType(GuidesFor("DoSetType"), type); }
    ErrorCode DoSetGrowZone(VoReal growZone) override {
        return Guides()->SetGrowZone(GuidesFor("DoSetGrowZone"), growZone);
    }

private:
    UIDList GetSelectedGuides() const { return Utils<IGuideListUtils>()->FilterGuides(SelectedItems()); }

    UIDList GuidesFor(const std::string& setter) const {
        UIDList guides = GetSelectedGuides();
        Verify(!guides.IsEmpty(), "Why are we calling " + setter + " when AreGuidesSelected is kFalse");
        return guides;
    }

    template <class T>
    void AppendNew(std::vector<T>& values, T (IGuideUtils::*get)(const UIDRef&) const) const {
        std::set<T, Before> known(values.begin(), values.end());
        for (const UIDRef guide : GetSelectedGuides()) {
            const T value = (*Guides().*get)(guide);
            if (known.insert(value).second) values.push_back(value);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GuideDataSuiteLayoutCSB, kGuideDataSuiteLayoutCSBImpl);
