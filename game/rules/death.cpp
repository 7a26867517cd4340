// The player's life and the game's phases: death and the offer to go on,
// the readiness of the deposit, the closing, the final stage, the second
// prologue, the second start and the win.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// The deaths after which no resurrection is given.
constexpr int LAST_LIFE = 4;
// The Drift and the Salt Pans, from which the iron fork is brought home
// when the player dies.
constexpr Span FAR_WASTES{587, 638};

[[nodiscard]] int at_deposit_or_limbo(int object)
{
    return any_of({getloc(object) == DEPOSIT_PLACE, getloc(object) == LIMBO});
}

} // namespace

// The player dies. Before the closing the resurrection question is asked;
// from the closing on the game ends with the report.
[[nodiscard]] int p154()
{
    flush_command();
    say(0, BLANK_LINE, 0);
    bitmod(FLAG_CLEAR, EVENT_FLAGS, 2);
    bitmod(FLAG_CLEAR, EVENT_FLAGS, 0);
    bitmod(FLAG_CLEAR, GLOW_PEARL, EVENT_MARK);
    if (value[GLOW_PEARL] == GLOW_PEARL_DROPPED)
        value[GLOW_PEARL] = GLOW_PEARL_SPENT;
    if (any_of({here() == BREWHOUSE_20, here() == WISP_CAVE}))
        CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
    value[STALKER] = 0;
    apport(STALKER, OFFSTAGE);
    if (getloc(SHADE) != LIMBO)
        apport(SHADE, OFFSTAGE);
    if (value[WARDEN] == WARDEN_WATCHING)
        value[WARDEN] = WARDEN_ASLEEP;
    else if (value[WARDEN] == WARDEN_BACK_TURNED)
        value[WARDEN] = WARDEN_FROZEN;
    if (value[CIRCLET] > WEARABLE_HELD)
        value[CIRCLET] = WEARABLE_HELD;
    if (value[RUNED_DOOR] == RUNED_DOOR_OPEN) {
        value[RUNED_DOOR] = RUNED_DOOR_UNSPOKEN;
        let(MAGIC_WORD, 0);
        bitmod(FLAG_CLEAR, RUNED_DOOR, EVENT_MARK);
    }
    value[DEATHS] += 1;
    if (value[PHASE] > PH_DEPOSITED) {
        // From the closing on there is no going back: a death in the final
        // stages is not counted against the player.
        if (value[PHASE] == PH_CLOSING)
            say(0, NO_SECOND_CHANCE_NOW, 0);
        else
            value[DEATHS] -= 1;
        CALL(p322());
        return 0;
    }
    value[LIQUID120] = 0;
    let(STAMINA, 600 + irand(101));
    value[QUESTION] = Q_RESURRECT;
    return say_end(ASK_RESURRECTION);
}

// A fatal event: said with the count of deaths so far, then death.
[[nodiscard]] int p803()
{
    say(SAY_NAMING, FATAL_EVENT, DEATHS);
    CALL(p154());
    return 0;
}

// A fatal fall: the lantern, if lit, is spent in the fall.
[[nodiscard]] int p685()
{
    CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
    if (value[LAMP] == LAMP_LIT) {
        let(LAMP_POWER, 0);
        say(0, carried(LAMP) ? FALL_WITH_LIT_LANTERN : FATAL_FALL, 0);
    } else {
        say(0, FATAL_FALL, 0);
    }
    CALL(p154());
    return 0;
}

// The answer to the resurrection question.
[[nodiscard]] int p718()
{
    if (is_yes()) {
        value[QUESTION] = Q_NONE;
        say(0, RESURRECTED, 0);
        say(0, BLANK_LINE, 0);
        if (value[DEATHS] == LAST_LIFE) {
            CALL(p322());
            return 0;
        }
        if (carried(GOBLET)) {
            apport(GOBLET, LIMBO);
            apport(BROKEN_GLASS, CARRIED);
        }
        if (carried(CONTAINER119))
            value[CONTAINER119] = VESSEL_EMPTY;
        if (all_of({carried(CONTAINER123), value[CONTAINER123] != VESSEL_SHUT}))
            value[CONTAINER123] = VESSEL_EMPTY;
        if (within(getloc(FORK), FAR_WASTES))
            apport(FORK, START_PLACE);
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
            if (!carried(o))
                continue;
            apport(o, any_of({o == WARDING_RING, o == SPEAR}) ? START_PLACE : here());
            if (all_of({bitest(o, WEARABLE), value[o] == WEARABLE_WORN}))
                value[o] = WEARABLE_HELD;
        }
        let(LOAD, 0);
        value[LAMP] = LAMP_DARK;
        CALL(moveto(DEPOSIT_PLACE, FORCED_MOVE_CONTINUE));
        let(THERE, 0);
        apport(LAMP, START_PLACE);
        if (all_of({value[LAMP_POWER] == 0, !bitest(SCRATCHED_CAVE, VISITED)})) {
            // A spent lantern comes back only while fresh tallow can still
            // be reached.
            if (any_of({value[LAMP_REFILL] == LAMP_REFILL_USED, !bitest(getloc(LAMP_REFILL), CALM)}))
                apport(LAMP, LIMBO);
        }
        value[BAND] = 0;
        apport(BAND, OFFSTAGE);
        bitmod(FLAG_CLEAR, THIEF, EVENT_MARK);
        return end_turn();
    }
    if (is_no()) {
        CALL(p322());
        return 0;
    }
    say(0, NOT_AN_ANSWER, 0);
    return say_end(ASK_RESURRECTION_AGAIN);
}

// Whether every treasure is in the Wardhouse: RESULT 4 ready, -1 ready but
// for the spangle not yet found, 0 not ready. With ask 0 readiness begins
// the deposited phase.
[[nodiscard]] int p410(Arg ask)
{
    Frame<1> f{ask};
    let(RESULT, 0);
    if (value[PHASE] == PH_START_AGAIN)
        return 0;
    // The glow-pearl and the warding ring have places of their own.
    bitmod(FLAG_CLEAR, GLOW_PEARL, TREASURE);
    bitmod(FLAG_CLEAR, WARDING_RING, TREASURE);
    int missing = 0;
    int ready = 1;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (any_of({!bitest(o, TREASURE), at_deposit_or_limbo(o), o == RIDDLE_BOOK}))
            continue;
        if (all_of({o == SPANGLE, !bitest(SPANGLE, SEEN)})) {
            missing = 1;
            continue;
        }
        ready = 0;
        break;
    }
    bitmod(FLAG_SET, GLOW_PEARL, TREASURE);
    bitmod(FLAG_SET, WARDING_RING, TREASURE);
    if (!ready)
        return 0;
    if (!any_of({at_deposit_or_limbo(GLOW_PEARL), getloc(GLOW_PEARL) == OLD_WALL}))
        return 0;
    if (!any_of({at_deposit_or_limbo(WARDING_RING), carried(WARDING_RING)}))
        return 0;
    if (missing)
        let(RESULT, -1);
    else if (f.val[0] == 0)
        value[PHASE] = PH_DEPOSITED;
    else
        let(RESULT, 4);
    return 0;
}

// The closing: the ways shut and the murklings leave.
[[nodiscard]] int p149()
{
    value[PHASE] = PH_CLOSING;
    value[GREAT_GATE] = GREAT_GATE_SHUT;
    say(0, THE_MOUNTAIN_CLOSES, 0);
    if (near(BAND))
        say(SAY_NAMING, MURKLINGS_FLEE, BAND);
    apport(BAND, OFFSTAGE);
    value[BAND] = 0;
    let(BAND_SIZE, 0);
    let(HOARD_PICK, 0);
    value[RIFT] = RIFT_UNSPANNED;
    value[GULF] = GULF_UNBRIDGED;
    apport(HAG, LIMBO);
    apport(SLOTH, LIMBO);
    value[HAG] = HAG_GONE;
    apport(TOLL_POST, HAGS_LANDING);
    bitmod(FLAG_SET, RIFT, UNLISTED);
    bitmod(FLAG_SET, GULF, UNLISTED);
    apport(HERMIT, LIMBO);
    value[SHUTTER] = SHUTTER_FAST;
    value[PORTCULLIS] = PORTCULLIS_DOWN;
    value[STORES] = 0;
    value[MURKLING_HALLS_11] = MURKLING_HALLS_11_SWEPT;
    value[HATCH_CAVE] = HATCH_CAVE_JAMMED;
    count_of(PENDULUM) = 1000;
    let(EVENT_TIMER, 30);
    return 0;
}

// The final stage: the player is brought to the Last Camp with empty hands.
[[nodiscard]] int p148()
{
    say(0, BROUGHT_TO_THE_LAST_CAMP, 0);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        bitmod(FLAG_CLEAR, o, PICKED);
        if (o != WHISPERER) {
            bitmod(FLAG_CLEAR, o, EVENT_MARK);
            bitmod(FLAG_CLEAR, o, EVENT_MARK2);
        }
        if (all_of({bitest(o, PORTABLE), carried(o)}))
            apport(o, here());
    }
    apport(BLACK_POOL, HERMITS_FIRE);
    value[CONTAINER136] = VESSEL_EMPTY;
    value[CONTAINER119] = VESSEL_EMPTY;
    value[CONTAINER123] = VESSEL_EMPTY;
    bitmod(FLAG_SET, CONTAINER119, EVENT_MARK);
    bitmod(FLAG_SET, BELLWEED, EVENT_MARK);
    bitmod(FLAG_SET, GREAT_BELLWEED, EVENT_MARK);
    bitmod(FLAG_SET, GAPING_MUSSEL, EVENT_MARK);
    value[GAPING_MUSSEL] = 0;
    bitmod(FLAG_CLEAR, GAPING_MUSSEL, PROTECTED);
    bitmod(FLAG_SET, FORK, EVENT_MARK);
    bitmod(FLAG_SET, LAMP, EVENT_MARK);
    value[LAMP] = LAMP_DARK;
    let(LAMP_POWER, 0);
    bitmod(FLAG_SET, BAND, EVENT_MARK);
    value[BAND] = 0;
    bitmod(FLAG_SET, ROPE, EVENT_MARK2);
    bitmod(FLAG_SET, TOAD, EVENT_MARK2);
    bitmod(FLAG_SET, CAGE, EVENT_MARK2);
    value[CAGE] = CAGE_HOLDS_NEWT;
    bitmod(FLAG_SET, NEWT, EVENT_MARK2);
    value[NEWT] = NEWT_CAGED;
    bitmod(FLAG_SET, SHEEPSKIN, EVENT_MARK2);
    value[NOTICE_BOARD] = NOTICE_BOARD_LAST_LIFE;
    value[GREAT_BELLWEED] = 0;
    for (int p = FIRST_PLACE; p <= LAST_PLACE; ++p)
        if (bitest(p, CALM))
            bitmod(FLAG_CLEAR, p, VISITED);
    bitmod(FLAG_SET, FORK, SEEN);
    value[WHINMOOR_11] = WHINMOOR_11_WAY_OPEN;
    bitmod(FLAG_SET, PROLOGUE_PLACE, HINTABLE);
    bitmod(FLAG_SET, LOST_HUB, VISITED);
    bitmod(FLAG_SET, PROLOGUE_PLACE, VISITED);
    value[PHASE] = PH_FINAL;
    value[CLIFF_FOOT] = CLIFF_FOOT_LAST_LIFE;
    let(EVENT_TIMER, 999);
    let(THERE, 0);
    CALL(moveto(FINAL_PLACE, FORCED_QUIET_MOVE));
    return 0;
}

// The second prologue: back into the dream, empty-handed.
[[nodiscard]] int p602()
{
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (carried(o))
            apport(o, LIMBO);
    value[PHASE] = PH_PROLOGUE_AGAIN;
    bitmod(FLAG_SET, PROLOGUE_PLACE, VISITED);
    CALL(moveto(PROLOGUE_PLACE, -BACK_INTO_THE_DREAM));
    return 0;
}

// The second start: awake at the Waymeet again, with the treasures of the
// Wardhouse brought into the dream and everything else gone.
[[nodiscard]] int p528()
{
    value[PHASE] = PH_START_AGAIN;
    apport(GLOW_PEARL, getloc(GLOW_PEARL) == OLD_WALL ? PROLOGUE_PLACE : LIMBO);
    bitmod(FLAG_CLEAR, GLOW_PEARL, PORTABLE);
    if (getloc(MAP_SCRAP) == CLINGING_CAVE)
        bitmod(FLAG_CLEAR, MAP_SCRAP, PORTABLE);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!bitest(o, PORTABLE))
            continue;
        let_ref(OBJ_LOOP, o);
        apport(o, getloc(o) == DEPOSIT_PLACE ? PROLOGUE_PLACE : LIMBO);
    }
    apport(CAPTOR, LIMBO);
    value[GREAT_BELLWEED] = 0;
    value[ROOT_HOLE] = 0;
    value[OLD_WALL] = 0;
    value[CAIRN] = CAIRN_RAISED_AGAIN;
    bitmod(FLAG_CLEAR, GATESTONE, HINTABLE);
    CALL(moveto(START_PLACE, -AWAKE_AGAIN));
    return 0;
}

// The game is won; the last questions follow.
[[nodiscard]] int p224(Arg variant)
{
    Frame<1> f{variant};
    value[PHASE] = PH_WON;
    CALL(p378());
    say(SAY_KEEP_QUALIFIER, THE_GAME_IS_WON, f.val[0]);
    value[QUESTION] = Q_WON;
    return say_end(ASK_GO_ON);
}

NO_HANDLERS
