// The game's names for its variables, flags, question numbers, phases and the
// words, objects and places that the code names: every one in this file, so
// that a number is written once and every procedure reads the same name.
//
// The kernel's own refnos and flags (ARG1, HERE, STATUS, QUESTION, IT, ALL,
// SAY, AGAIN, SEEN, VISITED, MOVED, NEW_LINE...) are in kernel/image.h; the
// parser's verdicts and reply modes in kernel/parser.h; the service codes in
// kernel/service.h. They are not repeated here.
#pragma once

#include "image.h"

// ---------------------------------------------------------------------------
// Variables (refnos 1144..1263).
//
// Variables with a fixed refno of their own.
constexpr int QUESTION_TEXT = 1156;   // the text of the pending question
constexpr int LINGER_CHANCE = 1158;
constexpr int PAGE_TEXT = 1161;       // the pager's next page (reference)
constexpr int PAGE_LAST = 1162;       // the pager's last page (reference)
constexpr int FLEE_PLACE = 1163;
constexpr int MAGIC_WORD = 1164;      // the word that acts on object 36
constexpr int TELEPORT_TEXT = 1165;
constexpr int HOARD_PICK = 1166;
constexpr int CAPTOR_MEMO = 1167;
constexpr int PENALTY_TOTAL = 1170;
constexpr int NET_SCORE = 1171;
constexpr int BONUS_STATE = 1172;
constexpr int EVENT_FLAGS = 1179;
constexpr int LAMP_POWER = 1181;
constexpr int LOAD = 1187;            // carried objects that are not WEIGHTLESS
constexpr int DEATHS = 1188;
constexpr int PENALTY = 1189;
constexpr int SCORE = 1190;
constexpr int MAX_SCORE = 1191;
constexpr int TURNS = 1193;           // commands read with no question pending
constexpr int SEQUENCE_STEP = 1195;
constexpr int BAND_SIZE = 1196;
constexpr int EVENT_TIMER = 1197;
constexpr int PHASE = 1198;
constexpr int NO_EFFECT_TEXT = 1199;  // said at most once per input line
constexpr int ACK_TEXT = 1200;        // said at most once per input line
constexpr int REGION_TURNS = 1201;
constexpr int BOOST_TIMER = 1203;
constexpr int O21_TIMER = 1204;
constexpr int WEAR_TIMER = 1205;
constexpr int TIMER_SPAN = 1206;
constexpr int ATTACK_CHANCE = 1209;
constexpr int DODGE_BASE = 1210;
constexpr int BOUNCE_DIR = 1212;
constexpr int SHUFFLE_DIR = 1213;
constexpr int COUNTDOWN_TURNS = 1214;
constexpr int LAST_STATUS_HINT = 1216;
constexpr int PROGRESS_FLAGS = 1217;
constexpr int PROGRESS_FLAGS2 = 1218;
constexpr int ROTATION = 1221;
constexpr int EXIT_DIR = 1222;
constexpr int SECOND_DIR = 1223;
constexpr int MOVE_DIR = 1224;        // the compass word of the current move
constexpr int MAZE_MEMORY = 1225;     // 1225..1240: one per place 335..350 (place + 890)
constexpr int MAZE_MEMORY_LAST = 1240;
constexpr int AMBIENT = 1242;         // its flags 16 and 17 lie in AMBIENT_TIMER's word
constexpr int AMBIENT_TIMER = 1243;
constexpr int CAPTOR_TIMER = 1244;
constexpr int CAPTOR_TIMER2 = 1245;
constexpr int STAMINA = 1246;
constexpr int COLLECT_TIMER = 1248;
constexpr int CONTAINER = 1251;       // the container chosen for the current command
constexpr int SIP_COUNT = 1252;
constexpr int RESULT = 1253;          // answers of the kernel and of tests
constexpr int QUIET_POUR = 1255;
constexpr int MAZE_PREV = 1257;
constexpr int MAZE_MASK = 1258;
constexpr int MAZE_BIT = 1259;
constexpr int MAZE_SHUFFLES = 1260;
constexpr int CROSSING_COUNT = 1261;

// Variables that have no refno of their own elsewhere: each takes a slot no
// other variable uses. Those read or reset together sit side by side. Slots
// still free: 1208, 1211, 1215, 1219, 1220, 1241, 1247, 1249, 1250, 1254, 1256.
constexpr int OBJ_LOOP = 1148;        // object counter of loops (reference)
constexpr int PLACE_LOOP = 1149;      // place counter of loops (reference)
constexpr int LOST_CHANCE = 1150;
constexpr int LOST_DIR = 1151;
constexpr int CAPACITY = 1152;        // how many objects the player can carry
constexpr int IT_BEFORE = 1153;       // IT's value when the command began
constexpr int FETCHED_OBJ = 1154;
constexpr int CONTENTS = 1155;
constexpr int WORK_VALUE = 1157;
constexpr int REGION_ENTRY = 1159;
constexpr int HUB_ENTRY = 1160;
constexpr int MOVES = 1168;
constexpr int ARRIVAL_NOTE = 1169;
constexpr int DROP_PLACE = 1173;      // the five landing settings of a command
constexpr int DROP_TEXT = 1174;
constexpr int THROW_PLACE = 1175;
constexpr int THROW_TEXT = 1176;
constexpr int LANDING_FORM = 1177;
constexpr int GO_DIR7_COUNT = 1182;
constexpr int LATCH = 1183;
constexpr int LOOK_COUNT = 1184;
constexpr int MSG_WORD = 1185;
constexpr int O46_CHANCE = 1186;
constexpr int PROLOGUE_STEP = 1194;
constexpr int RETURN_PLACE = 1202;
constexpr int RING_TEXTS = 1207;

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

// ---------------------------------------------------------------------------
// Objects the code names.
constexpr int THIEF = 20;
constexpr int TELEPORTER = 63;
constexpr int CONTENT87 = 87;
constexpr int POINTER = 102;
constexpr int LAMP = 107;
constexpr int CONTAINER119 = 119;
constexpr int LIQUID120 = 120;
constexpr int LIQUID121 = 121;
constexpr int LIQUID122 = 122;
constexpr int CONTAINER123 = 123;
constexpr int CONTAINER136 = 136;
constexpr int TREASURES = 168;
constexpr int BAND = 193;
constexpr int CAPTOR = 194;

// Places the code names.
constexpr int DEPOSIT_PLACE = 200;
constexpr int LAIR = 251;
constexpr int PROLOGUE_PLACE = 302;
constexpr int FINAL_PLACE = 447;
constexpr int HOARD = 473;
constexpr int LOST_HUB = 544;
constexpr int TRANSIT_PLACE = 586;
constexpr int HOLDING_PLACE = 700;
constexpr int OFFSTAGE = 701;
constexpr int LIMBO = 702;

// Words the code names. DIR1..DIR8 form a circle in that order.
constexpr int SAVE = 725;
constexpr int RESTORE = 726;
constexpr int DIR1 = 745;
constexpr int DIR2 = 746;
constexpr int DIR3 = 747;
constexpr int DIR4 = 748;
constexpr int DIR5 = 749;
constexpr int DIR6 = 750;
constexpr int DIR7 = 751;
constexpr int DIR8 = 752;
constexpr int DIR9 = 754;
constexpr int DIR10 = 755;
constexpr int GO = 759;
constexpr int BACK = 761;
constexpr int FALL_WORD = 762;
constexpr int TAKE = 765;
constexpr int DROP = 766;
constexpr int OPEN = 767;
constexpr int CLOSE = 769;
constexpr int WEAR = 771;
constexpr int REMOVE = 772;
constexpr int LAMP_ON = 779;
constexpr int LAMP_OFF = 780;
constexpr int ATTACK = 783;
constexpr int POUR = 787;
constexpr int DRINK = 790;
constexpr int THROW = 793;
constexpr int FEED = 795;
constexpr int FILL = 796;
constexpr int READ = 798;
constexpr int GIVE = 805;
constexpr int LOOK = 822;
constexpr int QUIT = 823;
constexpr int HINT = 832;
constexpr int INVENTORY = 844;
constexpr int SCORE_WORD = 845;
constexpr int HELP = 855;
constexpr int YES = 856;
constexpr int NO = 857;
constexpr int THIRD_ANSWER = 858;
