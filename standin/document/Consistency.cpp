/*
 * Inspects a database and returns its faults as sentences, or an empty list where it finds none.
 * Each function at the end builds one Inspection, runs its checks and hands back what gathered in
 * `faults`. Walks that do not watch for cycles themselves wait until the links they follow were
 * found sound, so the order of the checks matters. References, cached bounds and styles are looked
 * at only in a database whose structure showed no fault.
 */
#include "document/Consistency.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "database/DataBase.h"
#include "database/DataBaseImage.h"
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/commands/CommandData.h"
#include "host/document/DocumentIDs.h"
#include "host/document/IDocument.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "structure/Ownership.h"

namespace {

using Geometry::BoundsKind;
using Transform::CoordinateSpace;

std::string Name(UID uid) { return "object " + std::to_string(uid.Get()); }

// The farthest that a side lies from zero: sides of -300, 10, 20 and 40 give 300.
VoReal Magnitude(const VoRect& r) {
    return std::max({std::abs(r.left), std::abs(r.top), std::abs(r.right), std::abs(r.bottom)});
}

/// Equal but for rounding, which grows with the numbers, and with those of `passedThrough` where the bounds were
/// found by way of other coordinates.
bool AreAlike(const VoRect& a, const VoRect& b, const VoRect& passedThrough = {}) {
    // The tolerance is a millionth of the largest number involved: sides near 5000 may differ by
    // 0.005. The floor of 1.0 keeps it from shrinking to nothing for bounds at or near zero, where
    // the least rounding would count as a difference.
    const VoReal size = std::max({1.0, Magnitude(a), Magnitude(passedThrough)});
    const auto differ = [&](VoReal x, VoReal y) { return std::abs(x - y) > 1e-6 * size; };
    return !differ(a.left, b.left) && !differ(a.top, b.top) && !differ(a.right, b.right) && !differ(a.bottom, b.bottom);
}

/// Collects the objects that stored data names.
class ReferenceCollector final : public WriteStream {
public:
    using WriteStream::WriteStream;

    // Neither override passes the UID on to the base, so it lands in the list alone, as often as
    // it is met and null ones included. Other data still goes to the buffer that the stream was
    // given.
    void XferReference(UID& uid) override { named.push_back(uid); }
    void XferObject(UID& uid) override { named.push_back(uid); }

    std::vector<UID> named;
};

// One inspection of one database. The checks only append to `faults`, so a caller sees by its size
// whether a check found something.
class Inspection {
public:
    explicit Inspection(IDataBase& database, const OwnedObjects* owned = nullptr)
        : database_(database), objects_(DataBase::Of(database).Objects()), read_(owned) {}

    // A fault found early holds back later steps. A matrix that is not finite counts here like a
    // broken link: it too keeps the search for cycles and the look at the document from running.
    void CheckStructure() {
        for (const IVoUnknown* object : objects_) {
            if (const auto node = Query<IHierarchy>(object)) CheckFamily(*node);
            if (const auto transform = Query<ITransform>(object)) {
                Expect(transform->GetInnerToParentMatrix().IsFinite(), object, "has a matrix that is not finite");
            }
        }
        // From here on the hierarchy is walked, which only a sound one bears.
        if (faults.empty()) CheckForCycles();
        // These two run even after faults, since they do not lean on the hierarchy of items: the
        // walk through owned objects marks where it has been, and the style trees have a guard of
        // their own.
        CheckOwnership();
        CheckStyleTrees();
        if (faults.empty()) CheckDocument();
    }

    void CheckStyleTrees() {
        // Faults of other checks may be in the list already, so only growth from here on tells
        // that the ancestry of the styles is broken.
        const std::size_t before = faults.size();
        CheckStyleAncestry();
        // Roots are found by walking up, which only acyclic trees bear.
        if (faults.size() > before) return;
        for (const IVoUnknown* object : objects_) {
            if (const auto node = Query<IStyleGroupHierarchy>(object)) CheckStyleFamily(*node);
        }
    }

    // Each object is written out to a stream that keeps the UIDs it is handed, and those are then
    // looked up in the database. A null UID refers to nothing and passes; a missing object named
    // twice is reported twice.
    void CheckReferences() {
        std::string bytes;
        for (VoControllingUnknown* object : objects_) {
            // The buffer is shared by all the objects to save allocations. Its content is never
            // read, and clearing it keeps it from growing to the size of the whole document.
            bytes.clear();
            ReferenceCollector stream(bytes);
            ForEachStoredPart(*object, [&](const StoredPart& part) { part.Transfer(stream); });
            for (const UID uid : stream.named) {
                if (uid && !database_.IsValidUID(uid)) Report(object, "refers to the missing " + Name(uid));
            }
        }
    }

    /// Each container is held against its children, and they in their turn against theirs.
    void CheckCaches() {
        for (const IVoUnknown* object : objects_) {
            if (const auto list = Query<IPageItemBoundsList>(object)) CheckBoundsList(*list);
            if (GetClass(object) != kGroupItemBoss) continue;
            // A group is measured in two spaces, since bounds may agree in its own coordinates and
            // still be stale on the pasteboard.
            CheckGroupBounds(object, CoordinateSpace::Inner());
            CheckGroupBounds(object, CoordinateSpace::Pasteboard());
        }
    }

    /// Every style that an item, a default or a based-on link names lives and is a style, no chain of based-on
    /// links comes back to where it started, each remembered description is the one that its attributes give now, and
    /// the grid that a style names is a named grid.
    void CheckStyles() {
        const auto document = QueryDocument(&database_);
        // Without a document the reference stays empty, and without a style manager there is
        // nothing to hold the styles against, so the whole check ends with no fault.
        const UIDRef workspace = document ? document->GetDocWorkSpace() : UIDRef{};
        const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
        if (!styles) return;
        const UID root = styles->GetRootStyleUID();
        // A null UID means that no style is named, and passes. Whether the object lives is settled
        // first, so that a dead style gets one report and is not asked for its interface.
        const auto expectStyle = [&](UID uid, const IVoUnknown* naming, const std::string& as) {
            if (!uid) return;
            if (!database_.IsValidUID(uid)) return Report(naming, as + " the dead style " + Name(uid));
            if (!Has(UIDRef{&database_, uid}, IID_IOBJECTSTYLEINFO)) Report(naming, as + " the non-style " + Name(uid));
        };
        const auto workspaceObject = Query<IVoUnknown>(workspace);
        expectStyle(root, workspaceObject, "has as its root style");
        expectStyle(styles->GetDefaultStyleUID(), workspaceObject, "has as its default");
        expectStyle(styles->GetDefaultTextFrameStyleUID(), workspaceObject, "has as its text frames' default");
        expectStyle(styles->GetDefaultGridStyleUID(), workspaceObject, "has as its grids' default");

        for (const IVoUnknown* object : objects_) {
            if (const auto applied = Query<IUIDData>(object, IID_IOBJECTSTYLEUIDDATA)) {
                expectStyle(applied->Get().uid, object, "takes");
            }
            const auto info = Query<IObjectStyleInfo>(object);
            if (!info) continue;
            if (const auto node = Query<IStyleGroupHierarchy>(object)) {
                Expect(node->GetChildCount() == 0, object, "is a style that holds others");
            }
            expectStyle(info->GetBasedOn(), object, "is based on");
            // Runs for each style, also when its direct parent was just reported, so the chain has
            // to cope with links that lead nowhere.
            CheckBasedOnChain(*info);
            if (const auto grid = Query<IUIDData>(object, IID_INAMEDGRIDREF); grid && grid->Get().uid) {
                const UID uid = grid->Get().uid;
                if (GetClass(UIDRef{&database_, uid}) != kNamedGridBoss) {
                    Report(object, "has as its grid " + Name(uid) + ", which is no named grid");
                }
            }
            if (const auto cache = Query<IObjectStyleCache>(object); cache && cache->IsValid()) {
                // The description is copied before the cache is invalidated, for the next call
                // works it out anew from the attributes. Held by reference, it could be compared
                // with itself. A cache that is not valid remembers nothing and is passed over.
                const CategoryAttrMap remembered = cache->GetCategoryAttrDescriptions(workspaceObject);
                cache->Invalidate(workspaceObject);
                Expect(cache->GetCategoryAttrDescriptions(workspaceObject) == remembered, object,
                       "remembers another description than its attributes give");
            }
        }
    }

    std::vector<std::string> faults;

private:
    // Starts with the style itself among those passed, so that a style based on itself is caught
    // at the first step. With A based on B, B on C and C on B, the walk from A passes B and C,
    // then meets B again and reports A. A parent that is no style ends the walk quietly, since the
    // style that names it is reported by `expectStyle`.
    void CheckBasedOnChain(const IObjectStyleInfo& style) {
        std::unordered_set<UID> passed{GetUID(&style)};
        for (UID parent = style.GetBasedOn(); parent;) {
            if (!passed.insert(parent).second) return Report(&style, "is based on a cycle of styles");
            const auto next = Query<IObjectStyleInfo>(UIDRef{&database_, parent});
            parent = next ? next->GetBasedOn() : kInvalidUID;
        }
    }

    // The object's name comes first, as in "object 12 has stale bounds", so a fault has to be
    // worded as the rest of that sentence.
    void Report(const IVoUnknown* object, const std::string& fault) {
        faults.push_back(Name(GetUID(object)) + ' ' + fault);
    }

    // Hands the condition back, so that a caller can leave out the steps that need it to hold.
    bool Expect(bool holds, const IVoUnknown* object, const char* fault) {
        if (!holds) Report(object, fault);
        return holds;
    }

    // Checks the link from both ends: the parent that a node names must list it, and the children
    // that it lists must name it. CheckForCycles relies on this agreement.
    void CheckFamily(const IHierarchy& node) {
        if (node.GetParentUID()) {
            const auto parent = node.QueryParent();
            Expect(parent && parent->GetChildIndex(&node) >= 0, &node, "is not listed by its parent");
        }
        for (int32_t index = 0; index < node.GetChildCount(); ++index) {
            const auto child = node.QueryChild(index);
            if (!Expect(child, &node, "lists a missing child")) continue;
            Expect(child->GetParentUID() == GetUID(&node), &node, "lists a child that has another parent");
            // A child listed at 1 and at 3 has but one index to answer with, which cannot equal
            // both places, so at least one of them is reported.
            Expect(node.GetChildIndex(child) == index, &node, "lists a child twice");
        }
    }

    /// Where parents and children agree, whatever no root reaches lies on a cycle or hangs from one.
    void CheckForCycles() {
        // With 1 the parent of 2 and 3, and 4 and 5 each the parent of the other, only 1 is a
        // root. What it reaches is 1, 2 and 3, so 4 and 5 are reported. Roots are looked up as
        // well, which needs the descendants of a node to include the node itself.
        std::vector<UID> reached;
        for (const IVoUnknown* object : objects_) {
            const auto node = Query<IHierarchy>(object);
            if (!node || node->GetParentUID()) continue;
            const UIDList descendants = node->GetDescendents();
            reached.insert(reached.end(), descendants.UIDs().begin(), descendants.UIDs().end());
        }
        // The lookups below are binary searches, which need the list in order.
        std::ranges::sort(reached);
        for (const IVoUnknown* object : objects_) {
            Expect(!Has<IHierarchy>(object) || std::ranges::binary_search(reached, GetUID(object)), object,
                   "has a cycle of ancestors");
        }
    }

    /// Deleting an object deletes what it owns, and what that owns: no object may own itself on the way.
    void CheckOwnership() {
        // Holds an entry only for objects that own something. The walk further down uses this to
        // skip the others.
        std::unordered_map<UID, std::vector<UID>> owned;
        // Ownership comes from two sources: what reading the file found, where that is known, and
        // otherwise the object's links, gathered by ForEachLink. Both end up in the same `note`.
        ReadOwnership read(read_);
        for (VoControllingUnknown* object : objects_) {
            // Copying an object copies what it owns: a style that an item owned would be copied out of its tree.
            const bool mayOwnStyles = Has<IStyleGroupHierarchy>(object) || IsWorkspace(object->GetClassID());
            // Looked up at the first owned object and then kept. Later insertions do not disturb
            // it, because an unordered map leaves its values in place when it grows.
            std::vector<UID>* itsOwn = nullptr;
            const auto note = [&](UID uid) {
                if (!itsOwn) itsOwn = &owned[object->GetUID()];
                itsOwn->push_back(uid);
                if (!mayOwnStyles && Has<IStyleGroupHierarchy>(UIDRef{&database_, uid}))
                    Report(object, "owns a style, which only its tree and its workspace may");
            };
            // The reader moves through its links in one direction, so the objects have to come in
            // ascending order of their UIDs here.
            if (read.Knows(object->GetUID())) {
                read.ForEachOwned(object->GetUID(), note);
            } else {
                ForEachLink(*object, [&](UID uid, Link link) {
                    if (link == Link::kOwned) note(uid);
                });
            }
        }
        // On the way are the owners between the start and the current place; done are those whose
        // owned objects were all followed. If 1 and 2 both own 3, the second visit finds it done
        // and passes. If 1 owns 2 and 2 owns 1, the walk from 1 finds 1 still on the way, which is
        // a cycle.
        enum class Mark { kOnTheWay, kDone };
        std::unordered_map<UID, Mark> marks;
        for (const IVoUnknown* object : objects_) {
            // An object that owns nothing lies on no cycle, and leads to none.
            if (!owned.contains(GetUID(object))) continue;
            // Depth first, each step the next of an owner's objects to look at.
            std::vector<std::pair<UID, std::size_t>> way{{GetUID(object), 0}};
            if (!marks.emplace(way.back().first, Mark::kOnTheWay).second) continue;
            while (!way.empty()) {
                auto& [owner, next] = way.back();
                const auto found = owned.find(owner);
                if (found == owned.end() || next == found->second.size()) {
                    // The mark is set before the pop, since `owner` refers into the element that
                    // is about to go.
                    marks[owner] = Mark::kDone;
                    way.pop_back();
                    continue;
                }
                // The place is advanced before anything is pushed: growing the vector may move its
                // elements, after which `owner` and `next` must not be touched.
                const UID uid = found->second[next++];
                if (!owned.contains(uid)) continue;
                const auto [mark, isNew] = marks.emplace(uid, Mark::kOnTheWay);
                if (isNew) {
                    way.emplace_back(uid, 0);
                } else if (mark->second == Mark::kOnTheWay) {
                    // One cycle is enough to condemn the ownership, so the check stops at the
                    // first.
                    return Report(object, "owns itself through what it owns");
                }
            }
        }
    }

    /// Every chain of groups of styles ends at a node without a group, and only a node that is no root has a group.
    void CheckStyleAncestry() {
        // Spares walking the same upper groups again for each style below them: a chain that comes
        // to a node in this set is known to end.
        std::unordered_set<UID> ending;  ///< Nodes whose chains are known to end.
        std::unordered_set<UID> passed;
        for (const IVoUnknown* object : objects_) {
            const auto node = Query<IStyleGroupHierarchy>(object);
            if (!node) continue;
            if (node->GetParentUID() && node->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeRoot) {
                Report(object, "is the root of a tree of styles, and has a parent");
                continue;
            }
            passed.clear();
            // With A in group B and B in group A, the walk from A passes A and B, then fails to
            // insert A again and reports the cycle. Since the nodes passed join `ending` only when
            // a node without a group is reached, a broken chain is reported for each node that
            // leads into it.
            for (UID at = GetUID(object); !ending.contains(at);) {
                if (!passed.insert(at).second) {
                    Report(object, "has a cycle of groups of styles");
                    break;
                }
                const auto here = Query<IStyleGroupHierarchy>(UIDRef{&database_, at});
                if (!here) {
                    Report(object, "is in a missing group of styles");
                    break;
                }
                at = here->GetParentUID();
                if (!at) {
                    ending.insert(passed.begin(), passed.end());
                    break;
                }
            }
        }
    }

    /// Where every chain of groups ends, parents and children must agree: then neither a walk up nor one down from a
    /// node comes back to it.
    void CheckStyleFamily(const IStyleGroupHierarchy& node) {
        if (node.GetParentUID()) {
            const auto parent = node.QueryParent();
            Expect(parent && parent->GetChildIndex(&node) >= 0, &node, "is not listed by its group of styles");
        }
        const bool isRoot = node.GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeRoot;
        for (int32_t index = 0; index < node.GetChildCount(); ++index) {
            const auto child = node.QueryChild(index);
            if (!Expect(child, &node, "lists a missing style")) continue;
            // A root may show a style that belongs to no group, as object styles show their root style.
            const bool isShown = isRoot && !child->GetParentUID() &&
                                 child->GetHierarchyType() != IStyleGroupHierarchy::kHierarchyTypeRoot;
            Expect(isShown || child->GetParentUID() == GetUID(&node), &node, "lists a style that is in another group");
            Expect(node.GetChildIndex(child) == index, &node, "lists a style twice");
        }
    }

    void CheckDocument() {
        const auto document = QueryDocument(&database_);
        // Pushed directly, since there is no object whose name could begin the sentence.
        if (!document) return faults.push_back("the root is no document");
        Expect(GetClass(document->GetDocWorkSpace()) == kDocumentWorkspaceBoss, document, "has no workspace");

        const UIDList layers = Query<ILayerList>(document)->GetLayers();
        // There must be a layer at the place of the first user layer, and the listed objects must
        // really be layers, because the spreads are compared with this list next.
        const bool hasLayers = layers.Length() > ILayerList::kFirstUserLayer && AllCarry(layers, IID_IDOCUMENTLAYER);
        const UIDList spreads = GetAllSpreads(&database_);
        const bool hasSpreads = !GetSpreads(&database_).IsEmpty() && AllCarry(spreads, IID_ISPREAD);
        // A missing layer ends the check before the spreads are judged, so only one of these two
        // faults is reported at a time.
        if (!Expect(hasLayers, document, "lacks a layer") || !Expect(hasSpreads, document, "lacks a spread")) return;
        for (const auto& spread : ItemsWith<IHierarchy>(spreads)) CheckSpread(*spread, layers);
    }

    void CheckSpread(const IHierarchy& spread, const UIDList& layers) {
        Expect(!spread.GetParentUID(), &spread, "is a spread with a parent");
        Expect(AllCarry(Query<ISpread>(&spread)->GetPages(), IID_IPAGEMARGINS), &spread, "has a page that is none");

        // The first document layer has one spread layer, and each further one has two, the guide
        // layer before the other. Three document layers make 2 * 3 - 1 = 5 children, which stand
        // for the layers 0, 1, 1, 2 and 2, with guide layers at the indexes 1 and 3. The count is
        // compared first, which keeps `(index + 1) / 2` within the list: the last index, 4, gives
        // 2.
        bool matches = spread.GetChildCount() == 2 * layers.Length() - 1;
        for (int32_t index = 0; matches && index < spread.GetChildCount(); ++index) {
            const auto layer = Query<ISpreadLayer>(spread.QueryChild(index));
            matches = layer && layer->GetDocumentLayerUID() == layers[(index + 1) / 2] &&
                      layer->IsGuideLayer() == (index % 2 == 1);
        }
        Expect(matches, &spread, "has other layers than its document");
    }

    void CheckBoundsList(IPageItemBoundsList& list) {
        const UIDList children = GetChildren(GetUIDRef(&list));
        // The lengths must agree before the bounds are read by index, or the loop could ask for
        // bounds beyond the end of the list.
        if (!Expect(list.GetCount() == children.Length(), &list, "has a bounds list of the wrong length")) return;
        for (int32_t index = 0; index < children.Length(); ++index) {
            const auto shape = Query<IShape>(children.GetRef(index));
            // A child without a shape paints nothing, and its entry is expected to be empty.
            const VoRect painted = shape ? shape->GetPaintedBBox({}, CoordinateSpace::Parent()) : kEmptyRect;
            // The list measures its children on the spread.
            const VoRect onSpread = shape ? shape->GetPaintedBBox({}, CoordinateSpace::Spread()) : kEmptyRect;
            // A child that measures 100 in its parent but lies at 20000 on the spread may differ
            // by 0.02, as the rounding happened at the larger numbers.
            Expect(AreAlike(painted, list.GetNthBounds(index), onSpread), &list, "lists stale bounds of a child");
        }
    }

    // Works out the bounds afresh from the members and compares them with the answer of the group
    // itself.
    void CheckGroupBounds(const IVoUnknown* group, const CoordinateSpace& space) {
        const VoMatrix toSpace = InnerToOuterMatrix(space, group);
        const UIDList members = GetChildren(GetUIDRef(group));
        for (const BoundsKind kind : {BoundsKind::kPath, BoundsKind::kStroke}) {
            VoRect bounds;
            for (const auto& member : ItemsWith<IGeometry>(members)) {
                // A member's coordinates go first to the group's and from there to the asked
                // space; the matrices are multiplied in that order.
                bounds.Union(member->GetBoundingBox(kind, InnerToParentMatrix(member) * toSpace));
            }
            Expect(AreAlike(bounds, Query<IGeometry>(group)->GetBoundingBox(kind, toSpace)), group, "has stale bounds");
        }
        VoRect painted;
        for (const auto& member : ItemsWith<IShape>(members)) {
            // Here the member brings its bounds into the group's coordinates by itself, so only
            // the way from the group to the asked space is passed.
            painted.Union(member->GetPaintedBBox(toSpace, CoordinateSpace::Parent()));
        }
        Expect(AreAlike(painted, Query<IShape>(group)->GetPaintedBBox({}, space)), group, "has stale painted bounds");
    }

    static bool IsWorkspace(ClassID of) { return of == kDocumentWorkspaceBoss || of == kSessionWorkspaceBoss; }

    static bool AllCarry(const UIDList& objects, VoIID iid) {
        return std::ranges::all_of(objects, [&](const UIDRef& object) { return Has(object, iid); });
    }

    /// What reading found, taken in the order of the owners' UIDs.
    class ReadOwnership {
    public:
        // Without links from reading, `owned_` stays nil and Knows answers false for each owner,
        // so that all ownership is found by ForEachLink.
        explicit ReadOwnership(const OwnedObjects* owned) {
            // Links out of order come from no file, and are found again by writing.
            if (owned && std::ranges::is_sorted(owned->links, {}, &std::pair<UID, UID>::first)) owned_ = owned;
        }

        // The list of unread owners has to be sorted for this search.
        bool Knows(UID owner) const { return owned_ && !std::ranges::binary_search(owned_->unread, owner); }

        // Call it only for an owner that Knows accepts, and in ascending order. With the links (3,
        // 7), (3, 8) and (5, 9), asking for 3 visits 7 and 8, and asking for 5 then visits 9.
        // Asking for 3 once more would visit nothing, since `next_` does not go back.
        void ForEachOwned(UID owner, const auto& visit) {
            const auto& links = owned_->links;
            while (next_ < links.size() && links[next_].first < owner) ++next_;
            for (; next_ < links.size() && links[next_].first == owner; ++next_) visit(links[next_].second);
        }

    private:
        const OwnedObjects* owned_ = nullptr;
        std::size_t next_ = 0;
    };

    IDataBase& database_;
    // Taken once, at construction, as plain pointers that keep nothing alive: objects must not be
    // deleted while the inspection lives.
    const std::vector<VoControllingUnknown*> objects_;
    // Nil where nothing was read. Otherwise the caller's, and it has to outlive the inspection.
    const OwnedObjects* read_;
};

}  // namespace

std::vector<std::string> FindStructureFaults(IDataBase& document) {
    Inspection inspection(document);
    inspection.CheckStructure();
    return inspection.faults;
}

// Looks for the same faults as the function above, but takes the ownership from `owned` where it
// can. The argument is only borrowed for the call.
std::vector<std::string> FindStructureFaults(IDataBase& document, const OwnedObjects& owned) {
    Inspection inspection(document, &owned);
    inspection.CheckStructure();
    return inspection.faults;
}

// Checks the trees of styles alone and asks for no document, so it also serves a database whose
// root is something else.
std::vector<std::string> FindStyleTreeFaults(IDataBase& database) {
    Inspection inspection(database);
    inspection.CheckStyleTrees();
    return inspection.faults;
}

std::vector<std::string> FindInconsistencies(IDataBase& document) {
    Inspection inspection(document);
    inspection.CheckStructure();
    // These checks walk hierarchies and measure items, so they wait for a sound structure. Once
    // begun, all three run, and their faults are returned together.
    if (inspection.faults.empty()) {
        inspection.CheckReferences();
        inspection.CheckCaches();
        inspection.CheckStyles();
    }
    return inspection.faults;
}
