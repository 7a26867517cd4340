// The timed dangers apart from the creatures, and the player's stamina: the
// sweep of the great pendulum through the Murkling Halls, the rising brew of
// the vats, the stalker's approach, the cork belt that gives way, the firepot
// that grows touchier with every drop, the glass wall's mark; and tiredness,
// drinking and resting.
#include <cassert>

#include "proc.h"
#include "procs.h"

namespace {

// Ranges of places.
constexpr Span MURKLING_HALLS = {467, 479}; // which the pendulum sweeps
constexpr Span INNER_HALLS = {473, 476};    // where the blade drags things to the hoard
constexpr Span BROOCH_SPOTS[] = {{473, 479}, {482, 487}}; // where the brooch is found again
constexpr Span DRIFT = {587, 627};          // where every effort costs twice as much

[[nodiscard]] int in_halls(int p) { return within(p, MURKLING_HALLS); }
[[nodiscard]] int in_drift() { return within(here(), DRIFT); }

// The landing texts that end a drop themselves.
constexpr int SELF_ENDING_DROPS[] = {CARRIED_TO_THE_POOL, SWEPT_TO_THE_POOL};

void gain_stamina(int amount)
{
    value[STAMINA] += amount;
    if (value[STAMINA] > 1800)
        value[STAMINA] = 1800;
}

} // namespace

// Sets the pendulum swinging: the countdown of its sweep begins.
[[nodiscard]] int p529()
{
    if (value[SHUTTER] != SHUTTER_FAST)
        return say_end(LEVER_WONT_MOVE);
    value[SHUTTER] = SHUTTER_LOOSE;
    value[HOARD_GATE] = HOARD_GATE_DARK;
    count_of(PENDULUM) = 10;
    for (int p = MURKLING_HALLS.first; p <= MURKLING_HALLS.last; ++p)
        bitmod(FLAG_CLEAR, p, VISITED);
    return say_end(PENDULUM_SET_GOING);
}

// The pendulum's countdown: one warning, certain from four turns left; at
// the end it sweeps the place where the player stands.
[[nodiscard]] int p24()
{
    value[PENDULUM] -= 1;
    int warn = 0;
    if (!any_of({bitest(EVENT_FLAGS, 7), count_of(PENDULUM) > 8})) {
        const int d = irand(100);
        warn = any_of({count_of(PENDULUM) < 5, d < 20, here() == HOARD_GATE});
    }
    if (warn) {
        bitmod(FLAG_SET, EVENT_FLAGS, 7);
        say(0, PENDULUM_CREAKS, 0);
        const int sheltered = all_of({here() == DOME, value[INNER_SHUTTER] == INNER_SHUTTER_SHUT});
        if (all_of({in_halls(here()), !sheltered})) {
            say(0, GET_OUT_OF_THE_HALLS, 0);
            if (bitest(STATUS, MOVED))
                say(0, BLANK_LINE, 0);
        }
        return 0;
    }
    if (value[PENDULUM] != PENDULUM_HANGING)
        return 0;

    value[MURKLING_HALLS_11] = 0;
    if (all_of({here() == DOME, value[INNER_SHUTTER] == INNER_SHUTTER_SHUT})) {
        say(0, PENDULUM_PASSES_OVER_DOME, 0);
        value[SHUTTER] = SHUTTER_FAST;
        value[HOARD_GATE] = 0;
        return 0;
    }
    if (here() == SLUICES_12) {
        value[SHUTTER] = SHUTTER_FAST;
        say(0, PENDULUM_HEARD_FROM_AFAR, 0);
        return 0;
    }
    if (!in_halls(here()))
        return 0;

    let_ref(PLACE_LOOP, within(here(), INNER_HALLS) ? HOARD : SLUICES_12);
    int treasure = 0;
    int other = 0;
    static_cast<void>(loop_over(OBJ_LOOP, ALL_OBJECTS, [&](int o) {
        if (!carried(o))
            return 0;
        if (all_of({bitest(o, WEARABLE), value[o] == WEARABLE_WORN}))
            return 0;
        if (bitest(o, TREASURE)) {
            apport(o, HOARD);
            treasure = 1;
        } else {
            apport(o, value[PLACE_LOOP]);
            other = 1;
        }
        return 0;
    }));
    int brooch_found = 0;
    for (const Span& s : BROOCH_SPOTS)
        brooch_found = brooch_found | within(getloc(BROOCH), s);
    if (brooch_found)
        apport(BROOCH, START_PLACE);
    say(0, BLANK_LINE, 0);

    if (here() == MURKLING_HALLS_1) {
        // At the entrance the blade only throws the player clear.
        value[SHUTTER] = SHUTTER_FAST;
        say(SAY_KEEP_QUALIFIER, PENDULUM_THROWS_YOU_CLEAR, (treasure ? 2 : 0) + (other ? 1 : 0));
        CALL(moveto(SLUICES_12, FORCED_QUIET_MOVE));
        return 0;
    }
    if (here() == LEVER_ROOM)
        say(SAY_KEEP_QUALIFIER, PENDULUM_CUTS_YOU_DOWN, 0);
    else if (here() == DOME)
        say(0, PENDULUM_IN_THE_DOME, 0);
    else if (here() == HOARD)
        say(SAY_KEEP_QUALIFIER, PENDULUM_IN_THE_HOARD, value[SHUTTER] == SHUTTER_OPEN ? 0 : 1);
    else if (any_of({here() == MURKLING_HALLS_8, here() == INNER_HOARD}))
        say(SAY_KEEP_QUALIFIER, PENDULUM_CUTS_YOU_DOWN, value[INNER_SHUTTER] == INNER_SHUTTER_SHUT ? 1 : 2);
    else
        say(0, PENDULUM_SWEEPS_HALL, 0);
    say(0, BLANK_LINE, 0);
    value[SHUTTER] = SHUTTER_FAST;
    value[HOARD_GATE] = 0;
    CALL(p154());
    return 0;
}

// The vats: the brew rises a little each turn and falls back now and then;
// at seven the player drowns.
[[nodiscard]] int p690()
{
    value[COUNTDOWN_TURNS] += 1;
    if (irand(100) < 40) {
        value[COUNTDOWN_TURNS] -= 2;
        if (value[COUNTDOWN_TURNS] < 0)
            value[COUNTDOWN_TURNS] = 1;
    }
    say(0, BLANK_LINE, 0);
    if (value[COUNTDOWN_TURNS] == 7) {
        if (any_of({here() == VAT_GALLERY, here() == BREWHOUSE_9}))
            value[COUNTDOWN_TURNS] = 8;
        if (carried(DRIED_MEAT))
            apport(DRIED_MEAT, OFFSTAGE);
        CALL(moveto(DROWNING_POOL, FORCED_MOVE_CONTINUE));
        say(SAY_NAMING, BREW_RISES, COUNTDOWN_TURNS);
        CALL(p154());
        return 0;
    }
    say(SAY_NAMING, BREW_RISES, COUNTDOWN_TURNS);
    return 0;
}

// The stalker, once called by a wrong word at the runed door, comes nearer
// every turn and kills when it arrives.
[[nodiscard]] int p848()
{
    if (value[STALKER] == 0)
        return 0;
    value[STALKER] += 1;
    if (count_of(STALKER) > 15)
        apport(STALKER, here());
    say(0, STALKER_NEARS, 0);
    if (count_of(STALKER) == 18)
        CALL(p154());
    return 0;
}

// The worn cork belt: its first notice, and it comes apart after its turns.
[[nodiscard]] int p549()
{
    if (all_of({have(CORK_BELT, 0, 2), light(), !bitest(CORK_BELT, EVENT_MARK)})) {
        bitmod(FLAG_SET, CORK_BELT, EVENT_MARK);
        say(0, BELT_CREAKS, 0);
    }
    if (here() == OLD_WALL)
        return 0;
    if (value[WEAR_TIMER] > 0)
        value[WEAR_TIMER] -= 1;
    if (!have(CORK_BELT, 0, 2))
        return 0;
    if (value[WEAR_TIMER] == 4)
        say(0, BELT_LOOSENS, 0);
    else if (value[WEAR_TIMER] == 2)
        say(0, BELT_CRUMBLING, 0);
    else if (value[WEAR_TIMER] == 0) {
        apport(CORK_BELT, LIMBO);
        say(SAY_KEEP_QUALIFIER, BELT_FALLS_APART, bitest(CONTAINER136, SEEN) ? 1 : 0);
    }
    return 0;
}

// The firepot dropped: every drop past the sixth risks it bursting in the
// player's hands; a drop that lands elsewhere breaks it there. A firepot the
// player does not hold is left where it is, for the general drop to refuse.
[[nodiscard]] int p239()
{
    if (!carried(FIREPOT))
        return 0;
    if (value[DROP_PLACE] == here()) {
        if (count_of(FIREPOT) < 16)
            value[FIREPOT] += 1;
        const int r = value[FIREPOT] - 6;
        if (r > 0) {
            if (irand(100) < r * r) {
                say(0, FIREPOT_BURSTS_ON_DROP, 0);
                apport(FIREPOT, LIMBO);
                CALL(p154());
            }
        }
        return 0;
    }
    apport(FIREPOT, LIMBO);
    // The place that moved the drop elsewhere gave the text of its landing.
    assert(typeword(DROP_TEXT) == REF);
    if (value[LANDING_FORM] == LANDING_AFTER_REPLY) {
        say(SAY_NAMING, THROWN_AWAY, FIREPOT);
        say(SAY_VARIABLE | SAY_KEEP_QUALIFIER, DROP_TEXT, 0);
    } else {
        say(SAY_VARIABLE | SAY_NAMING, DROP_TEXT, FIREPOT);
    }
    for (const int t : SELF_ENDING_DROPS)
        if (value[DROP_TEXT] == t)
            return end_turn();
    return say_end(FIREPOT_SMASHES_BELOW);
}

// The glass wall's mark passes from its second flag to its first.
[[nodiscard]] int p771()
{
    if (bitest(GLASS_WALL, EVENT_MARK2)) {
        bitmod(FLAG_SET, GLASS_WALL, EVENT_MARK);
        bitmod(FLAG_CLEAR, GLASS_WALL, EVENT_MARK2);
    }
    return 0;
}

// Stamina falls every turn, more with a load and on the move, twice as fast
// in the Drift; its stages are the water's state: fresh, tired, exhausted.
[[nodiscard]] int p835()
{
    const int f = value[LIQUID120];
    const int moved = bitest(LIQUID120, EVENT_MARK);
    if (f == 2) {
        value[STAMINA] -= moved ? value[LOAD] : 1;
        if (in_drift())
            value[STAMINA] -= 1;
        if (value[STAMINA] <= 0) {
            say(0, DROP_DEAD_OF_EXHAUSTION, 0);
            CALL(p154());
            return 0;
        }
        if (value[STAMINA] < 3)
            say(0, EXHAUSTED, 0);
        return 0;
    }
    int cost = moved ? value[LOAD] / 3 + 4 : 2;
    cost *= 2;
    bitmod(FLAG_CLEAR, LIQUID120, EVENT_MARK);
    if (in_drift())
        cost *= 2;
    value[STAMINA] -= cost;
    if (value[STAMINA] < 40) {
        say(0, EXHAUSTED, 0);
        value[LIQUID120] = LIQUID120_EXHAUSTED;
        value[STAMINA] = (value[LOAD] + 2) * 2;
    } else if (all_of({value[STAMINA] < 140, f == 0})) {
        say(SAY_NAMING, GROWING_TIRED, LOAD);
        value[LIQUID120] = LIQUID120_TIRING;
    }
    return 0;
}

// A drink: amount of stamina, the text of the drink, and the container
// drunk from (0: none). A sip is refused; the waterskin holds more drinks.
[[nodiscard]] int p902(Arg amount, Arg text, Arg container)
{
    Frame<3> f{amount, text, container};
    const int a = f.val[0];
    const int t = f.val[1];
    const int c = f.val[2];
    const int fatigue = value[LIQUID120];
    const int sip = anyof(SIP, -1);
    if (fatigue > 0) {
        if (sip)
            return say_end_keep(NO_SIPPING_WATER, 1);
        say(0, DRINK_DEEP, 0);
    } else {
        if (sip)
            return say_end_keep(NO_SIPPING_WATER, 0);
        if (c == 0)
            say(SAY_KEEP_QUALIFIER, t, 0);
    }
    if (all_of({c == CONTAINER136, value[CONTAINER136] < SKIN_LAST_DRAUGHT})) {
        if (fatigue == 0)
            say(0, SKIN_STILL_SLOSHES, 0);
        if (value[CONTAINER136] == VESSEL_WATER)
            value[CONTAINER136] = SKIN_WATER_SIPPED;
        else
            value[CONTAINER136] += 1;
    } else if (c > 0) {
        say(SAY_KEEP_QUALIFIER, t, c);
        value[c] = VESSEL_EMPTY;
    }
    gain_stamina(a + irand(300));
    value[LIQUID120] = 0;
    return end_turn();
}

// A rest: not at a few restless places; otherwise it refreshes, and the
// player is asked whether to rest on.
[[nodiscard]] int p122()
{
    value[DRINKING_HORN] = 0;
    if (any_of({here() == DEPOSIT_PLACE, here() == RATTLING_WAYS_3, here() == DEEP_JUNCTION,
                here() == TURNING_GALLERY_1}))
        return say_end(NO_REST_HERE);
    gain_stamina(600 + irand(151));
    value[LIQUID120] = 0;
    if (bitest(EVENT_FLAGS, 10))
        return say_end(RESTED_ENOUGH);
    int q = 0;
    if (bitest(EVENT_FLAGS, 9)) {
        say(0, REST_AGAIN, 0);
        q = 2;
    } else {
        say(SAY_KEEP_QUALIFIER, YOU_REST, bitest(WARDING_RING, SEEN) ? 1 : 0);
    }
    value[STAIR_RUNE_NOTE] = STAIR_RUNE_NOTE_RESTED;
    bitmod(FLAG_SET, EVENT_FLAGS, 9);
    value[QUESTION] = Q_REST;
    return say_end_keep(ASK_REST_LONGER, q);
}

// The waterskin's mead is sipped, three times.
[[nodiscard]] int p228()
{
    if (anyof(SIP, -1)) {
        if (value[SIP_COUNT] < 3) {
            value[SIP_COUNT] += 1;
            return say_end(MEAD_SIPPED);
        }
        return say_end(MEAD_ALL_GONE);
    }
    return say_end(MEAD_IS_FOR_SIPPING);
}

NO_HANDLERS
