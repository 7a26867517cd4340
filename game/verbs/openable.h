// What OPEN, CLOSE and the door words share: the one-word default, and the
// state of whatever the second word holds.
#pragma once

#include "proc.h"

// A one-word command takes the single OPENABLE object here, or else, when
// there is none here, the single one carried. Two here leave ARG2 at -3
// (several) and none at all leave it 0: both stay one-word commands.
inline void openable_default()
{
    default_to(DEFAULT_OBJECT, value[HERE], OPENABLE);
    if (all_of({one_word(), value[ARG2] == 0}))
        default_to(DEFAULT_OBJECT, CARRIED, OPENABLE);
}

// The state of the entity in ARG2; -1 when ARG2 holds no entity (a parser
// verdict such as -3), so that no state is read from outside the image.
[[nodiscard]] inline int arg2_state()
{
    const int x = value[ARG2];
    if (!in_range(x, FIRST_OBJECT, LAST_WORD))
        return -1;
    return value[x];
}

// An object named by either word and at hand.
[[nodiscard]] inline int named_near(int object) { return all_of({anyof(object, -1), near(object)}); }
