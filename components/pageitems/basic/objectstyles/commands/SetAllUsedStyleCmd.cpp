/*
 * Candidates come from the names handed in or, when that list is empty, from the whole style tree.
 * Each candidate goes through a usage check, and those that pass are listed by full path, followed
 * on request by the chain of styles above them. The two members work as a pair: the vector keeps
 * the order found, while the set turns away repeats. Both are emptied at the start of a run, and
 * the result is stored only at its end, so a run that fails early leaves the output data
 * untouched.
 */
#include <ranges>
#include <set>
#include <unordered_set>

#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleUsageUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"

namespace {

constexpr std::string_view kBadStyle = "bad object style in SetAllUsedStyleCmd::UpdateActivelyUsedStyleList";

/// Lists the full paths of the workspace's object styles that are in use, each once, in the order found; with its
/// flag, also the styles that they are based on. It changes nothing.
class SetAllUsedStyleCmd final : public Command {
public:
    explicit SetAllUsedStyleCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        used_.clear();
        listed_.clear();
        IDataBase* database = Items().GetDataBase();
        const auto styles = QueryObjectStyles(Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(database));
        if (!Verify(styles, "sgm")) return Fail();
        const UID root = styles->GetRootStyleUID();
        const bool withBasedOn = Data<IBoolData>().Get();

        if (const auto& names = Data<IStringListData>().Get(); !names.empty()) {
            for (const VoString& name : names) {
                // The set holds full paths, so this shortcut works only for a name spelled like a
                // path already listed. Any other repeat is caught in List.
                if (!listed_.contains(name))
                    UpdateActivelyUsedStyleList(database, styles->FindByName(name), root, withBasedOn);
            }
        } else {
            UIDList all(database);
            const auto tree = styles->GetRootHierarchy();
            if (!Verify(tree, "rootHier")) return Fail();
            tree->GetDescendents(all, IID_IOBJECTSTYLEINFO);
            // The first entry is dropped unchecked, so this relies on the order in which the tree
            // is walked.
            for (const UIDRef style : all | std::views::drop(1)) {
                const auto node = Query<IStyleGroupHierarchy>(style);
                if (!Has<IObjectStyleInfo>(style) || !node) {
                    // A bad entry is reported and skipped; the remaining styles are still listed.
                    ASSERT_FUNC(kBadStyle);
                } else if (!listed_.contains(node->GetFullPath(false))) {
                    UpdateActivelyUsedStyleList(database, style.uid, root, withBasedOn);
                }
            }
        }
        Data<IStringListData>(IID_IACTIVELYUSEDSTYLESDATA).Set(used_);
    }

    void UpdateActivelyUsedStyleList(IDataBase* database, UID style, UID root, bool withBasedOn) {
        const Utils<IStyleUsageUtils> usage;
        if (!usage || !usage->IsStyleInUse(database, style)) return;
        auto record = Query<IObjectStyleInfo>(database, style);
        if (!record) return ASSERT_FUNC(kBadStyle);
        List(database, style);
        if (!withBasedOn) return;

        // A stored cycle of based-on links would be followed for ever: the walk ends at the first repeat.
        std::unordered_set<UID> walked{style};
        // The root style ends the chain and is not listed by this walk. With A based on B and B on
        // the root, A and B are listed.
        for (UID basedOn = record->GetBasedOn(); basedOn != root; basedOn = record->GetBasedOn()) {
            if (basedOn == kInvalidUID) {
                return ASSERT_FUNC("invalid based-on object style in SetAllUsedStyleCmd::UpdateActivelyUsedStyleList");
            }
            // If A is based on B and B on A, B is listed, then A is met again and the walk stops.
            if (!walked.insert(basedOn).second) return;
            record = Query<IObjectStyleInfo>(database, basedOn);
            if (!record)
                return ASSERT_FUNC("bad based-on object style in SetAllUsedStyleCmd::UpdateActivelyUsedStyleList");
            // Parents skip the usage check: being the base of a style in use is enough.
            List(database, basedOn);
        }
    }

    void List(IDataBase* database, UID style) {
        const auto node = Query<IStyleGroupHierarchy>(database, style);
        if (!Verify(node, "styleHier")) return;
        VoString path = node->GetFullPath(false);
        // The set takes its own copy of the path, so the string can then be moved into the vector.
        if (listed_.insert(path).second) used_.push_back(std::move(path));
    }

    VoString CreateName() const override { return "Set All Used Styles"; }

    std::vector<VoString> used_;
    std::set<VoString> listed_;
};

}  // namespace

DEFINE_IMPLEMENTATION(SetAllUsedStyleCmd, kSetAllUsedStyleCmdImpl);
