#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "document/Documents.h"
#include "host/document/IDocument.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "support/DocumentFixture.h"
#include "support/TemporaryFolder.h"

namespace {

/// What loading and exporting whole trees of styles cost, measured at two sizes ten times apart.
class StyleTransferTiming : public DocumentFixture {
protected:
    StyleTransferTiming() : source(Documents::New()), sourceWs(QueryDocument(source.database)->GetDocWorkSpace()) {
        Styles(sourceWs).GetRootStyleUID();
        Styles(workspace).GetRootStyleUID();
    }

    static IStyleGroupManager& Styles(const UIDRef& ws) { return *Query<IStyleGroupManager>(ws); }

    /// `count` styles named `prefix` and a number at the end of the root group of `ws`, in one step. With `firstKey`,
    /// each answers to a key of its own from that one on; they are answered.
    static std::vector<UID> NewStyles(const UIDRef& ws, int count, const std::string& prefix, int32_t firstKey = 0) {
        std::vector<UID> made;
        InOneStep([&] {
            const auto root = Styles(ws).GetRootHierarchy();
            const UID rootStyle = Styles(ws).GetRootStyleUID();
            for (int n = 0; n < count; ++n) {
                const UID style = ws.database->NewUID(kObjectStyleBoss);
                const auto record = Query<IObjectStyleInfo>(ws.database, style);
                record->SetName(VoString((prefix + std::to_string(n)).c_str()), false);
                record->SetBasedOn(rootStyle);
                if (firstKey) record->SetKeyboardShortcut(VirtualKey{firstKey + n}, 1);
                root->Add(Query<IStyleGroupHierarchy>(ws.database, style), -1);
                made.push_back(style);
            }
        });
        return made;
    }

    static double Seconds(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// Fails when ten times the work costs more than thirty times as much: linear work costs ten times, and work in
    /// the square of the count a hundred.
    static void ExpectLinear(const char* what, const std::function<double(int)>& timeFor) {
        const double few = timeFor(1000);
        const double many = timeFor(10000);
        std::printf("%s: %.2f us each at 1,000, %.2f at 10,000\n", what, few * 1e6 / 1000, many * 1e6 / 10000);
        EXPECT_LT(many, few * 30) << what;
    }

    const Utils<Facade::IObjectStylesFacade> facade;
    const UIDRef source;
    const UIDRef sourceWs;
};

TEST_F(StyleTransferTiming, LoadingStylesMatchedByNameTakesTimeInProportionToTheirNumber) {
    int round = 0;
    ExpectLinear("loading by name", [&](int count) {
        // Every source style has a counterpart of its name in the target, which the load keeps.
        const std::string prefix = "L" + std::to_string(++round) + " ";
        NewStyles(sourceWs, count, prefix);
        NewStyles(workspace, count, prefix);
        NewCommand load(kLoadObjectStyleCmdBoss, UIDList(workspace));
        load.With<ISelectivelyLoadStyleCmdData>([&](ISelectivelyLoadStyleCmdData& options) {
            options.SetSourceIDDoc(source);
            options.SetGlobalClashResolutionStrategy(kKeepAll);
            options.SetStyleMatchingStrategy(StyleMatchingStrategyEnum::kByName);
        });
        return Seconds([&] { EXPECT_EQ(load.Process(), kSuccess); });
    });
}

TEST_F(StyleTransferTiming, ExportingStylesWithoutShortcutsTakesTimeInProportionToTheirNumber) {
    const TemporaryFolder folder;
    int round = 0;
    ExpectLinear("exporting", [&](int count) {
        const std::string prefix = "E" + std::to_string(++round) + " ";
        NewStyles(workspace, count, prefix);
        const auto file = folder / (prefix + ".styles");
        return Seconds(
            [&] { EXPECT_EQ(facade->ExportObjectStyles(workspace.FindBoss(), FvFile(file.string()), {}), kSuccess); });
    });
}

TEST_F(StyleTransferTiming, CopyingStylesWithShortcutsTakesTimeInProportionToTheirNumber) {
    int32_t firstKey = 0x100;
    ExpectLinear("copying with shortcuts", [&](int count) {
        // Keys of their own, so that every copy asks the target and none clashes.
        const std::vector<UID> styles = NewStyles(sourceWs, count, "C" + std::to_string(firstKey) + " ", firstKey);
        firstKey += count;
        const auto copy = [&](UID style) {
            NewCommand command(kCopyOneObjectStyleCmdBoss, UIDList(workspace.database));
            command.Set<IUIDData>(UIDRef(source.database, style))
                .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
                .Set<IStringData>(Query<IObjectStyleInfo>(source.database, style)->GetName())
                .With<IStylePositionData>([&](IStylePositionData& where) {
                    where.SetPath(VoString(), workspace, IID_IOBJECTSTYLEGROUPMANAGER);
                });
            EXPECT_EQ(command.Process(), kSuccess);
        };
        const double seconds = Seconds([&] { InOneStep([&] { std::ranges::for_each(styles, copy); }); });
        int16_t modifiers = 0;
        const UID last = Styles(workspace).GetRootHierarchy()->GetChildUID(
            Styles(workspace).GetRootHierarchy()->GetChildCount() - 1);
        EXPECT_EQ(Query<IObjectStyleInfo>(workspace.database, last)->GetKeyboardShortcut(modifiers),
                  VirtualKey{firstKey - 1})
            << "the last copy answers to its own key";
        return seconds;
    });
}

}  // namespace
