#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a fuzz target: a case that breaks it stops the run as a crash would, naming the property,
// so the fuzzer keeps the case. (A macro: clang 14 has no std::source_location.)
#define FUZZ_REQUIRE(condition)                                                                   \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
