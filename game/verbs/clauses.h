// The clause runner: a verb written as several action blocks ("clauses")
// is served by a dispatcher that runs them in a fixed order, and the first
// clause that answers the command decides it.
//
// A clause is a procedure of no arguments that returns 0. It answers by
// ending the turn (a say_end, a move, a CALL of something that ended it);
// a clause that does not apply returns without effect, and the next one
// gets the command. A dispatcher is nothing but its verb's list:
//
//     int p229() { return run_clauses({p230, p231}); }
//
// Its result is 1 when every clause declined: the dispatch then answers the
// command with its own fallbacks.
#pragma once

#include <initializer_list>

#include "proc.h"

using Clause = int (*)();

[[nodiscard]] inline int run_clauses(std::initializer_list<Clause> clauses)
{
    for (Clause clause : clauses) {
        // Clauses return 0; any other result stops the list as an answer
        // does.
        const int answered = clause();
        if (any_of({answered != 0, loop != 0}))
            return 0;
    }
    return 1;
}
