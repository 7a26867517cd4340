// WAVE and BLOW. Waved, the sunburst brooch sets the great pendulum
// swinging, the skystone answers, the glass wall waves back, and the iron
// fork sings light-bridges over the rift and the gulf, raises the causeway,
// and carries the player between the weather cave and the Drift; the
// weapons are brandished. Blown, the murklings' war-horn calls their band.
#include <algorithm>

#include "clauses.h"
#include "proc.h"
#include "procs.h"

namespace {

// EVENT_FLAGS: the pendulum's warning has been given for this sweep.
constexpr int PENDULUM_WARNED = 7;
// PROGRESS_FLAGS2: the fork's great note has rung (INIT may set it, and
// then it never rings).
constexpr int FORK_HAS_RUNG = 4;
// PROGRESS_FLAGS2: the thirst of the Drift's strand has been met with the
// waterskin, so the whirlwind need not leave it to be told.
constexpr int THIRST_MET = 10;

// The halls that forget the player when the pendulum is set going.
constexpr Span SWEPT_HALLS{MURKLING_HALLS_1, INNER_HOARD};
// The cells of the Drift, whose ways the whirlwind shifts.
constexpr Span DRIFT_CELLS{DRIFT_CELL_1, DRIFT_CELL_24};
// The ring of stones and the Stonefold: too far from the rock for the fork.
constexpr Span UPLANDS{HENGE, GHOST_CELL};
// The ring of stones and all that lies beyond the mountain from there on,
// where no murkling follows a horn and the fork's great note never rings.
constexpr Span BEYOND_THE_HOLD{HENGE, LIMBO};
// The murklings' halls past their entrance: the deeper in the horn is
// blown, the more of them it brings. Kept as the game has it, though the
// halls are calm from the start and stay so, so that in play a call there is
// lost before it can raise the band.
constexpr Span HORN_HALLS{MURKLING_HALLS_2, MURKLING_HALLS_11};
constexpr int MOST_MURKLINGS = 9;

// The weapons that are brandished when waved.
constexpr int WEAPONS[] = {SPEAR, SWORD, DIRK};

// Clause 1: the sunburst brooch. Away from the calm places its flash sets
// the great pendulum swinging, wherever the player stands: the halls it
// sweeps forget the player and the way past the lever shuts again. At the
// sluices' junction it first shows the pendulum hanging there.
[[nodiscard]] int p907()
{
    if (!all_of({named(BROOCH), carried(BROOCH)}))
        return 0;
    if (bitest(here(), CALM))
        return say_end(BROOCH_GLINTS);
    if (light()) {
        if (all_of({here() == SLUICES_12, value[PENDULUM] == 0})) {
            apport(PENDULUM, here());
            bitmod(FLAG_SET, PENDULUM, SEEN);
            value[PENDULUM] = PENDULUM_HANGING;
            value[SLUICES_12] = SLUICES_12_PENDULUM_GOING;
            value[SLUICE_PENDULUM_NOTE] = SLUICE_PENDULUM_NOTE_GOING; // the junction's note tells of it from now on
            say(0, PENDULUM_IN_BROOCHLIGHT, 0);
        }
        say(0, BROOCH_FLARES, 0);
    } else {
        say(0, BROOCH_IN_THE_DARK, 0);
    }
    if (all_of({here() == SLUICES_12, value[PENDULUM] > PENDULUM_HANGING}))
        return say_end(PENDULUM_SWINGING_ALREADY);
    for (int p = SWEPT_HALLS.first; p <= SWEPT_HALLS.last; ++p) {
        bitmod(FLAG_CLEAR, p, HINTABLE);
        bitmod(FLAG_CLEAR, p, VISITED);
    }
    value[PORTCULLIS] = PORTCULLIS_DOWN;
    value[LEVER_ROOM] = 0;
    value[STORES] = 0;
    say(0, PENDULUM_BEGINS_TO_SWING, 0);
    value[MURKLING_HALLS_11] = MURKLING_HALLS_11_SWEPT;
    value[PENDULUM] = 25 + irand(10);
    bitmod(FLAG_CLEAR, EVENT_FLAGS, PENDULUM_WARNED);
    return end_turn();
}

// Clause 2: the skystone, which knows a wave when it sees one.
[[nodiscard]] int p908()
{
    if (!all_of({named(TELEPORTER), near(TELEPORTER)}))
        return 0;
    int variant = 0;
    if (value[TELEPORTER] != TELEPORTER_IDLE)
        variant = bitest(TELEPORTER, EVENT_MARK) ? 1 : 2;
    return say_end_keep(WAVE_AT_SKYSTONE, variant);
}

// The first wave of the fork in a place, or a later one: the place
// remembers.
[[nodiscard]] int waved_before(int place)
{
    if (bitest(place, DONE_ONCE))
        return 1;
    bitmod(FLAG_SET, place, DONE_ONCE);
    return 0;
}

// The iron fork: its song answers the rift, the causeway, the gulf, the
// weather cave and the Drift's border, and frightens the glow-newt.
[[nodiscard]] int wave_fork()
{
    if (here_within(UPLANDS))
        return say_end(FORK_LOST_ON_THE_WIND);
    if (near(RIFT)) {
        if (value[PHASE] < PH_CLOSING) {
            value[RIFT] += 1;
            if (value[RIFT] == RIFT_BRIDGE_GONE) {
                value[RIFT] = RIFT_UNSPANNED;
                bitmod(FLAG_SET, RIFT, UNLISTED);
                apport(LIGHT_BRIDGE, OFFSTAGE);
            } else {
                bitmod(FLAG_CLEAR, RIFT, UNLISTED);
            }
            say(SAY_NAMING, BRIDGE_SUNG, RIFT);
        } else {
            say(0, NOTHING_HAPPENS, 0);
        }
        return end_turn();
    }
    if (near(CAUSEWAY)) {
        if (value[PHASE] >= PH_CLOSING)
            return say_end(NOTHING_HAPPENS);
        say(0, THROUGH_THE_GLASS, 0);
        value[CAUSEWAY] = CAUSEWAY_RISEN;
        return end_turn();
    }
    if (all_of({near(GULF), value[PHASE] < PH_CLOSING})) {
        // The gulf's odd states are the bridge coming and going: its
        // description tells the change, and the state moves on past it.
        value[GULF] += 1;
        say(0, GULF, 0);
        value[GULF] += 1;
        if (value[GULF] == GULF_BRIDGE_GONE) {
            value[GULF] = GULF_UNBRIDGED;
            bitmod(FLAG_SET, GULF, UNLISTED);
            apport(LIGHT_BRIDGE, OFFSTAGE);
        } else {
            apport(LIGHT_BRIDGE, here());
            bitmod(FLAG_CLEAR, GULF, UNLISTED);
        }
        return end_turn();
    }
    if (here() == WEATHER_CAVE) {
        say(SAY_KEEP_QUALIFIER, WHIRLWIND_TO_THE_DRIFT, waved_before(WEATHER_CAVE));
        if (!bitest(PROGRESS_FLAGS2, THIRST_MET))
            bitmod(FLAG_SET, STATUS, DEFERRED_EVENT);
        // The whirlwind shifts every way of the Drift, the open ones too.
        for (int p = DRIFT_CELLS.first; p <= DRIFT_CELLS.last; ++p)
            CALL(p808(ref(p)));
        CALL(moveto(DRIFT_BORDER_10, FORCED_MOVE_CONTINUE));
        return end_turn();
    }
    if (here() == DRIFT_BORDER_10) {
        say(SAY_KEEP_QUALIFIER, WHIRLWIND_TO_THE_CAVE, waved_before(DRIFT_BORDER_10));
        CALL(moveto(WEATHER_CAVE, FORCED_MOVE_CONTINUE));
        return end_turn();
    }
    if (near(NEWT)) {
        if (value[NEWT] == NEWT_FREE)
            apport(NEWT, here() == NEWT_POOL ? BEHIND_THE_GATE : NEWT_POOL);
        return say_end(value[NEWT] == NEWT_CAGED ? NEWT_COWERS_IN_CAGE : NEWT_DARTS_OFF);
    }
    // The draw is made on every wave that reaches it, rung or not.
    const int r = irand(100);
    if (all_of({bitest(RIFT, EVENT_MARK), !bitest(PROGRESS_FLAGS2, FORK_HAS_RUNG), !bitest(here(), CALM),
                !here_within(BEYOND_THE_HOLD), r == 0})) {
        bitmod(FLAG_SET, PROGRESS_FLAGS2, FORK_HAS_RUNG);
        if (light())
            return say_end(FORK_RINGS_THE_MOUNTAIN);
        return end_turn();
    }
    return say_end(value[FORK_POINTED] > 0 ? FORK_HUMS_UNANSWERED : NOTHING_HAPPENS);
}

// A carried thing waved: the fork, a weapon, or anything else.
[[nodiscard]] int wave_object(int object)
{
    if (object == FORK)
        return wave_fork();
    if (one_of(object, WEAPONS)) {
        if (!light())
            return say_end_naming(BRANDISHED_IN_THE_DARK, ARG2);
        CALL(p910());
        return end_turn();
    }
    return say_end(NOTHING_HAPPENS);
}

// Clause 3: waving a thing, or at someone. The glass wall takes note of
// every wave that comes this far, even one that goes on to the fallback.
[[nodiscard]] int p909()
{
    bitmod(FLAG_SET, GLASS_WALL, EVENT_MARK);
    if (all_of({two_words(), !named(GLASS_WALL)})) {
        const int object = value[ARG2];
        if (!is_object(object))
            return 0;
        if (!bitest(object, PORTABLE))
            return say_end(CANT_DO_THAT_WITH_IT);
        if (!carried(object))
            return say_end_naming(DONT_HAVE_IT, ARG2);
        return wave_object(object);
    }
    if (near(GLASS_WALL)) {
        say(0, GLASS_WAVES_BACK, 0);
        return say_end(BLANK_LINE);
    }
    if (one_word())
        default_to(DEFAULT_OBJECT, here(), CREATURE);
    if (one_word())
        return say_end(WAVE_AT_NOBODY);
    return say_end_naming(WAVE_UNANSWERED, ARG2);
}

// WAVE: its clauses in order.
[[nodiscard]] int p906() { return run_clauses({p907, p908, p909}); }

// BLOW: the war-horn calls the whole band. In the murklings' own halls it
// calls more of them than there were, the more the deeper in, and the
// pendulum that waits beyond the chain is roused to strike the next comer.
[[nodiscard]] int p64()
{
    if (!named(WAR_HORN))
        return 0;
    if (!carried(WAR_HORN)) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    if (any_of({bitest(here(), CALM), here_within(BEYOND_THE_HOLD)}))
        return say_end(HORN_CALL_LOST);
    if (here_within(HORN_HALLS)) {
        value[BAND_SIZE] = std::min(value[BAND_SIZE] + here() - MURKLING_HALLS_1, MOST_MURKLINGS);
        if (value[CRUSHED_BY_PENDULUM] < PENDULUM_STRUCK_TWICE)
            value[CRUSHED_BY_PENDULUM] = PENDULUM_STRUCK_ONCE;
    }
    if (any_of({bitest(here(), NO_BAND), value[BAND_SIZE] == 0}))
        return say_end(HORN_UNANSWERED);
    if (value[BAND] < value[BAND_SIZE]) {
        say(SAY_KEEP_QUALIFIER, HORN_CALLS_MURKLINGS, value[BAND_SIZE] - value[BAND]);
        apport(BAND, here());
        value[BAND] = value[BAND_SIZE];
        if (light()) {
            bitmod(FLAG_SET, BAND, EVENT_MARK2);
            say(0, BAND, 0);
        }
    } else {
        // All of them here already: blown in their faces, it provokes them.
        say(SAY_NAMING, HORN_ENRAGES_MURKLINGS, BAND);
        bitmod(FLAG_SET, BAND, EVENT_MARK2);
        value[DODGE_BASE] = 0;
        value[ATTACK_CHANCE] = 100;
    }
    return end_turn();
}

} // namespace

HANDLERS({
    HANDLER(WAVE, p906),
    HANDLER(BLOW, p64),
})
