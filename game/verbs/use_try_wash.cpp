// USE (also reached from TRY), TRY and WASH: a handful of things that can be
// used, tried or washed; the rest is told to say what it means.
#include "proc.h"
#include "procs.h"
#include "verbs/clauses.h"
#include "verbs/openable.h"
#include "verbs/vessels.h"

namespace {

// USE, clause 1: the lantern is used by lighting and dousing it.
[[nodiscard]] int p734()
{
    if (named_near(LAMP))
        return say_end_naming(LAMP_USE_IS_LIGHT, ARG2);
    return 0;
}

// USE, clause 2: the letter.
[[nodiscard]] int p735()
{
    if (named_near(LETTER))
        return say_end(LETTER_IS_FOR_READING);
    return 0;
}

// USE, clause 3: the mirror hung face out, once, on string from the bell.
[[nodiscard]] int p736()
{
    if (!all_of({named_near(MIRROR), value[MIRROR] < MIRROR_HUNG}))
        return 0;
    if (!carried(HAND_BELL))
        return say_end_naming(MIRROR_WANTS_HANGING, ARG1);
    value[MIRROR] = MIRROR_HUNG;
    bitmod(FLAG_CLEAR, MIRROR, UNTOUCHED);
    value[HAND_BELL] = HAND_BELL_HUNG;
    return say_end_naming(MIRROR_HUNG_FACE_OUT, ARG1);
}

// USE, clause 4: the Dry Run, by its place word.
[[nodiscard]] int p737()
{
    if (!anyof(DRY_RUN, -1))
        return 0;
    if (here() == DRY_RUN)
        return say_end(SAY_HOW_TO_USE);
    return say_end_naming(NOT_HERE, DRY_RUN);
}

// The things a place offers as its tool, where the word "tool" means them.
struct PlaceTool {
    int object;
    int places[2];
};
constexpr PlaceTool PLACE_TOOLS[] = {
    {STAIRWAY, {UNDERCROFT_11, CHUTES_13}},
    {TROUGH, {TROUGH_ROOM, CHUTES_12}},
    {MIDDEN, {HOARD, MURKLING_HALLS_8}},
    {INNER_SHUTTER, {MURKLING_HALLS_8, DOME}},
    {DOOR, {GREEN_DOOR, GREEN_DOOR}},
};

// Named by its own word or by "tool".
[[nodiscard]] int tool_named(int object) { return anyof(object, TOOL, -1); }

// USE, clause 5: a named tool is asked what to do with; another thing at
// hand is told the same, a creature refused.
[[nodiscard]] int p738()
{
    if (!two_words())
        return 0;
    for (const PlaceTool& t : PLACE_TOOLS) {
        if (all_of({tool_named(t.object), any_of({here() == t.places[0], here() == t.places[1]})}))
            return say_end_naming(TOOL_USE_HOW, t.object);
    }
    if (all_of({tool_named(KEYS), near(KEYS)})) {
        set(TO_TEXT, TOOL_USE_HOW, FROM_CONSTANT, 1);
        say(SAY_NAMING, TOOL_USE_HOW, KEYS);
        set(TO_TEXT, TOOL_USE_HOW, FROM_CONSTANT, 0);
        return end_turn();
    }
    if (all_of({tool_named(FORK), near(FORK)}))
        return say_end_keep(TOOL_USE_HOW, GLOW);
    if (tool_named(ROPE)) {
        // The rope is named for itself (not for the fork).
        if (any_of({near(ROPE), here() == HERMITS_FIRE}))
            return say_end_naming(TOOL_USE_HOW, ROPE);
        return 0;
    }
    const int x = value[ARG2];
    if (!all_of({is_object(x), near(x)}))
        return 0;
    if (all_of({bitest(x, CREATURE), !anyof(MUSSEL, GAPING_MUSSEL, HERMIT, -1)}))
        return say_end(CANT_DO_THAT);
    return say_end(SAY_HOW_TO_USE);
}

// USE: its clauses in order.
[[nodiscard]] int p733() { return run_clauses({p734, p735, p736, p737, p738}); }

// TRY: the mask is tried on by wearing it, the skystone better left alone;
// anything else is used.
[[nodiscard]] int p132()
{
    if (all_of({anyof(SMOKE_MASK, TELEPORTER, -1), near(value[ARG2])}))
        return say_end(anyof(SMOKE_MASK, -1) ? MASK_TRIED_BY_WEARING : WOULD_NOT_PAT);
    CALL(call_handler(USE));
    return 0;
}

constexpr Span HOLDING_ROOMS[] = {{HOLDING_ROOM, INNER_HOLDING_ROOM}};
constexpr Span MERE_SHORE[] = {{ROUNDSHORE, MERE_SHORE_4}};
constexpr Span RING[] = {{HENGE, RING_OF_STONES_8}};
constexpr Span BREW[] = {{DROWNING_POOL, BREWHOUSE_14}};
// Where the water is bitter cold: the Stonefold's stream under its ice, and
// the Mask and Smoke Galleries high on the Long Stair.
constexpr Span ICY_WATER[] = {{STONEFOLD_12, STONEFOLD_14}, {MASK_GALLERY, SMOKE_GALLERY}};

[[nodiscard]] int worm_stirred_here() { return all_of({here_within_any(HOLDING_ROOMS), bitest(VAT_WORM, EVENT_MARK2)}); }

// WASH with a thing named: the waterskin, then what the water here does to it.
[[nodiscard]] int wash_thing()
{
    const int x = value[ARG2];
    if (any_of({!bitest(x, PORTABLE), !near(x)})) {
        CALL(p39());
        return 0;
    }
    if (anyof(CONTAINER136, -1)) {
        if (value[CONTAINER136] != SKIN_FOULED)
            return say_end(SKIN_CLEAN_ALREADY);
        if (here() == DEPOSIT_PLACE)
            return say_end(SKIN_TOO_FOUL_FOR_SPRING);
        if (here_within_any(MERE_SHORE))
            return say_end(SKIN_OUT_OF_REACH);
        if (any_of({at_source(), here_within_any(RING)})) {
            value[CONTAINER136] = VESSEL_EMPTY;
            return say_end(SKIN_WASHED_OUT);
        }
    }
    if (at_source()) {
        if (worm_stirred_here())
            return say_end(WORM_SMELLS_YOU);
        if (all_of({anyof(HAND_BELL, -1), value[HAND_BELL] == HAND_BELL_HUNG}))
            return say_end(BELL_RINSED);
        if (anyof(TELEPORTER, -1)) {
            if (bitest(TELEPORTER, TREASURE))
                return say_end_keep(SKYSTONE_TREASURE_WASHED, 1);
            return say_end_keep(SKYSTONE_WASHED, 0);
        }
        if (anyof(MIRROR, -1))
            return say_end(MIRROR_RINSED);
        return say_end(RINSED_NO_BETTER);
    }
    CALL(p756());
    return say_end_keep(NO_WATER_TO_WASH_IN, 1);
}

// WASH alone: washing off the vats' reek, in water or from a vessel.
[[nodiscard]] int wash_self()
{
    if (worm_stirred_here()) {
        // Washed clean of the brew, the player no longer draws the worm.
        bitmod(FLAG_CLEAR, VAT_WORM, EVENT_MARK2);
        bitmod(FLAG_SET, PROGRESS_FLAGS, 7);
        bitmod(FLAG_CLEAR, PROGRESS_FLAGS, 6);
        bitmod(FLAG_SET, HOLDING_ROOM, HINTABLE);
        bitmod(FLAG_SET, INNER_HOLDING_ROOM, HINTABLE);
        value[INNER_HOLDING_ROOM] = 0;
        if (near(HAND_BELL))
            value[HAND_BELL] = HAND_BELL_RINSED;
        return say_end(WORM_LOSES_SCENT);
    }
    if (here_within_any(BREW))
        return say_end(NOT_IN_THE_BREW);
    if (at_source())
        return say_end_keep(WASHED_IN_WATER, here_within_any(ICY_WATER) ? 1 : 0);
    CALL(p321(num(0)));
    if (value[CONTAINER] != 0)
        return say_end(WASHED_FROM_VESSEL);
    CALL(p756());
    return say_end_keep(NO_WATER_TO_WASH_IN, 0);
}

// WASH.
[[nodiscard]] int p900()
{
    if (all_of({two_words(), !anyof(HOME, -1)})) {
        CALL(wash_thing());
        return 0;
    }
    CALL(wash_self());
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(USE, p733),
    HANDLER(TRY, p132),
    HANDLER(WASH, p900),
})
