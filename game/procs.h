// The game procedures that are called from more than one file (or from the
// tests), by number. Each takes its arguments as Arg pairs (see proc.h) and
// has a result that a caller must consume: CALL(...). A procedure used by its
// own file only is not declared here but kept in that file's anonymous
// namespace.
//
// Procedures marked "forward" have a minimal body in game/rules/forward.cpp
// until the code they belong to is written; whoever writes one deletes its
// forward body.
#pragma once

#include "proc.h"

// The turn cycle.
[[nodiscard]] int p1();  // INIT
[[nodiscard]] int p2();  // REPEAT
[[nodiscard]] int p3();  // start of turn
[[nodiscard]] int p4();  // world events, first section (forward)
[[nodiscard]] int p5();  // world events, second section (forward)
[[nodiscard]] int p6();  // command input and answers to questions
[[nodiscard]] int p7();  // command pre-processing and dispatch

// The answers of p6 to a pending question, by the value of QUESTION.
[[nodiscard]] int answer_question();

// The dispatch section's fixed rewrites and replies, in the groups at which
// p7 runs them. Each runs its rows in order and may end the turn.
[[nodiscard]] int rows_1_to_3();
[[nodiscard]] int rows_4_to_6();
int it_referent(int referent); // row 7: the pronoun's corrected referent
[[nodiscard]] int rows_8_to_42();
[[nodiscard]] int rows_43_44();
[[nodiscard]] int rows_45_to_53();
[[nodiscard]] int row_54();
[[nodiscard]] int row_55();
[[nodiscard]] int rows_56_57();
[[nodiscard]] int rows_58_to_69();

// Default replies and word rewrites.
[[nodiscard]] int p39(); // the catch-all reply; always ends the turn
[[nodiscard]] int p397();
[[nodiscard]] int p398();
[[nodiscard]] int p625(Arg object);
[[nodiscard]] int p127();
[[nodiscard]] int p331();
[[nodiscard]] int p221();
[[nodiscard]] int p184();
[[nodiscard]] int p854();
[[nodiscard]] int p125();
[[nodiscard]] int p222();
[[nodiscard]] int p754();
[[nodiscard]] int p185(Arg object);

// Starting play, saved games, text seeding, ties, pager, help list.
[[nodiscard]] int p765();
[[nodiscard]] int p928();
[[nodiscard]] int p717();
[[nodiscard]] int p697();
[[nodiscard]] int p850();
[[nodiscard]] int p938();
[[nodiscard]] int p510(Arg first, Arg last);
[[nodiscard]] int p776();

// Forward: procedures of the game rules written elsewhere later.
[[nodiscard]] int p147();         // light off at places 575 and 576
[[nodiscard]] int p152(Arg dir);  // the pointer check
[[nodiscard]] int p154();         // the player dies
[[nodiscard]] int p234(Arg mode); // a drop of ALL and worn objects
[[nodiscard]] int p291();         // an ALL command before its iteration
[[nodiscard]] int p320(Arg mode); // a container of LIQUID121
[[nodiscard]] int p321(Arg mode); // a container of LIQUID120
[[nodiscard]] int p322();         // the final report; the game ends
[[nodiscard]] int p476();         // scenery words at places 519..538
[[nodiscard]] int p729();         // objects 110 and 112 in the final stage
[[nodiscard]] int p771();         // object 17's mark
[[nodiscard]] int p805();         // the final stage's fetch
[[nodiscard]] int p820();         // the compass reversal

// Forward: answer procedures.
[[nodiscard]] int p33();
[[nodiscard]] int p223();
[[nodiscard]] int p226();
[[nodiscard]] int p247();
[[nodiscard]] int p250();
[[nodiscard]] int p404();
[[nodiscard]] int p552();
[[nodiscard]] int p632();
[[nodiscard]] int p687();
[[nodiscard]] int p718();
[[nodiscard]] int p743();
[[nodiscard]] int p744();
[[nodiscard]] int p763();
[[nodiscard]] int p929();
