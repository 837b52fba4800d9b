#pragma once

#include <string>
#include <vector>

struct Assertion {
    std::string message;
    std::string file;
    unsigned line = 0;
};

/// What `ASSERT_FUNC` was told since the last call.
std::vector<Assertion> TakeAssertions();
