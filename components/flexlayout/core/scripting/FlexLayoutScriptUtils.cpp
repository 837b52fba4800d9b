#include "flexlayout/core/scripting/FlexObjectCreation.h"
#include "flexlayout/core/scripting/FlexRecords.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "host/commands/CmdUtils.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutScriptUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

using Owner = IFlexLayoutScriptUtils::Owner;

ErrorCode Store(const UIDRef& item, const FlexContainerAttrs& record) {
    return Utils<Facade::IFlexLayoutFacade>()->SetContainerAttributes(item, record);
}

ErrorCode Store(const UIDRef& item, const FlexContentAttrs& record) {
    return Utils<Facade::IFlexLayoutFacade>()->SetContentAttributes(item, record);
}

/// The object's record with one field changed.
template <class Record, class Value>
std::optional<Record> Changed(const IVoUnknown* object, Value Record::*field, Value value) {
    auto record = RecordOf<Record>(object);
    if (record) (*record).*field = value;
    return record;
}

template <class Record, class Value>
ErrorCode SetOnItem(const IScript* item, Value Record::*field, Value value) {
    const auto record = Changed(item, field, value);
    return record ? Store(GetUIDRef(item), *record) : kFailure;
}

void CopyIdentity(const IObjectStyleInfo& from, IObjectStyleInfo& to) {
    to.SetBasedOn(from.GetBasedOn());
    to.SetName(from.GetName(), /*translatable=*/false);
    int16_t modifiers = 0;
    const VirtualKey key = from.GetKeyboardShortcut(modifiers);
    to.SetKeyboardShortcut(key, modifiers);
    to.SetTimeStamp(from.GetTimeStamp());
}

/// Gives the style the attributes of the target, and leaves its identity as it is.
ErrorCode EditStyle(const RequestContext& context, const IScript* style, const InterfacePtr<IVoUnknown>& target) {
    if (const auto applied = Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESAPPLYCATEGORIESLIST)) {
        applied->AddCategory(kFlexLayoutCategory);
    }
    const Utils<IStyleScriptUtils> styles;
    const auto workspace =
        Query<IWorkspace>(styles ? styles->QueryStyleGroupManager(style, context, c_ObjectStyle) : nullptr);
    if (!workspace) return kFailure;

    return NewCommand(kEditObjectStyleCmdBoss, GetUIDRef(workspace))
        .Set<IAttrTargetData>(target)
        .Set<IUIDData>(GetUIDRef(style))
        .With<IObjectStyleInfo>(
            [&](IObjectStyleInfo& edited) { CopyIdentity(*Query<IObjectStyleInfo>(style), edited); })
        .Process();
}

template <class Record, class Value>
ErrorCode SetOnStyle(const RequestContext& context, const IScript* style, Value Record::*field, Value value) {
    if (!Verify(Has<IObjectStyleInfo>(style), "iStyleInfo")) return kFailure;
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    const Utils<IObjectStylesUtils> styles;
    if (!target || !styles) return kFailure;
    styles->FillTargetFromStyle(GetUIDRef(style), target, kInvalidUID);

    const auto record = Changed(target, field, value);
    if (!record) return kFailure;
    Query<HolderOf<Record>>(target)->SetAttributes(*record);
    return EditStyle(context, style, target);
}

template <class Record, class Value>
ErrorCode SetField(const IScriptRequestData& request, const IScript* target, Value Record::*field, Value value,
                   Owner owner) {
    return owner == Owner::kObjectStyle ? SetOnStyle(request.GetRequestContext(), target, field, value)
                                        : SetOnItem(target, field, value);
}

/// Passes the result on.
ErrorCode Logged(std::string_view label, ErrorCode result) {
    if (result == kSuccess) LogFlexOptionsEvent(label);
    return result;
}

class FlexLayoutScriptUtils final : public CVoUnknown<IFlexLayoutScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CreateFlexObjectFromScript(ScriptID method, Request& request, IScript* parent) const override {
        ScriptCall call(method, request, parent);
        return CreateFlexObject(call);
    }

    ErrorCode SetWidthMode(Request& request, IScript* target, FlexSizeMode value, Owner owner) const override {
        return Logged("Width Mode", SetField(request, target, &FlexContainerAttrs::widthMode, value, owner));
    }
    ErrorCode SetHeightMode(Request& request, IScript* target, FlexSizeMode value, Owner owner) const override {
        return Logged("Height Mode", SetField(request, target, &FlexContainerAttrs::heightMode, value, owner));
    }
    ErrorCode SetChildWidthMode(Request& request, IScript* target, FlexSizeMode value, Owner owner) const override {
        return Logged("Child Width Mode", SetField(request, target, &FlexContentAttrs::widthMode, value, owner));
    }
    ErrorCode SetChildHeightMode(Request& request, IScript* target, FlexSizeMode value, Owner owner) const override {
        return Logged("Child Height Mode", SetField(request, target, &FlexContentAttrs::heightMode, value, owner));
    }
    ErrorCode SetDirection(Request& request, IScript* target, FlexDirection value, Owner owner) const override {
        return Logged("Direction", SetField(request, target, &FlexContainerAttrs::direction, value, owner));
    }
    ErrorCode SetWrap(Request& request, IScript* target, FlexWrap value, Owner owner) const override {
        return Logged("Wrap", SetField(request, target, &FlexContainerAttrs::wrap, value, owner));
    }
    ErrorCode SetJustification(Request& request, IScript* target, FlexJustification value, Owner owner) const override {
        return Logged("Justification", SetField(request, target, &FlexContainerAttrs::justification, value, owner));
    }
    ErrorCode SetAlignItems(Request& request, IScript* target, FlexAlignItems value, Owner owner) const override {
        return Logged("Alignment", SetField(request, target, &FlexContainerAttrs::alignItems, value, owner));
    }
    ErrorCode SetAlignContent(Request& request, IScript* target, FlexAlignContent value, Owner owner) const override {
        return Logged("Alignment", SetField(request, target, &FlexContainerAttrs::alignContent, value, owner));
    }
    ErrorCode SetFxClField(Request& request, IScript* target, FlexClipContent value, Owner owner) const override {
        return SetField(request, target, &FlexContainerAttrs::clipContent, value, owner);
    }

    ErrorCode SetTopPadding(Request&, IScript* target, VoReal points) const override {
        return Logged("Top padding", SetOnItem(target, &FlexContainerAttrs::paddingTop, points));
    }
    ErrorCode SetBottomPadding(Request&, IScript* target, VoReal points) const override {
        return Logged("Bottom padding", SetOnItem(target, &FlexContainerAttrs::paddingBottom, points));
    }
    ErrorCode SetLeftPadding(Request&, IScript* target, VoReal points) const override {
        return Logged("Left padding", SetOnItem(target, &FlexContainerAttrs::paddingLeft, points));
    }
    ErrorCode SetRightPadding(Request&, IScript* target, VoReal points) const override {
        return Logged("Right padding", SetOnItem(target, &FlexContainerAttrs::paddingRight, points));
    }

    // The log names a gap after the lines that it parts, not after the way in which it is measured.
    ErrorCode SetRowGap(Request&, IScript* target, VoReal points) const override {
        return Logged("Horizontal Spacing", SetOnItem(target, &FlexContainerAttrs::rowGap, points));
    }
    ErrorCode SetColumnGap(Request&, IScript* target, VoReal points) const override {
        return Logged("Vertical Spacing", SetOnItem(target, &FlexContainerAttrs::columnGap, points));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutScriptUtils, kFlexLayoutScriptUtilsImpl);
