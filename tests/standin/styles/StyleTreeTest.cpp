#include <ctime>
#include <limits>

#include "host/commands/CommandData.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/CStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/DocumentFixture.h"
#include "values/StringTable.h"

namespace {

constexpr VoIID IID_ITESTSTYLES{HashName("TestStyles")};
const VoString kSeparator(WideString(1, kStylePathSeparator));

/// A directory of groups alone, to try the host's tree.
class TestStyleManager final : public CStyleGroupManager {
public:
    explicit TestStyleManager(IVoUnknown* boss) : CStyleGroupManager(boss, IID_ITESTSTYLES, "TestRootGroup"_class) {}

    UID GetRootStyleUID() override { return GetStoredRootStyleUID(); }
    void SetDefaultTextFrameStyleUID(UID) override {}
    UID GetDefaultTextFrameStyleUID() const override { return kInvalidUID; }
    void SetDefaultGridStyleUID(UID) override {}
    UID GetDefaultGridStyleUID() const override { return kInvalidUID; }
    ClassID GetStyleGroupClass() const override { return "TestGroup"_class; }
    VoString GetStyleName(UID) const override { return {}; }
    UID GetBasedOnStyleUID(UID) const override { return kInvalidUID; }
    bool IsReservedStyleName(const VoString&) const override { return false; }
};

DEFINE_HOST_IMPLEMENTATION(TestStyleManager);

const BossTable kTestBosses{
    AddTo(kWorkspaceBoss, {{IID_ITESTSTYLES, "TestStyleManager"_impl}}),
    Boss("TestRootGroup"_class, {{IID_ISTYLEGROUPHIERARCHY, "StyleGroupHierarchy"_impl},
                                 {IID_IINTERFACEIDDATA, "StoredInterfaceIDData"_impl}}),
    Boss("TestGroup"_class, {{IID_ISTYLEGROUPHIERARCHY, "StyleGroupHierarchy"_impl}}),
};

const StringTable kTestStrings{{"TestGroupKey", "Translated Group"}};

VoString Path(std::initializer_list<const char*> names) {
    VoString path;
    for (const char* name : names)
        path = path.IsEmpty() ? VoString::FromUTF8(name) : path.Append(kSeparator).Append(VoString::FromUTF8(name));
    return path;
}

class StyleTree : public DocumentFixture {
protected:
    InterfacePtr<IStyleGroupManager> Manager() const { return Query<IStyleGroupManager>(workspace, IID_ITESTSTYLES); }
    InterfacePtr<IStyleGroupHierarchy> Root() const { return Manager()->GetRootHierarchy(); }
    InterfacePtr<IStyleGroupHierarchy> Node(UID uid) const { return Query<IStyleGroupHierarchy>(database, uid); }

    UID NewGroup(const VoString& name, UID parent = {}, int32_t position = -1) const {
        UIDRef group;
        NewCommand command(kNewStyleSetCmdBoss, workspace);
        command.Set<IStyleSetInfo>(name).With<IStylePositionData>([&](IStylePositionData& place) {
            place.SetParent(parent ? Node(parent) : Root());
            place.SetPosition(position);
        });
        EXPECT_EQ(command.Process(), kSuccess);
        return Query<IUIDData>(command.Get())->Get().uid;
    }

    UID NewPath(const VoString& path) const {
        NewCommand command(kNewStyleSetCmdBoss, workspace);
        command.With<IStylePositionData>(
            [&](IStylePositionData& place) { place.SetPath(path, workspace, IID_ITESTSTYLES); });
        EXPECT_EQ(command.Process(), kSuccess);
        return Query<IUIDData>(command.Get())->Get().uid;
    }

    std::vector<VoString> ChildNames(UID parent) const {
        std::vector<VoString> names;
        const auto node = Node(parent);
        for (int32_t n = 0; n < node->GetChildCount(); ++n) names.push_back(node->QueryChild(n)->GetName(false));
        return names;
    }
};

TEST_F(StyleTree, PathsAreMadeLevelByLevelAndFoundWhole) {
    Root();
    const UID a = NewGroup(VoString(u"A"));
    UID c;
    ExpectUndoable([&] { c = NewPath(Path({"A", "B", "C"})); });
    const UID b = Node(c)->GetParentUID();
    EXPECT_EQ(Node(b)->GetParentUID(), a);
    EXPECT_EQ(Node(c)->GetFullPath(false), Path({"A", "B", "C"}));
    EXPECT_EQ(Node(c)->GetLocation(false), Path({"A", "B"}));
    EXPECT_EQ(Root()->GetFullPath(false), VoString()) << "the root adds nothing";
    EXPECT_EQ(Node(c)->GetRootUID(), GetUID(Root()));

    IStyleGroupManager::StyleNameMatch match{};
    EXPECT_EQ(Manager()->FindByName(Path({"A", "B", "C"}), &match), c);
    EXPECT_EQ(match, IStyleGroupManager::StyleNameMatch::kUniqueMatch);
    EXPECT_EQ(Manager()->FindByName(a, VoString(u"B")), b);
    EXPECT_EQ(Manager()->FindByName(kInvalidUID, VoString(u"B")), kInvalidUID) << "B is not at the top";
    EXPECT_EQ(Manager()->FindByName(VoString(u"C")), kInvalidUID) << "a name alone is one at the top";
    EXPECT_EQ(Manager()->FindByName(VoString(u"A")), a);
    EXPECT_EQ(NewPath(Path({"A", "B", "C"})), c) << "nothing is made twice";
}

TEST_F(StyleTree, PositionsCountAfterTheMovedChildHasLeft) {
    const UID one = NewGroup(VoString(u"1")), two = NewGroup(VoString(u"2")), three = NewGroup(VoString(u"3"));
    const UID root = GetUID(Root());
    ExpectUndoable([&] { InOneStep([&] { EXPECT_EQ(Manager()->Move(one, kInvalidUID, 2), kSuccess); }); });
    EXPECT_THAT(ChildNames(root), testing::ElementsAre(VoString(u"2"), VoString(u"3"), VoString(u"1")));
    InOneStep([&] { Manager()->Move(three, kInvalidUID, 0); });
    EXPECT_THAT(ChildNames(root), testing::ElementsAre(VoString(u"3"), VoString(u"2"), VoString(u"1")));
    EXPECT_EQ(Root()->GetChildIndex(Node(one)), 2);

    const UID first = NewGroup(VoString(u"0"), kInvalidUID, 0);
    EXPECT_EQ(Root()->GetChildUID(0), first);
    InOneStep([&] { Manager()->Move(two, one, -1); });
    EXPECT_EQ(Node(two)->GetFullPath(false), Path({"1", "2"}));

    ExpectNoChange([&] {
        InOneStep([&] {
            EXPECT_EQ(Manager()->Move(one, two, -1), kFailure) << "into its own child";
            EXPECT_EQ(Manager()->Move(one, one, -1), kFailure) << "into itself";
        });
    });
    EXPECT_EQ(Node(two)->GetRootUID(), root);

    InOneStep([&] { Manager()->Remove(one); });
    EXPECT_TRUE(database->IsValidUID(one)) << "removing only unlinks";
    EXPECT_EQ(Node(one)->GetParentUID(), kInvalidUID);
    EXPECT_EQ(Root()->GetChildIndex(Node(one)), -1);
    EXPECT_FALSE(Manager()->IsHierarchyMember(one));
    EXPECT_TRUE(Manager()->IsHierarchyMember(three));
    InOneStep([&] { Manager()->Move(one, kInvalidUID, -1); });  // Leaves nothing unowned behind.
}

TEST_F(StyleTree, SortRangeOrdersStoredChildrenWithinTheRange) {
    for (const char16_t* name : {u"c", u"a", u"d", u"b"}) NewGroup(VoString(name));
    const UID root = GetUID(Root());
    ExpectNoChange([&] { Root()->SortRange(2, 2, 9); });
    InOneStep([&] { Root()->SortRange(1, 3, 9); });
    EXPECT_THAT(ChildNames(root), testing::ElementsAre(VoString(u"c"), VoString(u"a"), VoString(u"d"), VoString(u"b")));
    InOneStep([&] { Root()->SortRange(0, 4, 9); });
    EXPECT_THAT(ChildNames(root), testing::ElementsAre(VoString(u"a"), VoString(u"b"), VoString(u"c"), VoString(u"d")));
}

TEST_F(StyleTree, TwoChildrenOfOneNameAreAmbiguous) {
    const UID group = NewGroup(VoString(u"G"));
    const UID first = NewGroup(VoString(u"X"), group);
    ExpectNoChange([&] { EXPECT_EQ(NewGroup(VoString(u"X"), group), first) << "the group of the name is the answer"; });
    // A group is neither made beside one of its name nor renamed to it; a tree that an older file brings may still
    // hold two.
    const UID second = NewGroup(VoString(u"Y"), group);
    ExpectNoChange([&] {
        EXPECT_EQ(NewCommand(kRenameStyleOrSetCmdBoss, {database, second}).Set<IStringData>(VoString(u"X")).Process(),
                  kFailure);
    });
    ExpectAssertion("no other child of the parent has the name");
    InOneStep([&] { dynamic_cast<CStyleGroupHierarchy&>(*Node(second)).SetGroupName(VoString(u"X")); });
    const UID elsewhere = NewPath(Path({"H", "X"}));
    IStyleGroupManager::StyleNameMatch match{};
    EXPECT_EQ(Manager()->FindByName(Path({"G", "X"}), &match), first) << "the first of them";
    EXPECT_EQ(match, IStyleGroupManager::StyleNameMatch::kAmbiguousMatch);
    EXPECT_EQ(Manager()->FindByName(Path({"H", "X"}), &match), elsewhere);
    EXPECT_EQ(match, IStyleGroupManager::StyleNameMatch::kUniqueMatch);
    EXPECT_EQ(Manager()->FindByName(Path({"G", "Y"}), &match), kInvalidUID);
    EXPECT_EQ(match, IStyleGroupManager::StyleNameMatch::kNoMatch);

    UIDList all(database);
    Root()->GetDescendents(all, IID_ISTYLEGROUPHIERARCHY);
    EXPECT_THAT(all.UIDs(), testing::ElementsAre(group, first, second, Node(elsewhere)->GetParentUID(), elsewhere))
        << "pre-order";
}

TEST_F(StyleTree, FindingFollowsRenamesAndTheirUndo) {
    const UID group = NewGroup(VoString(u"A"));
    EXPECT_EQ(Manager()->FindByName(VoString(u"A")), group);
    ExpectUndoable([&] {
        EXPECT_EQ(NewCommand(kRenameStyleOrSetCmdBoss, {database, group}).Set<IStringData>(VoString(u"Z")).Process(),
                  kSuccess);
    });
    EXPECT_EQ(Manager()->FindByName(VoString(u"Z")), group);
    EXPECT_EQ(Manager()->FindByName(VoString(u"A")), kInvalidUID);
    Undo();
    EXPECT_EQ(Manager()->FindByName(VoString(u"A")), group);
}

TEST_F(StyleTree, ATranslatedNameMatchesTranslatedNames) {
    const UID group = NewGroup("TestGroupKey");
    EXPECT_EQ(Node(group)->GetName(true), VoString(u"Translated Group"));
    EXPECT_EQ(Node(group)->GetName(false), VoString(u"TestGroupKey"));
    VoString asShown = "TestGroupKey";
    asShown.Translate();
    EXPECT_TRUE(asShown.HasTranslated());
    EXPECT_EQ(asShown, VoString(u"Translated Group"));
    EXPECT_EQ(Manager()->FindByName(asShown), group);
    EXPECT_EQ(Manager()->FindByName(VoString(u"Translated Group")), kInvalidUID) << "untranslated text is no key";
}

TEST_F(StyleTree, DeletingAGroupTakesItOutOfTheTreeWithItsChildren) {
    const UID leaf = NewPath(Path({"A", "B"}));
    const UID group = Node(leaf)->GetParentUID();
    ExpectUndoable([&] { EXPECT_EQ(NewCommand(kDeleteUIDsCmdBoss, {database, group}).Process(), kSuccess); });
    EXPECT_FALSE(database->IsValidUID(group));
    EXPECT_FALSE(database->IsValidUID(leaf));
    EXPECT_EQ(Root()->GetChildCount(), 0);
}

TEST_F(StyleTree, SettingTheDefaultAnswersTheOldOne) {
    const UID a = NewGroup(VoString(u"A")), b = NewGroup(VoString(u"B"));
    InOneStep([&] { EXPECT_EQ(Manager()->SetDefaultStyleUID(a), kInvalidUID); });
    InOneStep([&] { EXPECT_EQ(Manager()->SetDefaultStyleUID(b), a); });
    EXPECT_EQ(Manager()->GetDefaultStyleUID(), b);
}

TEST_F(StyleTree, FindingAndPlacingChildrenTakeNoScan) {
    // The least CPU time of a thousand lookups among `count` groups.
    const auto timeFor = [&](int count) {
        std::vector<UID> groups;
        InOneStep([&] {
            for (int i = 0; i < count; ++i) groups.push_back(NewGroup(VoString().AppendNumber(i)));
        });
        const VoString last = VoString().AppendNumber(count - 1);
        std::clock_t least = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            for (int i = 0; i < 1000; ++i) {
                EXPECT_EQ(Manager()->FindByName(last), groups.back());
                EXPECT_EQ(Root()->GetChildIndex(Node(groups.back())), count - 1);
            }
            least = std::min(least, std::clock() - start);
        }
        InOneStep([&] { NewCommand(kDeleteUIDsCmdBoss, UIDList(database, groups)).Process(); });
        return least;
    };
    const std::clock_t few = timeFor(100);
    // Sixteen times as many groups would take sixteen times as long if each lookup went through them.
    EXPECT_LT(timeFor(1600), std::max<std::clock_t>(few, 1) * 4);
}

}  // namespace
