// A fixture for the tests of place handlers: a new game, a command handed
// to a place's handler as the dispatch would hand it, and the needle.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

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
    // The same, with the light test's verdict given (the turn's sections
    // before the dispatch would have made it).
    void lit_at(int place, bool light, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        let_ref(THERE, place);
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, QUESTION, SCENERY);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        let(MOVE_DIR, 0);
        bitmod(light ? FLAG_SET : FLAG_CLEAR, STATUS, LIGHT);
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

    // The exit tables of the place tests: a word said at a place, and where
    // the walker is afterwards.
    struct WayCase {
        int place, word, to;
    };
    // The ways as the dispatch hands the word to the place.
    void expect_ways(std::initializer_list<WayCase> ways)
    {
        for (const WayCase& w : ways) {
            at(w.place, w.word);
            EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
        }
    }
    // The ways of the second start, where the place words lead elsewhere and
    // the walker is told so (TURNED_ABOUT) unless a way still leads on.
    void expect_second_start_ways(std::initializer_list<WayCase> ways, bool (*turned_about)(const WayCase&))
    {
        for (const WayCase& w : ways) {
            playing_at(w.place);
            value[PHASE] = PH_START_AGAIN;
            command(w.word);
            run(call_handler(w.place));
            EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
            EXPECT_EQ(said(TURNED_ABOUT), turned_about(w)) << where(w.place, w.word);
        }
    }

    // The look tables of the place tests: a word looked at, and the reply
    // with its qualifier, or (says 0) the place itself looked at again as for
    // a lone LOOK, the turn going on.
    struct LookCase {
        int place, word, says, qualifier;
    };
    void expect_looks(std::initializer_list<LookCase> looks)
    {
        for (const LookCase& l : looks) {
            at(l.place, LOOK, l.word);
            if (l.says == 0) {
                EXPECT_FALSE(ended()) << where(l.place, l.word);
                EXPECT_EQ(value[STATUS], 1) << where(l.place, l.word);
            } else {
                EXPECT_EQ(said_refnos(), std::vector<int>{l.says}) << where(l.place, l.word);
                EXPECT_EQ(last_said().qualifier, l.qualifier) << where(l.place, l.word);
            }
        }
    }

    // A jump on the heights: the fall's text in its variant, and a death.
    struct FallCase {
        int place, arg2, variant;
    };
    void expect_falls(std::initializer_list<FallCase> falls)
    {
        for (const FallCase& c : falls) {
            new_game();
            const int deaths = value[DEATHS];
            at(c.place, FALL_WORD, c.arg2);
            ASSERT_FALSE(saids.empty()) << where(c.place, c.arg2);
            EXPECT_EQ(saids[0].refno, FALL_FROM_THE_HEIGHTS) << where(c.place, c.arg2);
            EXPECT_EQ(saids[0].qualifier, c.variant) << where(c.place, c.arg2);
            EXPECT_GT(value[DEATHS], deaths) << where(c.place, c.arg2);
        }
    }

    // A needle that turns the walker aside: it says the stop, naming the way
    // it points, and lets the turn go on to the neighbour.
    struct AsideCase {
        int place, word, pointer, said_dir, lands;
    };
    void expect_turned_aside(std::initializer_list<AsideCase> cases)
    {
        for (const AsideCase& c : cases) {
            carry_pointer(c.pointer);
            at(c.place, c.word);
            ASSERT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << where(c.place, c.word);
            EXPECT_EQ(saids[0].flags, SAY_KEEP_QUALIFIER) << where(c.place, c.word);
            EXPECT_EQ(saids[0].qualifier, c.said_dir) << where(c.place, c.word);
            EXPECT_EQ(value[HERE], c.lands) << where(c.place, c.word);
            EXPECT_TRUE(ended()) << where(c.place, c.word);
        }
    }
};
