#pragma once

// A broken invariant in a fuzz target: say which and abort, so that libFuzzer
// keeps the input.

#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
