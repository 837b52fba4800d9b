/*
 * Deletes style groups with the styles in them, at whatever depth. The styles go first, one by one
 * through DeleteStyle, with the replacement that the remap data names for them; the groups are
 * gathered meanwhile and deleted together at the end. An error while deleting a style ends the
 * command before any group is deleted.
 */
#include "host/styles/CDeleteStyleGroupCmd.h"

#include <unordered_map>

#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

// Looks at the whole depth through GetDescendents; a group that holds nothing but groups gives
// false.
bool HoldsStyles(const IStyleGroupHierarchy& group) {
    UIDList nodes(GetDataBase(&group));
    group.GetDescendents(nodes, IID_ISTYLEGROUPHIERARCHY);
    for (const UIDRef node : nodes) {
        const auto hierarchy = Query<IStyleGroupHierarchy>(node);
        if (hierarchy && hierarchy->GetHierarchyType() == kHierarchyTypeStyle) return true;
    }
    return false;
}

}  // namespace

void CDeleteStyleGroupCmd::Do() {
    IDataBase* database = Items().GetDataBase();
    std::unordered_map<UID, StyleRemapEntry> remap;
    if (const auto* data = Sibling<IStyleRemapData>()) {
        // Of two entries for one style the first counts, as try_emplace leaves it in place.
        for (const StyleRemapEntry& entry : data->GetEntries()) remap.try_emplace(entry.style, entry);
    }

    UIDList groups(database);
    for (const UIDRef group : Items()) {
        const auto node = Query<IStyleGroupHierarchy>(group);
        if (!Verify(node && node->GetHierarchyType() == kHierarchyTypeStyleGroup, "a style group")) continue;
        UIDList nested(database);
        // Collected up front, so that deleting styles does not disturb the walk.
        node->GetDescendents(nested, IID_ISTYLEGROUPHIERARCHY);
        for (const UIDRef style : nested) {
            const auto styleNode = Query<IStyleGroupHierarchy>(style);
            if (!styleNode || styleNode->GetHierarchyType() != kHierarchyTypeStyle) continue;
            const auto entry = remap.find(style.uid);
            // Without an entry, or with one that names no replacement, DeleteStyle gets an empty
            // reference.
            const UIDRef replacement = entry != remap.end() && entry->second.replacement
                                           ? UIDRef{database, entry->second.replacement}
                                           : UIDRef();
            const bool preserveFormatting = entry != remap.end() && entry->second.preserveFormatting;
            // The global code is asked too, so an error that stands there stops the command even
            // when DeleteStyle returns success.
            if (DeleteStyle(style, replacement, preserveFormatting) != kSuccess ||
                ErrorUtils::VoGetGlobalErrorCode() != kSuccess) {
                return Fail(ErrorUtils::VoGetGlobalErrorCode());
            }
        }
        // Deleting a group deletes what it owns: a style left in it would leave its users naming a dead object.
        if (!HoldsStyles(*node)) groups.Append(group.uid);
    }
    if (!groups.IsEmpty()) NewCommand(kDeleteUIDsCmdBoss, groups).Process();
}

void CDeleteStyleGroupCmd::DoNotify() {
    const auto workspace = QueryDataBaseWorkspace(Items().GetDataBase());
    if (const auto subject = Query<ISubject>(workspace)) {
        subject->ModelChange({ownClass_, IID_IOBJECTSTYLEGROUPMANAGER, this});
    }
}

VoString CDeleteStyleGroupCmd::CreateName() const { return "Delete Style Group"; }

InterfacePtr<IWorkspace> CDeleteStyleGroupCmd::QueryDataBaseWorkspace(IDataBase* database) {
    return database ? QueryWorkspace(database) : nullptr;
}
