// Every game procedure, by number. A procedure with argument pairs takes them
// as (type word, value) ints, in order; see proc.h.
//
// Procedures marked "forward" have a minimal body in game/rules/forward.cpp
// until the code they belong to is written; whoever writes one deletes its
// forward body.
#pragma once

// The turn cycle.
int p1();  // INIT
int p2();  // REPEAT
int p3();  // start of turn
int p4();  // world events, first section (forward)
int p5();  // world events, second section (forward)
int p6();  // command input and answers to questions
int p7();  // command pre-processing and dispatch
int p8();  // after the dispatch; never reached

// The answers of p6 to a pending question, by the value of QUESTION.
int answer_question();

// The dispatch section's fixed rewrites and replies, in the groups at which
// p7 runs them. Each runs its rows in order and may end the turn.
int rows_1_to_3();
int rows_4_to_6();
int it_referent(int referent); // row 7: the pronoun's corrected referent
int rows_8_to_42();
int rows_43_44();
int rows_45_to_53();
int row_54();
int row_55();
int rows_56_57();
int rows_58_to_69();

// Default replies and word rewrites.
int p39();  // the catch-all reply; always ends the turn
int p364();
int p397();
int p398();
int p625(int t0, int v0);
int p127();
int p331();
int p221();
int p184();
int p854();
int p125();
int p222();
int p550(int t0, int v0, int t1, int v1);
int p754();
int p185(int t0, int v0);

// Starting play, saved games, text seeding, ties, pager, help list.
int p765();
int p928();
int p717();
int p697();
int p850();
int p938();
int p510(int t0, int v0, int t1, int v1);
int p776();

// Forward: procedures of the game rules written elsewhere later.
int p147();                 // light off at places 575 and 576
int p152(int t0, int v0);   // the pointer check
int p154();                 // the player dies
int p234(int t0, int v0);   // a drop of ALL and worn objects
int p291();                 // an ALL command before its iteration
int p320(int t0, int v0);   // a container of LIQUID121
int p321(int t0, int v0);   // a container of LIQUID120
int p322();                 // the final report; the game ends
int p476();                 // scenery words at places 519..538
int p729();                 // objects 110 and 112 in the final stage
int p771();                 // object 17's mark
int p805();                 // the final stage's fetch
int p820();                 // the compass reversal

// Forward: the handler of QUIT (823).
int p695();

// Forward: answer procedures.
int p33();
int p223();
int p226();
int p247();
int p250();
int p404();
int p552();
int p632();
int p687();
int p718();
int p743();
int p744();
int p763();
int p929();
