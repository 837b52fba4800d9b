#include <algorithm>

#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

namespace {

/// The options of a frame that was never fitted: where the comparison of options before and after an apply starts.
constexpr FrameFittingOptions kUnfitted{ReferencePoint{0}, {}, FittingType::kNone, AutoFit::kOff};

/// A frame's options, or `kUnfitted` when it has none.
FrameFittingOptions ReadOptions(const UIDRef& item, bool* found = nullptr) {
    const Utils<Facade::IFrameContentFacade> fitting;
    if (found) *found = false;
    if (!fitting) return kUnfitted;
    const auto options = fitting->GetFrameFittingOptions(UIDList(item));
    if (found) *found = options.has_value();
    return options.value_or(kUnfitted);
}

/// The frame fitting options of a style: all seven travel together, and a frame whose options change is fitted anew.
class FittingObjStylesAttrsHandler final : public CGfxObjStylesAttrsHandler {
public:
    explicit FittingObjStylesAttrsHandler(IVoUnknown* boss) : CGfxObjStylesAttrsHandler(boss) {
        fAcceptedAttrCategories = {kObjStylesFrameFittingCategory};
        InitGraphicAttrList();
    }

    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown*, bool) override {
        const auto attributes = QueryAttrList(target);
        if (!Verify(attributes, "attrs")) return;
        attributes->ClearAllOverrides();
        // Every built-in style starts unfitted, aligned from the centre, without crops.
        const AttributeBossList defaults{
            MakeAttribute(kFrameFittingTypeAttrBoss, int32_t{0}),
            MakeAttribute(kFrameFittingReferencePointAttrBoss, int32_t{4}),
            MakeAttribute(kFrameFittingCropLeftAttrBoss, 0.0),
            MakeAttribute(kFrameFittingCropTopAttrBoss, 0.0),
            MakeAttribute(kFrameFittingCropRightAttrBoss, 0.0),
            MakeAttribute(kFrameFittingCropBottomAttrBoss, 0.0),
            MakeAttribute(kFrameFittingAutoFitAttrBoss, false),
        };
        ApplyListToAttrs(defaults, *attributes);
    }

    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        const auto suite = Query<IGraphicAttributeSuite>(model);
        return Verify(suite, "iGfxAttrSuite") && HasMixedClass(*suite, categories);
    }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableAcceptedCategories(target); }

    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}

    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }

private:
    void ApplyAttrsToDefaultSelection(IVoUnknown* workspace, const AttributeBossList& toApply, const AttributeBossList&,
                                      const AttributeBossList*, IDataBase*) override {
        const auto suite = Query<IGraphicAttributeSuite>(workspace);
        if (!Verify(suite, "iGfxAttrSuite")) return;
        for (const Attribute& attribute : toApply) {
            if (!Verify(attribute, "gfxAttrInfo && gfxAttrInfo->IsGraphicAttribute()")) continue;
            if (suite->CountValues(GetClass(attribute)) != 0) {
                suite->ChangeAttribute(0, attribute);
            } else {
                suite->AddAttribute(attribute);
            }
        }
    }

    void ApplyAttrsToUIDList(const UIDList& items, const AttributeBossList& toApply, IDataBase*) override {
        const Utils<IGraphicAttributeUtils> attributeUtils;
        const Utils<Facade::IFrameContentFacade> fitting;
        // A step whose utility is missing is skipped, as every attribute service is.
        if (!attributeUtils) return;
        for (const UIDRef item : items) {
            const AttributeBossList copy = toApply;
            if (copy.IsEmpty()) continue;
            const FrameFittingOptions before = ReadOptions(item);
            const ErrorCode error = attributeUtils->ApplyAttributes(copy, UIDList(item));
            if (!Verify(error == kSuccess, "error == kSuccess")) continue;
            bool found = false;
            const FrameFittingOptions after = ReadOptions(item, &found);
            if (found && after != before && fitting) fitting->ApplyStoredFittingOptions(UIDList(item));
        }
    }

    void AdjustGraphicFrameDefaults(IVoUnknown*, IObjectAttributeList&, bool) override {}
    void AdjustTextFrameDefaults(IVoUnknown*, IObjectAttributeList&) override {}

    void CollectModelAttrs(IVoUnknown* model, AttributeBossList& values, AttributeBossList* mixed) override {
        if (const auto suite = Query<IGraphicAttributeSuite>(model)) CollectFromSuite(*suite, values, mixed);
    }

    void RemoveAttrsUnsupportedBySelection(IVoUnknown*, AttributeBossList&) override {}
    void AdjustOverrides(IDataBase*, const AttributeBossList&, const AttributeBossList&, AttributeBossList&) override {}

    void ResolveUIDAttrsForApply(IDataBase*, AttributeBossList& toApply, const AttributeBossList& applying,
                                 const AttributeBossList& current, bool noOldAttrs) override {
        if (noOldAttrs || applying.IsEmpty()) return;
        // A target that lacks any one of the options takes them all, so that they never reach it in part.
        for (int32_t index = applying.CountBosses() - 1; index >= 0; --index) {
            if (!current.ContainsAttribute(applying.GetClassN(index))) {
                toApply.ApplyAttributes(applying);
                return;
            }
        }
    }

    VoIID GetAttrListIID() const override { return IID_IFRAMEFITTINGOBJECTATTRIBUTELIST; }
};

}  // namespace

DEFINE_IMPLEMENTATION(FittingObjStylesAttrsHandler, kFittingObjStylesAttrsHandlerImpl);
