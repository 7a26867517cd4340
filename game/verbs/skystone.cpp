// The skystone's word and its flight, the climbing word that may fly it, and
// the mirror word that takes the player through the glass wall.
#include "clauses.h"
#include "proc.h"
#include "procs.h"
#include "vessels.h"

namespace {

// EVENT_FLAGS: the flight from the old wall has been confirmed.
constexpr int FLIGHT_CONFIRMED = 12;
// PROGRESS_FLAGS2: the skystone has been laid to rest at the needle.
constexpr int SKYSTONE_LAID_TO_REST = 1;

// The skystone's word: it wakes the stone, readies it, or lays it to rest.
[[nodiscard]] int p47()
{
    if (!near(TELEPORTER))
        return say_end(NOTHING_HAPPENS);
    if (!bitest(TELEPORTER, EVENT_MARK2)) {
        say(0, SKYSTONE_WORD_HEARD, 0);
        set(TO_TEXT, SKYSTONE_RUNES, FROM_CONSTANT, 1);
        if (bitest(TELEPORTER, EVENT_MARK))
            bitmod(FLAG_SET, TELEPORTER, EVENT_MARK2);
    }
    if (!bitest(evar(HERE), CALM))
        return say_end(SKYSTONE_NEEDS_STILLNESS);
    if (carried(TELEPORTER))
        return say_end_keep(SKYSTONE_STAYS_DULL, 1);
    if (value[TELEPORTER] == TELEPORTER_IDLE)
        return say_end_keep(SKYSTONE_STAYS_DULL, 0);
    if (!bitest(TELEPORTER, EVENT_MARK2)) {
        value[TELEPORTER] = TELEPORTER_IDLE;
        return say_end(SKYSTONE_FADES);
    }
    if (value[TELEPORTER] == TELEPORTER_READY) {
        value[TELEPORTER] = TELEPORTER_USED;
        return say_end(SKYSTONE_QUIETENS);
    }
    if (here() == NEEDLE_ROCK) {
        value[TELEPORTER] = TELEPORTER_IDLE;
        bitmod(FLAG_SET, PROGRESS_FLAGS2, SKYSTONE_LAID_TO_REST);
        return say_end(SKYSTONE_HOME_AT_NEEDLE);
    }
    value[TELEPORTER] = TELEPORTER_READY;
    return say_end(SKYSTONE_READY);
}

// Something carried that the skystone will not lift.
[[nodiscard]] int flight_refused()
{
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({carried(o), bitest(o, NO_TELEPORT), o != JADE_KEY, o != SPHERE}))
            return 1;
    return all_of({carried(CONTAINER136), in_range(value[CONTAINER136], VESSEL_WATER, SKIN_PART_DRUNK)});
}

// The far end of the lake's flight, and the ring of stones it comes down in.
constexpr Span STORM_CAVES[] = {{RIVER_STAIR, RIVER_STAIR}, {WEATHER_CAVE, WEATHER_CAVE}};
constexpr Span STONEFOLD_LANDINGS[] = {{STONEFOLD_7, STONEFOLD_7}, {STONEFOLD_16, STONEFOLD_16}};
constexpr Span RING_AND_FOLD[] = {{HENGE, STONEFOLD_16}};

// The flying word, clause 1: the flight, from the places the stone knows.
[[nodiscard]] int p326()
{
    if (typed("teleport"))
        return say_end_keep(WISP_OR_TELEPORT, 1);
    if (!any_of({one_word(), named(TELEPORTER)}))
        return 0;
    if (!all_of({near(TELEPORTER), value[TELEPORTER] == TELEPORTER_READY})) {
        if (!near(TELEPORTER))
            return 0;
        if (bitest(TELEPORTER, EVENT_MARK2))
            return say_end(SKYSTONE_NOT_READY);
        return say_end(SKYSTONE_WONT_FLY);
    }
    if (carried(POINTER))
        return say_end(POINTER_HOLDS_YOU_DOWN);
    if (all_of({here() == OLD_WALL, !bitest(EVENT_FLAGS, FLIGHT_CONFIRMED)})) {
        value[QUESTION] = Q_TELEPORT;
        return say_end(ASK_FLY_FROM_WALL);
    }
    value[TELEPORTER] = TELEPORTER_USED;
    if (flight_refused())
        return say_end(TOO_HEAVY_TO_FLY);
    if (here() == OLD_WALL) {
        apport(TELEPORTER, HENGE);
        set(TO_TEXT, FORCING_WARNING, FROM_CONSTANT, 0); // a new start for forcing, as after any move
        value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
        CALL(moveto(TRANSIT_PLACE, -FLIGHT_FROM_WALL));
        return 0;
    }
    if (here() == BLACK_MERE_7) {
        apport(TELEPORTER, ROUNDSHORE);
        CALL(moveto(ROUNDSHORE, -FLIGHT_OVER_MERE));
        return 0;
    }
    if (here_within_any(STORM_CAVES))
        return say_end(STORM_HOLDS_STONE);
    if (here() == DOME) {
        apport(TELEPORTER, PUMP_ROOM);
        CALL(moveto(PUMP_ROOM, -FLIGHT_FROM_DOME));
        return 0;
    }
    if (here_within_any(STONEFOLD_LANDINGS)) {
        apport(TELEPORTER, HENGE);
        if (value[STAIR_SMOKE_NOTE] == STAIR_SMOKE_NOTE_HINTED)
            value[STAIR_SMOKE_NOTE] = STAIR_SMOKE_NOTE_SEEN_FROM_AIR; // the stair's smoke, seen from the air
        CALL(moveto(HENGE, -FLIGHT_TO_HENGE));
        return 0;
    }
    say(0, SKYSTONE_RISES_AND_FALLS, 0);
    if (here_within_any(RING_AND_FOLD))
        say(0, STONES_PULL_IT_DOWN, 0);
    return end_turn();
}

// Clause 2: a flight to a place named, or of anything else.
[[nodiscard]] int p327()
{
    if (any_of({one_word(), is_place(value[ARG2])}))
        return say_end(FLY_HOW);
    return say_end(CANT_DO_THAT);
}

// The flying word: its clauses in order.
[[nodiscard]] int p325() { return run_clauses({p326, p327}); }

// The climbing word: the drift's crests, the hills, else the skystone.
constexpr Span DRIFT_CRESTS[] = {{DRIFT_1, 592}};
constexpr Span HILLS_AND_SLUICES[] = {{WHINMOOR_1, LOST_HUB}, {SLUICE_HEAD, SLUICE}};

// CLIMB: the drift crests, the Grey Hollow, the hills and sluices; the ready
// skystone flies; a lone CLIMB asks what.
[[nodiscard]] int p139()
{
    if (all_of({any_of({one_word(), anyof(NEEDLE_ROCK, DIR9, -1)}), here_within_any(DRIFT_CRESTS)}))
        return say_end(DRIFT_TOO_SOFT_TO_CLIMB);
    if (all_of({any_of({one_word(), anyof(DRAWBRIDGE, MIST, -1)}), here() == LOST_HUB}))
        return say_end_keep(NOTHING_TO_CLIMB, 0);
    if (all_of({any_of({one_word(), anyof(DRAWBRIDGE, MIST, HEATH, -1)}), here_within_any(HILLS_AND_SLUICES)}))
        return say_end_keep(NOTHING_HIGH_TO_CLIMB, 0);
    if (all_of({any_of({named(TELEPORTER), one_word()}), near(TELEPORTER), value[TELEPORTER] == TELEPORTER_READY}))
        CALL(call_handler(FLY));
    if (one_word())
        return say_end(CLIMB_WHAT);
    return 0;
}

// The mirror word: through the glass wall to the other gallery.
[[nodiscard]] int p706()
{
    // The word spelled out in full is left to the fallbacks.
    if (any_of({typed("reflecti"), typed("reflectio"), typed("reflection"), typed("reflections")}))
        return 0;
    if (!one_word()) {
        CALL(p39());
        return 0;
    }
    if (near(GLASS_WALL)) {
        // The band does not follow through the glass: the side left is
        // closed to it, unless the other side already is.
        if (here() == GLASS_GALLERY) {
            if (!bitest(GLASS_GALLERY, NO_BAND))
                bitmod(FLAG_SET, FAR_GLASS_GALLERY, NO_BAND);
            CALL(moveto(FAR_GLASS_GALLERY, FORCED_MOVE_CONTINUE));
        } else {
            if (!bitest(FAR_GLASS_GALLERY, NO_BAND))
                bitmod(FLAG_SET, GLASS_GALLERY, NO_BAND);
            CALL(moveto(GLASS_GALLERY, FORCED_MOVE_CONTINUE));
        }
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        bitmod(FLAG_CLEAR, GLASS_WALL, EVENT_MARK2);
        if (location[BAND] != OFFSTAGE) {
            let_ref(PLACE_LOOP, location[BAND]);
            if (value[PLACE_LOOP] == here()) {
                say(SAY_KEEP_QUALIFIER, THROUGH_THE_GLASS, 1);
                say(0, BAND, 0);
                return end_turn();
            }
            if (value[PLACE_LOOP] == value[THERE])
                return say_end_naming(BAND_LEFT_BEHIND_GLASS, BAND);
        }
        // The band elsewhere, or off stage: the crossing alone.
        return say_end_keep(THROUGH_THE_GLASS, 0);
    }
    if (near(BLACK_POOL))
        return say_end(POOL_REFLECTS);
    return say_end(NOTHING_REFLECTS);
}

} // namespace

HANDLERS({
    HANDLER(YSSENDAR, p47),
    HANDLER(FLY, p325),
    HANDLER(CLIMB, p139),
    HANDLER(REFLECT, p706),
})
