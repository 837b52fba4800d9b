#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <type_traits>

#include "host/commands/CmdUtils.h"
#include "host/selection/ISuiteIntegrator.h"

// How an abstract suite combines the concrete suites of the current selection. `operation` is a member of the suite's
// interface, or anything that can be called with a reference to it.

/// In the order in which they are asked: the host's last comes first.
template <class Suite>
std::vector<InterfacePtr<Suite>> ConcreteSuitesOf(const Suite* abstractSuite) {
    std::vector<InterfacePtr<Suite>> suites;
    if (const auto integrator = Query<ISuiteIntegrator>(abstractSuite)) {
        for (const auto& suite : integrator->GetConcreteSuites(Suite::kIID)) suites.push_back(Query<Suite>(suite));
    }
    std::ranges::reverse(suites);
    return suites;
}

template <class Suite, class Operation>
bool SuiteDispatch_AnyTrue(const Suite* abstractSuite, Operation operation) {
    return std::ranges::any_of(ConcreteSuitesOf(abstractSuite),
                               [&](const auto& suite) { return std::invoke(operation, *suite); });
}

/// One undo step, which ends at the first failure. Without a suite, not even the global error code changes.
template <class Suite, class Operation>
ErrorCode SuiteDispatch_InSequence(const Suite* abstractSuite, Operation operation) {
    const auto suites = ConcreteSuitesOf(abstractSuite);
    if (suites.empty()) return kSuccess;
    const CmdUtils::SequenceContext sequence;
    for (const auto& suite : suites) {
        const ErrorCode result = std::invoke(operation, *suite);
        ErrorUtils::VoSetGlobalErrorCode(result);
        if (result != kSuccess) return result;
    }
    return kSuccess;
}

/// Every suite is asked; what they answer plays no part.
template <class Suite, class Operation>
void SuiteDispatch_Each(const Suite* abstractSuite, Operation operation) {
    for (const auto& suite : ConcreteSuitesOf(abstractSuite)) std::invoke(operation, *suite);
}

/// Every suite is asked, and the host's first, asked last, answers. A replaced answer that owns something lets it go.
/// Without a suite, the empty value.
template <class Suite, class Operation>
auto SuiteDispatch_Answer(const Suite* abstractSuite, Operation operation) {
    std::invoke_result_t<Operation, Suite&> answer{};
    for (const auto& suite : ConcreteSuitesOf(abstractSuite)) answer = std::invoke(operation, *suite);
    return answer;
}

/// The answer of the only suite, unasked when there are none or several.
template <class Suite, class Operation>
auto SuiteDispatch_One(const Suite* abstractSuite, Operation operation) {
    const auto suites = ConcreteSuitesOf(abstractSuite);
    return suites.size() == 1 ? std::invoke(operation, *suites.front()) : std::invoke_result_t<Operation, Suite&>{};
}
