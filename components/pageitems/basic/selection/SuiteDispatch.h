#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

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
