/*
 * Copies style groups, each beside its original, with the groups and styles inside them. A first
 * pass makes the groups and copies the styles, noting which copy belongs to which original; a
 * second pass sets what the copies are based on, which needs the complete map. The new outermost
 * groups become the item list, and DoNotify tells the workspace.
 */
#include "host/styles/CDuplicateStyleGroupCmd.h"

#include <functional>
#include <unordered_map>
#include <vector>

#include "host/document/IDocument.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

/// A new, empty group of the tree's class, at `position` of `parent`.
InterfacePtr<IStyleGroupHierarchy> MakeGroup(IStyleGroupHierarchy& parent, const VoString& name, int32_t position) {
    const auto manager = parent.QueryStyleGroupManager();
    if (!Verify(manager != nullptr, "the tree's style group manager")) return nullptr;
    IDataBase* database = GetDataBase(&parent);
    auto node = Query<IStyleGroupHierarchy>(database, database->NewUID(manager->GetStyleGroupClass()));
    // SetGroupName is called on the concrete class, so a node of another implementation ends in
    // null.
    auto* group = dynamic_cast<CStyleGroupHierarchy*>(node.get());
    if (!Verify(group != nullptr, "the group's hierarchy")) return nullptr;
    group->SetGroupName(name);
    parent.Add(node, position);
    return node;
}

}  // namespace

void CDuplicateStyleGroupCmd::Do() {
    IDataBase* database = Items().GetDataBase();
    const Utils<IPrivateStyleUtils> names;
    UIDList copies(database);
    std::unordered_map<UID, UID> copyOf;  // Original style to its copy, over all the groups.
    std::vector<UID> copiedStyles;        // The originals, in the order of copying.

    // Copies the content of `from` into `into`, in order, groups level by level.
    std::function<void(const IStyleGroupHierarchy&, IStyleGroupHierarchy&)> copyContent;
    // Declared before it is assigned, so that the lambda can call itself for nested groups.
    copyContent = [&](const IStyleGroupHierarchy& from, IStyleGroupHierarchy& into) {
        for (int32_t n = 0, count = from.GetChildCount(); n < count; ++n) {
            const auto child = from.QueryChild(n);
            if (!child) continue;
            const UID original = GetUID(child);
            if (child->GetHierarchyType() == kHierarchyTypeStyle) {
                UID copy = GetStandInForCopy(database, original);
                if (!copy) copy = CopyStyleToGroup(child, &into, original);
                if (!Verify(copy != kInvalidUID, "the copy of a style")) continue;
                copyOf.emplace(original, copy);
                copiedStyles.push_back(original);
            } else if (child->GetHierarchyType() == kHierarchyTypeStyleGroup) {
                if (const auto group = MakeGroup(into, child->GetName(false), -1)) {
                    // Filled before it is reported, so GroupDuplicated meets a group with its
                    // content.
                    copyContent(*child, *group);
                    GroupDuplicated({database, original}, GetUIDRef(group));
                }
            }
        }
    };

    for (const UIDRef original : Items()) {
        const auto node = Query<IStyleGroupHierarchy>(original);
        if (!Verify(node && node->GetHierarchyType() == kHierarchyTypeStyleGroup, "a style group")) continue;
        const auto parent = node->QueryParent();
        if (!Verify(parent != nullptr, "the group's parent")) continue;
        // The outermost copy needs a new name, as it stands among the original's siblings, while a
        // nested one goes into a new group and can keep its own.
        VoString name = names->GetUniqueDuplicateName(parent, names->PrepareCopyName(node->GetName(false)));
        name.SetTranslatable(false);
        // An original at index 2 gets its copy at 3.
        const auto copy = MakeGroup(*parent, name, parent->GetChildIndex(node) + 1);
        if (!copy) return Fail();
        copyContent(*node, *copy);
        GroupDuplicated(original, GetUIDRef(copy));
        copies.Append(GetUID(copy));
    }

    for (const UID original : copiedStyles) {
        // If A is based on B and both were copied, A's copy is based on B's copy, even when B came
        // later or from another of the groups. If B was not copied, A's copy is based on B itself.
        const UID basedOn = GetBasedOnUID(database, original);
        const auto copied = copyOf.find(basedOn);
        SetBasedOnUID(database, copyOf.at(original), copied != copyOf.end() ? copied->second : basedOn);
    }
    SetItemList(std::move(copies));
}

void CDuplicateStyleGroupCmd::DoNotify() {
    if (!Items().GetDataBase()) return;
    if (const auto subject = Query<ISubject>(GetWorkspaceRef(Items().GetDataBase()))) {
        subject->ModelChange({GetClass(this), IID_IOBJECTSTYLEGROUPMANAGER, this});
    }
}

VoString CDuplicateStyleGroupCmd::CreateName() const { return "Duplicate Style Group"; }
