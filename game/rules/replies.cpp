// The default replies, and the word rewrites that the dispatch applies before
// any handler runs.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int calm_here() { return bitest(evar(HERE), CALM); }
[[nodiscard]] int pointer_free_here() { return bitest(evar(HERE), NO_POINTER_CHECK); }
[[nodiscard]] int scenery() { return bitest(QUESTION, SCENERY); }
[[nodiscard]] int scenery_alt() { return bitest(QUESTION, SCENERY_ALT); }

// Declared here for p39, which calls them before their place below.
[[nodiscard]] int p364();
[[nodiscard]] int p550(Arg object, Arg word);

// The player named a verb alone: ask what it should act on.
[[nodiscard]] int ask_object(int text, int qualifier)
{
    bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
    return say_end_naming(text, qualifier);
}

// A one-word command that nothing else answered.
[[nodiscard]] int one_word_reply()
{
    const int a1 = value[ARG1];
    if (isnear(a1, -1, 0)) {
        if (bitest(a1, CREATURE)) {
            return say_end_naming(WHAT_ABOUT_IT, ARG1);
        }
        return ask_object(WHAT_TO_DO_WITH, ARG1);
    }
    if (any_of({in_range(a1, TOUCH, DIG), a1 == SAY})) { // the verbs that want an object
        bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
        return say_end(DO_THAT_TO_WHAT);
    }
    if (in_range(a1, FORWARD, SIDEWAYS)) // the motion words of places
        return say_end(NO_WAY_THERE);
    if (all_of({in_range(a1, THING, SURFACE), !scenery(), !scenery_alt()})) { // a noun
        return say_end_naming(NOT_HERE, ARG1);
    }
    return say_end_naming(NOT_UNDERSTOOD, ARG1);
}

// A verb and an object that nothing else answered.
[[nodiscard]] int object_reply()
{
    if (scenery()) {
        if (anyof(ATTACK, KICK, BREAK, -1))
            return say_end(SCENERY_VIOLENCE);
        return say_end(PART_OF_SCENERY);
    }
    bool general = false;
    if (anyof(TREASURES, -1)) {
        if (anyof(TAKE, -1)) {
            return say_end_keep(NO_TREASURES_TO_TAKE, 0);
        }
        if (anyof(DROP, -1)) {
            return say_end_keep(NO_TREASURES_TO_TAKE, 1);
        }
        general = true;
    }
    if (all_of({!general, anyof(ALL, -1)})) {
        if (anyof(TAKE, -1)) {
            return say_end_keep(NOTHING_TO_TAKE, 0);
        }
        if (anyof(DROP, -1)) {
            return say_end_keep(NOTHING_TO_TAKE, 1);
        }
    }
    const int a2 = value[ARG2];
    if (any_of({isnear(a2, -1, 0), scenery_alt()})) {
        say(SAY_NAMING, POINTLESS_VERB, ARG1);
        return say_end_naming(POINTLESS_OBJECT, ARG2);
    }
    if (any_of({bitest(a2, SEEN), bitest(a2, UNLISTED), bitest(a2, CREATURE), anyof(BELLWEED, -1)})) {
        return say_end_naming(NOT_HERE, ARG2);
    }
    return say_end(MAKES_NO_SENSE);
}

// A verb and a word that is not an object.
[[nodiscard]] int word_reply()
{
    if (anyof(NOWHERE, -1))
        return say_end(NOT_A_WAY);
    if (anyof(HOME, -1))
        return say_end(CANT_DO_THAT);
    if (anyof(HIT, MARKS, FLOOR, -1)) {
        say(0, CANT_DO_THAT, 0);
        return end_turn();
    }
    if (all_of({anyof(VAULT, DOME, -1), !calm_here()}))
        return say_end(CANT_DO_THAT);
    const int a2 = value[ARG2];
    if (in_range(a2, THING, SURFACE)) { // a noun
        if (any_of({scenery(), scenery_alt()})) {
            CALL(p364());
            return say_end(CANT_DO_THAT);
        }
        say(SAY_NAMING, NOT_HERE, ARG2);
        return end_turn();
    }
    // ARG2 in 1129..1138.
    if (all_of({anyof(SKY, -1), !all_of({calm_here(), !pointer_free_here()})})) {
        return say_end_keep(NOT_HERE, SKY);
    }
    // Looking at oneself: there is nothing to be told that the player does
    // not know ("look" takes no thing of its own, so a refusal naming the
    // verb would not read).
    if (all_of({anyof(LOOK, -1), anyof(ME, -1)}))
        return say_end(NOTHING_MORE_TO_SEE);
    CALL(p364());
    say(SAY_NAMING, POINTLESS_VERB, ARG1);
    say(SAY_NAMING, POINTLESS_OBJECT, ARG2);
    return end_turn();
}

} // namespace

// The catch-all reply: the liquids, horns, walls, floors and the rest it
// knows by word, else the general refusals. Always ends the turn.
[[nodiscard]] int p39()
{
    const int h = value[HERE];

    // 1, 2. The liquids.
    if (anyof(LIQUID121, -1)) {
        CALL(p397());
        return end_turn();
    }
    if (anyof(LIQUID120, -1)) {
        CALL(p398());
        return end_turn();
    }
    // 3.
    if (all_of({anyof(WAR_HORN, TRUMPET, BUGLE, -1), ishere(HERMIT, -1, 0)})) {
        int variant = 2;
        if (anyof(WAR_HORN, -1))
            variant = 0;
        else if (anyof(TRUMPET, -1))
            variant = 1;
        return say_end_keep(IGNORES_YOU, variant);
    }
    // 4 to 6.
    if (anyof(BOTTLE, -1))
        return say_end(NOTHING_OF_THE_KIND);
    if (all_of({anyof(VAULT, DOME, -1), any_of({calm_here(), pointer_free_here()})}))
        return say_end(CANT_DO_THAT);
    if (anyof(ICE, -1))
        return say_end(DOES_NOT_HELP);
    // 7.
    if (all_of({anyof(ICICLES, -1), calm_here(), !pointer_free_here()}))
        bitmod(FLAG_SET, QUESTION, SCENERY_ALT);
    // 8.
    if (all_of({anyof(WALLS, -1), !calm_here()})) {
        if (anyof(CLIMB, -1))
            return say_end(CANT_GET_AT_IT);
        if (anyof(LOOK, -1)) {
            return say_end_keep(CANT_MAKE_OUT, WALLS);
        }
        if (anyof(ATTACK, HIT, KICK, -1)) {
            return say_end_keep(ATTACK_HURTS_YOU, WAY);
        }
        return say_end(CANT_DO_THAT);
    }
    // 9.
    if (all_of({anyof(GLASS_WALL, IMAGE_WORD, -1), calm_here(), h <= CHANCE_MAZE}))
        return say_end(THOUGHT_NOT_HERE);
    // 10.
    if (all_of({anyof(STONES, -1),
                any_of({isnear(CAUSEWAY, -1, 0), in_range(h, MERE_SHORE_2, MERE_SHORE_4),
                        in_range(h, HENGE, RING_OF_STONES_8), in_range(h, DRIFT_1, DRIFT_4),
                        in_range(h, DRIFT_CELL_1, DRIFT_BORDER_9)})})) {
        if (value[STATUS] == 1)
            return ask_object(WHAT_TO_DO_WITH, ARG1);
        if (anyof(TAKE, -1)) {
            return say_end_keep(OUT_OF_REACH, STONES);
        }
        if (anyof(LOOK, -1)) {
            if (isnear(CAUSEWAY, -1, 0)) {
                say(SAY_DETAIL, CAUSEWAY, 0);
                return end_turn();
            }
            if (in_range(h, HENGE, RING_OF_STONES_8))
                return say_end(STONES_OF_THE_RING);
            if (in_range(h, MERE_SHORE_2, MERE_SHORE_4))
                return say_end(GLINTS_FAR_OFF);
            return say_end(STONES_IN_THE_SAND);
        }
        flush_command();
        return say_end(CANT_DO_THAT);
    }
    // 11.
    if (all_of({bitest(evar(HERE), SHIFTING), anyof(DUNES, -1)}))
        return say_end(PASSAGES_SHIFT);
    // 12.
    if (all_of({anyof(BLUE, -1), have(SAPPHIRE, -1, 0)})) {
        if (anyof(LOOK, -1))
            return say_end(ONLY_WHAT_YOU_KNOW);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    // 13.
    if (anyof(TURF, FLOWERS, -1)) {
        if (calm_here()) {
            return say_end_naming(OUT_OF_REACH, value[STATUS] == 1 ? ARG1 : ARG2);
        }
        return say_end(WORKS_ELSEWHERE);
    }
    // 14.
    if (all_of({anyof(MOOR, -1), !calm_here()}))
        return say_end(ONLY_IN_QUIET_PLACES);
    // 15.
    if (all_of({anyof(JADE, -1), isnear(JADE_KEY, -1, 0)})) {
        if (value[STATUS] == 2)
            return say_end(CANT_DO_THAT);
        return ask_object(WHAT_TO_DO_WITH, ARG1);
    }
    // 16.
    if (all_of({anyof(TOOL, -1),
                any_of({h == UNDERCROFT_11, h == GREEN_DOOR, h == HERMITS_FIRE, h == TROUGH_ROOM, h == CHUTES_12,
                        h == CHUTES_13, h == HOARD, h == MURKLING_HALLS_8, h == DOME, isnear(FORK, -1, 0),
                        isnear(MIRROR, -1, 0),
                        isnear(ROPE, -1, 0)})}))
        return say_end(CANT_DO_THAT);
    // 17.
    if (all_of({anyof(LAMP_ON, -1), value[STATUS] > 1, !anyof(LAMP, -1)}))
        return say_end(CANT_DO_THAT);
    // 18 to 21.
    if (anyof(GLINT_WORD, -1)) {
        return say_end_naming(NONE_TO_BE_HAD, value[ARG1] == GLINT_WORD ? ARG1 : ARG2);
    }
    if (anyof(RICHES, PLUNDER, -1))
        return say_end(NOTHING_COMES_OF_IT);
    if (anyof(GODS, -1))
        return say_end(NOT_HOW_IT_WORKS);
    if (anyof(DWARVES, -1))
        return say_end(NOTHING_LIKE_THAT);
    // 22.
    if (scenery()) {
        if (anyof(GRASS, -1)) {
            return say_end_keep(STAYS_WHERE_IT_IS, GRASS);
        }
        if (anyof(COCOON, -1)) {
            return say_end_naming(STAYS_WHERE_IT_IS, COCOON);
        }
    }
    // 23.
    if (value[STATUS] == 1)
        return one_word_reply();
    // 24.
    if (all_of({anyof(LOOK, -1), calm_here()})) {
        if (anyof(SUNLIGHT, -1)) {
            return say_end_keep(NOTHING_NEW, SUNLIGHT);
        }
        if (all_of({anyof(DISTANCE, -1), !pointer_free_here()})) {
            return say_end_keep(NOTHING_NEW, DISTANCE);
        }
    }
    // 25 to 29.
    if (anyof(DUST, -1))
        return say_end(CANT_DO_THAT);
    const int a2 = value[ARG2];
    if (all_of({value[STATUS] == 2, is_object(a2)}))
        return object_reply();
    if (all_of({is_place(a2), anyof(HENGE, -1)})) {
        return say_end_naming(NOT_HERE, ARG2);
    }
    if (a2 == WAVE) {
        return say_end_keep(CANT_USE_LIKE_THAT, WAVE);
    }
    if (in_range(a2, THING, NAUGHT)) // a noun or a special noun
        return word_reply();
    // 30.
    say(0, MAKES_NO_SENSE, 0);
    return end_turn();
}

namespace {

// The replies to a scenery word or one no object stands for: the scenery
// marks' refusals and the verbs that need a thing (read, fill, open...).
[[nodiscard]] int p364()
{
    if (any_of({value[STATUS] == 1, is_object(value[ARG2])}))
        return 0;
    if (all_of({scenery_alt(), !anyof(LOOK, -1)}))
        return say_end(ONLY_FOR_LOOKING);
    if (scenery()) {
        if (anyof(TAKE, -1)) {
            return say_end_naming(CANT_CARRY_AWAY, ARG2);
        }
        if (anyof(PUSH, PULL, -1))
            return say_end(NOTHING_HAPPENS);
        if (anyof(ATTACK, KICK, BREAK, -1))
            return say_end(SCENERY_VIOLENCE);
    }
    if (anyof(READ, STUDY, FILL, EMPTY_WORD, CLOSE, UNLOCK, OPEN, TRY, RIDE, FEED, WEAR, EAT, BITE, DRINK,
              TASTE, REMOVE, SIP, REFILL, POLISH, PUT, ASK, UNSEAL, SPLASH, -1)) {
        // The game's choice of wording decides which word comes first.
        if (value[REFUSAL_START] == 0) {
            say(SAY_NAMING, REFUSAL_START, ARG2);
            return say_end_naming(REFUSAL_END, ARG1);
        }
        say(SAY_NAMING, REFUSAL_START, ARG1);
        return say_end_naming(REFUSAL_END, ARG2);
    }
    return 0;
}

} // namespace

// Rock oil named: asks what to do with it, refuses, or says it is not here.
[[nodiscard]] int p397()
{
    if (any_of({isnear(CONTAINER123, 0, 4), isnear(CONTAINER119, 0, 4),
                ishere(LIQUID121, -1, 0)})) {
        if (value[STATUS] == 1)
            return ask_object(WHAT_TO_DO_WITH, LIQUID121);
        return say_end(CANT_DO_THAT);
    }
    return say_end_naming(NOT_HERE, LIQUID121);
}

// Water named: asks what to do with it, refuses, or says it is not here.
[[nodiscard]] int p398()
{
    if (any_of({all_of({isnear(CONTAINER136, -1, 0), value[CONTAINER136] > VESSEL_MASH}),
                isnear(CONTAINER136, 0, 3), isnear(CONTAINER123, 0, 3),
                isnear(CONTAINER119, 0, 3), bitest(evar(HERE), LIQUID_SOURCE)})) {
        if (value[STATUS] == 1)
            return ask_object(WHAT_TO_DO_WITH, ARG1);
        return say_end(CANT_DO_THAT);
    }
    return say_end_naming(NOT_HERE, LIQUID120);
}

// The object is not in hand: says it lies here, or that it is not carried.
[[nodiscard]] int p625(Arg a0)
{
    Frame<1> f{a0};
    if (lbitest(0, IS_OBJECT, f.val, f.type)) {
        return say_end_keep(ishere(f.val[0], -1, 0) ? LYING_HERE_NOT_HELD : NOT_CARRYING, f.val[0]);
    }
    return say_end(CANT_DO_THAT);
}

// A worn object must be taken off first: ends the turn (saying so unless
// ALL runs) when ARG2 is worn.
[[nodiscard]] int p127()
{
    const int all_running = test("doall");
    const int obj = value[ARG2];
    if (is_object(obj)) {
        if (all_of({bitest(obj, WEARABLE), value[obj] > WEARABLE_HELD})) {
            if (!all_running)
                say(SAY_NAMING, TAKE_OFF_FIRST, ARG2);
            return end_turn();
        }
    }
    return 0;
}

// A magic word with no effect here: breaks a sequence begun, or says the
// text NO_EFFECT_TEXT holds.
[[nodiscard]] int p331()
{
    if (value[SEQUENCE_STEP] > 0) {
        value[SEQUENCE_STEP] = 0;
        let_ref(NO_EFFECT_TEXT, EMPTY_TEXT);
        return say_end(WRONG_ORDER);
    }
    return say_end_variable(NO_EFFECT_TEXT);
}

// How to play.
[[nodiscard]] int p221() { return say_end(HOW_TO_PLAY); }

// The chamber named: out of reach where it is seen, else not near here.
// "Room" is the Chamber's word too; looked at where the Chamber is not in
// view, the walker means the room they stand in, whose name so often ends
// in it, and the look is a look round.
[[nodiscard]] int p184()
{
    const int h = value[HERE];
    const int far = any_of({h == CHAMBER, h == SUNKEN_CAUSEWAY, h == LAST_CAMP_3, h == DROWNING_POOL});
    if (all_of({!far, anyof(LOOK, -1), typed("room")}))
        return look_round();
    return say_end_naming(far ? OUT_OF_REACH : NOT_NEAR_HERE, CHAMBER);
}

// The net named: not here, already held, dropped or thrown, or refused.
[[nodiscard]] int p854()
{
    if (!isnear(NET, -1, 0)) {
        if (bitest(NET, SEEN)) {
            return say_end_naming(NOT_HERE, NET);
        }
        return say_end(MAKES_NO_SENSE);
    }
    if (all_of({anyof(TAKE, -1), have(NET, -1, 0)})) {
        return say_end_naming(ALREADY_HAVE, NET);
    }
    if (all_of({anyof(DROP, THROW, -1), !have(NET, -1, 0)})) {
        CALL(p625(ref(NET)));
        return 0;
    }
    return say_end_naming(CANT_DO_THAT_TO_IT, ARG1);
}

// A verb that ALL or EACH does not fit: refused one object at a time.
[[nodiscard]] int p125()
{
    if (anyof(TAKE, DROP, UNDO, REDO, -1))
        return 0;
    if (value[ARG1] == ALL)
        return say_end(ALL_WHAT);
    if (anyof(EACH, -1))
        return say_end(NOT_WITH_EVERYTHING);
    say(SAY_NAMING, ONE_AT_A_TIME_VERB, ARG1);
    return say_end_naming(ONE_AT_A_TIME_OBJECT, ARG2);
}

namespace {

// Generic words and the object near that each stands for, in the order they
// are tried: a word replaced by an earlier pair is gone for later ones. The
// last pair names a word as its object and so never applies.
struct WordObject {
    int object, word;
};
constexpr WordObject WORD_OBJECTS[] = {
    {47, 1083},  {96, 1083},  {49, 1084},  {149, 1085}, {27, 1086},  {46, 46},
    {61, 61},    {65, 65},    {67, 67},    {70, 70},    {83, 83},    {96, 96},
    {150, 1094}, {152, 1095}, {151, 1095}, {160, 1096}, {8, 1082},   {961, 1082},
};

} // namespace

// The word rewrites before any handler: a word that stands for an object
// near becomes that object; doors and boulders near the casket or shutter
// are marked as scenery.
[[nodiscard]] int p222()
{
    for (const WordObject& pair : WORD_OBJECTS)
        CALL(p550(ref(pair.object), ref(pair.word)));
    if (all_of({any_of({isnear(CASKET, -1, 0), isnear(SHUTTER, -1, 0)}), !isnear(SLUICE_GATE, -1, 0),
                !isnear(DOOR, -1, 0), anyof(DOORS, KEYHOLE, BOULDERS, -1)})) {
        if (anyof(LOOK, -1))
            return say_end(NOTHING_UNUSUAL);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    return 0;
}

namespace {

// Rewrites word into object when the command names the word and the object
// is near.
[[nodiscard]] int p550(Arg a0, Arg a1)
{
    Frame<2> f{a0, a1};
    const int object = f.val[0];
    const int word = f.val[1];
    if (all_of({anyof(word, -1), isnear(object, -1, 0)}))
        rewrite_word(word, object);
    return 0;
}

} // namespace

// A number said where the gold dial is: the number it stands at (one, at
// first) is taken as the dial itself; any other is the catch-all's.
[[nodiscard]] int p754()
{
    if (!isnear(GOLD_DIAL, -1, 0)) {
        CALL(p39());
        return 0;
    }
    const int n = value[ARG2] - ONE + 1;
    if (any_of({value[GOLD_DIAL] == n, all_of({value[GOLD_DIAL] == GOLD_DIAL_IDLE, n == 1})})) {
        let_ref(ARG2, GOLD_DIAL);
    } else {
        CALL(p39());
        return 0;
    }
    if (any_of({in_range(value[ARG1], ONE, NINETEEN), in_range(value[ARG2], ONE, NINETEEN)}))
        return say_end(BLANK_LINE);
    return 0;
}

// A lone READ reads the given object: it becomes ARG2.
[[nodiscard]] int p185(Arg a0)
{
    Frame<1> f{a0};
    if (all_of({anyof(READ, -1), value[STATUS] == 1})) {
        set(TO_VARIABLE, ARG2, FROM_LOCAL, 0, f.val, f.type);
        value[STATUS] = 2;
    }
    return 0;
}

NO_HANDLERS
