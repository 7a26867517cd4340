// A fixture for the tests of place handlers: a new game, a command handed
// to a place's handler as the dispatch would hand it, and the needle.
#pragma once

#include <string>

#include "harness.h"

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
