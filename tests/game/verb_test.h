// A fixture for the verbs: a new game in play at the start place, with
// light, so that a test sets up only what its case needs.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// Whole turns from typed lines; what the game prints goes unseen.
class VerbTurnTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStdout();
        VerbTest::TearDown();
    }
    // From the reading of the command on: what the player's line does.
    void read_and_dispatch()
    {
        loop = 0;
        forget();
        run(p6());
        if (!loop)
            run(p7());
    }
    // The whole turn, as REPEAT runs it.
    void whole_turn()
    {
        loop = 0;
        forget();
        run(p2());
    }
    // One typed line as a whole turn; where the player is after it.
    int go(const std::string& line)
    {
        input_lines({line});
        whole_turn();
        return value[HERE];
    }
    // Typed lines, each with the place it must leave the walker at; the
    // first that does not stops the walk.
    void walk(const std::vector<std::pair<std::string, int>>& lines)
    {
        for (const auto& [line, place] : lines)
            ASSERT_EQ(go(line), place) << line;
    }
};
