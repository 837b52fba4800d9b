#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "Workload.h"

/// The middle one, or the upper of the two middle ones.
double Median(std::vector<double> values);

/// How far the median of such values strays by chance: its standard error, from their median distance to it.
double ErrorOfMedian(const std::vector<double>& values);

/// The medians of what was measured, by step and number of items.
class CostTable {
public:
    /// `noiseEach` is how much the measurement strays by itself, for each item: a step that costs no more than a few
    /// times that is shown as lost in the noise, and its growth is not judged.
    void AddTime(const Step& step, int count, double microsecondsEach, double noiseEach = 0);
    void AddMemory(int count, double bytesEach);
    /// A whole process's peak, of which the table shows what each item beyond the middle count added.
    void AddPeak(int count, double bytes);

    /// As Markdown. Answers whether no step's cost per item grew more than threefold, of those that can show it.
    bool Print(std::ostream& out) const;

    /// Whether no count of items took more memory for each than the budget.
    bool IsWithinMemoryBudget() const;

    /// Whether every step whose budget is a limit kept to it at every count.
    bool IsWithinLimits() const;

private:
    using Samples = std::map<int, std::vector<double>>;

    struct Row {
        Step step;
        Samples samples;
        Samples noise;
    };

    /// Per item, from the middle count to the largest.
    std::optional<double> PeakEach() const;

    std::vector<Row> rows_;
    Samples kibibytes_;
    Samples peakKibibytes_;
};
