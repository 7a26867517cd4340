// A world for testing game procedures, and a record of what they did: every
// text said (refno, flags, qualifier, chosen variant), every draw, and
// whether the turn ended. Tests state what the game says in refnos, whatever
// the prose of those texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constants.h"
#include "parser.h"
#include "proc.h"
#include "procs.h"

// Runs a procedure in a test, where its result does not matter: the test
// looks at what it said and whether the turn ended.
inline void run(int) {}

struct Said {
    int refno;
    int flags;
    int qualifier;
    int variant;
};

struct Draw {
    int n;
    int result;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The world as the kernel hands it to INIT: all zero, HERE and THERE at
    // the start place, the generator seeded.
    void bare_world(int seed = 1);
    // A new game: the bare world, then INIT. The record starts empty.
    void new_game(int seed = 1);
    // Play as it stands after the opening: PH_PLAY at place p, no question.
    void playing_at(int place);

    // The command words as the parser leaves them: one or two words, or an
    // empty reply. The turn is running again and the record is cleared.
    void command(int arg1, int arg2 = NO_WORD);
    void empty_reply();

    // Lines the next get_command calls read, as from a command file.
    void input_lines(const std::vector<std::string>& lines);

    // Puts an object somewhere (carried: CARRIED).
    void put(int object, int place) { location[object] = place; }

    // The record.
    void forget();
    // Writes the persistent data file with these bytes.
    void write_pdata(const std::string& bytes);
    std::vector<int> said_refnos() const;
    bool said(int refno) const;
    const Said& last_said() const;
    int draw_count() const { return static_cast<int>(draws.size()); }
    bool ended() const { return loop != 0; }

private:
    std::string start_dir_;

public:
    // A fresh game directory, current while the test runs: saved games and
    // the persistent data live there.
    std::string game_dir;

    static std::vector<Said> saids;
    static std::vector<Draw> draws;
};
