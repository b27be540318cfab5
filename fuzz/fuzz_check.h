#pragma once

// What a fuzz target asserts: a broken promise stops the run as a crash, so the fuzzer keeps
// the input that broke it.

#include <cstdlib>

namespace corvale::fuzz {

inline void check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace corvale::fuzz
