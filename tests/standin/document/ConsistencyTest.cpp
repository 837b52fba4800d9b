/*
 * Damages a document and checks that FindInconsistencies names each fault, matched by a piece of
 * its message. Damage overwrites stored parts and notes their sound bytes; ExpectFaults looks and
 * then puts those bytes back, so the next block starts from a sound document. Faults made by
 * ordinary edits are taken back with Undo instead. Damages made before the same look add up, which
 * the faults that need several objects rely on.
 */
#include "document/Consistency.h"

#include <limits>

#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/document/IGuideData.h"
#include "host/geometry/GeometryIDs.h"
#include "host/geometry/ITransform.h"
#include "host/metadata/MetadataIDs.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "support/DocumentFixture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class Consistency : public DocumentFixture {
protected:
    /// Overwrites stored data as a damaged file would, telling nobody, until `ExpectFaults` has looked.
    void Damage(const UIDRef& object, VoIID iid, const std::function<void(IVoStream&)>& write) {
        ForEachStoredPart(*object.FindBoss(), [&](const StoredPart& part) {
            if (part.row.iid != iid) return;
            // The sound bytes must be noted before the overwriting below.
            repairs_.emplace_back(part, part.Write());
            std::string bytes;
            WriteStream stream(bytes);
            write(stream);
            ASSERT_TRUE(part.Read(bytes));
        });
    }

    // Rewrites one side of the links only: the named parent and children are not touched, which is
    // what makes the two sides disagree.
    void DamageFamily(const UIDRef& object, UIDRef parent, UIDList children) {
        Damage(object, IID_IHIERARCHY, [&](IVoStream& stream) {
            stream.XferReference(parent.uid);
            children.ReadWriteXferReference(stream);
        });
    }

    /// Gives a node of a tree of styles another parent and other children, under the name it has.
    void DamageStyleFamily(const UIDRef& node, UID parent, std::vector<UID> children) {
        VoString name = Query<IStyleGroupHierarchy>(node)->GetName(false);
        Damage(node, IID_ISTYLEGROUPHIERARCHY, [&](IVoStream& stream) {
            stream.XferReference(parent);
            name.ReadWrite(stream);
            stream.XferObjectList(children);
        });
    }

    void DamageMatrix(const UIDRef& item, VoMatrix matrix) {
        Damage(item, IID_ITRANSFORM, [&](IVoStream& stream) { matrix.ReadWrite(stream); });
    }

    void ExpectFaults(std::initializer_list<std::string> wanted) {
        const auto faults = FindInconsistencies(*database);
        for (const std::string& fault : wanted) EXPECT_THAT(faults, Contains(HasSubstr(fault)));
        // Parts are restored in the order they were damaged, so a part should be damaged only once
        // between two looks: a second time would note the first damage as its sound bytes.
        for (const auto& [part, bytes] : repairs_) part.Read(bytes);
        repairs_.clear();
    }

    // Declared before the group, which is built from it. The tests rely on this chain: spread,
    // layer, group, item.
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group({item});

private:
    std::vector<std::pair<StoredPart, std::string>> repairs_;
};

TEST_F(Consistency, FindsEachFaultOfStructure) {
    // One change, two faults: the layer does not list the item that now names it as parent, and
    // the group still lists an item that names another.
    DamageFamily(item, layer, {});
    ExpectFaults({"is not listed by its parent", "lists a child that has another parent"});

    DamageFamily(group, layer, {item, item});
    ExpectFaults({"lists a child twice"});

    // Empties the layer so that group and item, each now the other's parent, hang together in a
    // ring apart from the tree.
    DamageFamily(layer, spread, {});
    DamageFamily(group, item, {item});
    DamageFamily(item, group, {group});
    ExpectFaults({"cycle"});

    const std::vector<UIDRef> layers = Children(spread);
    // The same layers with the last two swapped; their order counts as well.
    DamageFamily(spread, {}, {layers[0], layers[2], layers[1]});
    ExpectFaults({"other layers than its document"});

    DamageMatrix(item, VoMatrix::Translation(std::numeric_limits<VoReal>::quiet_NaN(), 0));
    ExpectFaults({"not finite"});

    // An image that keeps its frame as its metadata: deleting either would never end.
    const UIDRef frame = Frame({0, 0, 20, 20});
    const UIDRef image = Graphic(frame, {0, 0, 10, 10});
    Damage(image, IID_IMETADATAREFERENCE, [&](IVoStream& stream) {
        UID owner = frame.uid;
        stream.XferObject(owner);
    });
    ExpectFaults({"owns itself through what it owns"});

    // Or keeps a style as its metadata, which each copy of the image would copy out of the tree of styles.
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    Damage(image, IID_IMETADATAREFERENCE, [&](IVoStream& stream) {
        UID style = styles->GetDefaultStyleUID();
        stream.XferObject(style);
    });
    ExpectFaults({"owns a style, which only its tree and its workspace may"});
}

TEST_F(Consistency, FindsEachFaultOfTheTreesOfStyles) {
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    const auto tree = styles->GetRootHierarchy();
    const UIDRef root = GetUIDRef(tree);
    const UIDRef graphic{database, tree->GetChildUID(1)}, text{database, tree->GetChildUID(2)};
    const std::vector<UID> stored{graphic.uid, text.uid, tree->GetChildUID(3)};
    EXPECT_THAT(FindStructureFaults(*database), testing::IsEmpty());

    // The graphic style claims the text style as its group, while the root still lists it and the
    // text style does not.
    DamageStyleFamily(graphic, text.uid, {});
    ExpectFaults({"is not listed by its group of styles", "lists a style that is in another group"});

    // The text style agrees that graphic is its group, so listing it twice is a fault of its own.
    // The root in the same list has no parent, hence the second message.
    DamageStyleFamily(graphic, root.uid, {text.uid, text.uid, root.uid});
    DamageStyleFamily(text, graphic.uid, {});
    ExpectFaults({"lists a style twice", "lists a style that is in another group"});

    DamageStyleFamily(root, graphic.uid, stored);
    ExpectFaults({"is the root of a tree of styles, and has a parent"});

    // A style that holds another as a group does, in a tree that is sound otherwise.
    DamageStyleFamily(root, kInvalidUID, {graphic.uid, stored[2]});
    DamageStyleFamily(graphic, root.uid, {text.uid});
    DamageStyleFamily(text, graphic.uid, {});
    // Parents and lists agree here, so the check of structure is content; only the full check
    // minds that the holder is a style and not a group.
    EXPECT_THAT(FindStructureFaults(*database), testing::IsEmpty());
    ExpectFaults({"is a style that holds others"});

    // Two styles that are each other's group, which the root no longer lists.
    DamageStyleFamily(root, kInvalidUID, {stored[2]});
    // Each names the other as both parent and child, so their links agree, and only following them
    // shows the ring.
    DamageStyleFamily(graphic, text.uid, {text.uid});
    DamageStyleFamily(text, graphic.uid, {graphic.uid});
    ExpectFaults({"has a cycle of groups of styles"});
    EXPECT_THAT(FindStyleTreeFaults(*database), testing::IsEmpty()) << "the damage is repaired";
}

TEST_F(Consistency, FindsDanglingReferencesAndStaleBounds) {
    const UIDRef guide = VerticalGuide(0);
    // No object has this UID. The edit is an ordinary step, so Undo takes it back, as ExpectFaults
    // restores only what Damage wrote.
    InOneStep([&] { Query<IGuideData>(guide)->SetSettings({.color = UID(9999)}); });
    ExpectFaults({"refers to the missing object 9999"});
    Undo();

    // Moves the item by 1 without telling anyone, so the bounds kept from the old matrix are off
    // by 1.
    DamageMatrix(item, VoMatrix::Translation(1, 0));
    ExpectFaults({"has stale bounds", "has stale painted bounds", "lists stale bounds"});
}

TEST_F(Consistency, FindsDeadStylesCyclesOfStylesStaleDescriptionsAndGridsThatAreNoGrids) {
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    const UIDRef root{database, styles->GetRootStyleUID()}, graphic{database, styles->GetDefaultStyleUID()};
    ASSERT_TRUE(Has<IObjectStyleInfo>(root) && Has<IObjectStyleInfo>(graphic));
    // Shows that the document starts without faults, so those found below come from the edits.
    EXPECT_THAT(FindInconsistencies(*database), testing::IsEmpty());

    InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set({database, UID(9999)}); });
    ExpectFaults({"takes the dead style object 9999"});
    Undo();

    // A live object that is no style, named as a style by an item, a default and a based-on link.
    InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(group); });
    ExpectFaults({"takes the non-style object " + std::to_string(group.uid.Get())});
    Undo();
    InOneStep([&] { Query<IObjectStyleInfo>(graphic)->SetBasedOn(item.uid); });
    ExpectFaults({"is based on the non-style object " + std::to_string(item.uid.Get())});
    Undo();

    // The graphic style already leads back to the root through what it is based on, so this closes
    // a ring.
    InOneStep([&] { Query<IObjectStyleInfo>(root)->SetBasedOn(graphic.uid); });
    ExpectFaults({"is based on a cycle of styles"});
    Undo();

    InOneStep([&] { Query<IUIDData>(graphic, IID_INAMEDGRIDREF)->Set(item); });
    ExpectFaults({"which is no named grid"});
    Undo();

    // A description kept from another style, as one that missed an edit would be.
    const auto cache = Query<IObjectStyleCache>(graphic);
    const auto ws = Query<IVoUnknown>(workspace);
    cache->CopyFrom(Query<IObjectStyleCache>(root), ws);
    ExpectFaults({"remembers another description than its attributes give"});
    // No Undo is needed: the check works the description out anew and leaves that in place, so a
    // second look finds nothing.
    EXPECT_THAT(FindInconsistencies(*database), testing::IsEmpty()) << "the check leaves a fresh description";
}

TEST_F(Consistency, BoundsKeptThroughFarCoordinatesMayBeRoundedAsFar) {
    // The spread coordinates of the member swamp its size, and the cached bounds are found through them.
    InOneStep([&] {
        // Near 1e300 neighbouring doubles lie about 1e284 apart, so in spread coordinates the
        // offset of 7 and the size of 10 are lost. Bounds found by way of them differ from exact
        // ones without being stale, and the check has to allow for that.
        Query<ITransform>(item)->SetInnerToParentMatrix(VoMatrix::Translation(0, 7));
        Query<ITransform>(group)->SetInnerToParentMatrix(VoMatrix::Translation(3, -1e300));
    });
    EXPECT_THAT(FindInconsistencies(*database), testing::IsEmpty());
    // Small beside 1e300 but far larger than that rounding, so it must still be reported.
    DamageMatrix(item, VoMatrix::Translation(0, 1e297));
    ExpectFaults({"lists stale bounds"});
}

}  // namespace
