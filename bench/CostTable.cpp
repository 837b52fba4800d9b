#include "CostTable.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <string>

namespace {

constexpr int kCounts[] = {1'000, 10'000, 100'000};
constexpr double kMostGrowth = 3;
/// A cost stands out of the noise when it is this many times the noise.
constexpr double kClearly = 3;
constexpr Step kMemory{"memory after create, move and rotate, KiB", 8};
constexpr Step kPeak{"peak for each further item, KiB", 8};
/// What a table shows in place of a cost that is lost in the noise.
constexpr const char* kNoise = "noise";

using Samples = std::map<int, std::vector<double>>;

/// Whether the median of the samples at `count` is more than a few times that of their noise; true without noise.
bool StandsOut(const Samples& samples, const Samples* noise, int count) {
    return !noise || !noise->contains(count) || Median(samples.at(count)) > kClearly * Median(noise->at(count));
}

/// Answers the growth from the smallest number of items to the largest, none when either is lost in the noise. A cost
/// that is is shown as such rather than as a figure, which could be anything up to the noise, or below nothing.
std::optional<double> PrintRow(std::ostream& out, const Step& step, const Samples& samples,
                               const Samples* noise = nullptr) {
    const auto cell = [&](std::optional<double> value, int decimals) {
        out << " | " << std::setw(7);
        value ? out << std::setprecision(decimals) << *value : out << "";
    };
    const auto nonzero = [](double value) { return value != 0 ? std::optional(value) : std::nullopt; };
    std::optional<double> growth;
    if (samples.size() > 1 && StandsOut(samples, noise, samples.begin()->first) &&
        StandsOut(samples, noise, samples.rbegin()->first)) {
        growth = Median(samples.rbegin()->second) / Median(samples.begin()->second);
    }
    out << "| " << std::left << std::setw(41) << step.name << std::right << std::fixed;
    for (const int count : kCounts) {
        if (!samples.contains(count)) {
            cell(std::nullopt, 2);
        } else if (!StandsOut(samples, noise, count)) {
            out << " | " << std::setw(7) << kNoise;
        } else {
            cell(Median(samples.at(count)), 2);
        }
    }
    cell(growth ? nonzero(*growth) : std::nullopt, 1);
    cell(nonzero(step.budget), step.budget == std::trunc(step.budget) ? 0 : 1);
    out << " |\n";
    return growth;
}

}  // namespace

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double ErrorOfMedian(const std::vector<double>& values) {
    // The median distance times 1.4826 estimates the standard deviation, and the median of n values strays by
    // 1.2533 times that over the root of n.
    constexpr double kToError = 1.4826 * 1.2533;
    const double median = Median(values);
    std::vector<double> distances;
    for (const double value : values) distances.push_back(std::abs(value - median));
    return kToError * Median(std::move(distances)) / std::sqrt(static_cast<double>(values.size()));
}

void CostTable::AddTime(const Step& step, int count, double microsecondsEach, double noiseEach) {
    auto row = std::ranges::find(rows_, step.name, [](const Row& known) { return known.step.name; });
    if (row == rows_.end()) row = rows_.insert(row, {step, {}, {}});
    row->samples[count].push_back(microsecondsEach);
    row->noise[count].push_back(noiseEach);
}

void CostTable::AddMemory(int count, double bytesEach) { kibibytes_[count].push_back(bytesEach / 1024); }

void CostTable::AddPeak(int count, double bytes) { peakKibibytes_[count].push_back(bytes / 1024); }

std::optional<double> CostTable::PeakEach() const {
    const auto from = peakKibibytes_.find(kCounts[1]), to = peakKibibytes_.find(kCounts[2]);
    if (from == peakKibibytes_.end() || to == peakKibibytes_.end()) return std::nullopt;
    return (Median(to->second) - Median(from->second)) / (to->first - from->first);
}

bool CostTable::IsWithinMemoryBudget() const {
    return std::ranges::all_of(kibibytes_,
                               [](const auto& sample) { return Median(sample.second) <= kMemory.budget; }) &&
           PeakEach().value_or(0) <= kPeak.budget;
}

bool CostTable::IsWithinLimits() const {
    return std::ranges::all_of(rows_, [](const Row& row) {
        return !row.step.isLimit || std::ranges::all_of(row.samples, [&](const auto& sample) {
            return Median(sample.second) <= row.step.budget;
        });
    });
}

bool CostTable::Print(std::ostream& out) const {
    out << "| microseconds for each item, of            |   1,000 |  10,000 | 100,000 |  growth |  budget |\n"
           "|-------------------------------------------|--------:|--------:|--------:|--------:|--------:|\n";
    bool isLinear = true;
    std::string unjudged;
    for (const Row& row : rows_) {
        if (const auto growth = PrintRow(out, row.step, row.samples, &row.noise)) {
            isLinear &= *growth <= kMostGrowth;
        } else if (row.samples.size() > 1) {
            unjudged += (unjudged.empty() ? "" : ", ") + std::string(row.step.name);
        }
    }
    if (!kibibytes_.empty()) PrintRow(out, kMemory, kibibytes_);
    if (const auto each = PeakEach()) PrintRow(out, kPeak, {{kCounts[2], {*each}}});
    if (!unjudged.empty()) {
        out << "\n\"" << kNoise << "\": within three times the standard error of the median over rounds, so that the "
            << "growth of these is not judged: " << unjudged << '\n';
    }
    return isLinear;
}
