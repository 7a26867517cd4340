// Small procedures that a few place handlers share: replies about one object,
// refusals while a protected object is carried, and one-time events.
#include "proc.h"
#include "procs.h"

// The light-bridge named: over the rift, over the gulf, none at the raft,
// the salt crossing, or not here.
[[nodiscard]] int p539()
{
    if (near(RIFT))
        return say_end(BRIDGE_OVER_THE_RIFT);
    if (near(GULF))
        return say_end(BRIDGE_OVER_THE_GULF);
    if (near(RAFT))
        return say_end(value[RAFT] == RAFT_DARK ? RAFT_NO_BRIDGE : RAFT_GLOW_NO_BRIDGE);
    if (any_of({here() == SALT_CROSSING_FAR, here() == SALT_CROSSING_NEAR}))
        return say_end(BRIDGE_OF_SALT);
    return say_end_naming(NOT_HERE, LIGHT_BRIDGE);
}

// The vat-worm: refuses eating, feeding and attacks while it is risen; else
// shows its detail text.
[[nodiscard]] int p698()
{
    if (count_of(VAT_WORM) > 1) {
        if (anyof(EAT, -1))
            return say_end(WANTS_NOTHING_OF_IT);
        if (anyof(FEED, -1))
            return say_end(WORM_WONT_BE_FED);
        if (anyof(ATTACK, -1))
            return say_end_naming(WORM_TOO_BIG, VAT_WORM);
    }
    say(SAY_DETAIL, VAT_WORM, 0);
    return end_turn();
}

// The silver teeth: they bite nothing, or nothing is wanted of them.
[[nodiscard]] int p129()
{
    if (have(SILVER_TEETH, 0, 2))
        return say_end(TEETH_BITE_NOTHING);
    return say_end(WANTS_NOTHING_OF_IT);
}

// Refuses with the given text while a protected object is carried.
[[nodiscard]] int p626(Arg text, Arg qualifier)
{
    Frame<2> f{text, qualifier};
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({carried(o), bitest(o, PROTECTED)}))
            return say_end_keep(f.val[0], f.val[1]);
    return 0;
}

// Before a passage that protected objects may not cross: asks QUESTION_TEXT
// when one is carried; the lamp may pass.
[[nodiscard]] int p140()
{
    // The lamp may pass; its question text then reads as though it did.
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!all_of({carried(o), bitest(o, PROTECTED)}))
            continue;
        if (o == LAMP) {
            value[LAMP_MAY_PASS] = LAMP_MAY_PASS_ALONE;
            continue;
        }
        return say_end_variable(QUESTION_TEXT);
    }
    return 0;
}

// The silver teeth turn up once, in the qualifier's variant; the cat's
// state moves on.
[[nodiscard]] int p884(Arg qualifier)
{
    Frame<1> f{qualifier};
    if (bitest(SILVER_TEETH, SEEN))
        return 0;
    apport(SILVER_TEETH, HERE);
    bitmod(FLAG_SET, SILVER_TEETH, SEEN);
    value[CAT] = CAT_BROUGHT_TEETH;
    value[IT] = SILVER_TEETH;
    return say_end_keep(TEETH_TURN_UP, f.val[0]);
}

// The warding ring taken away at the Trap Room, said in the given variant.
[[nodiscard]] int p831(Arg variant)
{
    Frame<1> f{variant};
    value[TRAP_ROOM] = TRAP_ROOM_RING_TAKEN;
    apport(WARDING_RING, OFFSTAGE);
    value[WARDING_RING] = WEARABLE_HELD;
    bitmod(FLAG_SET, BROOCH, SEEN);
    say(SAY_KEEP_QUALIFIER, RING_TAKEN_AWAY, f.val[0]);
    return 0;
}

// The crystal needle points the way: says the given text when it is
// carried and points west to north.
[[nodiscard]] int p817(Arg text, Arg qualifier)
{
    Frame<2> f{text, qualifier};
    if (all_of({carried(POINTER), value[POINTER] >= POINTER_SOUTHWEST, value[POINTER] <= POINTER_NORTHWEST}))
        return say_end_keep(f.val[0], f.val[1]);
    return 0;
}

// No water to fill from on the shores and in the Ring of Stones.
[[nodiscard]] int p756()
{
    if (any_of({in_range(here(), ROUNDSHORE, MERE_SHORE_4), in_range(here(), HENGE, RING_OF_STONES_8)}))
        return say_end(NO_WATER_TO_REACH);
    return 0;
}

NO_HANDLERS
