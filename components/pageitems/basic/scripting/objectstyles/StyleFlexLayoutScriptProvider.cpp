#include <algorithm>

#include "flexlayout/core/scripting/FlexCodes.h"
#include "flexlayout/core/scripting/FlexRecords.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/flexlayout/IFlexLayoutScriptUtils.h"

namespace {

using Container = FlexContainerAttrs;
using Content = FlexContentAttrs;
using Setters = IFlexLayoutScriptUtils;

/// One property of a style's flex settings, read from the style and written through the flex script utilities.
using Accessor = ErrorCode (*)(ScriptCall& call, IScript* style);

template <class Field>
struct RecordOfField;
template <class Record, class Value>
struct RecordOfField<Value Record::*> {
    using Type = Record;
};

template <auto kField, const auto& kCodes>
ErrorCode GetChoice(ScriptCall& call, const IScript* style) {
    const auto record = RecordOf<typename RecordOfField<decltype(kField)>::Type>(style);
    return record ? call.AnswerCode(kCodes, (*record).*kField) : kFailure;
}

/// A code that the property has no value for fails without being blamed.
template <auto kSetter, const auto& kCodes>
ErrorCode PutChoice(ScriptCall& call, IScript* style) {
    const auto code = call.NewValue(As::kEnumeration);
    if (!code) return call.Error();
    const auto value = kCodes.ValueOf(*code);
    if (!value) return kFailure;
    return (*Utils<Setters>().*kSetter)(call.Request(), style, *value, Setters::Owner::kObjectStyle);
}

template <auto kField, auto kSetter, const auto& kCodes>
ErrorCode AccessChoice(ScriptCall& call, IScript* style) {
    if (call.Request().IsPropertyGet()) return GetChoice<kField, kCodes>(call, style);
    return PutChoice<kSetter, kCodes>(call, style);
}

template <auto kField, auto kSetter, UnitType kAxis>
ErrorCode AccessMeasurement(ScriptCall& call, IScript* style) {
    if (call.Request().IsPropertyGet()) {
        const auto record = RecordOf<Container>(style);
        return record ? call.AnswerUnit((*record).*kField, kAxis) : kFailure;
    }
    const auto points = call.NewValue(As::Unit(kAxis));
    return points ? (*Utils<Setters>().*kSetter)(call.Request(), style, *points) : call.Error();
}

struct FlexRow {
    ScriptID id;
    Accessor access;
};

constexpr FlexRow kProperties[] = {
    {p_FlexHeightMode, AccessChoice<&Container::heightMode, &Setters::SetHeightMode, kFlexSizeModeCodes>},
    {p_FlexWidthMode, AccessChoice<&Container::widthMode, &Setters::SetWidthMode, kFlexSizeModeCodes>},
    {p_FlexItemHeightMode, AccessChoice<&Content::heightMode, &Setters::SetChildHeightMode, kFlexSizeModeCodes>},
    {p_FlexItemWidthMode, AccessChoice<&Content::widthMode, &Setters::SetChildWidthMode, kFlexSizeModeCodes>},
    {p_FlexDirection, AccessChoice<&Container::direction, &Setters::SetDirection, kFlexDirectionCodes>},
    {p_FlexWrap, AccessChoice<&Container::wrap, &Setters::SetWrap, kFlexWrapCodes>},
    {p_FlexJustification, AccessChoice<&Container::justification, &Setters::SetJustification, kFlexJustificationCodes>},
    {p_FlexAlignItems, AccessChoice<&Container::alignItems, &Setters::SetAlignItems, kFlexAlignItemsCodes>},
    {p_FlexAlignContent, AccessChoice<&Container::alignContent, &Setters::SetAlignContent, kFlexAlignContentCodes>},
    {p_FlexClipContent, AccessChoice<&Container::clipContent, &Setters::SetFxClField, kFlexClipContentCodes>},
    {p_FlexTopPadding, AccessMeasurement<&Container::paddingTop, &Setters::SetTopPadding, UnitType::kVertical>},
    {p_FlexRightPadding, AccessMeasurement<&Container::paddingRight, &Setters::SetRightPadding, UnitType::kHorizontal>},
    {p_FlexBottomPadding,
     AccessMeasurement<&Container::paddingBottom, &Setters::SetBottomPadding, UnitType::kVertical>},
    {p_FlexLeftPadding, AccessMeasurement<&Container::paddingLeft, &Setters::SetLeftPadding, UnitType::kHorizontal>},
    {p_FlexRowGap, AccessMeasurement<&Container::rowGap, &Setters::SetRowGap, UnitType::kVertical>},
    {p_FlexColumnGap, AccessMeasurement<&Container::columnGap, &Setters::SetColumnGap, UnitType::kHorizontal>},
};

/// The flex settings of an object style, as a preference object of the style.
class ObjectStylesFlexLayoutScriptProvider final : public PrefsScriptProvider {
public:
    explicit ObjectStylesFlexLayoutScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(c_FlexLayoutSettings, p_FlexLayoutSettings);
    }

    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData& request, IScript* object) override {
        const RequestContext& context = request.GetRequestContext();
        if (object->GetObjectType(context) == c_FlexLayoutSettings) {
            style_ = Query<IScript>(object->QueryParent(IID_ISCRIPT, context));
        }
        return kSuccess;
    }

    // The style is dropped once its access is over, so that no later request works on one that is gone.
    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData&, IScript*) override {
        style_ = nullptr;
        return kSuccess;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const auto row = std::ranges::find(kProperties, property, &FlexRow::id);
        if (row == std::end(kProperties)) return PrefsScriptProvider::AccessProperty(property, request, object);
        if (!style_ || (!request.IsPropertyGet() && !request.IsPropertyPut())) return kFailure;
        ScriptCall call(property, request, object);
        return row->access(call, style_);
    }

private:
    InterfacePtr<IScript> style_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesFlexLayoutScriptProvider, kObjectStylesFlexLayoutScriptProviderImpl);
