// Containers and what they hold. The jug, the flask and the waterskin hold
// their content as their state (VESSEL_EMPTY, VESSEL_WATER, VESSEL_OIL,
// VESSEL_MEAD, VESSEL_MASH; the waterskin also past VESSEL_MASH, water drunk
// from, and SKIN_FOULED after mash); a liquid is never an object
// that moves. Here: choosing a container for a liquid, naming its content,
// pouring it out, pouring it on the bellweed and on the door, spilling it when
// a container is dropped away, and the mash, the bellweed and the cat.
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int chosen() { return value[CONTAINER]; }

[[nodiscard]] int holds_water(int c) { return any_of({value[c] == VESSEL_WATER, all_of({c == CONTAINER136, value[c] > VESSEL_MASH})}); }

// Chooses the first container that holds what a caller wants: those carried
// before those lying here, each group in the order given.
[[nodiscard]] int choose(std::initializer_list<int> order, int (*holds)(int))
{
    for (int c : order)
        if (all_of({carried(c), holds(c)}))
            return c;
    for (int c : order)
        if (all_of({lies_here(c), holds(c)}))
            return c;
    return 0;
}

// Where a liquid has gone, a mark is left for the place's description; the
// flask pours too neatly to leave one.
void mark_spill(int container, int place_var)
{
    if (container != CONTAINER123)
        bitmod(FLAG_SET, evar(place_var), SPILL_MARK);
}

// The strand under the great bellweed, whose state follows the bellweed's.
void set_strand(int state)
{
    for (int p = MERE_SHORE_2; p <= MERE_SHORE_4; ++p)
        value[p] = state;
}

// Pours the chosen container on the door: the liquid that sets it to `to`
// does, another finds it already so.
[[nodiscard]] int pour_on_door(int liquid, int to, int text)
{
    value[chosen()] = VESSEL_EMPTY;
    mark_spill(chosen(), HERE);
    if (value[DOOR] != to) {
        value[DOOR] = to;
        return say_end(text);
    }
    say(SAY_NAMING, VERB_DONE, liquid);
    return say_end_naming(DONE_TO_OBJECT, DOOR);
}

} // namespace

// What the chosen CONTAINER holds, as a reference into RESULT: water, rock
// oil, mead or mash (0 when it is empty). Never ends the turn.
[[nodiscard]] int p888()
{
    const int s = value[chosen()];
    int content = 0;
    if (any_of({s == VESSEL_WATER, s > VESSEL_MASH}))
        content = LIQUID120;
    else if (s == VESSEL_OIL)
        content = LIQUID121;
    else if (s == VESSEL_MEAD)
        content = LIQUID122;
    else if (s == VESSEL_MASH)
        content = CONTENT87;
    if (content == 0)
        let(RESULT, 0);
    else
        let_ref(RESULT, content);
    return 0;
}

// Chooses the carried container of water (the skin first) into CONTAINER;
// with ask 1, none refuses the command, else CONTAINER is 0.
[[nodiscard]] int p321(Arg ask)
{
    Frame<1> f{ask};
    const int c = choose({CONTAINER136, CONTAINER119, CONTAINER123}, holds_water);
    if (c != 0) {
        let_ref(CONTAINER, c);
        return 0;
    }
    if (f.val[0] == 1)
        return say_end_naming(NOT_CARRYING, LIQUID120);
    let(CONTAINER, 0);
    return 0;
}

// Chooses the carried container of rock oil into CONTAINER; with ask 1,
// none refuses the command, else CONTAINER is 0.
[[nodiscard]] int p320(Arg ask)
{
    Frame<1> f{ask};
    const int c = choose({CONTAINER119, CONTAINER123}, [](int x) { return static_cast<int>(value[x] == VESSEL_OIL); });
    if (c != 0) {
        let_ref(CONTAINER, c);
        return 0;
    }
    if (f.val[0] == 1)
        return say_end_naming(NOT_CARRYING, LIQUID121);
    let(CONTAINER, 0);
    return 0;
}

// Pours out the chosen CONTAINER where it lands (DROP_PLACE): the wyvern
// wants mead; QUIET_POUR pours without a word.
[[nodiscard]] int p218()
{
    if (chosen() == 0)
        return say_end(NOTHING_TO_POUR);
    CALL(p888());
    if (value[RESULT] == LIQUID122) {
        if (near(CAPTOR))
            return say_end(WYVERN_WANTS_THE_MEAD);
        say(0, MEAD_POURED_AWAY, 0);
    }
    value[chosen()] = VESSEL_EMPTY;
    mark_spill(chosen(), DROP_PLACE);
    if (value[QUIET_POUR] == 1) {
        let(QUIET_POUR, 0);
        return 0;
    }
    say(SAY_NAMING, CONTENT_POURED, RESULT);
    say(SAY_NAMING, CONTAINER_NOW_EMPTY, CONTAINER);
    if (all_of({chosen() != CONTAINER123, value[DROP_PLACE] == here()}))
        return say_end(POURED_ON_THE_GROUND);
    return say_end(BLANK_LINE);
}

// Pours out or spills the chosen CONTAINER: at the murklings a throw
// drenches them, mash is tipped out, anything else is poured (p218).
[[nodiscard]] int p268()
{
    if (chosen() == 0)
        return say_end(NOTHING_TO_POUR);
    // The content as it was, kept beside the container's reference.
    value[CONTENTS] = value[chosen()];
    *bitword(CONTENTS) = static_cast<int16_t>(typeword(CONTAINER));
    if (value[CONTENTS] <= VESSEL_EMPTY)
        return say_end_naming(CONTAINER_ALREADY_EMPTY, CONTAINER);
    if (all_of({near(BAND), anyof(THROW, -1)})) {
        CALL(p888());
        value[chosen()] = VESSEL_EMPTY;
        bitmod(FLAG_SET, BAND, EVENT_MARK2);
        say(SAY_NAMING, THROWN_AWAY, RESULT);
        say(SAY_NAMING, CONTAINER_EMPTIED, CONTAINER);
        return say_end_naming(MURKLINGS_DRENCHED, BAND);
    }
    if (value[CONTENTS] == VESSEL_MASH) {
        value[chosen()] = chosen() == CONTAINER136 ? SKIN_FOULED : VESSEL_EMPTY;
        apport(CONTENT87, DROP_PLACE);
        return say_end(MASH_TIPPED_OUT);
    }
    CALL(p218());
    return 0;
}

// Water poured on the bellweed: each watering swells it, the third makes it
// slump; the great bellweed is in the way.
[[nodiscard]] int p903()
{
    if (chosen() == 0)
        CALL(p321(num(1)));
    if (near(GREAT_BELLWEED))
        return say_end(GREAT_BELLWEED_IN_THE_WAY);
    value[chosen()] = VESSEL_EMPTY;
    if (chosen() == CONTAINER123)
        return say_end_naming(FLASK_TRICKLES, CONTAINER);
    say(SAY_NAMING, WATER_POURED_ON, LIQUID120);
    say(SAY_NAMING, CONTAINER_EMPTIED, CONTAINER);
    // Each watering swells the bellweed, and the third makes it slump.
    if (value[BELLWEED] == BELLWEED_HUGE) {
        value[BELLWEED] = BELLWEED_SMALL;
        bitmod(FLAG_SET, BELLWEED_CAP, UNLISTED);
        say(0, BELLWEED_SLUMPS, 0);
    } else if (value[BELLWEED] == BELLWEED_SWOLLEN) {
        value[BELLWEED] = BELLWEED_HUGE;
        bitmod(FLAG_CLEAR, BELLWEED_CAP, UNLISTED);
        say(0, BELLWEED_SWELLS_AGAIN, 0);
    } else {
        value[BELLWEED] = BELLWEED_SWOLLEN;
        bitmod(FLAG_CLEAR, BELLWEED_CAP, UNLISTED);
        say(0, BELLWEED_SWELLS, 0);
    }
    value[BELLWEED_CAP] = value[BELLWEED];
    say(0, BLANK_LINE, 0);
    return say_end(BELLWEED);
}

// Rock oil poured on the door: it opens freely.
[[nodiscard]] int p634()
{
    if (chosen() == 0)
        CALL(p320(num(1)));
    return pour_on_door(LIQUID121, 1, DOOR_OILED);
}

// Water poured on the door: it swells shut.
[[nodiscard]] int p904()
{
    if (chosen() == 0)
        CALL(p321(num(1)));
    return pour_on_door(LIQUID120, 0, DOOR_SWELLS_SHUT);
}

// Feeding the great bellweed with mash or the spore packet: it grows, then
// opens the way down; refused when it has had enough or there is no food.
[[nodiscard]] int p304()
{
    if (near(BELLWEED))
        return say_end(BELLWEED_IN_THE_WAY);
    if (isnear(GREAT_BELLWEED, 0, 2))
        return say_end(GREAT_BELLWEED_FED_ENOUGH);
    if (!any_of({have(CONTAINER136, 0, VESSEL_MASH), carried(SPORE_PACKET)}))
        return say_end(NOTHING_TO_FEED_IT);

    int with_meal = 0;
    if (all_of({carried(SPORE_PACKET), !anyof(CONTAINER136, CONTENT87, -1)})) {
        if (!any_of({value[SPORE_PACKET] == SPORE_PACKET_OPENED, anyof(OPEN, UNSEAL, -1)}))
            say(0, PACKET_TORN_OPEN, 0);
        apport(SPORE_PACKET, LIMBO);
        apport(OPEN_PACKET, CARRIED);
        with_meal = 1;
    } else {
        value[CONTAINER136] = SKIN_FOULED;
        apport(HERMIT, LIMBO);
    }
    let(REGION_ENTRY, 0);
    if (value[GREAT_BELLWEED] == 0) {
        say(SAY_KEEP_QUALIFIER, GREAT_BELLWEED_GROWS, with_meal);
        value[GREAT_BELLWEED] = GREAT_BELLWEED_SWOLLEN;
        set_strand(1);
        let(REGION_TURNS, 0);
    } else {
        bitmod(FLAG_CLEAR, BELLWEED_SHAFT, HINTABLE);
        say(SAY_KEEP_QUALIFIER, GREAT_BELLWEED_OPENS_THE_WAY, with_meal);
        value[GREAT_BELLWEED] = GREAT_BELLWEED_FLOOR_BROKEN;
        value[ROOT_HOLE] = ROOT_HOLE_OPEN;
        set_strand(2);
        bitmod(FLAG_CLEAR, ROOT_HOLE, UNLISTED);
    }
    say(0, BLANK_LINE, 0);
    return say_end(GREAT_BELLWEED);
}

// A container dropped: where it falls out of reach a full one arrives empty
// and spills; set down full here, it stays full.
[[nodiscard]] int p238()
{
    const int c = value[ARG2];
    if (!carried(c))
        return 0;
    const int s = value[c];
    if (value[DROP_PLACE] != here()) {
        // Only a full container arrives empty; an empty one keeps its state,
        // so that a closed flask stays closed.
        if (s > VESSEL_EMPTY)
            value[c] = all_of({c == CONTAINER136, s == VESSEL_MASH}) ? SKIN_FOULED : VESSEL_EMPTY;
        if (c == CONTAINER123)
            return 0;
        if (all_of({c == CONTAINER136, s == VESSEL_MASH})) {
            apport(CONTENT87, DROP_PLACE);
            return 0;
        }
        if (all_of({s > VESSEL_EMPTY, !in_range(here(), DRIFT_1, DRIFT_BORDER_10)}))
            bitmod(FLAG_SET, evar(DROP_PLACE), SPILL_MARK);
        return 0;
    }
    if (s > VESSEL_EMPTY) {
        apport(c, HERE);
        return say_end_naming(SET_DOWN_FULL, ARG2);
    }
    return 0;
}

// The dried meat given to the hermit: he trades it for the mash, once.
[[nodiscard]] int p306()
{
    if (!near(DRIED_MEAT))
        return say_end(NOTHING_TO_FEED_IT);
    if (any_of({location[CONTENT87] == LIMBO, !bitest(CONTENT87, SEEN)})) {
        apport(DRIED_MEAT, OFFSTAGE);
        apport(CONTENT87, HERE);
        bitmod(FLAG_SET, CONTENT87, SEEN);
        value[HERMIT] = HERMIT_HELPED;
        return say_end(HERMIT_TRADES_MASH);
    }
    say(SAY_NAMING, THROWN_AWAY, HERMIT);
    return say_end_naming(NO_USE_FOR_IT, DRIED_MEAT);
}

// The mash must be at hand (in the skin, or with mode 1 the skin that held
// it): refuses the command when it is not.
[[nodiscard]] int p126(Arg mode)
{
    Frame<1> f{mode};
    const int skin_full = isnear(CONTAINER136, 0, VESSEL_MASH);
    const int skin_used = all_of({f.val[0] == 1, isnear(CONTAINER136, 0, SKIN_FOULED)});
    if (any_of({near(CONTENT87), skin_full, skin_used}))
        return 0;
    return say_end_naming(NOT_HERE, all_of({two_words(), value[ARG2] == CONTENT87}) ? ARG2 : CONTENT87);
}

// A container or liquid offered to the cat: it laps water, spurns oil and
// mash, and drinks mead from the skin once.
[[nodiscard]] int p883()
{
    int c = 0;
    for (int x : {CONTAINER119, CONTAINER123, CONTAINER136})
        if (all_of({c == 0, anyof(x, -1)}))
            c = x;
    if (c != 0) {
        if (!carried(c)) {
            CALL(p625(ref(c)));
            return 0;
        }
        const int s = value[c];
        if (s <= VESSEL_EMPTY)
            return say_end_naming(CAT_SNIFFS_EMPTY, c);
        if (s == VESSEL_WATER) {
            say(SAY_NAMING, CAT_OFFERED, ARG2);
            return say_end(CAT_LAPS_WATER);
        }
        if (s == VESSEL_OIL)
            return say_end(CAT_SPURNS_OIL);
        if (s == VESSEL_MASH)
            return say_end(CAT_SPURNS_MASH);
        if (s == VESSEL_MEAD) {
            if (value[CAT] == CAT_BROUGHT_TEETH)
                return say_end(CAT_HAS_HAD_ENOUGH);
            if (c == CONTAINER136) {
                value[c] = VESSEL_EMPTY;
                apport(c, HERE);
                value[CAT] = CAT_FRIENDLY;
                return say_end(CAT_DRINKS_THE_MEAD);
            }
            return say_end(CAT_CANT_REACH_MEAD);
        }
    }
    if (anyof(LIQUID120, -1)) {
        CALL(p321(num(0)));
        if (chosen() == 0)
            return say_end_naming(NOT_CARRYING, LIQUID120);
        say(SAY_NAMING, CAT_OFFERED, CONTAINER);
        return say_end(CAT_LAPS_WATER);
    }
    if (anyof(LIQUID122, -1)) {
        if (value[CAT] == CAT_BROUGHT_TEETH)
            return say_end(CAT_HAS_HAD_ENOUGH);
        if (have(CONTAINER136, 0, VESSEL_MEAD)) {
            value[CAT] = CAT_FRIENDLY;
            value[CONTAINER136] = VESSEL_EMPTY;
            apport(CONTAINER136, HERE);
            return say_end(CAT_DRINKS_THE_MEAD);
        }
        if (any_of({have(CONTAINER119, 0, VESSEL_MEAD), have(CONTAINER123, 0, VESSEL_MEAD)}))
            return say_end(CAT_CANT_REACH_MEAD);
        return say_end_naming(NOT_CARRYING, LIQUID122);
    }
    if (anyof(LIQUID121, -1)) {
        if (any_of({have(CONTAINER119, 0, VESSEL_OIL), have(CONTAINER123, 0, VESSEL_OIL)}))
            return say_end(CAT_SPURNS_OIL);
        return say_end_naming(NOT_CARRYING, LIQUID121);
    }
    say(SAY_NAMING, THROWN_AWAY, CAT);
    return say_end_naming(NO_USE_FOR_IT, ARG2);
}

NO_HANDLERS
