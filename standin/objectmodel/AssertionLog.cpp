#include "objectmodel/AssertionLog.h"

#include <utility>

#include "host/objectmodel/Assert.h"

namespace {

/// Enough to tell what went wrong, in a host that nobody asks.
constexpr std::size_t kMaxKept = 1000;

std::vector<Assertion> assertions;

}  // namespace

void ASSERT_FUNC(std::string_view message, std::source_location where) {
    if (assertions.size() < kMaxKept) assertions.push_back({std::string(message), where.file_name(), where.line()});
}

std::vector<Assertion> TakeAssertions() { return std::exchange(assertions, {}); }
