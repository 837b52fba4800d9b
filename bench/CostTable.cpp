#include "CostTable.h"

#include <algorithm>
#include <iomanip>

namespace {

constexpr int kCounts[] = {1'000, 10'000, 100'000};
constexpr double kMostGrowth = 3;
constexpr Step kMemory{"memory after create, move and rotate, KiB", 8};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Answers the growth from the smallest number of items to the largest.
double PrintRow(std::ostream& out, const Step& step, const std::map<int, std::vector<double>>& samples) {
    const auto cell = [&](double value, int decimals) {
        out << " | " << std::setw(7);
        value > 0 ? out << std::setprecision(decimals) << value : out << "";
    };
    const double growth = Median(samples.rbegin()->second) / Median(samples.begin()->second);
    out << "| " << std::left << std::setw(41) << step.name << std::right << std::fixed;
    for (const int count : kCounts) cell(samples.contains(count) ? Median(samples.at(count)) : 0, 2);
    cell(growth, 1);
    cell(step.budget, 0);
    out << " |\n";
    return growth;
}

}  // namespace

void CostTable::AddTime(const Step& step, int count, double microsecondsEach) {
    auto row = std::ranges::find(rows_, step.name, [](const Row& known) { return known.step.name; });
    if (row == rows_.end()) row = rows_.insert(row, {step, {}});
    row->samples[count].push_back(microsecondsEach);
}

void CostTable::AddMemory(int count, double bytesEach) { kibibytes_[count].push_back(bytesEach / 1024); }

bool CostTable::IsWithinMemoryBudget() const {
    return std::ranges::all_of(kibibytes_, [](const auto& sample) { return Median(sample.second) <= kMemory.budget; });
}

bool CostTable::Print(std::ostream& out) const {
    out << "| microseconds for each item, of            |   1,000 |  10,000 | 100,000 |  growth |  budget |\n"
           "|-------------------------------------------|--------:|--------:|--------:|--------:|--------:|\n";
    bool isLinear = true;
    for (const auto& [step, samples] : rows_) isLinear &= PrintRow(out, step, samples) <= kMostGrowth;
    if (!kibibytes_.empty()) PrintRow(out, kMemory, kibibytes_);
    return isLinear;
}
