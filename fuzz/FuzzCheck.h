#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property that must hold for every input: the fuzzer keeps the input that breaks it.
inline void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
