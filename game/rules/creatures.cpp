// The creatures other than the murklings and the Rook: the grey wyvern that
// carries the player to its roost, the darkling of the dark, the pale shade
// that follows, and how every creature takes a thrown or wielded object, the
// firepot, and the glow-newt as food.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// The capture: everything carried falls but the lantern, the jug while the
// bellweed is small, and what is worn. The dried meat does not count, and
// buys the player a landing elsewhere.
[[nodiscard]] int capture()
{
    int count = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!carried(o))
            continue;
        const int kept = any_of({o == LAMP, all_of({o == CONTAINER119, value[BELLWEED] < BELLWEED_HUGE}),
                                 all_of({bitest(o, WEARABLE), value[o] >= WEARABLE_WORN})});
        if (kept)
            continue;
        apport(o, here());
        ++count;
    }
    if (near(DRIED_MEAT))
        count -= 1;
    say(SAY_KEEP_QUALIFIER, WYVERN_SEIZES_YOU, count);
    flush_command();
    if (near(DRIED_MEAT)) {
        apport(DRIED_MEAT, OFFSTAGE);
        CALL(moveto(DEEP_JUNCTION, -WYVERN_TAKES_MEAT));
        return 0;
    }
    value[CAPTOR] = CAPTOR_BROODING;
    let(CAPTOR_TIMER, 5 + irand(4));
    if (value[CAPTOR_TIMER2] >= 0)
        let(CAPTOR_TIMER2, 4 + irand(4));
    CALL(moveto(HATCH_CAVE, -WYVERN_DROPS_YOU_IN_ROOST));
    return 0;
}

// The tamed wyvern's scene, once per arrival: with the skystone and its
// harness, or about the waterskin when the player wears the cork belt.
[[nodiscard]] int tamed_scene(int mode, int worn)
{
    bitmod(FLAG_CLEAR, CAPTOR, PROTECTED);
    if (all_of({near(TELEPORTER), bitest(HARNESS, SEEN)})) {
        if (mode == 1) {
            say(0, WYVERN_EYES_SKYSTONE, 0);
        } else if (value[CAPTOR] == CAPTOR_TAME) {
            value[CAPTOR] = CAPTOR_CONTENT;
            if (value[CAPTOR_MEMO] == -1) {
                if (carried(TELEPORTER))
                    say(SAY_KEEP_QUALIFIER, WYVERN_MEETS_SKYSTONE, worn);
                let(CAPTOR_MEMO, worn);
            } else if (value[CAPTOR_MEMO] == worn) {
                say(0, WYVERN_SETTLES, 0);
            } else if (value[CAPTOR_MEMO] < 2) {
                say(SAY_KEEP_QUALIFIER, WYVERN_NOTICES_BELT, worn);
                let(CAPTOR_MEMO, 2);
            } else {
                say(0, WYVERN_SETTLES, 0);
            }
        }
        return 0;
    }
    if (worn == 0) {
        CALL(moveto(MOORS_EDGE_3, -WYVERN_FLIES_YOU_OFF));
        return 0;
    }
    const int skin = value[CONTAINER136];
    if (all_of({near(CONTAINER136), any_of({skin == 3, skin == 5, skin > 6})})) {
        say(0, WYVERN_SNIFFS_SKIN, 0);
        return 0;
    }
    say(SAY_KEEP_QUALIFIER, WYVERN_SHOWS_SPRING, mode);
    bitmod(FLAG_CLEAR, MOORS_EDGE_3, HINTABLE);
    if (!carried(CONTAINER136)) {
        if (isat(CONTAINER136, -1, 0, OFFSTAGE)) {
            value[CONTAINER136] = VESSEL_MEAD;
            bitmod(FLAG_SET, CONTAINER136, SEEN);
            if (value[LOAD] < value[CAPACITY]) {
                apport(CONTAINER136, CARRIED);
                say(SAY_KEEP_QUALIFIER, WYVERN_GIVES_SKIN, 0);
            } else {
                apport(CONTAINER136, here());
                say(SAY_KEEP_QUALIFIER, WYVERN_GIVES_SKIN, 1);
                say(0, BLANK_LINE, 0);
                say(0, CONTAINER136, 0);
            }
        } else {
            say(0, WYVERN_MISSES_SKIN, 0);
        }
    } else if (any_of({skin == 1, skin == 6})) {
        CALL(moveto(MOORS_EDGE_3, -WYVERN_SPURNS_SKIN));
    } else if (skin == 2) {
        value[CONTAINER136] = VESSEL_MEAD;
        say(0, WYVERN_FILLS_SKIN, 0);
    } else {
        say(0, WYVERN_IGNORES_SKIN, 0);
    }
    return 0;
}

// How the creature near takes an object thrown at it or wielded against it.
enum Foe { TOAD_FOE, SLOTH_FOE, SALAMANDER_ASLEEP, SALAMANDER_AWAKE, HAG_FOE, WOLF_FOE, STALKER_FOE, WARDEN_FOE,
           WHISPERER_FOE, SHADE_FOE, WYVERN_FOE, NO_FOE };
struct FoeRow {
    int creature;
    int state; // -1: any state
    Foe foe;
};
// The first row whose creature is near decides.
constexpr FoeRow FOES[] = {
    {TOAD, -1, TOAD_FOE},          {SLOTH, -1, SLOTH_FOE},   {SALAMANDER, 0, SALAMANDER_ASLEEP},
    {SALAMANDER, -1, SALAMANDER_AWAKE}, {HAG, -1, HAG_FOE},   {WOLF, -1, WOLF_FOE},
    {STALKER, -1, STALKER_FOE},    {WARDEN, -1, WARDEN_FOE}, {WHISPERER, -1, WHISPERER_FOE},
    {SHADE, -1, SHADE_FOE},        {CAPTOR, -1, WYVERN_FOE},
};

Foe foe_near()
{
    for (const FoeRow& r : FOES)
        if (isnear(r.creature, r.state < 0 ? -1 : 0, r.state < 0 ? 0 : r.state))
            return r.foe;
    return NO_FOE;
}

// The firepot broken near a creature: the variant of its reply, per creature.
enum PotEffect { POT_PLAIN, POT_SWALLOWED, POT_GONE, POT_BAND };
struct PotRow {
    int creature;
    int state; // -1: any; otherwise the creature's state must be below it
    int variant;
    PotEffect effect;
};
// The first row whose creature is near decides.
constexpr PotRow POT_ROWS[] = {
    {ROOT_MAW, -1, 5, POT_SWALLOWED}, {BAND, -1, 0, POT_BAND},      {HAG, -1, 0, POT_PLAIN},
    {SALAMANDER, -1, 1, POT_PLAIN},   {TOAD, -1, 3, POT_PLAIN},     {NEWT, -1, 4, POT_PLAIN},
    {SLOTH, 1, 6, POT_PLAIN},         {WHISPERER, -1, 7, POT_PLAIN}, {WARDEN, 2, 8, POT_PLAIN},
    {SHADE, -1, 9, POT_GONE},         {SPINNER, -1, 10, POT_PLAIN}, {WOLF, -1, 11, POT_PLAIN},
    {CAT, -1, 12, POT_PLAIN},
};

} // namespace

// The grey wyvern near the player: its scenes once tamed, its taming with the
// silk lure, its placating with the moonstone, its warning and the capture.
[[nodiscard]] int p383(Arg mode)
{
    Frame<1> f{mode};
    const int worn = have(CORK_BELT, 0, 2);
    const int state = value[CAPTOR];
    if (any_of({state == 5, state == 6})) {
        if (bitest(CAPTOR, PROTECTED))
            CALL(tamed_scene(f.val[0], worn));
        return 0;
    }
    if (carried(SILK_LURE)) {
        say(0, WYVERN_TAMED, 0);
        bitmod(FLAG_CLEAR, CAPTOR, EVENT_MARK);
        apport(WYVERN_SCALE, here());
        bitmod(FLAG_SET, WYVERN_SCALE, SEEN);
        apport(WYVERN_EGG, BLACK_MERE_15);
        bitmod(FLAG_SET, MOORS_EDGE_3, HINTABLE);
        apport(CAPTOR, OLD_WALL);
        value[OLD_WALL] = OLD_WALL_WYVERN_ROOST;
        value[BLACK_MERE_15] = BLACK_MERE_15_EGG_LAID;
        bitmod(FLAG_CLEAR, OLD_WALL, VISITED);
        value[CAPTOR] = CAPTOR_TAME;
        apport(SILK_LURE, LIMBO);
        return 0;
    }
    if (carried(MOONSTONE)) {
        value[CAPTOR] = CAPTOR_HOLDS_MOONSTONE;
        let(CAPTOR_TIMER, 40 + irand(21));
        say(SAY_KEEP_QUALIFIER, WYVERN_SEIZES_YOU, 0);
        say(0, WYVERN_SOOTHED, 0);
        apport(MOONSTONE, OFFSTAGE);
        return 0;
    }
    if (state == 0) {
        const int d = irand(100);
        if (all_of({bitest(CAPTOR, SEEN), !carried(DRIED_MEAT), !bitest(CAPTOR, EVENT_MARK), d < 4})) {
            say(0, WYVERN_WARNS, 0);
            bitmod(FLAG_SET, CAPTOR, EVENT_MARK);
            return 0;
        }
        CALL(capture());
        return 0;
    }
    if (state == 1) {
        say(SAY_KEEP_QUALIFIER, WYVERN_SEIZES_YOU, 0);
        flush_command();
        if (value[CAPTOR_TIMER] > 0) {
            CALL(moveto(HATCH_CAVE, -WYVERN_DROPS_YOU_IN_ROOST));
            return 0;
        }
        say(0, WYVERN_DEVOURS_YOU, 0);
        value[CAPTOR] = 0;
        CALL(p154());
    }
    return 0;
}

// The roost, every turn there while the player is the wyvern's prisoner: a
// light far off once, and when the wyvern's patience runs out a growing
// chance that it comes back hungry.
[[nodiscard]] int p243()
{
    if (value[CAPTOR] != CAPTOR_BROODING)
        return 0;
    if (value[CAPTOR_TIMER2] >= 0) {
        value[CAPTOR_TIMER2] -= 1;
        if (value[CAPTOR_TIMER2] == 0) {
            say(0, LIGHT_SEEN_FROM_ROOST, 0);
            bitmod(FLAG_SET, DISTANT_LIGHT, SEEN);
            let(CAPTOR_TIMER2, -1);
        }
    }
    if (value[CAPTOR_TIMER] > 0)
        return 0;
    int c = 9 + value[CAPTOR_TIMER];
    if (c < 1)
        c = 1;
    if (irand(100) < c * 10) {
        say(0, WYVERN_CIRCLES_ROOST, 0);
        return 0;
    }
    say(0, WYVERN_RETURNS_HUNGRY, 0);
    say(0, WYVERN_DEVOURS_YOU, 0);
    CALL(moveto(ROOST, FORCED_MOVE_CONTINUE));
    value[CAPTOR] = 0;
    CALL(p154());
    return 0;
}

// The darkling flees the light one to three places away, to a dark and
// unquiet place, else back where it was last met. A place number past the
// last place, or before the first, is no place for it either.
[[nodiscard]] int p659()
{
    bitmod(FLAG_SET, DARKLING, SEEN);
    if (light()) {
        say(0, DARKLING_FLEES_LIGHT, 0);
        say(0, BLANK_LINE, 0);
    }
    let_ref(PLACE_LOOP, here());
    const int a = irand(3);
    const int up = irand(100) < 50;
    int to = up ? here() + a + 1 : here() - a - 1;
    const int fit = in_range(to, FIRST_PLACE, HOLDING_PLACE - 1)
                        ? !any_of({bitest(to, LIT), bitest(to, CALM), bitest(to, NO_BAND)})
                        : 0;
    if (!fit)
        to = value[FLEE_PLACE];
    let_ref(PLACE_LOOP, to);
    apport(DARKLING, to);
    if (near(DARKLING))
        apport(DARKLING, here() == LOWER_CHAIN_HOLE ? CHAIN_HOLE : LOWER_CHAIN_HOLE);
    return 0;
}

// An encounter with the darkling in the dark: it fights the creature with
// the player, or carries off the player on the raft's current.
[[nodiscard]] int p658(Arg chance1, Arg chance2)
{
    Frame<2> f{chance1, chance2};
    const int raft = all_of({near(RAFT), value[RAFT] > RAFT_DARK});
    if (!any_of({raft, near(SPINNER)})) {
        if (irand(100) < f.val[0])
            return say_end(DARKLING_NOT_HERE);
        if (irand(100) < f.val[1])
            return say_end(DARKLING_HEARD);
    }
    if (light())
        return say_end(DARKLING_HIDES);
    if (near(SPINNER)) {
        say(0, DARKLING_ATTACKS, 0);
        apport(SPINNER, LIMBO);
        value[LOFT_SPINNER_NOTE] = LOFT_SPINNER_NOTE_GONE;
        value[COCOON_TAKE_REPLY] = 0;
        value[COCOON] = COCOON_SLIT_OPEN;
        bitmod(FLAG_SET, SILK_LURE, SEEN);
        if (value[SPEAR] == SPEAR_AT_SPINNER)
            value[SPEAR] = 0;
    } else if (raft) {
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (all_of({carried(o), bitest(o, NO_TELEPORT)}))
                return say_end(DARKLING_SHUNS_RAFT);
        CALL(moveto(here() == HAGS_LANDING ? FAR_LANDING : HAGS_LANDING, FORCED_MOVE_CONTINUE));
        return say_end(DARKLING_PUSHES_RAFT);
    } else if (near(BAND)) {
        say(0, DARKLING_ATTACKS, 0);
        CALL(p517(num(1)));
    } else if (isnear(SLOTH, 0, 0)) {
        apport(DARKLING, LIMBO);
        return say_end_keep(SLOTH_CRUSHES_DARKLING, bitest(SILK_LURE, SEEN) ? 0 : 1);
    } else {
        say(0, DARKLING_BRUSHES_PAST, 0);
    }
    // The darkling stays with the player; where it came from is where it
    // flees to next.
    let_ref(FLEE_PLACE, getloc(DARKLING));
    apport(DARKLING, here());
    return end_turn();
}

// The pale shade grows with every meeting; the seventh is the last.
[[nodiscard]] int p392()
{
    if (!near(SHADE))
        return 0;
    if (value[SHADE] == SHADE_HOLDS_FAST) {
        CALL(p154());
        return 0;
    }
    value[SHADE] += 1;
    return 0;
}

// The firepot broken near a creature: each takes its fire its own way.
[[nodiscard]] int p73()
{
    apport(FIREPOT, LIMBO);
    say(0, FIREPOT_BURSTS, 0);
    for (const PotRow& r : POT_ROWS) {
        if (!near(r.creature))
            continue;
        if (r.state >= 0) {
            if (value[r.creature] >= r.state)
                continue;
        }
        if (r.effect == POT_BAND) {
            // The murklings flee the fire, to come again.
            say(0, BLANK_LINE, 0);
            say(SAY_NAMING, MURKLINGS_FLEE_FIRE, BAND);
            CALL(p517(num(-1)));
            return end_turn();
        }
        int variant = r.variant;
        if (all_of({r.creature == SALAMANDER, value[SALAMANDER] > 0}))
            variant = 2;
        if (r.effect == POT_SWALLOWED)
            apport(r.creature, LIMBO);
        if (r.effect == POT_GONE)
            apport(r.creature, OFFSTAGE);
        return say_end_keep(FIRE_AND_CREATURE, variant);
    }
    return end_turn();
}

// An object from the player's hand thrown at a creature, or wielded against
// it: the murklings may lose a member; every other creature answers in its
// own way; a throw at no creature leaves the throw to the throwing verb.
[[nodiscard]] int p910()
{
    const int object = value[ARG2];
    if (!all_of({is_object(object), carried(object)})) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    const int thrown = anyof(THROW, -1);
    if (all_of({thrown, here() != OLD_WALL}))
        apport(object, here());

    if (near(BAND)) {
        int h = (value[CAPACITY] - value[LOAD]) * 5 + (value[BAND] + 2) * 15;
        if (anyof(SPEAR, -1) != anyof(WAVE, -1))
            h += 15;
        if (irand(100) < h) {
            const int d = irand(100);
            if (all_of({d < 5, count_of(BAND) == 1, !bitest(PROGRESS_FLAGS2, 8)})) {
                bitmod(FLAG_SET, PROGRESS_FLAGS2, 8);
                let(LATCH, 1);
                say(SAY_NAMING, LAST_MURKLING_FELLED, ARG2);
            } else {
                say(0, MURKLING_HIT, 0);
            }
            CALL(p517(num(0)));
            if (value[BAND] > 0) {
                value[DODGE_BASE] = 0;
                value[ATTACK_CHANCE] = 100;
            }
        } else {
            say(0, MURKLING_DODGES, 0);
            value[DODGE_BASE] = 0;
            value[ATTACK_CHANCE] = 100;
        }
        return end_turn();
    }

    switch (foe_near()) {
    case TOAD_FOE:
        if (thrown)
            apport(object, CARRIED);
        return say_end(TOAD_SPITS_IT_BACK);
    case SLOTH_FOE:
        return say_end_naming(SLOTH_SHRUGS_OFF, ARG2);
    case SALAMANDER_ASLEEP:
        if (all_of({thrown, object == SPEAR})) {
            value[SPEAR] = SPEAR_AT_SALAMANDER;
            return say_end(SPEAR_WAKES_SALAMANDER);
        }
        if (thrown)
            return say_end_naming(SALAMANDER_SLEEPS_ON, ARG2);
        if (irand(100) < 50)
            return say_end(SALAMANDER_STIRS);
        say(0, SALAMANDER_BURNS_YOU, 0);
        CALL(p154());
        return 0;
    case SALAMANDER_AWAKE:
        return say_end_naming(SALAMANDER_TOO_QUICK, SALAMANDER);
    case HAG_FOE:
        return say_end(HAG_CACKLES);
    case WOLF_FOE: {
        const int waved = anyof(WAVE, -1);
        const int blade = anyof(SPEAR, DIRK, -1);
        if (any_of({waved, blade})) {
            const int text = waved ? WOLF_SPRINGS_AT_WAVE : WOLF_SPRINGS_AT_BLADE;
            value[text] = object == DIRK ? 1 : 0;
            say(SAY_NAMING, text, ARG2);
            CALL(p154());
            return 0;
        }
        bitmod(FLAG_CLEAR, WOLF_RUN, HINTABLE);
        bitmod(FLAG_CLEAR, WOLF_RUN, NO_BAND);
        apport(WOLF, LIMBO);
        apport(SWORD, here());
        return say_end(WOLF_DRIVEN_OFF);
    }
    case STALKER_FOE:
        return say_end_naming(STALKER_UNTOUCHED, ARG2);
    case WARDEN_FOE:
        if (value[WARDEN] > WARDEN_WATCHING) {
            if (thrown)
                apport(object, CARRIED);
            return say_end(TAKES_NO_NOTICE);
        }
        say(SAY_NAMING, WARDEN_STRIKES_BACK, ARG2);
        CALL(p154());
        return 0;
    case WHISPERER_FOE:
        return say_end_naming(NOTHING_THERE_TO_HIT, ARG2);
    case SHADE_FOE:
        say(SAY_NAMING, SHADE_TAKES_YOU, ARG2);
        CALL(p154());
        return 0;
    case WYVERN_FOE:
        if (here() == OLD_WALL)
            return say_end_naming(TAME_WYVERN_HURT, ARG2);
        say(SAY_NAMING, WYVERN_KILLS_ATTACKER, ARG2);
        CALL(p154());
        return 0;
    case NO_FOE:
        break;
    }
    if (thrown) {
        apport(object, CARRIED);
        return 0;
    }
    return say_end(DONE);
}

// The glow-newt eaten by the toad: it is gone, and the Toad Hall has a hint.
[[nodiscard]] int p945()
{
    apport(NEWT, LIMBO);
    if (isat(TOAD, -1, 0, TOAD_HALL))
        bitmod(FLAG_SET, TOAD_HALL, HINTABLE);
    return 0;
}

NO_HANDLERS
