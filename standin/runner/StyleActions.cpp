#include "runner/StyleActions.h"

#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "runner/RequestError.h"

namespace {

using Names = std::vector<VoString>;

/// A style as its full path: a string stands for itself.
VoString StyleName(const ScriptData& value) {
    if (const auto text = value.GetString()) return *text;
    const auto object = value.QueryObject();
    const auto node = Query<IStyleGroupHierarchy>(object);
    if (!object || !node) throw RequestError("a style is named by its full path, or given as the style");
    if (!GetUIDRef(node).Exists()) throw RequestError("a style that has been deleted has no name");
    return node->GetFullPath(false);
}

Names StyleNames(const Request& request) {
    if (!request.Has("names")) return {};
    const ScriptData list = request.Value("names");
    const ScriptListData* elements = list.GetList();
    if (!elements) return {StyleName(list)};
    Names names;
    for (const ScriptData& element : *elements) names.push_back(StyleName(element));
    return names;
}

VoString Replacement(const Request& request) {
    return request.Has("using") ? StyleName(request.Value("using")) : VoString();
}

bool Flag(const Request& request, const char* field) {
    if (!request.Has(field)) return false;
    const auto flag = request.Value(field).GetBoolean();
    if (!flag) throw RequestError("\"" + std::string(field) + "\" must be true or false");
    return *flag;
}

/// How a load meets a style of the same name: 0 overwrites it, 1 keeps it, 2 adds a copy under a new name.
int32_t ClashStrategy(const Request& request) {
    constexpr int32_t kMostStrategy = 2;
    if (!request.Has("clash")) return 0;
    const auto strategy = request.Value("clash").GetInt32();
    if (!strategy || *strategy < 0 || *strategy > kMostStrategy) {
        throw RequestError("\"clash\" must be 0 (overwrite), 1 (keep) or 2 (copy under a new name)");
    }
    return *strategy;
}

struct Action {
    std::string_view name;
    ErrorCode (*run)(const Facade::IObjectStylesFacade& facade, IVoUnknown* workspace, const Request& request);
};

constexpr Action kActions[] = {
    {"sort", [](const auto& facade, auto* workspace, const auto&) { return facade.SortObjectStyles(workspace); }},
    {"delete",
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.DeleteObjectStyles(workspace, StyleNames(request), Replacement(request), Flag(request, "keep"));
     }},
    {"replace",
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.ReplaceObjectStyle(workspace, StyleNames(request), Replacement(request));
     }},
    {"unlink", [](const auto& facade, auto* workspace,
                  const auto& request) { return facade.BreakLinkWithObjectStyles(workspace, StyleNames(request)); }},
    {"export",
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.ExportObjectStyles(workspace, FvFile(std::string(request.Text("file"))), StyleNames(request));
     }},
    {"import",
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.ImportObjectStyles(workspace, FvFile(std::string(request.Text("file"))));
     }},
    {"load",
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.LoadObjectStylesFromFile(workspace, 0, FvFile(std::string(request.Text("file"))), {},
                                                ClashStrategy(request));
     }},
};

}  // namespace

ScriptAnswer StyleAction(const Request& request) {
    const std::string_view name = request.Text("do");
    const auto action = std::ranges::find(kActions, name, &Action::name);
    if (action == std::end(kActions)) {
        throw RequestError("\"do\" must be sort, delete, replace, unlink, export, import or load");
    }
    const auto document = Query<IDocument>(request.Values().Named("doc").QueryObject());
    if (!document || !GetUIDRef(document).Exists()) throw RequestError("$doc is no longer what \"new\" bound");
    const auto workspace = Query<IVoUnknown>(document->GetDocWorkSpace());
    const Utils<Facade::IObjectStylesFacade> facade;
    if (!workspace || !facade) throw RequestError("this module keeps no object styles");
    // One step, as a script's request is.
    CmdUtils::SequenceContext step;
    return {step.End(action->run(*facade, workspace, request))};
}
