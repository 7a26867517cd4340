// Hints: the paid offer at a place where a puzzle waits, its answer, the
// decline that silences the offers of a region, and the progress hint.
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int hint_typed() { return anyof(HINT, -1); }
// HINT typed at a place where no hint was declined: a question that has been
// answered once is not offered again on demand.
[[nodiscard]] int asked_again() { return all_of({hint_typed(), !here_flag(HINT_DECLINED)}); }

// The hint regions, cleared or declined as one.
constexpr Span WARRENS_CELLS = {390, 426};
constexpr Span DRIFT_CELLS = {594, 617};
constexpr Span GALLERY_CELLS = {334, 350};
constexpr Span CHUTE_CELLS = {454, 459};
constexpr Span HONEYCOMB_CELLS = {227, 252};
constexpr Span SPINDLE_CELLS = {362, 373};
constexpr Span MURKLING_HALLS = {467, 476};

void mark_region(int op, int flag, Span r)
{
    for (int p = r.first; p <= r.last; ++p)
        bitmod(op, p, flag);
}

// The value slot of the text after the question: it chooses the hint's variant.
void set_hint_variant(int question, int variant)
{
    let(WORK_VALUE, question + 1);
    value[value[WORK_VALUE]] = variant;
}

// The question of a case whose text depends on the situation; 0: none.
[[nodiscard]] int newt_question()
{
    if (carried(FORK))
        return ASK_HINT_NEWT_WITH_FORK;
    if (bitest(PROGRESS_FLAGS2, 3))
        return 0;
    return ASK_HINT_NEWT;
}

[[nodiscard]] int toad_question()
{
    if (bitest(PROGRESS_FLAGS, 0))
        return asked_again() ? 0 : ASK_HINT_TOAD_AGAIN;
    return isat(NEWT, -1, 0, LIMBO) ? ASK_HINT_TOAD_NO_NEWT : ASK_HINT_TOAD;
}

[[nodiscard]] int galleries_question() { return asked_again() ? 0 : ASK_HINT_TURNING_GALLERIES; }

[[nodiscard]] int holding_rooms_question()
{
    if (bitest(PROGRESS_FLAGS, 7))
        return ASK_HINT_HOLDING_ROOMS_LAST;
    if (bitest(PROGRESS_FLAGS, 6))
        return ASK_HINT_HOLDING_ROOMS_NEXT;
    return ASK_HINT_HOLDING_ROOMS;
}

[[nodiscard]] int rune_arch_question()
{
    if (bitest(PROGRESS_FLAGS, 1))
        return asked_again() ? 0 : ASK_HINT_RUNE_ARCH;
    bitmod(FLAG_SET, PROGRESS_FLAGS, 1);
    return ASK_HINT_RUNE_ARCH;
}

[[nodiscard]] int dry_run_question() { return hint_typed() ? ASK_HINT_DRY_RUN : 0; }

[[nodiscard]] int tamed_wyvern_question()
{
    set_hint_variant(ASK_HINT_TAMED_WYVERN, bitest(CORK_BELT, SEEN) ? 0 : 1);
    return ASK_HINT_TAMED_WYVERN;
}

[[nodiscard]] int roost_question()
{
    if (value[HATCH_CAVE] == HATCH_CAVE_SHUT)
        return ASK_HINT_HATCH;
    if (value[CAPTOR] <= CAPTOR_BROODING)
        return ASK_HINT_ROOST_ESCAPE;
    return 0;
}

[[nodiscard]] int great_bellweed_question()
{
    set_hint_variant(ASK_HINT_GREAT_BELLWEED, value[GREAT_BELLWEED] == GREAT_BELLWEED_SWOLLEN ? 1 : 0);
    return ASK_HINT_GREAT_BELLWEED;
}

[[nodiscard]] int smoke_question()
{
    if (value[FOLD_WELL] == FOLD_WELL_MASK_FOUND)
        value[STAIR_SMOKE_NOTE] = STAIR_SMOKE_NOTE_HINTED;
    return ASK_HINT_SMOKE_GALLERY;
}

[[nodiscard]] int prologue_question()
{
    if (value[PHASE] <= PH_OPENING)
        return ASK_HINT_PROLOGUE;
    if (value[PROLOGUE_STEP] == 0)
        return ASK_HINT_MAGIC_WORDS;
    return 0;
}

// The Rune Room answers HINT itself and asks nothing.
[[nodiscard]] int rune_room_question()
{
    value[REGION_TURNS] = 0;
    return say_end(RUNE_ROOM_NO_HINT);
}

[[nodiscard]] int fits_rune_room() { return hint_typed(); }
[[nodiscard]] int fits_gate() { return all_of({value[GREAT_GATE] == GREAT_GATE_SHUT, !carried(KEYS)}); }
[[nodiscard]] int fits_newt() { return isnear(NEWT, 0, 0); }
[[nodiscard]] int fits_toad() { return near(TOAD); }
[[nodiscard]] int fits_squeeze() { return all_of({bitest(ULBARS_SQUEEZE, VISITED), !bitest(GILDED_BOOK, SEEN)}); }
[[nodiscard]] int fits_hermit() { return all_of({near(HERMIT), !bitest(CONTENT87, SEEN)}); }
[[nodiscard]] int fits_glass_wall() { return near(GLASS_WALL); }
[[nodiscard]] int fits_wolf() { return near(WOLF); }
[[nodiscard]] int fits_runed_door() { return near(RUNED_DOOR); }
[[nodiscard]] int fits_tamed_wyvern() { return value[CAPTOR] > CAPTOR_RESTLESS; }
[[nodiscard]] int fits_shifting() { return here_flag(SHIFTING); }

// One case of the offer. It applies when HERE lies in first..last (0: at any
// place) and its test holds; its question is `text`, or what `pick` chooses
// (0: nothing to offer). The first case that applies decides.
struct HintCase {
    int first, last;
    int (*fits)();
    int text;
    int (*pick)();
};

constexpr HintCase HINT_CASES[] = {
    {517, 517, fits_rune_room, 0, rune_room_question},           // 1 the Rune Room
    {203, 203, fits_gate, ASK_HINT_GATE, nullptr},               // 2 the Gatestone
    {444, 444, nullptr, ASK_HINT_BELLWEED_DEPTHS, nullptr},      // 3
    {208, 208, fits_newt, 0, newt_question},                     // 4 the Newt Pool
    {214, 214, fits_toad, 0, toad_question},                     // 5 the Toad Hall
    {295, 295, nullptr, ASK_HINT_LINGER, nullptr},               // 6
    {286, 288, fits_squeeze, ASK_HINT_SQUEEZE, nullptr},         // 7 the Squeeze
    {315, 315, nullptr, ASK_HINT_WISP, nullptr},                 // 8 the Wisp Cave
    {227, 252, nullptr, ASK_HINT_MAZE, nullptr},                 // 9 the Honeycomb,
    {362, 373, nullptr, ASK_HINT_MAZE, nullptr},                 //   the Spindle,
    {454, 459, nullptr, ASK_HINT_MAZE, nullptr},                 //   the Chutes
    {390, 426, nullptr, ASK_HINT_WARRENS, nullptr},              // 10 the Warrens
    {335, 350, nullptr, 0, galleries_question},                  // 11 the Turning Galleries
    {0, 0, fits_hermit, ASK_HINT_HERMIT, nullptr},               // 12
    {500, 500, nullptr, ASK_HINT_VATS, nullptr},                 // 13
    {510, 511, nullptr, 0, holding_rooms_question},              // 14 the holding rooms
    {298, 298, nullptr, ASK_HINT_DRIPPING_CAVE, nullptr},        // 15
    {0, 0, fits_glass_wall, ASK_HINT_GLASS_WALL, nullptr},       // 16
    {311, 311, nullptr, ASK_HINT_GULF, nullptr},                 // 17 the River Stair
    {325, 325, nullptr, ASK_HINT_WARDEN, nullptr},               // 18
    {313, 313, nullptr, 0, rune_arch_question},                  // 19 the Junction of Ways
    {0, 0, fits_wolf, ASK_HINT_WOLF, nullptr},                   // 20
    {0, 0, fits_runed_door, ASK_HINT_RUNED_DOOR, nullptr},       // 21
    {322, 322, nullptr, 0, dry_run_question},                    // 22
    {198, 198, fits_tamed_wyvern, 0, tamed_wyvern_question},     // 23
    {453, 453, nullptr, 0, roost_question},                      // 24 the Hatch Cave
    {631, 631, nullptr, ASK_HINT_SALT_CROSSING, nullptr},        // 25
    {443, 443, nullptr, 0, great_bellweed_question},             // 26 the Bellweed Shaft
    {559, 559, nullptr, ASK_HINT_DRAWBRIDGE, nullptr},           // 27 the Fold Bridge
    {0, 0, fits_shifting, ASK_HINT_DRIFT, nullptr},              // 28
    {571, 571, nullptr, 0, smoke_question},                      // 29 the Stairfoot
    {302, 302, nullptr, 0, prologue_question},                   // 30 the Prologue
    {641, 641, nullptr, ASK_HINT_CLIFF_STEPS, nullptr},          // 31 the Brink of the Steps
    {593, 593, nullptr, ASK_HINT_NEEDLE, nullptr},               // 32 the Needle Rock
    {592, 592, nullptr, ASK_HINT_SINKING_SAND, nullptr},         // 33
    {482, 482, nullptr, ASK_HINT_PUMP_KNOT, nullptr},            // 34
    {575, 575, nullptr, ASK_HINT_BEACON, nullptr},               // 35 the Beacon Stair
    {467, 478, nullptr, ASK_HINT_PENDULUM, nullptr},             // 36 the Murkling Halls
    {432, 432, nullptr, ASK_HINT_CAUSEWAY, nullptr},             // 37
};

// A case applies: the place first (no test runs elsewhere), then its test.
[[nodiscard]] int applies(const HintCase& c)
{
    if (c.first != 0) {
        if (!in_range(here(), c.first, c.last))
            return 0;
    }
    return c.fits == nullptr ? 1 : c.fits();
}

// The progress hint: the first unmet step of the game, by its number.
enum StepTest { NOT_SEEN, LACKS_MARK, LACKS_MARK2, LACKS_TREASURE, NOT_VISITED, NOT_IN_STATE, IN_STATE, LIES_AT };
struct Step {
    int number;
    StepTest test;
    int refno;
    int arg;
};
constexpr Step PROGRESS_STEPS[] = {
    {24, NOT_SEEN, SPANGLE, 0},
    {23, LACKS_MARK, SLUICE_GATE, 0},
    {22, NOT_VISITED, HOARD, 0},
    {21, NOT_VISITED, 565, 0},      // the Trap Room
    {20, NOT_VISITED, 547, 0},      // the Ring of Stones
    {19, LACKS_MARK, TELEPORTER, 0},
    {18, NOT_SEEN, HARNESS, 0},
    {17, LACKS_MARK2, POINTER, 0},
    {16, LACKS_TREASURE, TELEPORTER, 0},
    {15, NOT_IN_STATE, GREAT_BELLWEED, 2},
    {14, NOT_SEEN, HERMIT, 0},
    {13, NOT_IN_STATE, 453, 1},     // the Hatch Cave
    {12, NOT_SEEN, SILVER_TEETH, 0},
    {11, NOT_SEEN, CONTAINER136, 0},
    {10, NOT_SEEN, CIRCLET, 0},
    {9, NOT_SEEN, JADE_TABLET, 0},
    {8, IN_STATE, RUNE_ARCH, 0},
    {7, NOT_VISITED, 312, 0},       // the Ledge
    {6, NOT_SEEN, WARDING_RING, 0},
    {5, LIES_AT, WOLF, 385},        // the Wolf Run
    {4, IN_STATE, SWORD, 0},
    {3, LIES_AT, SPINNER, CHUTES_6}, // the Spinner's Loft
    {2, NOT_VISITED, 454, 0},       // the first of the Chutes
    {1, NOT_VISITED, 279, 0},       // the Narrows
};

[[nodiscard]] int step_holds(const Step& s)
{
    switch (s.test) {
    case NOT_SEEN: return !bitest(s.refno, SEEN);
    case LACKS_MARK: return !bitest(s.refno, EVENT_MARK);
    case LACKS_MARK2: return !bitest(s.refno, EVENT_MARK2);
    case LACKS_TREASURE: return !bitest(s.refno, TREASURE);
    case NOT_VISITED: return !bitest(s.refno, VISITED);
    case NOT_IN_STATE: return value[s.refno] != s.arg;
    case IN_STATE: return value[s.refno] == s.arg;
    case LIES_AT: return isat(s.refno, -1, 0, s.arg);
    }
    return 0;
}

} // namespace

// The offer of a hint, when the place has a puzzle and its offers are not
// silenced (HINT typed brings a declined offer back).
[[nodiscard]] int p405()
{
    if (!here_flag(HINTABLE))
        return 0;
    if (all_of({here_flag(HINT_DECLINED), !hint_typed()}))
        return 0;
    let_ref(QUESTION_TEXT, 0);
    for (const HintCase& c : HINT_CASES) {
        if (!applies(c))
            continue;
        const int text = c.pick == nullptr ? c.text : c.pick();
        if (loop)
            return 0;
        value[QUESTION_TEXT] = text;
        break;
    }
    if (value[QUESTION_TEXT] == 0)
        return 0;
    value[REGION_TURNS] = 0;
    value[QUESTION] = Q_HINT_OFFER;
    say(0, BLANK_LINE, 0);
    return say_end_variable(QUESTION_TEXT);
}

// The answers to the offer and to the confirmation of its price. A bought hint
// is the text after the question's; the place, or its whole region, then
// offers no more, except where a second question follows.
[[nodiscard]] int p404()
{
    const int yes = is_yes();
    const int no = is_no();
    if (value[QUESTION] == Q_HINT_OFFER) {
        if (yes) {
            say(SAY_KEEP_QUALIFIER, HINT_PRICE, 10);
            value[QUESTION] = Q_HINT_CONFIRM;
            return say_end(ASK_BUY_HINT);
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            CALL(p936());
            return 0;
        }
        say(0, NOT_AN_ANSWER, 0);
        return say_end_variable(QUESTION_TEXT);
    }
    if (value[QUESTION] != Q_HINT_CONFIRM)
        return 0;
    if (!yes) {
        if (no) {
            value[QUESTION] = Q_NONE;
            CALL(p936());
            return 0;
        }
        say(0, NOT_AN_ANSWER, 0);
        return say_end(ASK_BUY_HINT);
    }

    // The hermit's hint has a variant of its own for the final stage.
    if (all_of({value[PHASE] == PH_FINAL, value[QUESTION_TEXT] == ASK_HINT_HERMIT}))
        value[QUESTION_TEXT] += 1;
    value[QUESTION_TEXT] += 1;
    say(SAY_VARIABLE, QUESTION_TEXT, 0);
    value[PENALTY] += 10;
    bitmod(FLAG_CLEAR, evar(HERE), HINTABLE);
    bitmod(FLAG_CLEAR, evar(HERE), HINT_DECLINED);
    value[QUESTION_TEXT] -= 1;

    if (value[QUESTION_TEXT] == ASK_HINT_READINESS) {
        bitmod(FLAG_SET, PROGRESS_FLAGS, 10);
        value[QUESTION] = Q_NONE;
        return end_turn();
    }

    // The holding rooms have three questions, one after the other.
    if (in_range(here(), HOLDING_ROOM, INNER_HOLDING_ROOM)) {
        if (all_of({!bitest(PROGRESS_FLAGS, 6), !bitest(PROGRESS_FLAGS, 7)})) {
            bitmod(FLAG_SET, HOLDING_ROOM, HINTABLE);
            bitmod(FLAG_SET, INNER_HOLDING_ROOM, HINTABLE);
            bitmod(FLAG_SET, PROGRESS_FLAGS, 6);
        }
        if (bitest(PROGRESS_FLAGS, 7)) {
            bitmod(FLAG_CLEAR, HOLDING_ROOM, HINTABLE);
            bitmod(FLAG_CLEAR, INNER_HOLDING_ROOM, HINTABLE);
        }
    }
    // The toad's puzzle has a second question once the first is bought.
    if (near(TOAD)) {
        if (value[QUESTION_TEXT] == ASK_HINT_TOAD_AGAIN) {
            bitmod(FLAG_CLEAR, PROGRESS_FLAGS, 0);
        } else {
            bitmod(FLAG_SET, evar(HERE), HINTABLE);
            bitmod(FLAG_SET, PROGRESS_FLAGS, 0);
        }
    }
    if (here() == JUNCTION_OF_WAYS) {
        bitmod(FLAG_SET, evar(HERE), HINTABLE);
        bitmod(FLAG_SET, PROGRESS_FLAGS, 1);
    }
    if (all_of({here() == STAIRFOOT, value[FOLD_WELL] == FOLD_WELL_MASK_FOUND}))
        value[STAIR_SMOKE_NOTE] = STAIR_SMOKE_NOTE_HINTED;
    if (in_range(here(), SQUEEZE_MOUTH, ARCHIVE)) {
        bitmod(FLAG_CLEAR, ULBARS_SQUEEZE, HINTABLE);
        bitmod(FLAG_CLEAR, ARCHIVE, HINTABLE);
        bitmod(FLAG_CLEAR, SQUEEZE_MOUTH, HINTABLE);
    }
    if (all_of({here() == JUNCTION_OF_WAYS, bitest(HONEYCOMB_CELL_31, VISITED), bitest(PROGRESS_FLAGS, 1)}))
        say(0, HINT_RUNE_ARCH_FROM_HONEYCOMB, 0);
    if (near(RUNED_DOOR)) {
        bitmod(FLAG_CLEAR, VAULT, HINTABLE);
        bitmod(FLAG_CLEAR, UNDER_VAULT, HINTABLE);
    }
    if (all_of({here() == CLINGING_CAVE, value[LINGER_CHANCE] > 30}))
        let(LINGER_CHANCE, 30);
    if (here_within(WARRENS_CELLS))
        mark_region(FLAG_CLEAR, HINTABLE, WARRENS_CELLS);
    if (here_within(GALLERY_CELLS))
        mark_region(FLAG_CLEAR, HINTABLE, GALLERY_CELLS);
    if (here_within(CHUTE_CELLS))
        mark_region(FLAG_CLEAR, HINTABLE, CHUTE_CELLS);
    if (here_within(HONEYCOMB_CELLS)) {
        say(0, value[HONEYCOMB_CELL_2] == 0 ? HINT_HONEYCOMB_RESCUE : BLANK_LINE, 0);
        mark_region(FLAG_CLEAR, HINTABLE, HONEYCOMB_CELLS);
    }
    if (here_within(SPINDLE_CELLS))
        mark_region(FLAG_CLEAR, HINTABLE, SPINDLE_CELLS);
    if (here_flag(SHIFTING))
        mark_region(FLAG_CLEAR, HINTABLE, DRIFT_CELLS);
    if (near(GLASS_WALL)) {
        bitmod(FLAG_CLEAR, GLASS_GALLERY, HINTABLE);
        bitmod(FLAG_CLEAR, FAR_GLASS_GALLERY, HINTABLE);
    }
    if (here_within(MURKLING_HALLS))
        mark_region(FLAG_CLEAR, HINTABLE, MURKLING_HALLS);
    value[QUESTION] = Q_NONE;
    return end_turn();
}

// The decline: the place and its whole region offer no more on their own.
[[nodiscard]] int p936()
{
    bitmod(FLAG_SET, evar(HERE), HINT_DECLINED);
    if (here_within(WARRENS_CELLS))
        mark_region(FLAG_SET, HINT_DECLINED, WARRENS_CELLS);
    if (here_flag(SHIFTING))
        mark_region(FLAG_SET, HINT_DECLINED, DRIFT_CELLS);
    if (here_within(GALLERY_CELLS))
        mark_region(FLAG_SET, HINT_DECLINED, GALLERY_CELLS);
    if (here_within(CHUTE_CELLS))
        mark_region(FLAG_SET, HINT_DECLINED, CHUTE_CELLS);
    if (here_within(HONEYCOMB_CELLS))
        mark_region(FLAG_SET, HINT_DECLINED, HONEYCOMB_CELLS);
    if (here_within(SPINDLE_CELLS))
        mark_region(FLAG_SET, HINT_DECLINED, SPINDLE_CELLS);
    return say_end(AS_YOU_WISH);
}

// The progress hint: the lowest-numbered unmet step, or the readiness of the
// end when every step is met. Asked twice with nothing changed it mostly says
// nothing new; a one-off clock draw sometimes gives a step again.
[[nodiscard]] int p892()
{
    value[PROGRESS_HINT] = 0;
    CALL(p410(num(1)));
    value[PROGRESS_HINT] = value[RESULT] == 4 ? 26 : 25;
    for (const Step& s : PROGRESS_STEPS)
        if (step_holds(s))
            value[PROGRESS_HINT] = s.number;
    if (value[PROGRESS_HINT] == value[LAST_STATUS_HINT]) {
        if (irand(100) < 75) {
            value[PROGRESS_HINT] = 0;
        } else {
            value[PROGRESS_HINT] = jrand(27);
            if (value[PROGRESS_HINT] < value[LAST_STATUS_HINT])
                value[PROGRESS_HINT] = 0;
        }
    } else {
        let(LAST_STATUS_HINT, value[PROGRESS_HINT]);
    }
    return say_end(PROGRESS_HINT);
}

NO_HANDLERS
