/*
 * Moves styles and style groups under a new parent at a given position, and settles the name
 * clashes that this makes. `Do` checks every item before it touches the tree, takes the items out
 * of their old groups, adds them to the new parent in list order, and notes each one whose name is
 * already in use there. `ResolveClashes` then replaces the child that had the name, refuses, or
 * renames the moved item, as the remap data says. Last, `NotifyMovedStyles` reports the moved
 * styles that still exist as edited, those inside moved groups included.
 */
#include "host/styles/CMoveStyleOrGroupCmd.h"

#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleUsageUtils.h"
#include "styles/StylePaths.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

bool IsStyleOrGroup(const IStyleGroupHierarchy& node) {
    return node.GetHierarchyType() == kHierarchyTypeStyle || node.GetHierarchyType() == kHierarchyTypeStyleGroup;
}

}  // namespace

struct CMoveStyleOrGroupCmd::Clash {
    InterfacePtr<IStyleGroupHierarchy> moved;
    UID there;  ///< The child that had the name first.
};

void CMoveStyleOrGroupCmd::Do() {
    IDataBase* database = Items().GetDataBase();
    const auto& position = Data<IStylePositionData>();
    const InterfacePtr<IStyleGroupHierarchy> parent = position.GetParent();
    const bool isGroup = parent && (parent->GetHierarchyType() == kHierarchyTypeRoot ||
                                    parent->GetHierarchyType() == kHierarchyTypeStyleGroup);
    if (!Verify(isGroup, "the new parent is a group")) return Fail();
    const auto manager = parent->QueryStyleGroupManager();
    const UID rootStyle = manager ? manager->GetRootStyleUID() : kInvalidUID;

    std::vector<InterfacePtr<IStyleGroupHierarchy>> moved;
    std::unordered_set<UID> movedUIDs;
    for (const UIDRef item : Items()) {
        auto node = Query<IStyleGroupHierarchy>(item);
        if (!Verify(node && IsStyleOrGroup(*node), "a style or a style group")) return Fail();
        // The root style is shown by the root group, never stored in a tree; a group below itself would be a loop.
        if (!Verify(item.uid != rootStyle, "the root style stays where it is")) return Fail();
        if (!Verify(!IsWithin(*parent, item.uid), "a group is not moved into itself")) return Fail();
        // An item listed twice is moved once; `Add` would refuse it the second time, since it then
        // has a parent.
        if (movedUIDs.insert(item.uid).second) moved.push_back(std::move(node));
    }

    // The moved items go before the first child from the position on that stays.
    UID anchor;
    // With children A, B, C, D and position 2, moving A and C passes over C and takes D as the
    // anchor. After the removal D is at 1, so A and C go in at 1 and 2, giving B, A, C, D. A
    // negative position, or no staying child from there on, leaves no anchor, and the items go to
    // the end.
    for (int32_t n = std::max(position.GetPosition(), 0), count = parent->GetChildCount();
         position.GetPosition() >= 0 && n < count && !anchor; ++n) {
        if (const UID child = parent->GetChildUID(n); !movedUIDs.contains(child)) anchor = child;
    }
    // Last first: items listed in the tree's order then leave from the ends of their groups.
    for (const auto& node : moved | std::views::reverse) {
        // Each node must leave its old parent first, even when that is also the new one, because
        // `Add` accepts only a child without a parent.
        if (const auto oldParent = node->QueryParent()) oldParent->Remove(node);
    }

    // Collected after the removal, so that an item moved within its own group does not clash with
    // itself. Where children share a name, `try_emplace` keeps the first.
    std::unordered_map<WideString, UID> names;
    for (int32_t n = 0, count = parent->GetChildCount(); n < count; ++n) {
        if (const auto child = parent->QueryChild(n)) names.try_emplace(child->GetName(false).Text(), GetUID(child));
    }
    const auto anchorNode = Query<IStyleGroupHierarchy>(database, anchor);
    int32_t at = anchorNode ? parent->GetChildIndex(anchorNode) : -1;
    std::vector<Clash> clashes;
    for (const auto& node : moved) {
        parent->Add(node, at);
        // Advancing keeps the items in the order given; -1 stays -1, as each item then goes to the
        // end.
        if (at >= 0) ++at;
        // The names of moved items are entered too, so the second of two moved items of one name
        // clashes with the first.
        const auto [known, isNew] = names.try_emplace(node->GetName(false).Text(), GetUID(node));
        if (!isNew) clashes.push_back({node, known->second});
    }

    if (!ResolveClashes(clashes, *parent, movedUIDs)) return Fail();
    NotifyMovedStyles(moved);
}

bool CMoveStyleOrGroupCmd::ResolveClashes(const std::vector<Clash>& clashes, IStyleGroupHierarchy& parent,
                                          const std::unordered_set<UID>& movedUIDs) {
    if (clashes.empty()) return true;
    IDataBase* database = Items().GetDataBase();
    const auto* remapData = Sibling<IStyleRemapData>();
    const std::vector<StyleRemapEntry> entries = remapData ? remapData->GetEntries() : std::vector<StyleRemapEntry>();
    const int32_t option = remapData ? remapData->GetMoveOption() : 0;
    std::unordered_map<UID, StyleRemapEntry> remap;
    for (const StyleRemapEntry& entry : entries) remap.try_emplace(entry.style, entry);
    const auto workspace = QueryWorkspace(database);

    for (const auto& [node, there] : clashes) {
        const UID movedUID = GetUID(node);
        const auto other = Query<IStyleGroupHierarchy>(database, there);
        if (!other) continue;  // Gone with an earlier clash.
        const auto entry = remap.find(there);
        // Two moved items of one name, or a style and a group, cannot stand in for each other.
        const bool canReplace = !movedUIDs.contains(there) && other->GetHierarchyType() == node->GetHierarchyType();
        // An entry for the child that is there asks for replacement whatever the option says.
        const bool replaces = entry != remap.end() || option == static_cast<int32_t>(StyleMoveOption::kReplaceClash);
        if (replaces && canReplace) {
            bool done = false;
            if (node->GetHierarchyType() == kHierarchyTypeStyle) {
                // The entry may name another style as the replacement; otherwise the moved style
                // takes the place.
                const UID replacement =
                    entry != remap.end() && entry->second.replacement ? entry->second.replacement : movedUID;
                const bool preserveFormatting = entry != remap.end() && entry->second.preserveFormatting;
                done = ReplaceStyle({database, there}, {database, replacement}, option, workspace.get(),
                                    preserveFormatting);
            } else {
                done = DeleteStyleGroup(there, movedUID, workspace.get(), entries);
            }
            if (!done) return false;
        } else if (option == static_cast<int32_t>(StyleMoveOption::kRefuseClash) && entry == remap.end()) {
            return Verify(false, "a moved style or group has the name of one that is there");
        } else {
            // The moved item gets the new name and the child that was there keeps its own. A
            // wanted replacement that `canReplace` rules out ends here too.
            VoString name = Utils<IPrivateStyleUtils>()->GetUniqueDuplicateName(&parent, node->GetName(false));
            name.SetTranslatable(false);
            RenameStyleOrGroup({database, movedUID}, name);
        }
    }
    return true;
}

void CMoveStyleOrGroupCmd::NotifyMovedStyles(const std::vector<InterfacePtr<IStyleGroupHierarchy>>& moved) {
    IDataBase* database = Items().GetDataBase();
    UIDList styles(database);
    for (const auto& node : moved) {
        if (!database->IsValidUID(GetUID(node))) continue;
        if (node->GetHierarchyType() == kHierarchyTypeStyle) {
            styles.Append(GetUID(node));
        } else {
            CollectStyles(*node, styles);
        }
    }
    const Utils<IStyleUsageUtils> usage;
    if (!usage) return;
    for (const UIDRef style : styles) usage->NotifyStyleEdited(database, style.uid, this);
}
