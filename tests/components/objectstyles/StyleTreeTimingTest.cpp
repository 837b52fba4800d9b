#include <chrono>
#include <cstdio>
#include <string>

#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"
#include "support/DocumentFixture.h"

namespace {

/// What whole trees of styles cost, measured at two sizes ten times apart.
class StyleTreeTiming : public DocumentFixture {
protected:
    StyleTreeTiming() { Styles().GetRootStyleUID(); }

    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }

    /// `count` styles at the end of the root group, after three that keep the places that it protects, in one step.
    UIDList NewStyles(int count, const char* prefix) const {
        UIDList styles(database);
        InOneStep([&] {
            const auto root = Styles().GetRootHierarchy();
            const UID rootStyle = Styles().GetRootStyleUID();
            for (int n = -3; n < count; ++n) {
                const UID style = database->NewUID(kObjectStyleBoss);
                const std::string name = std::string(prefix) + std::to_string(n);
                Query<IObjectStyleInfo>(database, style)->SetName(VoString(name.c_str()), false);
                Query<IObjectStyleInfo>(database, style)->SetBasedOn(rootStyle);
                root->Add(Query<IStyleGroupHierarchy>(database, style), -1);
                if (n >= 0) styles.Append(style);
            }
        });
        return styles;
    }

    std::vector<VoString> NamesOf(const UIDList& styles) const {
        std::vector<VoString> names;
        for (const UIDRef style : styles) names.push_back(Query<IObjectStyleInfo>(style)->GetName());
        return names;
    }

    /// The least of three runs of `action`, in seconds; each is undone before the next.
    double LeastOfThree(const std::function<void()>& action) {
        double least = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            action();
            least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            Undo();
        }
        return least;
    }

    /// Fails when ten times the work costs more than thirty times as much: linear work costs ten times, and work in
    /// the square of the count a hundred.
    void ExpectLinear(const char* what, const std::function<double(int)>& timeFor) {
        // Large enough that a busy machine's noise is small beside the work.
        const double few = timeFor(2000);
        const double many = timeFor(20000);
        std::printf("%s: %.2f us each at 2,000, %.2f at 20,000\n", what, few * 1e6 / 2000, many * 1e6 / 20000);
        EXPECT_LT(many, few * 30) << what;
    }

    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

TEST_F(StyleTreeTiming, DeletingMovingAndCopyingStylesTakesTimeInProportionToTheirNumber) {
    int round = 0;
    const auto prefix = [&] { return "S" + std::to_string(++round) + " "; };
    ExpectLinear("deleting", [&](int count) {
        const auto names = NamesOf(NewStyles(count, prefix().c_str()));
        return LeastOfThree([&] { EXPECT_EQ(facade->DeleteObjectStyles(ws, names, VoString(), true), kSuccess); });
    });
    ExpectLinear("moving into a group", [&](int count) {
        const UIDList styles = NewStyles(count, prefix().c_str());
        UID group;
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(ws, VoString(prefix().c_str()), kInvalidUID, -1,
                                                                        &group),
                  kSuccess);
        return LeastOfThree([&] { EXPECT_EQ(facade->MoveObjectStylesByUID(styles, group, -1, {}, 0), kSuccess); });
    });
    ExpectLinear("copying into a group", [&](int count) {
        const UIDList styles = NewStyles(count, prefix().c_str());
        UID group;
        EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CreateStyleGroup(ws, VoString(prefix().c_str()), kInvalidUID, -1,
                                                                        &group),
                  kSuccess);
        return LeastOfThree([&] {
            EXPECT_EQ(Utils<IPrivateObjectStylesFacade>()->CopyToStyleGroup(styles, {database, group}), kSuccess);
        });
    });
}

TEST_F(StyleTreeTiming, BreakingTheLinksOfItemsToAHundredStylesTakesTimeInProportionToTheItems) {
    const UIDList styles = NewStyles(100, "Linked ");
    const auto names = NamesOf(styles);
    ExpectLinear("breaking links", [&](int count) {
        InOneStep([&] {
            for (int n = 0; n < count; ++n) {
                const UIDRef item = Rectangle({n % 100 * 5.0, n / 100 * 5.0, n % 100 * 5.0 + 4, n / 100 * 5.0 + 4});
                Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(styles.GetRef(n % 100));
            }
        });
        return LeastOfThree([&] { EXPECT_EQ(facade->BreakLinkWithObjectStyles(ws, names), kSuccess); });
    });
}

}  // namespace
