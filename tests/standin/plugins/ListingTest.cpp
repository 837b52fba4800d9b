/*
 * Checks the listing of registered implementations and boss factories, first with a hand-made
 * registry and then through the runner as a separate process. The runner's output is compared with
 * a listing made in this process from the same module.
 */
#include "runner/Listing.h"

#include <gmock/gmock.h>

#include <sstream>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/IObjectModelRegistry.h"
#include "objectmodel/Module.h"
#include "objectmodel/Session.h"
#include "support/BuildPaths.h"
#include "support/Process.h"

namespace {

using namespace testing;

// The words in the listing follow from the methods a class has, so empty bodies are enough here
// and below.
struct Stored : CVoUnknown<IVoUnknown> {
    using CVoUnknown::CVoUnknown;
    void ReadWrite(IVoStream&) {}
};

struct Selection : CVoUnknown<IVoUnknown> {
    using CVoUnknown::CVoUnknown;
    void SnapshotReadWrite(IVoStream&) {}
    void ResetState() {}
};

std::string Listing() {
    std::ostringstream out;
    ListRegistrations(out);
    return out.str();
}

TEST(Listing, NamesTheHooksAndPutsBossFactoriesLast) {
    const Session session(nullptr);
    const auto registry = QuerySession<IObjectModelRegistry>();
    // The factory is installed first but must be listed last. The implementations keep their order
    // of installation, with 0xFAD before 0xFAC, and a question mark stands where no name is known.
    registry->InstallBossFactory(PluginID(1), ClassID(0xFAB), [](ClassID) -> VoControllingUnknown* { return nullptr; });
    registry->InstallImplementation(PluginID(1), ImplementationID(0xFAD), kHooksOf<Stored>);
    registry->InstallImplementation(PluginID(1), ImplementationID(0xFAC), kHooksOf<Selection>);
    EXPECT_EQ(Listing(), "0xFAD ? readwrite\n0xFAC ? snapshot reset\nboss 0xFAB\n");
}

TEST(Listing, TheRunnerListsTheModuleBesideItByName) {
    const auto [exitCode, lines] = RunProcess({RunnerPath(), "--list"});
    EXPECT_EQ(exitCode, 0);
    // Names are known for the whole module, so no line may fall back to the question mark.
    EXPECT_THAT(lines, Each(Not(HasSubstr("?"))));

    const Session session(Module(ModulePath()).PlugIn());
    // The listing ends each entry with a line break, so counting the breaks counts the entries.
    EXPECT_EQ(std::ssize(lines), std::ranges::count(Listing(), '\n'));
}

TEST(Listing, TheRunnerGivesOneLineForAModuleThatCannotBeLoaded) {
    EXPECT_THAT(RunProcess({RunnerPath(), "--module", "missing.so", "--list"}),
                FieldsAre(2, ElementsAre(StartsWith("pagehost: cannot load module"))));
}

}  // namespace
