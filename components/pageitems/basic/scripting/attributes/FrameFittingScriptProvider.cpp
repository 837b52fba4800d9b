#include "host/objectmodel/Utils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/attributes/AttributeRow.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/AnchorCodes.h"

namespace {

constexpr CodeTable<ReferencePoint> kAlignmentCodes = kAnchorCodes.With({en_Unassigned, kMixedReferencePoint});

constexpr CodeTable<FittingType> kFittingCodes{
    {en_None, FittingType::kNone},
    {en_ContentToFrame, FittingType::kFitContentToFrame},
    {en_ContentToFrameProportionally, FittingType::kFitProportionally},
    {en_FillProportionally, FittingType::kFillProportionally},
};

constexpr RealLimits kCropLimits{-8640, 8640, 0};
constexpr auto kAsCrop = kAsUnit<UnitType::kPoints, kCropLimits>;

constexpr AttributeRow<GraphicAttrScriptUtility> kProperties[] = {
    {p_LeftCrop, kFrameFittingCropLeftAttrBoss, kAsCrop},
    {p_TopCrop, kFrameFittingCropTopAttrBoss, kAsCrop},
    {p_RightCrop, kFrameFittingCropRightAttrBoss, kAsCrop},
    {p_BottomCrop, kFrameFittingCropBottomAttrBoss, kAsCrop},
    {p_FittingAlignment, kFrameFittingReferencePointAttrBoss, kByCode<kAlignmentCodes>},
    {p_FittingOnEmptyFrame, kFrameFittingTypeAttrBoss, kByCode<kFittingCodes>},
    {p_AutoFit, kFrameFittingAutoFitAttrBoss, kAsFlag},
};

ErrorCode FitAgain(const UIDList& items) {
    const auto facade = Utils<Facade::IFrameContentFacade>();
    const UIDList frames = Utils<IFrameContentUtils>()->CollectFramesToFitToContent(items);
    if (!facade->CanApplyFrameFittingOptions(frames)) return kSuccess;
    const auto options = facade->GetFrameFittingOptions(frames);
    return options ? facade->SetFrameFittingOptions(frames, *options, /*applyNow=*/true) : kSuccess;
}

/// How a frame places its content. From version 5.0 on, a change places the content anew.
class FrameFittingScriptProvider final : public PrefsScriptProvider {
public:
    explicit FrameFittingScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(c_FrameFittingOptions, p_FrameFittingOptions);
    }

    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData& request, IScript* object) override {
        const ScriptID type = object->GetObjectType(request.GetRequestContext());
        if (type == c_FindObjectPreferences || type == c_ChangeObjectPreferences) {
            utility_.emplace(object, object, request, IID_IGFXOBJECTATTRIBUTELIST);
        } else if (const auto owner = QueryOwnerOf(object, c_FrameFittingOptions, request)) {
            utility_.emplace(object, owner, request, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
        }
        return kSuccess;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const auto* row = FindRow(kProperties, property);
        if (!row) return PrefsScriptProvider::AccessProperty(property, request, object);
        const ErrorCode result = row->AccessThrough(utility_);
        if (result != kMixedValuesError || property != p_FittingAlignment) return result;
        request.AppendReturnData(object, property, ScriptData::Enumeration(en_Unassigned));
        return kSuccess;
    }

    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData& request, IScript*) override {
        auto utility = std::exchange(utility_, std::nullopt);
        if (!utility || !request.IsPropertyPut()) return kSuccess;
        if (const ErrorCode error = utility->ApplyScriptCmd()) return error;
        return request.GetRequestContext().version >= kRk5ScriptVersion ? FitAgain(utility->GetItems()) : kSuccess;
    }

private:
    std::optional<GraphicAttrScriptUtility> utility_;
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameFittingScriptProvider, kFrameFittingScriptProviderImpl);
