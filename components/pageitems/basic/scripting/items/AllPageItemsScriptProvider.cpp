/*
 * Answers the two properties by turning the script's request into a recursive search for one
 * class, which both table rows pass to the same function.
 */
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

ErrorCode AccessAllNestedItems(ScriptCall& call, ScriptID objectClass) {
    // A copy of the script's own request, of which only the wanted class and the form are
    // replaced. The rest carries over to the search, and the original request stays as it was for
    // the answer.
    RequestInfo wanted = call.Request().GetRequestInfo();
    wanted.desiredType = objectClass;
    wanted.objectForm = ObjectForm::kAll;
    const auto lookup = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    lookup->SetRequestInfo(std::move(wanted));

    ScriptList found;
    const ErrorCode error = Utils<IPageItemScriptUtils>()->AppendAllPageItems(call.Object(), *lookup, found,
                                                                              IPageItemScriptUtils::Depth::kRecursive);
    // On an error the list is dropped, even if some items were found before it. Finding nothing is
    // no error, and answers an empty list.
    return error != kSuccess ? error : call.Answer(ScriptData::Objects(std::move(found)));
}

constexpr PropertyRow kProperties[] = {
    {p_AllPageItems, [](ScriptCall& call) { return AccessAllNestedItems(call, c_PageItem); }},
    {p_AllGraphics, [](ScriptCall& call) { return AccessAllNestedItems(call, c_Graphic); }},
};

/// Answers the items and the graphics under an object, at any depth.
class AllPageItemsScriptProvider final : public TableScriptProvider<> {
public:
    explicit AllPageItemsScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties) {}
};

}  // namespace

DEFINE_IMPLEMENTATION(AllPageItemsScriptProvider, kAllPageItemsScriptProviderImpl);
