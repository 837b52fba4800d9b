#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <type_traits>

#include "CostTable.h"
#include "RunnerScripts.h"
#include "objectmodel/AssertionLog.h"
#include "objectmodel/Module.h"
#include "support/BuildPaths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

CostTable table;
CostTable runnerTable;

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class TableMeter final : public Meter {
public:
    explicit TableMeter(int count) : count_(count) {}

    void Start() override { start_ = Clock::now(); }
    void Stop(const Step& step) override {
        table.AddTime(step, count_, std::chrono::duration<double, std::micro>(Clock::now() - start_).count() / count_);
    }
    void NoteMemory() override { table.AddMemory(count_, static_cast<double>(HeapInUse() - heapBefore_) / count_); }

private:
    int count_;
    std::size_t heapBefore_ = HeapInUse();
    Clock::time_point start_;
};

template <auto kWorkload>
void Run(benchmark::State& state) {
    static const Module module(ModulePath());
    const auto count = static_cast<int>(state.range());
    for ([[maybe_unused]] const auto round : state) {
        TableMeter meter(count);
        kWorkload(module.PlugIn(), count, meter);
    }
    for (const Assertion& assertion : TakeAssertions()) throw std::runtime_error(assertion.message);
}

/// Each script is played once a round, in turns, so that the load of the machine moves each script of a round alike. A
/// step's cost is the median over the rounds of the difference between the script that ends with it and the one
/// before, and its noise the standard error of that median.
template <class Scripts>
void PlayScripts(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const TemporaryFolder folder;
    const Scripts scripts(count);
    const auto& steps = Scripts::Steps();
    const std::string saved = folder / "rectangles";
    std::vector<std::string> files;
    for (std::size_t length = 0; length <= steps.size(); ++length) {
        files.push_back(folder / ("steps" + std::to_string(length)));
        std::ofstream(files.back()) << scripts.Script(length, saved);
    }
    // A round of its own first, which leaves the copy that the open step reads once the save step has written the file.
    for (const std::string& file : files) {
        PlayThroughRunner(RunnerPath(), file);
        if (std::filesystem::exists(saved) && !std::filesystem::exists(SavedCopy(saved))) {
            std::filesystem::copy_file(saved, SavedCopy(saved));
        }
    }
    std::vector<std::vector<double>> differences(steps.size());
    for ([[maybe_unused]] const auto round : state) {
        double before = 0;
        for (std::size_t length = 0; length < files.size(); ++length) {
            const ProcessCost cost = PlayThroughRunner(RunnerPath(), files[length]);
            if (length > 0) differences[length - 1].push_back(cost.microseconds - before);
            before = cost.microseconds;
            if constexpr (std::is_same_v<Scripts, RunnerScripts>) {
                if (length == RunnerScripts::kMemoryStep) runnerTable.AddPeak(count, cost.peakBytes);
            }
        }
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
        runnerTable.AddTime(steps[step], count, Median(differences[step]) / count,
                            ErrorOfMedian(differences[step]) / count);
    }
}

/// Each request lays out the whole container, so that a child costs in proportion to the children before it: the two
/// sizes are rows of their own. The budgets are a third of what the steps cost when they were added, 0.8 to 1.1 s and
/// 31 to 39 s in all, which is what a pass of a third of the cost would leave.
const std::map<int, Step> kFlexFills{
    {1'000, {"add one child a request to a wrapping flex container of 1,000", 320}},
    {5'000, {"add one child a request to a wrapping flex container of 5,000", 2'300}},
};
std::map<int, std::vector<double>> flexFillMicroseconds;

/// A step's cost is the difference of the medians, as for the other scripts.
void FillFlexContainer(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const TemporaryFolder folder;
    const FlexScripts scripts(count);
    const std::string setUp = folder / "set-up", fill = folder / "fill";
    std::ofstream(setUp) << scripts.SetUp();
    std::ofstream(fill) << scripts.Fill();
    std::vector<double> before, after;
    for ([[maybe_unused]] const auto round : state) {
        before.push_back(PlayThroughRunner(RunnerPath(), setUp).microseconds);
        after.push_back(PlayThroughRunner(RunnerPath(), fill).microseconds);
    }
    flexFillMicroseconds[count].push_back((Median(after) - Median(before)) / count);
}

void PrintFlexFills(std::ostream& out) {
    out << "| microseconds for each child                                   |  median |  budget |\n"
           "|---------------------------------------------------------------|--------:|--------:|\n";
    for (const auto& [count, step] : kFlexFills) {
        if (!flexFillMicroseconds.contains(count)) continue;
        out << "| " << std::left << std::setw(61) << step.name << std::right << std::fixed << std::setprecision(1)
            << " | " << std::setw(7) << Median(flexFillMicroseconds.at(count)) << " | " << std::setw(7)
            << std::setprecision(0) << step.budget << " |\n";
    }
}

constexpr double kRunnerBudgetMilliseconds = 50;
std::vector<double> runnerMilliseconds;

/// Through a shell, which the time includes.
void StartRunner(benchmark::State& state) {
    for ([[maybe_unused]] const auto round : state) {
        const auto start = Clock::now();
        const auto result = RunProcess({"sh", "-c", R"(echo '{"op":"new"}' | "$0" -)", RunnerPath()});
        if (result.exitCode != 0) throw std::runtime_error("the runner failed");
        runnerMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

// The runner goes first: a new process's peak memory starts from its parent's peak, which must still be small.
BENCHMARK(PlayScripts<RunnerScripts>)->Name("runner")->Arg(1'000)->Iterations(21);
BENCHMARK(PlayScripts<RunnerScripts>)->Name("runner")->Arg(10'000)->Iterations(9);
BENCHMARK(PlayScripts<RunnerScripts>)->Name("runner")->Arg(100'000)->Iterations(5);
BENCHMARK(PlayScripts<StyleScripts>)->Name("runner, styles")->Arg(1'000)->Iterations(21);
BENCHMARK(PlayScripts<StyleScripts>)->Name("runner, styles")->Arg(10'000)->Iterations(9);
BENCHMARK(PlayScripts<StyleScripts>)->Name("runner, styles")->Arg(100'000)->Iterations(5);
BENCHMARK(PlayScripts<AppliedStyleScripts>)->Name("runner, applied styles")->Arg(1'000)->Iterations(21);
BENCHMARK(PlayScripts<AppliedStyleScripts>)->Name("runner, applied styles")->Arg(10'000)->Iterations(9);
BENCHMARK(PlayScripts<AppliedStyleScripts>)->Name("runner, applied styles")->Arg(100'000)->Iterations(5);
BENCHMARK(FillFlexContainer)->Name("runner, flex")->Arg(1'000)->Iterations(9);
BENCHMARK(FillFlexContainer)->Name("runner, flex")->Arg(5'000)->Iterations(3);
// A round builds on its own steps, so it is timed step by step, and the table takes the median of the rounds.
BENCHMARK(Run<EditRectangles>)->Name("rectangles")->Arg(1'000)->Iterations(21);
BENCHMARK(Run<EditRectangles>)->Name("rectangles")->Arg(10'000)->Iterations(5);
BENCHMARK(Run<EditRectangles>)->Name("rectangles")->Arg(100'000)->Iterations(3);
BENCHMARK(Run<StyleRectangles>)->Name("styles")->Arg(1'000)->Iterations(21);
BENCHMARK(Run<StyleRectangles>)->Name("styles")->Arg(10'000)->Iterations(5);
BENCHMARK(Run<StyleRectangles>)->Name("styles")->Arg(100'000)->Iterations(3);
BENCHMARK(Run<SetAppliedStyles>)->Name("applied styles")->Arg(1'000)->Iterations(21);
BENCHMARK(Run<SetAppliedStyles>)->Name("applied styles")->Arg(10'000)->Iterations(5);
BENCHMARK(Run<SetAppliedStyles>)->Name("applied styles")->Arg(100'000)->Iterations(3);
BENCHMARK(Run<LayOutFlexContainer>)->Name("flex")->Arg(1'000)->Iterations(21);
BENCHMARK(Run<LayOutFlexContainer>)->Name("flex")->Arg(10'000)->Iterations(5);
BENCHMARK(Run<FitByContent>)->Name("content-aware fit")->Arg(1'000)->Iterations(3);
BENCHMARK(StartRunner)->Name("runner: start, make a document, exit")->Iterations(20);

}  // namespace

int main(int argc, char** argv) try {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();

    std::cout << '\n';
    bool isLinear = table.Print(std::cout);
    std::cout << "\nThrough the runner, as whole processes:\n\n";
    isLinear &= runnerTable.Print(std::cout);
    if (!flexFillMicroseconds.empty()) {
        std::cout << "\nThrough the runner, filling a wrapping flex container one child a request:\n\n";
        PrintFlexFills(std::cout);
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "\nPeak memory: " << usage.ru_maxrss / 1024 << " MiB\n";
    bool holds = isLinear;
    if (!isLinear) std::cerr << "bench: a step's cost per item grew more than threefold\n";
    if (!table.IsWithinLimits()) {
        std::cerr << "bench: a step took longer than its limit\n";
        holds = false;
    }
    if (!table.IsWithinMemoryBudget() || !runnerTable.IsWithinMemoryBudget()) {
        std::cerr << "bench: the items took more memory than the budget\n";
        holds = false;
    }
    if (!runnerMilliseconds.empty()) {
        const double median = Median(runnerMilliseconds);
        std::cout << "Runner: starts, makes a document and exits in " << median << " ms (budget "
                  << kRunnerBudgetMilliseconds << ")\n";
        if (median > kRunnerBudgetMilliseconds) {
            std::cerr << "bench: the runner took longer than its budget\n";
            holds = false;
        }
    }
    return holds ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
}
