// Light and darkness: the light test, the lantern's power and its warnings,
// the darkness notice and the death in the dark, and the places whose light
// the game itself switches (the Wisp Cave and its neighbours, the beacon of
// the Long Stair, the Hoard Gate).
#include "proc.h"
#include "procs.h"

namespace {

// The halls whose light comes through the Hoard Gate's shutters.
constexpr Span SHUTTER_LIT{473, 476};
// The wisp's caves, whose light is drawn afresh at every test.
constexpr Span WISP_CAVES{314, 316};
// The lantern's warning speaks of the maze it is given in: elsewhere, the
// Honeycomb, the Spindle.
constexpr Span HONEYCOMB_CELLS{227, 252};
constexpr Span SPINDLE_CELLS{362, 373};

// The darkness notice of the places that have one of their own: place and
// variant of the notice.
struct DarkNotice {
    int place;
    int variant;
};
constexpr DarkNotice DARK_NOTICES[] = {
    {629, 0}, // the Salt Pans
    {495, 1}, // the Deep Junction
    {286, 2}, // the Squeeze's mouth
    {334, 2}, // the mouth of the Turning Galleries
    {425, 3}, // the Warrens
};

[[nodiscard]] int lantern_on() { return all_of({near(LAMP), value[LAMP] > LAMP_DARK}); }

} // namespace

// The light test: whether the player can see this turn.
[[nodiscard]] int p487()
{
    const int shutter_light = all_of({here_within(SHUTTER_LIT),
                                      any_of({value[SHUTTER] == SHUTTER_OPEN, value[INNER_SHUTTER] == INNER_SHUTTER_OPEN})});
    const int lit = any_of({lantern_on(), bitest(here(), LIT),
                            isnear(GLOW_PEARL, 0, 3), shutter_light});
    bitmod(lit ? FLAG_SET : FLAG_CLEAR, STATUS, LIGHT);
    return 0;
}

// The lantern's power has come down to its warning (40) or to nothing.
[[nodiscard]] int p522()
{
    if (value[LAMP_POWER] > 0) {
        if (value[LAMP_REFILL] == LAMP_REFILL_USED) {
            say(0, LAMP_DIM_NO_TALLOW, 0);
        } else if (near(LAMP_REFILL)) {
            say(0, LAMP_REFILLED, 0);
            value[LAMP_REFILL] = LAMP_REFILL_USED;
            let(LAMP_POWER, 400);
        } else if (bitest(LAMP_REFILL, SEEN)) {
            say(0, LAMP_DIM_TALLOW_SEEN, 0);
        } else {
            value[LAMP] = LAMP_DIM;
            int variant = 0;
            if (here_within(HONEYCOMB_CELLS))
                variant = 1;
            else if (here_within(SPINDLE_CELLS))
                variant = 2;
            say(SAY_KEEP_QUALIFIER, LAMP_GROWING_DIM, variant);
        }
        return 0;
    }
    if (value[PHASE] == PH_CLOSING) {
        CALL(p148());
        return 0;
    }
    if (isnear(LAMP_REFILL, 0, 1)) {
        say(0, LAMP_REFILLED, 0);
        value[LAMP_REFILL] = LAMP_REFILL_USED;
        value[LAMP_POWER] += 400;
        return 0;
    }
    say(0, LAMP_GOES_OUT, 0);
    value[LAMP] = LAMP_DARK;
    CALL(p487());
    bitmod(FLAG_SET, EVENT_FLAGS, 5);
    return 0;
}

// The darkness notice; with end not 0 it ends the turn.
[[nodiscard]] int p852(Arg end)
{
    Frame<1> f{end};
    int variant = -1;
    for (const DarkNotice& d : DARK_NOTICES)
        if (here() == d.place)
            variant = d.variant;
    if (variant >= 0)
        say(SAY_KEEP_QUALIFIER, DARK_HERE, variant);
    else
        say(0, PITCH_DARK, 0);
    if (f.val[0] != 0)
        return end_turn();
    return 0;
}

// Moving where there is no light kills.
[[nodiscard]] int p784()
{
    if (bitest(STATUS, LIGHT))
        return 0;
    say(0, FELL_IN_THE_DARK, 0);
    CALL(p154());
    return 0;
}

// The wisp's caves: the Wisp Cave's state is drawn again, and the wisp
// shows only to a player without light of their own; there is light there
// either way.
[[nodiscard]] int p667()
{
    if (!here_within(WISP_CAVES))
        return 0;
    value[WISP_CAVE] = irand(8);
    bitmod(FLAG_CLEAR, WISP_CAVE, LIT);
    CALL(p487());
    bitmod(FLAG_SET, WISP_CAVE, LIT);
    if (bitest(STATUS, LIGHT))
        value[WISP] = 0;
    else
        value[WISP] = 1 + irand(8);
    bitmod(FLAG_SET, STATUS, LIGHT);
    return 0;
}

// The beacon of the Long Stair is lit; MSG_WORD holds the word it was lit
// with.
[[nodiscard]] int p652()
{
    value[BEACON] = 0;
    value[BEACON_STAIR] = BEACON_STAIR_LIT;
    value[BEACON_HEAD] = BEACON_HEAD_LIT;
    say(SAY_NAMING, BEACON_LIGHTS, MSG_WORD);
    bitmod(FLAG_SET, BEACON_HEAD, LIT);
    if (all_of({here() == BEACON_HEAD, !bitest(STATUS, LIGHT)})) {
        // The place that has just been lit is shown as a look would.
        value[STATUS] = 1;
        let_ref(ARG1, LOOK);
        say(0, BLANK_LINE, 0);
        CALL(call_handler(LOOK));
    }
    return end_turn();
}

// The beacon goes out. It ends the turn only where it leaves the player in
// the dark; its callers end it otherwise.
[[nodiscard]] int p147()
{
    value[BEACON_STAIR] = 0;
    value[BEACON_HEAD] = 0;
    bitmod(FLAG_CLEAR, BEACON_HEAD, LIT);
    if (any_of({value[DWARVISH] == 0, anyof(SMOTHER, -1)})) {
        if (value[ARG1] == SMOTHER)
            say(SAY_NAMING, NOT_UNDERSTOOD, ARG1);
        else if (words() > 1)
            say(SAY_NAMING, UNKNOWN_THING, ARG2);
        say(0, BLANK_LINE, 0);
        value[BEACON_REACHED_FOR] = anyof(OPEN, -1);
        say(0, BEACON_GOES_OUT, 0);
    } else {
        say(SAY_KEEP_QUALIFIER, VERB_DONE, CLOSE);
        say(SAY_NAMING, DONE_TO_OBJECT, DOOR);
    }
    if (here() != BEACON_HEAD)
        return 0;
    value[BEACON] = BEACON_SEEN_FROM_HEAD;
    CALL(p487());
    if (!bitest(STATUS, LIGHT)) {
        say(0, BLANK_LINE, 0);
        CALL(p852(num(1)));
    }
    return 0;
}

// The Hoard Gate's shutter is shut and its light goes out.
[[nodiscard]] int p146()
{
    value[HOARD_GATE] = HOARD_GATE_DARK;
    value[SHUTTER] = SHUTTER_LOOSE;
    return say_end(HOARD_GATE_GOES_DARK);
}

NO_HANDLERS
