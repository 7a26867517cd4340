// A fixture for the tests of place handlers: a new game, a command handed
// to a place's handler as the dispatch would hand it, and the needle.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "harness.h"

// A seed whose next draws fall in these ranges, irand(n) in lo..hi: for draws
// the generator cannot give exactly together (see draws.h for exact ones).
struct DrawRange {
    int n, lo, hi;
};

inline int32_t seed_in(std::initializer_list<DrawRange> wanted)
{
    auto* const observer = irand_observer;
    irand_observer = nullptr;
    const int32_t kept = rseed;
    int32_t found = -1;
    for (int32_t seed = 1; all_of({found < 0, seed < (1 << 16)}); ++seed) {
        rseed = seed;
        bool all = true;
        for (const DrawRange& w : wanted) {
            const int r = irand(w.n);
            all = all & (r >= w.lo) & (r <= w.hi);
        }
        if (all)
            found = seed;
    }
    rseed = kept;
    irand_observer = observer;
    EXPECT_GE(found, 0) << "no seed gives these draws";
    return found;
}

class PlaceTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
    }
    // A command at a place, as the dispatch hands it to the place's handler:
    // just arrived from the place itself, no scenery marked, nothing aimed.
    void at(int place, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        let_ref(THERE, place);
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, QUESTION, SCENERY);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        let(MOVE_DIR, 0);
        run(call_handler(place));
    }
    void carry_pointer(int state)
    {
        put(POINTER, CARRIED);
        value[POINTER] = state;
    }
    static std::string where(int place, int word)
    {
        return "at " + std::to_string(place) + " word " + std::to_string(word);
    }
};
