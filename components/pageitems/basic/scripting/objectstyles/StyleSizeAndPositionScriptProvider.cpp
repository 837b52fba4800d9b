#include <array>

#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/objectstyles/StyleEdit.h"
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"

namespace {

/// Which of a style's size and position settings a value of `p_WhichAttributes` chooses, as a mask of
/// `LayoutAttribute`s: bit 1 the X position, 2 the Y position, 4 the width, 8 the height.
struct Choice {
    ScriptID method;
    ScriptID which;
    uint32_t mask;
};

constexpr Choice kChoices[] = {
    {m_ChangeDimensionAttributes, en_WidthOnly, 4},
    {m_ChangeDimensionAttributes, en_HeightOnly, 8},
    {m_ChangeDimensionAttributes, en_WidthAndHeight, 12},
    {m_ChangePositionAttributes, en_XOnly, 1},
    {m_ChangePositionAttributes, en_YOnly, 2},
    {m_ChangePositionAttributes, en_XAndY, 3},
};

/// A value of the other method chooses nothing.
uint32_t MaskOf(ScriptID method, ScriptID which) {
    for (const Choice& choice : kChoices) {
        if (choice.method == method && choice.which == which) return choice.mask;
    }
    return 0;
}

// The order in which the chosen settings are switched: the size first.
constexpr std::array kSwitchOrder{LayoutAttribute::kWidth, LayoutAttribute::kHeight, LayoutAttribute::kX,
                                  LayoutAttribute::kY};

/// Switches the chosen settings of the style on or off, and keeps their values.
ErrorCode SwitchSettings(ScriptCall& call) {
    const auto which = call.Required(p_WhichAttributes, As::kEnumeration);
    const auto isOn = call.Required(p_CodePaTr, As::kBoolean);
    if (call.Failed()) return call.Error();
    const uint32_t mask = MaskOf(call.ID(), *which);

    if (!Verify(Has<IObjectStyleInfo>(call.Object()), "iStyleInfo")) return kScriptMissingObjectError;
    const auto manager =
        Utils<IStyleScriptUtils>()->QueryStyleGroupManager(call.Object(), call.Context(), c_ObjectStyle);
    const auto workspace = Query<IWorkspace>(manager);
    if (!workspace) return kFailure;
    const auto stored = Query<IGfxLayoutAttributeOptions>(call.Object());
    const auto switchChosen = [&](IVoUnknown& target) {
        const auto edited = Query<IGfxLayoutAttributeOptions>(&target);
        if (!stored || !edited) return;
        for (const LayoutAttribute attribute : kSwitchOrder) {
            if ((mask & (1u << IndexOf(attribute))) == 0) continue;
            const auto setting = stored->GetAttribute(attribute);
            edited->SetAttribute(setting ? setting->value : 0, *isOn, attribute);
        }
    };
    return EditStyleRecord(GetUIDRef(workspace), call.Item(), {}, switchChosen);
}

constexpr MethodRow kMethods[] = {
    {m_ChangeDimensionAttributes, SwitchSettings},
    {m_ChangePositionAttributes, SwitchSettings},
};

/// The size and position settings of object styles, and the styles at the top of a document's tree.
class ObjectStyleScriptProvider130 final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit ObjectStyleScriptProvider130(IVoUnknown* boss) : TableScriptProvider(boss, {}, kMethods) {}

protected:
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        return CountTopStyles(parent, request.GetRequestContext());
    }

    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        AppendTopStyle(parent, request.GetRequestContext(), index, objects);
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleScriptProvider130, kObjectStyleScriptProvider130Impl);
