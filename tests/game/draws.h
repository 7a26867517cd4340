// Chosen draws: a seed that makes the next draws of irand give the results a
// test wants, found by trying seeds. A test sets rseed to it just before the
// procedure that draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "primitives.h"

// irand(n) is to give result.
struct WantedDraw {
    int n;
    int result;
};

// A chance of k percent holds when its draw is below k: 0 holds every chance,
// 99 fails every one.
constexpr int CHANCE_HOLDS = 0;
constexpr int CHANCE_FAILS = 99;

inline int32_t seed_giving(std::initializer_list<WantedDraw> wanted)
{
    auto* const observer = irand_observer;
    irand_observer = nullptr; // the search's draws are not the procedure's
    const int32_t kept = rseed;
    int32_t found = -1;
    for (int32_t seed = 1; seed < (1 << 20); ++seed) {
        rseed = seed;
        bool all = true;
        for (const WantedDraw& w : wanted)
            all = all & (irand(w.n) == w.result);
        if (all) {
            found = seed;
            break;
        }
    }
    rseed = kept;
    irand_observer = observer;
    EXPECT_GE(found, 0) << "no seed gives these draws";
    return found;
}
