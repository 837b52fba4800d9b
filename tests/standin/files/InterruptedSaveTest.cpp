#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/BuildPaths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using Clock = std::chrono::steady_clock;

std::string Contents(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// The runner's work in progress beside a target.
std::vector<fs::path> Leftovers(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".saving-")) found.push_back(entry.path());
    }
    return found;
}

/// A runner that plays a script without being waited for, and is killed if still running at the end of the scope.
class Child {
public:
    explicit Child(const fs::path& script) {
        const std::string runner = RunnerPath(), file = script;
        char* arguments[] = {const_cast<char*>(runner.c_str()), const_cast<char*>(file.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&pid_, runner.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error) throw std::runtime_error("cannot run " + runner);
    }
    Child(const Child&) = delete;
    ~Child() { Kill(); }

    bool HasEnded() {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
        return pid_ == 0;
    }

    /// True when the runner had ended by itself, and well.
    bool Kill() {
        if (HasEnded()) return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        pid_ = 0;
        return false;
    }

private:
    pid_t pid_ = 0;
    int status_ = 0;
};

/// A large document on the disk, and a script that opens it, changes it and saves it again.
class InterruptedSave : public Test {
protected:
    static constexpr int kItems = 4000;

    InterruptedSave() {
        std::ofstream make(folder / "make");
        make << R"({"op":"new"})" << '\n';
        for (int i = 0; i < kItems; ++i)
            make << R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})" << '\n';
        make << Save() << '\n';
        make.close();
        std::ofstream(folder / "change") << R"({"op":"open","file":")" << path.string() << "\"}\n"
                                         << R"({"op":"call","on":"$page","id":"Create","class":"Oval"})" << '\n'
                                         << Save() << '\n';

        EXPECT_EQ(Play("make").exitCode, 0);
        earlier = Contents(path);
        EXPECT_EQ(Play("change").exitCode, 0);
        later = Contents(path);
        EXPECT_NE(earlier, later);
        Restore();
    }

    std::string Save() const { return R"({"op":"save","file":")" + path.string() + "\"}"; }
    ProcessResult Play(const char* script) const { return RunProcess({RunnerPath(), folder / script}); }

    void Restore() {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << earlier;
        restored = fs::last_write_time(path);
        for (const fs::path& leftover : Leftovers(folder.Path())) fs::remove(leftover);
    }

    /// Waits until the runner begins to write, beside the file or in it, and gives the time.
    Clock::time_point SaveBegins(Child& child) const {
        const auto writing = [&] {
            std::error_code error;
            return !Leftovers(folder.Path()).empty() || fs::last_write_time(path, error) != restored;
        };
        while (!writing() && !child.HasEnded()) std::this_thread::yield();
        return Clock::now();
    }

    TemporaryFolder folder;
    const fs::path path = folder / "document";
    std::string earlier, later;
    fs::file_time_type restored;
};

TEST_F(InterruptedSave, KillingTheRunnerLeavesTheEarlierFileOrTheNewOneWhole) {
    // How long a save lasts here, from its first file to the end of the runner.
    Clock::duration saving{};
    {
        Child child(folder / "change");
        const auto begun = SaveBegins(child);
        while (!child.HasEnded()) std::this_thread::yield();
        saving = Clock::now() - begun;
        ASSERT_TRUE(child.Kill());
        ASSERT_TRUE(Contents(path) == later);
        Restore();
    }

    constexpr int kPoints = 40;
    int keptEarlier = 0, gotLater = 0;
    for (int point = 0; point <= kPoints; ++point) {
        SCOPED_TRACE("kill point " + std::to_string(point));
        {
            Child child(folder / "change");
            const auto begun = SaveBegins(child);
            const auto killAt = begun + saving * point * 2 / kPoints;
            while (Clock::now() < killAt && !child.HasEnded()) std::this_thread::yield();
            child.Kill();
        }
        const std::string found = Contents(path);
        EXPECT_TRUE(found == earlier || found == later) << found.size() << " bytes";
        keptEarlier += found == earlier;
        gotLater += found == later;
        EXPECT_THAT(Leftovers(folder.Path()), SizeIs(Le(1)));
        Restore();
    }
    EXPECT_GT(keptEarlier, 0);
    EXPECT_GT(gotLater, 0);

    // Either is a document that opens.
    std::ofstream(folder / "check") << R"({"op":"open","file":")" << path.string() << "\"}\n";
    for (const std::string* contents : {&earlier, &later}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *contents;
        EXPECT_THAT(Play("check"), FieldsAre(0, ElementsAre(HasSubstr(R"("ok":true)"))));
    }
}

/// The runner under a limit on the size of the files that it writes, as on a disk that is full. The system's signal for
/// that is ignored, so that writing fails as it would on a full disk, or left to kill the runner.
ProcessResult PlayWithLittleSpace(const fs::path& script, bool signalKills) {
    const std::string setup = std::string(signalKills ? "" : "trap '' XFSZ; ") + "ulimit -f 256; exec \"$0\" \"$1\"";
    return RunProcess({"sh", "-c", setup, RunnerPath(), script});
}

TEST_F(InterruptedSave, AFullDiskIsReportedAndLeavesTheEarlierFileAlone) {
    const ProcessResult result = PlayWithLittleSpace(folder / "change", false);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.lines, ElementsAre(HasSubstr(R"("ok":true)"), HasSubstr(R"("ok":true)"),
                                          AllOf(HasSubstr(R"("ok":false)"), HasSubstr("cannot be written"))));
    EXPECT_TRUE(Contents(path) == earlier);
    EXPECT_THAT(Leftovers(folder.Path()), IsEmpty());

    EXPECT_EQ(PlayWithLittleSpace(folder / "change", true).exitCode, -1);
    EXPECT_TRUE(Contents(path) == earlier);

    // With room again, the save goes through.
    Restore();
    EXPECT_EQ(Play("change").exitCode, 0);
    EXPECT_TRUE(Contents(path) == later);
}

}  // namespace
