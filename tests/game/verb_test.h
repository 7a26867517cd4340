// A fixture for the verbs: a new game in play at the start place, with
// light, so that a test sets up only what its case needs.
#pragma once

#include "harness.h"

class VerbTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game(1);
        playing_at(START_PLACE);
        bitmod(FLAG_SET, STATUS, LIGHT);
    }
    // The command, run through its word's handler.
    void verb(int word, int object = NO_WORD)
    {
        command(word, object);
        run(call_handler(word));
    }
};
