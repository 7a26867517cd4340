// Dropping the objects that do not simply land where the player stands: the
// glow-pearl, the crystal needle, the newt let out of its cage, the cage, the
// glass goblet, what is dropped at the Drift's edge, and the honeycomb.
#include <cassert>

#include "output.h"
#include "proc.h"
#include "procs.h"

namespace {

// On the Cliff Steps whatever falls is gone down the face.
[[nodiscard]] int on_the_steps() { return in_range(here(), CLIFF_STEP_1, CLIFF_STEP_9); }
[[nodiscard]] int lands_here() { return value[DROP_PLACE] == here(); }

// Says the landing text a place handler chose; it always sets the place
// and the text together, so the text is a reference.
[[nodiscard]] int say_drop_text(int flags, int qualifier)
{
    assert(typeword(DROP_TEXT) == REF);
    return say_end_as(flags | SAY_VARIABLE, DROP_TEXT, qualifier);
}

// How the newt fares when it is let out in front of a creature: it is eaten,
// it is watched, it makes a creature leave, or its fate is the player's too.
enum class Fate { Watched, Eaten, ToadLeaves, EatenAndDeadly, NotInterested, BandEats };
struct Reaction {
    Fate fate;
    int variant; // of the newt's release text
};
// The first creature near decides; a row applies only while the creature's
// state is below state_limit (0: in any state). Asleep: its state is 0.
struct Witness {
    int creature;
    int state_limit;
    Reaction asleep;
    Reaction awake;
};
constexpr Witness NEWT_WITNESSES[] = {
    {TOAD, 0, {Fate::ToadLeaves, 0}, {Fate::ToadLeaves, 0}},
    {SLOTH, 0, {Fate::Eaten, 1}, {Fate::NotInterested, 0}},
    {CAT, 0, {Fate::Watched, 2}, {Fate::Watched, 2}},
    {HAG, 0, {Fate::Watched, 3}, {Fate::Watched, 3}},
    {WOLF, 0, {Fate::Eaten, 4}, {Fate::Eaten, 4}},
    {SALAMANDER, 0, {Fate::Eaten, 5}, {Fate::Watched, 6}},
    {WARDEN, 2, {Fate::EatenAndDeadly, 7}, {Fate::EatenAndDeadly, 7}},
    {SPINNER, 0, {Fate::Eaten, 8}, {Fate::Eaten, 8}},
    {BAND, 0, {Fate::BandEats, 0}, {Fate::BandEats, 0}},
};

[[nodiscard]] int newt_meets(const Reaction& r)
{
    switch (r.fate) {
    case Fate::Watched:
        return say_end_keep(NEWT_LET_OUT, r.variant);
    case Fate::Eaten:
        CALL(p945());
        return say_end_keep(NEWT_LET_OUT, r.variant);
    case Fate::ToadLeaves:
        apport(TOAD, LIMBO);
        bitmod(FLAG_CLEAR, TOAD_HALL, HINTABLE);
        bitmod(FLAG_CLEAR, TOAD_HALL, NO_BAND);
        return say_end_keep(NEWT_LET_OUT, r.variant);
    case Fate::EatenAndDeadly:
        say(SAY_KEEP_QUALIFIER, NEWT_LET_OUT, r.variant);
        CALL(p945());
        CALL(p154());
        return end_turn();
    case Fate::NotInterested:
        return say_end_naming(NEWT_IGNORED, ARG2);
    case Fate::BandEats:
        CALL(p945());
        say(SAY_NAMING, BAND_SNATCHES_NEWT, BAND);
        return end_turn();
    }
    return 0;
}

} // namespace

// Dropping the glow-pearl: it lights the Scratched Cave, shines where it
// falls, or rolls from the shaft to the shore.
[[nodiscard]] int p235()
{
    if (!carried(GLOW_PEARL))
        return 0;
    // A pearl let fall into the shaft from beside it rolls onto the shore.
    if (all_of({value[DROP_PLACE] == BELLWEED_SHAFT, here() != BELLWEED_SHAFT}))
        let_ref(DROP_PLACE, MERE_SHORE_4);
    apport(GLOW_PEARL, DROP_PLACE);
    bitmod(FLAG_CLEAR, GLOW_PEARL, EVENT_MARK);

    if (any_of({value[GLOW_PEARL] > PEARL_DULL, here() == SCRATCHED_CAVE})) {
        value[GLOW_PEARL] = GLOW_PEARL_SPENT;
        if (here() == SCRATCHED_CAVE) {
            say(0, PEARL_LIGHTS_THE_SCRATCHES, 0);
            if (!bitest(STATUS, LIGHT)) {
                bitmod(FLAG_SET, STATUS, LIGHT);
                let(RESULT, 1);
            } else {
                let(RESULT, 0);
            }
            if (near(DARKLING))
                CALL(p659());
            if (value[RESULT] == 1) {
                say(0, BLANK_LINE, 0);
                CALL(p188(ref(STANDARD)));
            }
            if (lands_here())
                return end_turn();
        } else if (!lands_here()) {
            if (near(GLOW_PEARL))
                value[GLOW_PEARL] = GLOW_PEARL_DROPPED;
            if (on_the_steps()) {
                say(SAY_KEEP_QUALIFIER, PEARL_DROPPED_SHINING, 1);
                return say_end(DROPPED_OVER_THE_EDGE);
            }
            say(SAY_KEEP_QUALIFIER, PEARL_DROPPED_SHINING, 2);
            return say_end(BLANK_LINE);
        } else {
            say(SAY_KEEP_QUALIFIER, PEARL_DROPPED_SHINING, 0);
            if (!bitest(STATUS, LIGHT)) {
                // The next turn describes the place it has lit.
                bitmod(FLAG_SET, STATUS, LIGHT);
                bitmod(FLAG_SET, STATUS, MOVED);
                say(0, BLANK_LINE, 0);
            }
            return say_end(BLANK_LINE);
        }
    } else {
        if (all_of({!lands_here(), on_the_steps()})) {
            say(0, PEARL_FALLS_DARK, 0);
            return say_end(DROPPED_OVER_THE_EDGE);
        }
        if (lands_here())
            let(DROP_PLACE, 0);
        if (!bitest(STATUS, LIGHT))
            return say_end(PEARL_DROPPED_IN_DARK);
        return say_end_naming(PEARL_DROPPED, DROP_PLACE);
    }

    // The landing text of the place it went to.
    if (value[LANDING_FORM] == LANDING_AFTER_REPLY) {
        say(SAY_NAMING, DONE_TO_OBJECT, GLOW_PEARL);
        return say_drop_text(SAY_KEEP_QUALIFIER, 0);
    }
    return say_drop_text(SAY_NAMING, GLOW_PEARL);
}

// Dropping the crystal needle: the jolt turns it three points; says where
// it fell and when it settles northwest.
[[nodiscard]] int p236()
{
    if (!carried(POINTER))
        return 0;
    // A drop jolts the needle three points round the compass.
    value[POINTER] += 3;
    if (value[POINTER] > POINTER_NORTHWEST)
        value[POINTER] -= 8;
    apport(POINTER, DROP_PLACE);
    int variant = 1;
    if (near(POINTER))
        variant = 0;
    else if (on_the_steps())
        variant = 3;
    else if (value[DROP_PLACE] == BELLWEED_SHAFT)
        variant = 2;
    value[NEEDLE_DROPPED] = variant;
    say(SAY_NAMING, NEEDLE_DROPPED, POINTER);
    if (variant == 3) {
        glue_text();
        return say_end_keep(DROPPED_OVER_THE_EDGE, 0);
    }
    if (all_of({value[POINTER] == POINTER_NORTHWEST, !bitest(POINTER, EVENT_MARK)})) {
        bitmod(FLAG_SET, POINTER, EVENT_MARK);
        return say_end(NEEDLE_SETTLES_NORTHWEST);
    }
    return end_turn();
}

// The newt let out of the cage: the creatures near meet it, the hermit's
// fire wakes fatally, or it scurries off.
[[nodiscard]] int p232()
{
    if (!all_of({value[NEWT] == NEWT_CAGED, near(CAGE)}))
        return 0;
    apport(NEWT, HERE);
    value[NEWT] = NEWT_FREE;

    for (const Witness& w : NEWT_WITNESSES) {
        const int applies = all_of({near(w.creature), any_of({w.state_limit == 0, value[w.creature] < w.state_limit})});
        if (applies)
            return newt_meets(value[w.creature] == 0 ? w.asleep : w.awake);
    }

    if (all_of({here() == HERMITS_FIRE, location[ROPE] != LIMBO})) {
        say(SAY_KEEP_QUALIFIER, NEWT_LET_OUT, 9);
        say(0, NEWT_WAKES_THE_FIRE, 0);
        CALL(p154());
        return end_turn();
    }
    const int calm = all_of({bitest(evar(HERE), CALM), !in_range(here(), DRIFT_1, DRIFT_BORDER_10),
                             !bitest(evar(HERE), NO_POINTER_CHECK)});
    if (calm) {
        int t = 1;
        if (location[TOAD] != TOAD_HALL) {
            CALL(p945());
            t = 3;
        }
        return say_end_keep(NEWT_SCURRIES_OFF, near(CAIRN) ? t - 1 : t);
    }
    say(SAY_KEEP_QUALIFIER, NEWT_SCURRIES_OFF, 1);
    if (here() == TROUGH_ROOM)
        CALL(p940());
    return end_turn();
}

// Dropping the cage, and the newt in it with it where the cage lands.
[[nodiscard]] int p233()
{
    if (!carried(CAGE))
        return 0;
    apport(CAGE, DROP_PLACE);
    say(SAY_NAMING, VERB_DONE, ARG1);
    if (carried(NEWT)) {
        apport(NEWT, HERE);
        say(0, CAGE_WITH_NEWT, 0);
        if (!lands_here()) {
            if (here() == LANDING) {
                say(SAY_KEEP_QUALIFIER, NEWT_GOES_WITH_CAGE, 1);
            } else {
                say(0, BLANK_LINE, 0);
                say(SAY_KEEP_QUALIFIER, NEWT_GOES_WITH_CAGE, 0);
            }
            apport(NEWT, DROP_PLACE);
        }
    } else {
        say(SAY_NAMING, DONE_TO_OBJECT, ARG2);
    }
    if (here() == UPPER_CHAIN_HOLE)
        apport(CAGE, CHAIN_HOLE); // it rolls on down the hole
    if (here() == TROUGH_ROOM)
        CALL(p940());
    return end_turn();
}

// Dropping the goblet: on the sheepskin it lands softly, else it breaks.
[[nodiscard]] int p237()
{
    if (!carried(GOBLET))
        return 0;
    apport(GOBLET, DROP_PLACE);
    if (here() == SLAB_ROOM)
        return say_end(DONE);
    if (lands_here()) {
        // The goblet's own text tells how it lands: softly, or in pieces.
        if (lies_here(SHEEPSKIN)) {
            value[GOBLET] = GOBLET_LANDS_SOFTLY;
            say(0, GOBLET, 0);
            value[GOBLET] = 0;
        } else {
            value[GOBLET] = GOBLET_SHATTERED;
            say(0, GOBLET, 0);
            apport(GOBLET, LIMBO);
            apport(BROKEN_GLASS, HERE);
        }
    } else {
        say(0, GOBLET_BREAKS_AWAY, 0);
        apport(GOBLET, LIMBO);
        apport(BROKEN_GLASS, DROP_PLACE);
    }
    if (here() == TROUGH_ROOM)
        CALL(p940());
    return end_turn();
}

// Drops at the Drift's edge: the sand swallows the light things.
[[nodiscard]] int p935()
{
    if (!anyof(CORK_BELT, MAP_SCRAP, FIGURINE, HAND_BELL, HONEYCOMB, -1))
        return 0;
    say(SAY_NAMING, SAND_TAKES_IT, ARG2);
    return say_end_keep(SAND_SWALLOWS, anyof(HONEYCOMB, CORK_BELT, -1) ? 0 : 1);
}

// The honeycomb used up: eaten by the newt, or it tames the newt once.
[[nodiscard]] int p305()
{
    if (!carried(HONEYCOMB))
        return say_end(NO_HONEYCOMB);
    apport(HONEYCOMB, OFFSTAGE);
    if (all_of({carried(FORK), ishere(NEWT, 0, 0)})) {
        say(0, HONEYCOMB_EATEN, 0);
        return say_end(NEWT_LICKS_THE_HONEY);
    }
    if (bitest(PROGRESS_FLAGS2, 3))
        return say_end(HONEY_GONE_AGAIN);
    bitmod(FLAG_SET, PROGRESS_FLAGS2, 3);
    return say_end_keep(NEWT_TAMED, 0);
}

NO_HANDLERS
