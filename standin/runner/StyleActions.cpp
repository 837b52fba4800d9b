#include "runner/StyleActions.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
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

std::string Quoted(const VoString& name) { return '"' + name.ToUTF8() + '"'; }

Names StyleNames(const Request& request) {
    if (!request.Has("names")) return {};
    const ScriptData list = request.Value("names");
    const ScriptListData* elements = list.GetList();
    if (!elements) return {StyleName(list)};
    Names names;
    for (const ScriptData& element : *elements) names.push_back(StyleName(element));
    return names;
}

/// The object styles of `$doc`, against which the names of a request are checked before anything changes: the
/// module passes over a name that finds no style, and takes an unknown replacement for none.
class Directory {
public:
    explicit Directory(IVoUnknown* workspace) : styles_(Query<IStyleGroupManager>(workspace)) {
        if (!styles_) throw RequestError("this module keeps no object styles");
    }

    /// Fails, naming the field, unless the name is the full path of a style.
    UID Style(const VoString& name, const char* field) const {
        const UID found = styles_->FindByName(name);
        const auto node = Query<IStyleGroupHierarchy>(GetDataBase(styles_), found);
        const std::string where = "\"" + std::string(field) + "\": ";
        if (!node) {
            throw RequestError(where + "no style has the full path " + Quoted(name) +
                               R"(; a style in a group is named by the group's names and its own, joined by "\uE00B")");
        }
        if (node->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeStyle) {
            throw RequestError(where + Quoted(name) + " is a style group, not a style");
        }
        return found;
    }

    /// The names of "names", each of which must be a style; "names" is required unless it may be left out.
    Names Styles(const Request& request, bool isRequired = true) const {
        Names names = Given(request, isRequired);
        for (const VoString& name : names) Style(name, "names");
        return names;
    }

    /// The same, and none of them may be the root style or a default style of new frames.
    Names Deletable(const Request& request) {
        Names names = Given(request, true);
        for (const VoString& name : names) {
            const UID style = Style(name, "names");
            if (style == styles_->GetRootStyleUID() || style == styles_->GetDefaultStyleUID() ||
                style == styles_->GetDefaultTextFrameStyleUID()) {
                throw RequestError(
                    "\"names\": " + Quoted(name) +
                    R"( cannot be deleted: "[None]" and the default graphic-frame and text-frame styles )"
                    "stay");
            }
        }
        return names;
    }

    /// Whether the style of `name` is that of one of `names`, however each is spelt.
    bool IsAmong(const VoString& name, const Names& names) const {
        const UID style = styles_->FindByName(name);
        return std::ranges::any_of(names, [&](const VoString& other) { return styles_->FindByName(other) == style; });
    }

    /// "using", a style; empty when it is not given, unless it is required.
    VoString Replacement(const Request& request, bool isRequired = false) const {
        if (!request.Has("using")) {
            if (isRequired) throw RequestError(R"(the field "using" is missing: the style whose definition they take)");
            return {};
        }
        VoString name = StyleName(request.Value("using"));
        Style(name, "using");
        return name;
    }

private:
    static Names Given(const Request& request, bool isRequired) {
        if (isRequired && !request.Has("names")) throw RequestError(R"(the field "names" is missing)");
        return StyleNames(request);
    }

    InterfacePtr<IStyleGroupManager> styles_;
};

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

FvFile FileOf(const Request& request) { return FvFile(std::string(request.Text("file"))); }

/// A file to read from: the module's error does not tell that it is missing.
FvFile Existing(const Request& request) {
    const std::string path(request.Text("file"));
    if (!std::filesystem::exists(path)) throw RequestError("\"file\": \"" + path + "\" does not exist");
    return FvFile(path);
}

using Facade::IObjectStylesFacade;

struct Action {
    std::string_view name;
    /// Of the fields of "styles", those that it takes: any other would be passed over in silence.
    std::array<std::string_view, 3> fields{};
    /// Checks everything first, and then acts.
    ErrorCode (*run)(const IObjectStylesFacade& facade, IVoUnknown* workspace, const Request& request);
};

const Action kActions[] = {
    {"sort", {}, [](const auto& facade, auto* workspace, const auto&) { return facade.SortObjectStyles(workspace); }},
    {"delete",
     {"names", "using", "keep"},
     [](const auto& facade, auto* workspace, const auto& request) {
         Directory styles(workspace);
         const Names names = styles.Deletable(request);
         const VoString replacement = styles.Replacement(request);
         // A replacement that goes too would leave its items with none, as an unknown one does.
         if (!replacement.IsEmpty() && styles.IsAmong(replacement, names)) {
             throw RequestError("\"using\": " + Quoted(replacement) + " is one of the styles to delete");
         }
         return facade.DeleteObjectStyles(workspace, names, replacement, Flag(request, "keep"));
     }},
    {"replace",
     {"names", "using"},
     [](const auto& facade, auto* workspace, const auto& request) {
         const Directory styles(workspace);
         const Names names = styles.Styles(request);
         return facade.ReplaceObjectStyle(workspace, names, styles.Replacement(request, true));
     }},
    {"unlink",
     {"names"},
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.BreakLinkWithObjectStyles(workspace, Directory(workspace).Styles(request));
     }},
    {"export",
     {"names", "file"},
     [](const auto& facade, auto* workspace, const auto& request) {
         const Names names = Directory(workspace).Styles(request, false);
         return facade.ExportObjectStyles(workspace, FileOf(request), names);
     }},
    {"import",
     {"file"},
     [](const auto& facade, auto* workspace, const auto& request) {
         return facade.ImportObjectStyles(workspace, Existing(request));
     }},
    {"load",
     {"file", "clash"},
     [](const auto& facade, auto* workspace, const auto& request) {
         const int32_t strategy = ClashStrategy(request);
         return facade.LoadObjectStylesFromFile(workspace, 0, Existing(request), {}, strategy);
     }},
};

/// Fails for a field of "styles" that the action does not take.
void ExpectOnly(const Action& action, const Request& request) {
    for (const char* field : {"names", "using", "keep", "file", "clash"}) {
        if (!request.Has(field) || std::ranges::count(action.fields, field) > 0) continue;
        std::string taken;
        for (const std::string_view other : action.fields) {
            if (!other.empty()) taken += (taken.empty() ? " \"" : ", \"") + std::string(other) + '"';
        }
        throw RequestError("\"" + std::string(action.name) + "\" takes no \"" + field + "\"" +
                           (taken.empty() ? "" : "; it takes" + taken));
    }
}

}  // namespace

ScriptAnswer StyleAction(const Request& request) {
    const std::string_view name = request.Text("do");
    const auto action = std::ranges::find(kActions, name, &Action::name);
    if (action == std::end(kActions)) {
        throw RequestError("\"do\" must be sort, delete, replace, unlink, export, import or load");
    }
    ExpectOnly(*action, request);
    const auto document = Query<IDocument>(request.Values().Named("doc").QueryObject());
    if (!document || !GetUIDRef(document).Exists()) throw RequestError("$doc is no longer what \"new\" bound");
    const auto workspace = Query<IVoUnknown>(document->GetDocWorkSpace());
    const Utils<IObjectStylesFacade> facade;
    if (!workspace || !facade) throw RequestError("this module keeps no object styles");
    // One step, as a script's request is.
    CmdUtils::SequenceContext step;
    return {step.End(action->run(*facade, workspace, request))};
}
