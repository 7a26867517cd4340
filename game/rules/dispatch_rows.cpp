// The dispatch section's fixed rewrites and replies tied to single words,
// objects and places, in the groups at which p7 runs them. Each group runs
// its rows in order, each row once per command, and may end the turn.
//
// A rewrite "X to Y" changes every one of ARG1 and ARG2 that holds X into Y:
// rewrite_word gives it Y's spelling, rewrite_value keeps the one typed.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

int rows_1_to_3()
{
    // 1.
    if (anyof(886, -1))
        return say_end(3484);
    // 2. A word of the kernel's kind typed second comes first.
    if (all_of({words() >= 2, in_range(value[ARG2], 723, 904), !in_range(value[ARG1], 723, 904)}))
        swap_args();
    // 3.
    if (anyof(737, -1))
        return say_end(any_of({here() == 218, here() == 443}) ? 2800 : 1377);
    return 0;
}

int rows_4_to_6()
{
    // 4.
    if (anyof(770, -1)) {
        if (anyof(DIR9, -1))
            return say_end(3393);
        rewrite_word(770, CLOSE);
    }
    // 5. The place word 300 alone is answered; with another word that word
    // stands alone.
    if (anyof(300, -1)) {
        if (words() == 1) {
            int variant = 1;
            if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK)}))
                variant = 2;
            else if (bitest(evar(HERE), RESTRICTED))
                variant = 0;
            return say_end_keep(3226, variant);
        }
        if (value[ARG1] == 300)
            swap_args();
        value[ARG2] = 0;
        value[STATUS] = 1;
    }
    // 6.
    if (anyof(1080, -1))
        rewrite_value(1080, 129);
    return 0;
}

// 7. The pronoun stands for the thing itself, not for one of its parts.
int it_referent(int referent)
{
    switch (referent) {
    case 14:
        return 13;
    case 24:
        return 23;
    case 82:
        return 81;
    case 140:
        return 139;
    case 19:
    case 161:
    case 164:
    case 169:
        return 8;
    case 112:
        if (any_of({all_of({anyof(DROP, -1), have(110, -1, 0)}), value[112] == 0}))
            return 110;
        return referent;
    default:
        return referent;
    }
}

int rows_8_to_42()
{
    // 8.
    if (anyof(938, -1))
        CALL(call_handler(938));
    // 9.
    if (anyof(968, -1)) {
        if (anyof(LOOK, -1)) {
            if (value[ARG1] == 968)
                swap_args();
            value[STATUS] = 1;
        } else if (anyof(GO, -1)) {
            return say_end(2668);
        } else {
            return say_end(1493);
        }
    }
    // 10. A lone GO.
    if (all_of({words() == 1, anyof(GO, -1)}))
        CALL(call_handler(GO));
    // The handlers above may have moved the player on.
    const int h = here();
    // 11.
    if (anyof(1101, -1)) {
        const int reading = anyof(READ, LOOK, -1);
        if (near(125)) {
            if (reading)
                return say_end(3447);
            rewrite_word(1101, 125);
        } else if (near(92)) {
            if (reading) {
                bitmod(FLAG_SET, 92, EVENT_MARK);
                return say_end(1728);
            }
            rewrite_word(1101, 92);
        } else if (near(147)) {
            if (reading)
                return say_end_keep(2033, 1101);
            rewrite_word(1101, 147);
        } else if (all_of({value[ARG1] == 1101, value[ARG2] != 1101})) {
            return say_end_keep(1902, 1101);
        } else {
            return say_end_keep(1319, 1101);
        }
    }
    // 12.
    if (anyof(1097, -1)) {
        if (any_of({anyof(757, 758, 759, 760, 761, 762, 763, -1), words() == 1}))
            return say_end(3432);
        return say_end(2007);
    }
    // 13. Generic words name the object near.
    CALL(p222());
    // 14 to 17.
    if (keyword(GO, 973, -1))
        value[STATUS] = 1;
    if (all_of({words() >= 2, anyof(AGAIN, -1)}))
        rewrite_word(AGAIN, DROP);
    if (anyof(843, -1))
        return say_end(1937);
    if (all_of({anyof(READ, -1), !bitest(STATUS, LIGHT)}))
        return say_end(2388);
    // 18. Looking.
    if (anyof(LOOK, -1)) {
        if (all_of({anyof(937, -1), in_range(h, 314, 316)})) {
            return say_end(1941);
        } else if (anyof(288, -1)) {
            if (any_of({in_range(h, 643, 648), in_range(h, 651, 667)}))
                return say_end_keep(3000, have(LAMP, 0, 1));
            if (bitest(evar(HERE), LIT))
                return say_end(2007);
            return say_end_keep(3000, bitest(STATUS, LIGHT));
        } else if (!bitest(STATUS, LIGHT)) {
            return say_end(irand(100) < 5 ? 2388 : 1325);
        }
    }
    // 19. The liquid 121, with no container of it at hand.
    if (all_of({words() >= 2, value[ARG2] == LIQUID121, !anyof(812, 809, 794, -1)})) {
        CALL(p320(num(0)));
        if (all_of({value[CONTAINER] == 0, !near(LIQUID121)})) {
            say(SAY_NAMING, 1319, LIQUID121);
            if (near(127)) {
                glue_text();
                say(0, 1896, 0);
            }
            return end_turn();
        }
    }
    // 20. The generic liquid.
    if (anyof(1062, -1)) {
        if (in_range(h, 500, 509)) {
            rewrite_word(1062, 956);
        } else if (any_of({bitest(evar(HERE), LIQUID_SOURCE), in_range(h, 547, 554),
                           in_range(h, 439, 442), h == 572, h == 573})) {
            rewrite_word(1062, LIQUID120);
        } else if (h == 217) {
            rewrite_word(1062, LIQUID121);
        } else if (near(127)) {
            rewrite_word(1062, 127);
        } else {
            CALL(p321(num(0)));
            if (value[CONTAINER] != 0)
                rewrite_word(1062, LIQUID120);
            else if (isnear(CONTAINER136, 0, 5))
                rewrite_word(1062, LIQUID122);
            else if (any_of({isnear(CONTAINER119, 0, 4), isnear(CONTAINER123, 0, 4)}))
                rewrite_word(1062, LIQUID121);
        }
    }
    // 21 to 23. Liquids and contents that are scenery here.
    if (anyof(LIQUID122, -1)) {
        if (isnear(CONTAINER136, 0, 5))
            bitmod(FLAG_SET, QUESTION, SCENERY);
        else if (all_of({near(CAPTOR), value[CAPTOR] > 4}))
            return say_end(2279);
    }
    if (all_of({anyof(173, -1), any_of({near(27), near(147)})}))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    if (all_of({anyof(CONTENT87, -1), isnear(CONTAINER136, 0, 6)}))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    // 24, 25.
    if (anyof(949, -1))
        CALL(p854());
    if (all_of({words() >= 2, value[ARG1] == 891}))
        rewrite_value(891, LOOK);
    // 26 to 29. The pointer and object 100.
    if (all_of({anyof(POINTER, -1), h == 318, !near(POINTER), !anyof(DIR9, 794, 809, -1)}))
        rewrite_value(POINTER, 977);
    const int far_rooms = any_of({in_range(h, 643, 648), in_range(h, 651, 663), h == 666});
    if (all_of({anyof(978, -1), bitest(100, SEEN)})) {
        const int kept = any_of({all_of({far_rooms, !anyof(DROP, THROW, -1)}),
                                 all_of({near(110), !near(100)})});
        if (!kept)
            rewrite_value(978, 100);
    }
    if (all_of({anyof(978, -1), any_of({near(110), h == FINAL_PLACE})})) {
        if (anyof(LOOK, -1))
            return say_end_keep(2805, near(110) ? 0 : 1);
        say(0, 3334, 0);
        if (anyof(TAKE, REMOVE, 800, 816, -1))
            return say_end(2464);
        if (anyof(792, -1))
            return say_end(1329);
        if (words() >= 2)
            return say_end(1403);
    }
    if (all_of({anyof(100, -1), any_of({all_of({!have(100, -1, 0), in_range(h, 643, 648)}),
                                          in_range(h, 651, 663), h == 666})}))
        rewrite_word(100, 978);
    // 30 to 37.
    if (all_of({anyof(1130, -1), near(57)}))
        rewrite_value(1130, 57);
    if (keyword(LAMP_ON, 915, -1))
        return say_end(2637);
    if (anyof(1078, -1)) {
        if (in_range(h, 482, 487))
            rewrite_value(1078, 1079);
        else if (near(143))
            rewrite_word(1078, 143);
        else
            return say_end_keep(1319, 1079);
    }
    if (anyof(741, -1))
        return say_end(3473);
    if (all_of({anyof(151, -1), near(152)})) {
        if (anyof(OPEN, POUR, 804, -1))
            return say_end(2806);
        if (!any_of({anyof(13, 139, -1), h == 443}))
            rewrite_word(151, 152);
    }
    if (all_of({anyof(44, -1), near(45)}))
        rewrite_word(44, 45);
    if (all_of({anyof(319, -1), !any_of({h == 318, h == 319, h == 320}),
                isnear(TELEPORTER, 0, 0)}))
        rewrite_word(319, TELEPORTER);
    if (all_of({anyof(171, -1), h != 210}))
        rewrite_value(171, 7);
    // 38. CLOSE named second.
    if (value[ARG2] == CLOSE) {
        if (any_of({h == 203, h == 204, near(52)})) {
            if (anyof(OPEN, 800, LOOK, 784, -1))
                return say_end_keep(2842, any_of({h == 203, h == 204}) ? 0 : 1);
            if (value[ARG1] != CLOSE)
                return say_end(1403);
        } else if (anyof(LOOK, -1)) {
            return say_end_naming(1319, ARG2);
        }
    }
    // 39. The light at places 575 and 576 goes out.
    if (all_of({near(19), value[575] == 1, value[DWARVISH] == 0})) {
        CALL(p147());
        say(0, 1266, 0);
    }
    // 40 to 42.
    if (value[PHASE] == PH_FINAL) {
        value[112] = 0;
        if (all_of({anyof(112, -1), !test("doall")}))
            value[112] = 1;
    }
    if (all_of({anyof(1028, -1), near(141)}))
        rewrite_word(1028, 141);
    if (all_of({words() >= 2, value[ARG1] == 124, have(124, -1, 0)}))
        rewrite_word(124, 776);
    return 0;
}

int rows_43_44()
{
    if (keyword(GO, 1006, -1))
        return say_end(2821);
    if (anyof(944, 943, -1))
        return say_end(anyof(943, -1) ? 2576 : 2575);
    return 0;
}

int rows_45_to_53()
{
    const int h = here();
    // 45 to 52.
    if (all_of({anyof(139, -1), any_of({near(13), near(14)})}))
        rewrite_value(139, 13);
    if (all_of({anyof(13, -1), any_of({all_of({near(140), value[139] == 2}), near(139)})}))
        rewrite_value(13, 139);
    if (anyof(51, -1)) {
        if (near(104))
            rewrite_word(51, 104);
        else if (near(105))
            rewrite_word(51, 105);
    }
    if (all_of({anyof(928, -1), near(149), h != 491}))
        rewrite_value(928, 149);
    if (all_of({anyof(959, -1), near(147)})) {
        if (value[1384] <= 2)
            say(0, 1384, 0);
        if (value[1384] == 1)
            return end_turn();
        rewrite_word(959, 147);
    }
    if (all_of({anyof(966, -1), any_of({near(8), near(19), near(161), near(164)})}))
        rewrite_word(966, 8);
    if (all_of({anyof(960, -1), any_of({in_range(h, 606, 617), in_range(h, 587, 593), h == 627})}))
        rewrite_value(960, 593);
    if (keyword(108, 109, -1))
        rewrite_word(108, TAKE);
    // 53. Going one way too often; the turn goes on.
    if (keyword(DIR7, GO, -1)) {
        value[GO_DIR7_COUNT] += 1;
        if (value[GO_DIR7_COUNT] == 5)
            say(SAY_NAMING, 2000, value[ARG1] == GO ? ARG1 : ARG2);
    }
    return 0;
}

int row_54()
{
    if (all_of({anyof(905, -1), anyof(GO, 757, -1)})) {
        const int h = here();
        if (in_range(h, 334, 350))
            return say_end(1425);
        if (any_of({h == 332, h == 333, h == 352, h == 353}))
            return say_end(2449);
        return say_end(1424);
    }
    return 0;
}

int row_55()
{
    if (anyof(1127, -1)) {
        if (here() == 284) {
            if (all_of({anyof(DROP, THROW, -1), have(TELEPORTER, -1, 0)}))
                rewrite_word(1127, TELEPORTER);
            else if (all_of({anyof(863, 864, TAKE, -1), ishere(TELEPORTER, -1, 0)}))
                rewrite_word(1127, TELEPORTER);
        } else {
            rewrite_word(1127, TELEPORTER);
        }
    }
    return 0;
}

int rows_56_57()
{
    // 56. The word for the pointer and object 100 together.
    if (anyof(1131, -1)) {
        if (all_of({near(POINTER), near(100)})) {
            const int carried = have(POINTER, -1, 0) + have(100, -1, 0);
            if (carried == 1) {
                if (anyof(TAKE, -1))
                    rewrite_word(1131, ishere(POINTER, -1, 0) ? POINTER : 100);
                else if (anyof(DROP, THROW, -1))
                    rewrite_word(1131, have(POINTER, -1, 0) ? POINTER : 100);
            } else {
                return say_end(2818);
            }
        } else if (near(POINTER)) {
            rewrite_word(1131, POINTER);
        } else if (near(100)) {
            rewrite_word(1131, 100);
        }
    }
    // 57.
    if (all_of({anyof(FALL_WORD, -1), words() == 2, !anyof(778, 763, DIR10, -1)}))
        return say_end(2587);
    return 0;
}

int rows_58_to_69()
{
    const int h = here();
    // 58 to 64.
    if (all_of({anyof(76, -1), any_of({h == 284, h == 461, h == 512})})) {
        apport(76, HERE);
        bitmod(FLAG_SET, 76, SEEN);
    }
    if (anyof(1134, 1135, -1))
        return say_end(2007);
    if (anyof(851, 760, -1))
        return say_end(1297);
    if (anyof(206, -1)) {
        CALL(p184());
        return end_turn();
    }
    if (anyof(72, -1))
        return say_end_keep(1753, bitest(PROGRESS_FLAGS2, 5));
    if (anyof(933, -1))
        return say_end_keep(2524, value[565] == 5 ? 0 : 1);
    if (all_of({anyof(1076, -1), any_of({words() == 1, anyof(TAKE, 794, READ, LOOK, -1)})}))
        return say_end(3213);
    // 65.
    if (anyof(907, 906, -1)) {
        if (bitest(95, SEEN)) {
            let_ref(OBJ_LOOP, anyof(907, -1) ? 907 : 906);
            return say_end_naming(have(95, 0, 2) ? 2278 : 1319, OBJ_LOOP);
        }
        return say_end(2007);
    }
    // 66.
    if (all_of({keyword(92, 87, -1), near(92), near(87)})) {
        if (bitest(92, EVENT_MARK2))
            return say_end(3327);
        if (bitest(139, SEEN)) {
            bitmod(FLAG_SET, 92, EVENT_MARK2);
            say(0, 3323, 0);
            return say_end(1266);
        }
        return say_end(1360);
    }
    // 67.
    if (anyof(1081, -1)) {
        if (in_range(h, 438, 445))
            return say_end_keep(3372, 0);
        if (in_range(h, 547, 554))
            return say_end_keep(3372, 1);
        if (any_of({h == 446, h == 199}))
            return say_end(3371);
        return say_end_keep(1319, 1081);
    }
    // 68. The countdown places.
    if (any_of({bitest(evar(HERE), COUNTDOWN), h == 502})) {
        if (anyof(956, -1)) {
            if (all_of({anyof(TAKE, -1), bitest(139, SEEN)}))
                return say_end_keep(2034, 1);
            if (anyof(LOOK, -1))
                return say_end(3060);
            say(SAY_DETAIL, CONTENT87, 0);
            return end_turn();
        }
        if (any_of({keyword(TAKE, LIQUID120, -1), anyof(FILL, -1)}))
            return say_end_keep(2034, bitest(139, SEEN));
    }
    // 69. Object 149 with the container 123 in state 1.
    if (all_of({anyof(149, -1), isnear(CONTAINER123, 0, 1)})) {
        if (any_of({value[IT_BEFORE] == CONTAINER123, !near(149)}))
            value[IT] = value[IT_BEFORE];
        if (anyof(LOOK, -1))
            return say_end(3232);
        if (anyof(800, -1)) {
            rewrite_value(149, CONTAINER123);
            CALL(call_handler(OPEN));
        }
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    return 0;
}

NO_HANDLERS
