/*
 * Caches the painted bounds of a container's children, one entry for each child in hierarchy
 * order, so that a search by area need not measure them all again. Entries start out invalid, are
 * measured when first asked for, and become invalid again when a child reports a change.
 * Inserting, moving and removing keep the entries in step with the hierarchy. A list that is not
 * built yet, or found to differ in length from the hierarchy, is rebuilt with invalid entries.
 */
#include <algorithm>
#include <string>

#include "host/commands/CmdUtils.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/text/ITextOnPathItem.h"
#include "host/values/ChunkedList.h"
#include "host/values/ScopedValue.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/BoundsListFormat.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"

namespace {

using Transform::CoordinateSpace;

/// The scope in which the list may change outside a command, without modifying the document.
class [[nodiscard]] LazyChange {
public:
    explicit LazyChange(const IVoUnknown* list) { PreDirty(list, false); }

private:
    // As a member it is constructed before the constructor's body calls `PreDirty`, and it lasts
    // until the scope ends.
    CmdUtils::AutoUndoSequencePtr sequence_;
};

// `validCount_` must equal the number of entries marked valid, so whatever sets or clears a flag,
// or drops an entry, has to adjust it.
class PageItemBoundsList final : public CVoUnknown<IPageItemBoundsList> {
public:
    using CVoUnknown::CVoUnknown;

    void Insert(int32_t index) override {
        // `Rebuild` takes its length from the hierarchy, so nothing is inserted on top of it; the
        // new child would otherwise be counted twice.
        if (!initialised_) return Rebuild();
        PreDirty();
        InsertOrAppend(index, {});
    }

    void Move(int32_t from, int32_t to) override {
        if (!initialised_) return Rebuild();
        if (!MatchesHierarchy("Move")) return;
        if (!Verify(entries_.HasIndex(from),
                    "PageItemBoundsList::Move : Index out of bounds, re-initializing PageItemBoundsList")) {
            return Rebuild();
        }
        PreDirty();
        // The entry keeps its bounds and its flag, so the valid count stands. `to` counts places
        // after the removal: moving 0 to 2 in A, B, C leaves B, C, and index 2 then appends,
        // giving B, C, A.
        InsertOrAppend(to, entries_.Erase(from));
    }

    void Remove(int32_t index) override {
        if (!initialised_) return Rebuild();
        if (!Verify(index < entries_.Size(),
                    "PageItemBoundsList::Remove : Index out of bounds, re-initializing PageItemBoundsList")) {
            return Rebuild();
        }
        PreDirty();
        if (!Verify(!entries_.IsEmpty(), "PageItemBoundsList::Remove : Illegal Operation")) return;
        // A negative index means the last entry: with four entries, -1 removes index 3.
        if (entries_.Erase(index < 0 ? entries_.Size() - 1 : index).valid) --validCount_;
    }

    bool Invalidate(IVoUnknown* child) override {
        // A list that is being rebuilt, or was built only now, has no valid entry to clear. The
        // answer is true only if an entry went from valid to invalid.
        if (rebuilding_ || !Ensure()) return false;
        // Nothing to find then, and finding a child's place among many is dear.
        if (validCount_ == 0) return false;
        const auto hierarchy = Query<IHierarchy>(child);
        if (const int32_t index = IndexOf(hierarchy); index >= 0) {
            return MatchesHierarchy("Invalidate") && InvalidateEntry(index);
        }
        // Text on a path is no child, but is painted with the item that it runs along.
        const auto text = Query<ITextOnPathItem>(hierarchy);
        return text && InvalidateEntry(IndexOf(Query<IHierarchy>(GetDataBase(child), text->GetPathItemUID())));
    }

    bool InvalidateAll() override {
        if (rebuilding_ || !Ensure() || entries_.IsEmpty()) return false;
        const LazyChange change(this);
        bool anyWasValid = false;
        // `|=` does not short-circuit, so the flag of every entry is cleared even after a valid
        // one was found.
        for (BoundsListEntry& entry : entries_.Elements()) anyWasValid |= std::exchange(entry.valid, false);
        validCount_ = 0;
        return anyWasValid;
    }

    int32_t GetCount() override {
        Ensure();
        return entries_.Size();
    }

    VoRect GetNthBounds(int32_t index) override {
        // A list built just now has its length from the hierarchy and needs no comparison.
        if (Ensure()) MatchesHierarchy("GetNthBounds");
        if (!Verify(entries_.HasIndex(index), "PageItemBoundsList::GetNthBounds : Index out of bounds"))
            return kEmptyRect;
        return CurrentBounds(index);
    }

    void GetIntersectingItems(const VoRect& area, const Visitor& visit) override { Search(area, kInvalidUID, visit); }

    UIDList GetIntersectingItems(const VoRect& area, UID stop) override {
        UIDList found(GetDataBase(this));
        Search(area, stop, [&](const UIDRef& child) {
            found.Append(child);
            return false;
        });
        return found;
    }

    void ReadWrite(IVoStream& stream) {
        std::vector<BoundsListEntry> stored;
        if (stream.IsWriting()) {
            // What is read counts as initialised, so a list that was never used must not go out empty.
            if (!initialised_) stored.resize(ChildCount());
            std::ranges::copy(entries_.Elements(), std::back_inserter(stored));
        }
        // One call serves both directions: it writes what was gathered above, or fills `stored`
        // for the code below.
        XferBoundsList(stream, stored);
        if (stream.IsWriting()) return;
        entries_.Clear();
        for (const BoundsListEntry& entry : stored) entries_.Append(entry);
        validCount_ = std::ranges::count(stored, true, &BoundsListEntry::valid);
        // After a failed read the list counts as not built, so the next use rebuilds it.
        initialised_ = !stream.HasFailed();
    }

private:
    int32_t ChildCount() const { return hierarchy_ ? hierarchy_->GetChildCount() : 0; }
    int32_t IndexOf(const IHierarchy* child) const { return hierarchy_ ? hierarchy_->GetChildIndex(child) : -1; }
    UIDRef Child(int32_t index) const { return {GetDataBase(this), hierarchy_->GetChildUID(index)}; }

    /// False when the list had to be built first.
    bool Ensure() {
        if (initialised_) return true;
        Rebuild();
        return false;
    }

    /// False when it did not, and was rebuilt.
    bool MatchesHierarchy(const char* operation) {
        // Only the lengths are compared. A changed order of the same number of children goes
        // unnoticed, which is why moves have to be reported through `Move`.
        if (entries_.Size() == ChildCount()) return true;
        ASSERT_FUNC(std::string("PageItemBoundsList::") + operation +
                    " : IPageItemBoundsList inconsistent with IHierarchy, trying to fix by reinitializing");
        Rebuild();
        return false;
    }

    void Rebuild() {
        const LazyChange change(this);
        // While this is set, `Invalidate` and `InvalidateAll` return at once and so cannot start
        // another rebuild.
        const ScopedValue rebuilding(rebuilding_, true);
        entries_.Clear();
        validCount_ = 0;
        initialised_ = true;
        while (entries_.Size() < ChildCount()) entries_.Append({});
    }

    void InsertOrAppend(int32_t index, const BoundsListEntry& entry) {
        // An index out of range, such as -1, appends.
        entries_.Insert(entries_.HasIndex(index) ? index : entries_.Size(), entry);
    }

    bool InvalidateEntry(int32_t index) {
        // Leaves before the `LazyChange`, so an entry that is already invalid causes no
        // `PreDirty`.
        if (!entries_.HasIndex(index) || !entries_[index].valid) return false;
        const LazyChange change(this);
        entries_[index].valid = false;
        --validCount_;
        return true;
    }

    VoRect CurrentBounds(int32_t index) {
        if (!entries_[index].valid) ComputeNthBounds(index);
        return entries_[index].bounds;
    }

    void ComputeNthBounds(int32_t index) {
        const VoRect bounds = Measure(Query<IShape>(Child(index)));
        const LazyChange change(this);
        // The flag is read again after measuring, so the count rises only if the entry really
        // turns valid now.
        if (!entries_[index].valid) ++validCount_;
        entries_[index] = {bounds, true};
    }

    VoRect Measure(const IShape* child) const {
        // The empty rectangle is stored as valid, so a child without a shape is not measured again
        // on each search.
        if (!child) return kEmptyRect;
        const CmdUtils::AutoUndoSequencePtr sequence;
        const VoMatrix toSpread = InnerToSpreadMatrix(this);
        // From the spread there is no way back into a collapsed container, and the entry outlives the collapse.
        if (IsZero(toSpread.Determinant())) return child->GetPaintedBBox({}, CoordinateSpace::Parent());
        // The child is measured in spread coordinates and brought back into the container's own by
        // the inverse. A container scaled by 2 both ways has determinant 4 and can be inverted;
        // one squeezed to zero width has determinant 0 and took the branch above.
        return child->GetPaintedBBox(toSpread.Inverse(), CoordinateSpace::Spread());
    }

    void Search(const VoRect& area, UID stop, const Visitor& visit) {
        if (Ensure()) MatchesHierarchy("GetIntersectingItems");
        for (int32_t index = 0; index < entries_.Size(); ++index) {
            const UIDRef child = Child(index);
            // The stop child itself is left out, along with all after it. `kInvalidUID` means no
            // stop.
            if (stop && child.uid == stop) return;
            // Touching edges count as a hit. Bounds are measured only as the loop reaches them, so
            // a visitor that answers true also spares the later children their measuring.
            if (IntersectOrAbut(area, CurrentBounds(index)) && visit(child)) return;
        }
    }

    // Without a hierarchy the child count is 0, and a rebuilt list stays empty.
    const IHierarchy* const hierarchy_ = Sibling<IHierarchy>();
    ChunkedList<BoundsListEntry> entries_;
    std::ptrdiff_t validCount_ = 0;  ///< Kept with the entries, and not stored.
    bool initialised_ = false;
    bool rebuilding_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemBoundsList, kPageItemBoundsListImpl);
