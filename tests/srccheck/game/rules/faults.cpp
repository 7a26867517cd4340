// Faults the source check must find, one per line it names.
#include "proc.h"

namespace {

constexpr int TABLE[] = {1264, 1300, 704}; // a table may hold numbers

[[nodiscard]] int faults()
{
    if (near(LANTERN) && chance(20)) // line 10: &&
        say(SAY_END_TURN, SOME_TEXT, 0); // line 11: a say that ends the turn
    if (anyof(TAKE, 886, -1)) // line 12: a word by number
        return say_end(3484); // line 13: a text by number
    say_end(SOME_TEXT); // line 14: no return
    static_cast<void>(procs[TAKE]()); // line 15: procs[] called directly
    if (value[HERE] == 540) // line 16: a place by number
        return say_end_keep(SOME_TEXT, irand(100) < 20 ? 1 : 0); // draws take numbers
    return 0;
}

int unchecked() // line 21: a result that may be dropped
{
    p366(); // line 23: a bare call of a game procedure
    if (near(LANTERN))
        moveto(value[ARG1], QUIET_MOVE); // line 25: a bare moveto
    CALL(p366()); // the way to call one
    return 0;
}

[[nodiscard]] int p367()
{
    return 0; // line 30: a procedure that does not say what it does
}

// A procedure that says what it does, and a family's run under one comment.
[[nodiscard]] int p368() { return 0; }
[[nodiscard]] int p369() { return 0; }

// States by number, and the forms of a value the check lets pass.
[[nodiscard]] int states()
{
    value[GATE] = 2; // line 42: a state by number
    if (value[LANTERN] == 0) // line 43: a state 0 that has a name, by number
        let(TURNS, 5); // a variable without named states holds numbers
    count_of(GATE) = 3;            // a count
    value[GATE] = 0;               // an unnamed state 0
    value[LANTERN] = 2 + irand(3); // arithmetic
    return value[LANTERN] == LANTERN_LIT;
}

} // namespace
