/*
 * Keeps the path selection in two forms at once: a list of anchors and segments per item, and a
 * set of UIDs for items that are selected as a whole. Whole items stay out of the list until their
 * components are needed; expansion then fills it from the geometry, and the mark stays until
 * something is deselected. Changes that take items or components first pass through the database
 * check, and const queries consult both forms, so an item may be in one or both. Selected anchors
 * carry their adjoining segments with them, a rule that adding and deselecting maintain together.
 */
#include <unordered_set>

#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IPathSelection.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/OrderedUIDSet.h"
#include "pageitems/basic/selection/PathComponents.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

using Kind = PointSelector::Kind;

// Pairs a component with its item, and passes an empty result through, so that the
// single-component queries can hand on the finders' answers unchecked.
std::optional<SelectedComponent> Of(const UIDRef& item, const std::optional<PointSelector>& component) {
    return component ? std::optional(SelectedComponent{item, *component}) : std::nullopt;
}

/// A fully selected item is only a UID, until one of its components is asked for or changed: then it is expanded into
/// the list. The list refuses nothing but another database, which `Adopt` rules out before every change.
class PathSelection final : public CViewInterface<IPathSelection> {
public:
    using CViewInterface::CViewInterface;

    void SetSelectionMode(PathSelectionMode mode) override { Utils<IPathSelectionModeUtils>()->SetSelectionMode(mode); }
    PathSelectionMode GetSelectionMode() const override { return Utils<IPathSelectionModeUtils>()->GetSelectionMode(); }

    ErrorCode AddToSelection(const PathSelectionList& components) override {
        if (!Adopt(components.GetDataBase())) return kFailure;
        WillChange();
        for (const UIDRef item : components.GetItemList()) {
            // A fully selected item already includes whatever could be added, and touching its
            // list here could upset the expanded copy.
            if (fullySelected_.Contains(item.uid)) continue;
            for (PointSelector component : components.GetComponentList(item)) {
                // Anything that is not a segment is stored as the anchor of its point, so the list
                // holds only these two kinds, and later lookups by anchor find the entry.
                if (component.kind != Kind::kSegment) component.kind = Kind::kAnchor;
                components_.Add(item, component);
                SelectAdjacentSegments(item, component);
            }
        }
        return kSuccess;
    }

    ErrorCode SelectItemsFully(const UIDList& items) override {
        if (!Adopt(items.GetDataBase())) return kFailure;
        for (const UIDRef item : items) {
            // Items without path geometry are passed over and the call still succeeds. Components
            // that were already listed for the item stay until expansion replaces them, since the
            // item is not yet in `expanded_`.
            if (!Has<IPathGeometry>(item) || fullySelected_.Contains(item.uid)) continue;
            WillChange();
            fullySelected_.Add(item.uid);
        }
        return kSuccess;
    }

    ErrorCode SetSelection(const PathSelectionList& components) override {
        if (!Adopt(components.GetDataBase())) return kFailure;
        // The argument may be this selection's own list.
        const PathSelectionList wanted = components;
        Clear();
        return AddToSelection(wanted);
    }

    ErrorCode SetItemsFully(const UIDList& items) override {
        if (!Adopt(items.GetDataBase())) return kFailure;
        const std::unordered_set<UID> kept(items.UIDs().begin(), items.UIDs().end());
        // Only the items that are not wanted are deselected, so one that is already fully selected
        // keeps its mark and its expanded list. With A and B selected and B and C wanted, A goes,
        // B is left alone and C is added.
        DeselectItems(GetItemList().Where([&](const UIDRef& item) { return !kept.contains(item.uid); }));
        return SelectItemsFully(items);
    }

    ErrorCode DeselectComponent(const UIDRef& item, const PointSelector& component) override {
        return DeselectComponentsOfItem(item, {component});
    }

    ErrorCode DeselectComponentsOfItem(const UIDRef& item, const std::vector<PointSelector>& components) override {
        if (!Adopt(item.database)) return kFailure;
        // Must come before the mark is dropped: expansion does nothing for an unmarked item, and
        // the components that should remain selected would be lost with the mark.
        ExpandFullySelectedItem(item);
        for (const PointSelector& component : components) {
            WillChange();
            // Inside the loop, so that an empty `components` leaves the item fully selected. From
            // the second component on this has no effect.
            DropFullySelectedMark(item.uid);
            components_.Clear(item, component);
            DeselectDependentComponents(item, component);
        }
        return kSuccess;
    }

    ErrorCode DeselectComponentsOfItems(const PathSelectionList& components) override {
        for (const UIDRef item : components.GetItemList()) {
            const ErrorCode result = DeselectComponentsOfItem(item, components.GetComponentList(item));
            // Stops at the first failure; the items handled before it stay deselected.
            if (result != kSuccess) return result;
        }
        return kSuccess;
    }

    ErrorCode DeselectItems(const UIDList& items) override {
        if (!Adopt(items.GetDataBase())) return kFailure;
        for (const UIDRef item : items) {
            WillChange();
            // No expansion is needed here, because no component of the item survives.
            DropFullySelectedMark(item.uid);
            components_.Clear(item);
        }
        return kSuccess;
    }

    ErrorCode Clear() override {
        WillChange();
        fullySelected_.Clear();
        expanded_.clear();
        components_.Clear();
        return kSuccess;
    }

    bool IsEmpty() const override { return components_.IsEmpty() && fullySelected_.IsEmpty(); }

    bool IsItemSelected(const UIDRef& item) const override {
        // The UID set knows nothing of databases, so the database has to be compared before a bare
        // UID is looked up in it.
        return IsLocal(item) && (fullySelected_.Contains(item.uid) || components_.IsSelected(item));
    }

    bool IsComponentSelected(const UIDRef& item, const PointSelector& component) const override {
        if (!IsLocal(item)) return false;
        // For a fully selected item the list may not be filled yet, so the component is checked
        // against the geometry instead. One that carries `hostData` is accepted without that
        // check.
        const auto isPartOfItem = [&] {
            return component.hostData ||
                   Utils<IPathUtils>()->IsValidPathSelector(Query<IPathGeometry>(item), component);
        };
        return (fullySelected_.Contains(item.uid) && isPartOfItem()) || components_.IsSelected(item, component);
    }

    int32_t CountItems() const override { return GetItemList().Length(); }

    UIDList GetItemList() const override {
        UIDList items = components_.GetItemList();
        // Expanded items are in both forms and must be listed once. With A and B in the list and B
        // and C fully selected, the result is A, B, C.
        items.Append(FullySelectedItems().Where([&](const UIDRef& item) { return !components_.IsSelected(item); }));
        return items;
    }

    int32_t CountSelectedComponents(const UIDRef& item) const override {
        if (!IsLocal(item)) return 0;
        // Counts a fully selected item from its geometry, which spares the expansion and stays
        // right when the path has changed since the last one.
        return fullySelected_.Contains(item.uid) ? CountComponents(Query<IPathGeometry>(item))
                                                 : components_.CountComponents(item);
    }

    std::vector<PointSelector> GetSelectedComponents(const UIDRef& item) override {
        if (!IsLocal(item)) return {};
        // Not const for this reason: asking for the components of a fully selected item fills the
        // list.
        ExpandFullySelectedItem(item);
        return components_.GetComponentList(item);
    }

    const PathSelectionList& GetPathSelectionList() override {
        for (const UIDRef item : FullySelectedItems()) ExpandFullySelectedItem(item);
        // If nothing has been selected yet, the list takes the database of the layout target, so
        // that even an empty list can name one.
        if (!components_.GetDataBase()) components_.SetDataBase(TargetDataBase());
        return components_;
    }

    // Besides answering, this promotes an item whose components were picked one by one to a fully
    // selected one.
    bool CheckFullySelected(const UIDRef& item) override {
        if (!IsLocal(item)) return false;
        if (fullySelected_.Contains(item.uid)) return true;
        const auto geometry = Query<IPathGeometry>(item);
        if (!geometry || geometry->GetNumPaths() == 0) return false;
        // A cheap test before the walk over the points. If the geometry has 7 components and the
        // list has 6 for this item, the answer is already no.
        if (components_.CountComponents(item) < CountComponents(geometry)) return false;
        for (int32_t path = 0; path < geometry->GetNumPaths(); ++path) {
            if (!IsPathSelected(item, path)) return false;
        }
        WillChange();
        fullySelected_.Add(item.uid);
        // The list already holds the components, so the item counts as expanded at once and need
        // not be filled again.
        expanded_.insert(item.uid);
        return true;
    }

    bool IsPathSelected(const UIDRef& item, int32_t path) const override {
        const auto geometry = IsLocal(item) ? Query<IPathGeometry>(item) : nullptr;
        if (!geometry || path < 0 || path >= geometry->GetNumPaths()) return false;
        if (fullySelected_.Contains(item.uid)) return true;
        // Only anchors are tested, since adding an anchor brings its segments along. A path
        // without points passes.
        for (int32_t point = 0; point < geometry->GetNumPoints(path); ++point) {
            if (!components_.IsSelected(item, PointSelector::Anchor(path, point))) return false;
        }
        return true;
    }

    std::optional<SelectedComponent> GetSingleSelectedAnchor() const override {
        const UIDRef item = OnlyItem();
        const auto geometry = Query<IPathGeometry>(item);
        if (!geometry) return std::nullopt;
        if (!fullySelected_.Contains(item.uid)) {
            return Of(item, FindSingleAnchor(*geometry, components_.GetComponentList(item)));
        }
        // A fully selected item has a single anchor only if its geometry is a single point, which
        // is then point 0 of path 0.
        return geometry->IsSinglePoint() ? Of(item, PointSelector::Anchor(0, 0)) : std::nullopt;
    }

    std::optional<SelectedComponent> GetSingleSelectedSegment() const override {
        const UIDRef item = OnlyItem();
        const auto parts = PartsOf(item);
        // Exactly one listed part may exist. A fully selected item yields no parts and therefore
        // no answer, even if its path has just one segment.
        return parts.size() == 1 && parts[0].kind == Kind::kSegment ? Of(item, parts[0]) : std::nullopt;
    }

    std::optional<SelectedComponent> GetAnchorBetweenSelectedSegments() const override {
        const UIDRef item = OnlyItem();
        const auto parts = PartsOf(item);
        // An anchor that is selected as well makes a third part, so this answers only when two
        // parts stand alone.
        if (parts.size() != 2) return std::nullopt;
        return Of(item, FindAnchorBetween(Query<IPathGeometry>(item), parts[0], parts[1]));
    }

    bool IsFullySelected(const UIDRef& item) const override {
        return IsLocal(item) && fullySelected_.Contains(item.uid);
    }

    void ResetState() { Clear(); }

    // Serves both directions: on writing, the local lists are the source; on reading, the stream
    // overwrites them and the sets are rebuilt below. The order of the three transfers is the
    // stored format and must be the same both ways.
    void SnapshotReadWrite(IVoStream& stream) {
        UIDList items = FullySelectedItems();
        std::vector<int16_t> flags;
        // One flag for each item, in the same order. If items 5 and 9 are fully selected and only
        // 9 is expanded, the flags are 0 and 1.
        for (const UID item : items.UIDs()) flags.push_back(expanded_.contains(item));

        components_.ReadWrite(stream, TargetDataBase());
        items.ReadWriteXferReference(stream);
        stream.XferList(flags, sizeof(int16_t), [&](int16_t& flag) { stream.XferInt16(flag); });
        if (stream.IsWriting()) return;

        fullySelected_.Clear();
        expanded_.clear();
        // Makes the index below valid for each item. A flag that is added here is 0, which means
        // not expanded, so the components are filled in from the geometry when they are next
        // needed.
        flags.resize(items.Length());
        for (int32_t index = 0; index < items.Length(); ++index) {
            fullySelected_.Add(items[index]);
            if (flags[index]) expanded_.insert(items[index]);
        }
    }

private:
    /// The first change fixes the database.
    bool Adopt(IDataBase* database, std::source_location where = std::source_location::current()) {
        // If the database is A, a later call with B answers false, and the caller returns
        // `kFailure` before it changes the selection. `where` defaults to the caller's position,
        // so that a mismatch is reported there.
        if (!components_.GetDataBase()) components_.SetDataBase(database);
        return Verify(components_.GetDataBase() == database, kMismatch, where);
    }

    bool IsLocal(const UIDRef& item, std::source_location where = std::source_location::current()) const {
        // Without a database nothing has been selected, which is an ordinary no; only a real
        // mismatch goes through `Verify`.
        return components_.GetDataBase() && Verify(components_.GetDataBase() == item.database, kMismatch, where);
    }

    IDataBase* TargetDataBase() const {
        const auto* target = Sibling<ILayoutTarget>();
        return target ? target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep).GetDataBase() : nullptr;
    }

    UIDList FullySelectedItems() const { return UIDList(components_.GetDataBase(), fullySelected_.InOrder()); }

    UIDRef OnlyItem() const {
        const UIDList items = GetItemList();
        // A null reference stands for both no item and several.
        return items.Length() == 1 ? items.First() : UIDRef();
    }

    /// Nothing for an item that is fully selected.
    std::vector<PointSelector> PartsOf(const UIDRef& item) const {
        return fullySelected_.Contains(item.uid) ? std::vector<PointSelector>() : components_.GetComponentList(item);
    }

    void ExpandFullySelectedItem(const UIDRef& item) {
        if (!fullySelected_.Contains(item.uid)) return;
        const auto geometry = Query<IPathGeometry>(item);
        if (!Verify(geometry, "Item has no path geometry")) return;
        // The path may have gained or lost points since it was last expanded.
        const int32_t count = CountComponents(geometry);
        // Skips the work if the list is still complete. If 7 components were listed and the path
        // now has 9, the list is rebuilt. A geometry without components leaves everything as it
        // is.
        if (count == 0 || (expanded_.contains(item.uid) && components_.CountComponents(item) == count)) return;

        WillChange();
        // Removes a partial or outdated list first, so that entries for points that no longer
        // exist do not remain.
        components_.Clear(item);
        components_.Add(item, AllComponents(geometry));
        WillChange();
        expanded_.insert(item.uid);
    }

    void DropFullySelectedMark(UID item) {
        if (!fullySelected_.Contains(item)) return;
        WillChange();
        // Both sets change together, because `expanded_` may only name items that are in
        // `fullySelected_`.
        fullySelected_.Remove(item);
        expanded_.erase(item);
    }

    void SelectAdjacentSegments(const UIDRef& item, const PointSelector& added) {
        for (const AdjacentSegment& adjacent : SegmentsAt(Query<IPathGeometry>(item), added)) {
            WillChange();
            components_.Add(item, adjacent.segment);
        }
    }

    // Called after `removed` has left the list. Take anchors 1 and 2 of an open path selected,
    // with segments 0-1, 1-2 and 2-3. Removing anchor 1 drops 0-1, since anchor 0 is not selected,
    // but keeps 1-2, which anchor 2 still needs.
    void DeselectDependentComponents(const UIDRef& item, const PointSelector& removed) {
        const auto geometry = Query<IPathGeometry>(item);
        for (const auto& [segment, farAnchor] : SegmentsAt(geometry, removed)) {
            if (components_.IsSelected(item, farAnchor)) continue;
            WillChange();
            components_.Clear(item, segment);
        }
        // A selected anchor implies its segments, so when a segment goes, the anchors at both its
        // ends must go too. Their other segments stay selected.
        if (const auto anchors = AnchorsOf(geometry, removed); !anchors.empty()) {
            WillChange();
            for (const PointSelector& anchor : anchors) components_.Clear(item, anchor);
        }
    }

    static constexpr std::string_view kMismatch = "Mismatched databases";

    // Also holds the database of the whole selection, including that of the bare UIDs in
    // `fullySelected_`.
    PathSelectionList components_;
    OrderedUIDSet fullySelected_;
    std::unordered_set<UID> expanded_;  ///< Those of `fullySelected_` whose components are in the list.
};

}  // namespace

DEFINE_IMPLEMENTATION(PathSelection, kPathSelectionImpl);
