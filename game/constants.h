// The game's numbers that the text source cannot know: the flags of its
// variables, objects and places, the question numbers, the phases and the
// free variable slots, every one in this file, so that a number is written
// once and every procedure reads the same name.
//
// The names of objects, places, words, variables and texts come from the text
// source: the build writes them into names.h, included here. The kernel's own
// refnos and flags (ARG1, HERE, STATUS, QUESTION, IT, ALL, SAY, AGAIN, SEEN,
// VISITED, MOVED, NEW_LINE...) are in kernel/image.h; the parser's verdicts
// and reply modes in kernel/parser.h; the service codes in kernel/service.h.
// They are not repeated here.
#pragma once

#include "image.h"
#include "names.h"

// Variable slots no variable uses yet, for the next variable the code needs
// (give it a `== variable N NAME` entry in the text source): 1208, 1211,
// 1215, 1219, 1220, 1241, 1247, 1249, 1250, 1254, 1256.

// The state every object takes when it is first taken (it loses UNTOUCHED),
// whatever it is: a state of every object at once, which no entry of the text
// source can carry. An object whose state 1 means more to it names it there.
constexpr int FIRST_TAKEN = 1;

// ---------------------------------------------------------------------------
// Flags of the variables.
//
// STATUS (the kernel's: MOVED 0, BRIEF_REVISIT 1, BRIEF_ALWAYS 2,
// WANTS_OBJECT 5, INV_CHANGED 6).
constexpr int BADWORD_HINT = 3;       // the unknown-word hint is still to be given
constexpr int LIGHT = 4;              // the player can see (set by the light test)
constexpr int EVENT_DONE = 7;         // an event has already spoken this turn
constexpr int DEFERRED_EVENT = 8;
// QUESTION (the kernel's: NEW_LINE 4).
constexpr int SCENERY = 5;            // the command names scenery nobody answered
constexpr int SCENERY_ALT = 6;
constexpr int FROM_PROLOGUE = 7;      // play began by leaving the prologue
constexpr int JUST_ARRIVED = 8;
// PROLOGUE_STEP: the two interjections of the magic words' sequence, each
// marked for the command that just gave it and for good. These bits never
// make its flag word -1, so it stays a plain number.
constexpr int REFLECT_JUST_SAID = 0;
constexpr int SQUEEZE_JUST_SAID = 1;
constexpr int REFLECT_SAID = 5;
constexpr int SQUEEZE_SAID = 6;
// PROGRESS_FLAGS.
constexpr int ORDER_CLUE_GIVEN = 4;   // the order of the magic words was hinted
// EVENT_FLAGS.
constexpr int WORD_MISUSED = 2;       // a word of power was misused: gate and teleports refuse
constexpr int TELEPORT_REFUSED = 3;   // a teleport has been refused
// UNDO_STATUS (the kernel's: UNDO_SHORT 5, UNDO_INV 6, UNDO_BADCOUNT 7).
constexpr int UNDO_CONFIRMED = 4;

// ---------------------------------------------------------------------------
// Object flags (the kernel's: PORTABLE 3, SEEN 4, TWO_SIDED 6).
constexpr int TREASURE = 5;
constexpr int UNTOUCHED = 7;
constexpr int CREATURE = 8;
constexpr int OPENABLE = 9;
constexpr int UNLISTED = 10;
constexpr int ALT_FORM = 11;
constexpr int WEIGHTLESS = 12;
constexpr int EVENT_MARK = 13;
constexpr int EVENT_MARK2 = 14;
constexpr int PROTECTED = 15;
constexpr int WEARABLE = 16;
constexpr int NO_TELEPORT = 17;
constexpr int PICKED = 18;

// Place flags (the kernel's: VISITED 4).
constexpr int LIT = 3;
constexpr int NO_BAND = 5;
constexpr int NO_BACK = 6;
constexpr int CALM = 7;
constexpr int HINTABLE = 8;
constexpr int HINT_DECLINED = 9;
constexpr int MAZE = 10;
constexpr int DEAD_END = 11;
constexpr int COUNTDOWN = 12;
constexpr int SPILL_MARK = 13;
constexpr int RESTRICTED = 14;
constexpr int SHIFTING = 15;
constexpr int DONE_ONCE = 16;
constexpr int LIQUID_SOURCE = 17;
constexpr int NO_POINTER_CHECK = 18;

// ---------------------------------------------------------------------------
// Questions: the values of QUESTION.
constexpr int Q_NONE = 0;
constexpr int Q_PLAIN = 1;            // never left pending by this game
constexpr int Q_AUTORESTORED = 2;
constexpr int Q_UNCOUNTED = 3;        // the next command costs no turn
constexpr int Q_START_RESTORE = 4;    // only while the start lists saved games
constexpr int Q_HINT_OFFER = 5;
constexpr int Q_HINT_CONFIRM = 6;
constexpr int Q_RISKY_DROP = 7;
constexpr int Q_AT_P283 = 8;
constexpr int Q_QUIT = 9;
constexpr int Q_PAID_OFFER = 10;
constexpr int Q_PAID_CONFIRM = 11;
constexpr int Q_RESCUE_START = 12;
constexpr int Q_RESCUE_MAZE = 13;
constexpr int Q_BARE_HANDS = 14;
constexpr int Q_SAVE = 15;
constexpr int Q_SAVE_NAME = 16;
constexpr int Q_SAVED = 17;
constexpr int Q_MEMSAVE = 18;
constexpr int Q_MEMRESTORE = 19;
constexpr int Q_AT_P641 = 20;
constexpr int Q_MORE = 21;
constexpr int Q_OPENING = 22;
constexpr int Q_AT_P481 = 23;
constexpr int Q_REST = 24;
constexpr int Q_VERB862 = 25;
constexpr int Q_OBJ115 = 26;
constexpr int Q_RESURRECT = 27;
constexpr int Q_ATTACK_21 = 28;
constexpr int Q_ATTACK_BAND = 29;
constexpr int Q_ATTACK_25 = 30;
constexpr int Q_AT_P477 = 31;
constexpr int Q_VERB865 = 32;
constexpr int Q_AT_P444 = 33;
constexpr int Q_AT_P444_FATAL = 34;
constexpr int Q_HELP = 35;
constexpr int Q_HELP_WORDS = 36;
constexpr int Q_HELP_MORE = 37;
constexpr int Q_HELP_LAST = 38;
constexpr int Q_WON = 39;
constexpr int Q_WON2 = 40;
constexpr int Q_VERB711 = 41;
constexpr int Q_RESTORE_FAILED = 42;
constexpr int Q_RESTORE_EARLY = 43;
constexpr int Q_RESTORED = 44;
constexpr int Q_SAVED_GAMES = 45;
constexpr int Q_OVERWRITE = 46;
constexpr int Q_AT_P574 = 47;
constexpr int Q_TELEPORT = 48;
constexpr int Q_AT_P465 = 49;
constexpr int Q_UNDO_CONFIRM = 50;
constexpr int Q_VERB796 = 51;

// Phases of a game: the values of PHASE.
constexpr int PH_NEW = 0;
constexpr int PH_START = 1;
constexpr int PH_OPENING = 2;
constexpr int PH_PLAY = 3;
constexpr int PH_DEPOSITED = 4;
constexpr int PH_CLOSING = 5;
constexpr int PH_FINAL = 6;
constexpr int PH_PROLOGUE_AGAIN = 7;
constexpr int PH_START_AGAIN = 8;
constexpr int PH_WON = 9;
