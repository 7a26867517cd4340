// The default replies, and the word rewrites that the dispatch applies before
// any handler runs.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

int calm_here() { return bitest(evar(HERE), CALM); }
int pointer_free_here() { return bitest(evar(HERE), NO_POINTER_CHECK); }
int scenery() { return bitest(QUESTION, SCENERY); }
int scenery_alt() { return bitest(QUESTION, SCENERY_ALT); }

[[nodiscard]] int p364();
[[nodiscard]] int p550(Arg object, Arg word);

// The player named a verb alone: ask what it should act on.
int ask_object(int text, int qualifier)
{
    bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
    return say_end_naming(text, qualifier);
}

// A one-word command that nothing else answered.
int one_word_reply()
{
    const int a1 = value[ARG1];
    if (isnear(a1, -1, 0)) {
        if (bitest(a1, CREATURE)) {
            return say_end_naming(1772, ARG1);
        }
        return ask_object(1507, ARG1);
    }
    if (any_of({in_range(a1, 764, 820), a1 == SAY})) {
        bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
        return say_end(2608);
    }
    if (in_range(a1, 887, 903))
        return say_end(1424);
    if (all_of({in_range(a1, 904, 1128), !scenery(), !scenery_alt()})) {
        return say_end_naming(1319, ARG1);
    }
    return say_end_naming(1349, ARG1);
}

// A verb and an object that nothing else answered.
int object_reply()
{
    if (scenery()) {
        if (anyof(ATTACK, 785, 800, -1))
            return say_end(3315);
        return say_end(1352);
    }
    bool general = false;
    if (anyof(TREASURES, -1)) {
        if (anyof(TAKE, -1)) {
            return say_end_keep(2679, 0);
        }
        if (anyof(DROP, -1)) {
            return say_end_keep(2679, 1);
        }
        general = true;
    }
    if (all_of({!general, anyof(ALL, -1)})) {
        if (anyof(TAKE, -1)) {
            return say_end_keep(2682, 0);
        }
        if (anyof(DROP, -1)) {
            return say_end_keep(2682, 1);
        }
    }
    const int a2 = value[ARG2];
    if (any_of({isnear(a2, -1, 0), scenery_alt()})) {
        say(SAY_NAMING, 1997, ARG1);
        return say_end_naming(1998, ARG2);
    }
    if (any_of({bitest(a2, SEEN), bitest(a2, UNLISTED), bitest(a2, CREATURE), anyof(13, -1)})) {
        return say_end_naming(1319, ARG2);
    }
    return say_end(1493);
}

// A verb and a word that is not an object.
int word_reply()
{
    if (anyof(1007, -1))
        return say_end(2820);
    if (anyof(1006, -1))
        return say_end(1403);
    if (anyof(784, 1130, 1137, -1)) {
        say(0, 1403, 0);
        return end_turn();
    }
    if (all_of({anyof(376, 475, -1), !calm_here()}))
        return say_end(1403);
    const int a2 = value[ARG2];
    if (in_range(a2, 904, 1128)) {
        if (any_of({scenery(), scenery_alt()})) {
            CALL(p364());
            return say_end(1403);
        }
        say(SAY_NAMING, 1319, ARG2);
        return end_turn();
    }
    // ARG2 in 1129..1138.
    if (all_of({anyof(1136, -1), !all_of({calm_here(), !pointer_free_here()})})) {
        return say_end_keep(1319, 1136);
    }
    CALL(p364());
    say(SAY_NAMING, 1997, ARG1);
    say(SAY_NAMING, 1998, ARG2);
    return end_turn();
}

} // namespace

int p39()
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
    if (all_of({anyof(93, 1099, 1100, -1), ishere(85, -1, 0)})) {
        int variant = 2;
        if (anyof(93, -1))
            variant = 0;
        else if (anyof(1099, -1))
            variant = 1;
        return say_end_keep(3443, variant);
    }
    // 4 to 6.
    if (anyof(928, -1))
        return say_end(2007);
    if (all_of({anyof(376, 475, -1), any_of({calm_here(), pointer_free_here()})}))
        return say_end(1403);
    if (anyof(1023, -1))
        return say_end(2957);
    // 7.
    if (all_of({anyof(977, -1), calm_here(), !pointer_free_here()}))
        bitmod(FLAG_SET, QUESTION, SCENERY_ALT);
    // 8.
    if (all_of({anyof(936, -1), !calm_here()})) {
        if (anyof(848, -1))
            return say_end(3456);
        if (anyof(LOOK, -1)) {
            return say_end_keep(2033, 936);
        }
        if (anyof(ATTACK, 784, 785, -1)) {
            return say_end_keep(3455, 889);
        }
        return say_end(1403);
    }
    // 9.
    if (all_of({anyof(17, 1014, -1), calm_here(), h <= 585}))
        return say_end(3156);
    // 10.
    if (all_of({anyof(954, -1),
                any_of({isnear(33, -1, 0), in_range(h, 440, 442), in_range(h, 547, 554),
                        in_range(h, 587, 590), in_range(h, 594, 626)})})) {
        if (value[STATUS] == 1)
            return ask_object(1507, ARG1);
        if (anyof(TAKE, -1)) {
            return say_end_keep(1849, 954);
        }
        if (anyof(LOOK, -1)) {
            if (isnear(33, -1, 0)) {
                say(SAY_DETAIL, 33, 0);
                return end_turn();
            }
            if (in_range(h, 547, 554))
                return say_end(2612);
            if (in_range(h, 440, 442))
                return say_end(2614);
            return say_end(2613);
        }
        flush_command();
        return say_end(1403);
    }
    // 11.
    if (all_of({bitest(evar(HERE), SHIFTING), anyof(1000, -1)}))
        return say_end(3444);
    // 12.
    if (all_of({anyof(1058, -1), have(49, -1, 0)})) {
        if (anyof(LOOK, -1))
            return say_end(3445);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    // 13.
    if (anyof(992, 988, -1)) {
        if (calm_here()) {
            return say_end_naming(1849, value[STATUS] == 1 ? ARG1 : ARG2);
        }
        return say_end(2931);
    }
    // 14.
    if (all_of({anyof(967, -1), !calm_here()}))
        return say_end(3385);
    // 15.
    if (all_of({anyof(1008, -1), isnear(148, -1, 0)})) {
        if (value[STATUS] == 2)
            return say_end(1403);
        return ask_object(1507, ARG1);
    }
    // 16.
    if (all_of({anyof(1057, -1),
                any_of({h == 220, h == 282, h == 448, h == 462, h == 463, h == 464, h == 473,
                        h == 474, h == 475, isnear(110, -1, 0), isnear(111, -1, 0),
                        isnear(112, -1, 0)})}))
        return say_end(1403);
    // 17.
    if (all_of({anyof(LAMP_ON, -1), value[STATUS] > 1, !anyof(LAMP, -1)}))
        return say_end(1403);
    // 18 to 21.
    if (anyof(1027, -1)) {
        return say_end_naming(2970, value[ARG1] == 1027 ? ARG1 : ARG2);
    }
    if (anyof(994, 995, -1))
        return say_end(3486);
    if (anyof(946, -1))
        return say_end(3121);
    if (anyof(945, -1))
        return say_end(3120);
    // 22.
    if (scenery()) {
        if (anyof(922, -1)) {
            return say_end_keep(2380, 922);
        }
        if (anyof(89, -1)) {
            return say_end_naming(2380, 89);
        }
    }
    // 23.
    if (value[STATUS] == 1)
        return one_word_reply();
    // 24.
    if (all_of({anyof(LOOK, -1), calm_here()})) {
        if (anyof(1052, -1)) {
            return say_end_keep(3139, 1052);
        }
        if (all_of({anyof(1051, -1), !pointer_free_here()})) {
            return say_end_keep(3139, 1051);
        }
    }
    // 25 to 29.
    if (anyof(939, -1))
        return say_end(1403);
    const int a2 = value[ARG2];
    if (all_of({value[STATUS] == 2, is_object(a2)}))
        return object_reply();
    if (all_of({is_place(a2), anyof(547, -1)})) {
        return say_end_naming(1319, ARG2);
    }
    if (a2 == 781) {
        return say_end_keep(3201, 781);
    }
    if (in_range(a2, 904, 1138))
        return word_reply();
    // 30.
    say(0, 1493, 0);
    return end_turn();
}

namespace {

int p364()
{
    if (any_of({value[STATUS] == 1, is_object(value[ARG2])}))
        return 0;
    if (all_of({scenery_alt(), !anyof(LOOK, -1)}))
        return say_end(3320);
    if (scenery()) {
        if (anyof(TAKE, -1)) {
            return say_end_naming(3065, ARG2);
        }
        if (anyof(807, 808, -1))
            return say_end(1329);
        if (anyof(ATTACK, 785, 800, -1))
            return say_end(3315);
    }
    if (anyof(READ, 774, FILL, 804, CLOSE, 768, OPEN, 815, 801, FEED, WEAR, 788, 789, DRINK, 775,
              REMOVE, 791, 799, 802, 803, 811, 813, 814, -1)) {
        // The game's choice of wording decides which word comes first.
        if (value[3313] == 0) {
            say(SAY_NAMING, 3313, ARG2);
            return say_end_naming(3314, ARG1);
        }
        say(SAY_NAMING, 3313, ARG1);
        return say_end_naming(3314, ARG2);
    }
    return 0;
}

} // namespace

int p397()
{
    if (any_of({isnear(CONTAINER123, 0, 4), isnear(CONTAINER119, 0, 4),
                ishere(LIQUID121, -1, 0)})) {
        if (value[STATUS] == 1)
            return ask_object(1507, LIQUID121);
        return say_end(1403);
    }
    return say_end_naming(1319, LIQUID121);
}

int p398()
{
    if (any_of({all_of({isnear(CONTAINER136, -1, 0), value[CONTAINER136] > 6}),
                isnear(CONTAINER136, 0, 3), isnear(CONTAINER123, 0, 3),
                isnear(CONTAINER119, 0, 3), bitest(evar(HERE), LIQUID_SOURCE)})) {
        if (value[STATUS] == 1)
            return ask_object(1507, ARG1);
        return say_end(1403);
    }
    return say_end_naming(1319, LIQUID120);
}

int p625(Arg a0)
{
    Frame<1> f{a0};
    if (lbitest(0, IS_OBJECT, f.val, f.type)) {
        return say_end_keep(ishere(f.val[0], -1, 0) ? 3463 : 1513, f.val[0]);
    }
    return say_end(1403);
}

int p127()
{
    const int all_running = test("doall");
    const int obj = value[ARG2];
    if (is_object(obj)) {
        if (all_of({bitest(obj, WEARABLE), value[obj] > 1})) {
            if (!all_running)
                say(SAY_NAMING, 2104, ARG2);
            return end_turn();
        }
    }
    return 0;
}

int p331()
{
    if (value[SEQUENCE_STEP] > 0) {
        value[SEQUENCE_STEP] = 0;
        let_ref(NO_EFFECT_TEXT, EMPTY_TEXT);
        return say_end(1562);
    }
    return say_end_variable(NO_EFFECT_TEXT);
}

int p221() { return say_end(1283); }

int p184()
{
    const int h = value[HERE];
    return say_end_naming(any_of({h == 206, h == 432, h == 449, h == 502}) ? 1849 : 1330, 206);
}

int p854()
{
    if (!isnear(126, -1, 0)) {
        if (bitest(126, SEEN)) {
            return say_end_naming(1319, 126);
        }
        return say_end(1493);
    }
    if (all_of({anyof(TAKE, -1), have(126, -1, 0)})) {
        return say_end_naming(1314, 126);
    }
    if (all_of({anyof(DROP, THROW, -1), !have(126, -1, 0)})) {
        CALL(p625(ref(126)));
        return 0;
    }
    return say_end_naming(2585, ARG1);
}

int p125()
{
    if (anyof(TAKE, DROP, UNDO, REDO, -1))
        return 0;
    if (value[ARG1] == ALL)
        return say_end(1984);
    if (anyof(851, -1))
        return say_end(2168);
    say(SAY_NAMING, 1982, ARG1);
    return say_end_naming(1983, ARG2);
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

int p222()
{
    for (const WordObject& pair : WORD_OBJECTS)
        CALL(p550(ref(pair.object), ref(pair.word)));
    if (all_of({any_of({isnear(52, -1, 0), isnear(161, -1, 0)}), !isnear(98, -1, 0),
                !isnear(8, -1, 0), anyof(1082, 961, 1102, -1)})) {
        if (anyof(LOOK, -1))
            return say_end(3448);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    return 0;
}

namespace {

int p550(Arg a0, Arg a1)
{
    Frame<2> f{a0, a1};
    const int object = f.val[0];
    const int word = f.val[1];
    if (all_of({anyof(word, -1), isnear(object, -1, 0)}))
        rewrite_word(word, object);
    return 0;
}

} // namespace

int p754()
{
    if (!isnear(69, -1, 0)) {
        CALL(p39());
        return 0;
    }
    const int n = value[ARG2] - 1106;
    if (any_of({value[69] == n, all_of({value[69] == 0, n == 1})})) {
        let_ref(ARG2, 69);
    } else {
        CALL(p39());
        return 0;
    }
    if (any_of({in_range(value[ARG1], 1107, 1125), in_range(value[ARG2], 1107, 1125)}))
        return say_end(1266);
    return 0;
}

int p185(Arg a0)
{
    Frame<1> f{a0};
    if (all_of({anyof(READ, -1), value[STATUS] == 1})) {
        set(TO_VARIABLE, ARG2, FROM_LOCAL, 0, f.val, f.type);
        value[STATUS] = 2;
    }
    return 0;
}

NO_HANDLERS
