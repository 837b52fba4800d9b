/*
 * Serves layout constraints, parent page, name and visibility of a page item, and one method that
 * clears its fitting options. Handlers turn script values into host values and leave the work to a
 * utility or facade. Name and visibility changes run inside a command sequence, whose `End` takes
 * the facade's error and gives the handler's result. The two constraint properties share their
 * code through a template on the axis.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/ILayoutConstraintUtils.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/state/IPageItemNameFacade.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"

namespace {

using Facade::IPageItemNameFacade;
using Facade::IPageItemVisibilityFacade;

// Used in both directions: to turn host values into script codes, and to check and convert the
// codes a script sends.
constexpr CodeTable<LayoutConstraint> kConstraintCodes{
    {en_FixedDimension, LayoutConstraint::kFixed},
    {en_FlexibleDimension, LayoutConstraint::kFlexible},
};

template <auto kAxis>
ErrorCode GetConstraints(ScriptCall& call) {
    const LayoutConstraints constraints = Utils<ILayoutConstraintUtils>()->GetConstraints(call.Item());
    ScriptListData codes;
    for (const LayoutConstraint constraint : constraints.*kAxis) {
        // A host constraint without a row in the table is reported as flexible, so the list keeps
        // its length and a read does not fail.
        codes.push_back(ScriptData::Enumeration(kConstraintCodes.CodeOf(constraint).value_or(en_FlexibleDimension)));
    }
    return call.Answer(ScriptData::List(std::move(codes)));
}

template <auto kAxis>
ErrorCode PutConstraints(ScriptCall& call) {
    // The script must send three codes that the table knows. Anything else ends here with the
    // call's error, before the item is touched.
    const auto axis = call.NewValue(As::ArrayOf<3>(kConstraintCodes));
    if (!axis) return call.Error();
    // Only the chosen axis is filled in; the other keeps its default in `change`. Setting the
    // horizontal constraints thus passes on no vertical values from the script.
    LayoutConstraints change;
    change.*kAxis = *axis;
    return Utils<ILayoutConstraintUtils>()->SetConstraints(call.Item(), change);
}

ErrorCode GetParentPage(ScriptCall& call) {
    IDataBase* database = call.Object()->GetDataBase(call.Context());
    if (!database) return kFailure;
    const auto item = Query<IHierarchy>(call.Object());
    if (!item) return kScriptMissingObjectError;
    const UID holder = Utils<ILayoutPageUtils>()->GetItemPageUID(item);
    // The holder need not be a page. Its class decides: for any class but `kPageBoss` the answer
    // is an empty reference, not an error.
    return call.AnswerItem(database->GetClass(holder) == kPageBoss ? UIDRef{database, holder} : UIDRef());
}

// Reports success and changes nothing, so a script that sets the parent page goes on running.
ErrorCode IgnorePut(ScriptCall&) { return kSuccess; }

ErrorCode GetName(ScriptCall& call) {
    return call.Answer(ScriptData::String(Utils<IPageItemNameFacade>()->GetName(call.Item())));
}

/// Whatever is no string clears the name.
ErrorCode PutName(ScriptCall& call) {
    const VoString name = call.IfReadable(p_Name, As::kString).value_or(VoString());
    // The value is read before the sequence opens, so the sequence holds nothing but the facade's
    // change.
    CmdUtils::SequenceContext sequence;
    return sequence.End(Utils<IPageItemNameFacade>()->SetName(call.Item(), name));
}

ErrorCode GetVisible(ScriptCall& call) {
    return call.Answer(ScriptData::Boolean(Utils<IPageItemVisibilityFacade>()->IsVisible(call.Item())));
}

/// Whatever is no boolean shows the item.
ErrorCode PutVisible(ScriptCall& call) {
    const bool visible = call.IfReadable(p_Visible, As::kBoolean).value_or(true);
    const Utils<IPageItemVisibilityFacade> facade;
    CmdUtils::SequenceContext sequence;
    // Both branches give an error code to `End`, so a failed show or hide is also the result of
    // the put.
    return sequence.End(visible ? facade->ShowItems(call.Item()) : facade->HideItems(call.Item()));
}

ErrorCode ClearFrameFittingOptions(ScriptCall& call) {
    return Utils<Facade::IFrameContentFacade>()->ClearFrameFittingOptions(call.Item());
}

// Pointers to members, used as template arguments: `constraints.*kAxis` picks the list for one
// axis at compile time.
constexpr auto kHorizontal = &LayoutConstraints::horizontal;
constexpr auto kVertical = &LayoutConstraints::vertical;

constexpr PropertyRow kProperties[] = {
    {p_HorizontalLayoutConstraints, GetConstraints<kHorizontal>, PutConstraints<kHorizontal>},
    {p_VerticalLayoutConstraints, GetConstraints<kVertical>, PutConstraints<kVertical>},
    {p_ParentPage, GetParentPage, IgnorePut},
    {p_Name, GetName, PutName},
    {p_Visible, GetVisible, PutVisible},
};

constexpr MethodRow kMethods[] = {{m_ClearFrameFittingOptions, ClearFrameFittingOptions}};

/// What page items gained with scripting version 7.0.
class PageItemScript70Provider final : public TableScriptProvider<> {
public:
    explicit PageItemScript70Provider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScript70Provider, kPageItemScript70ProviderImpl);
