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

// Rows 1 to 3: no cheating; a meta word typed second comes first; GROW.
[[nodiscard]] int rows_1_to_3()
{
    // 1.
    if (anyof(CHEAT, -1))
        return say_end(NO_CHEATING);
    // 2. A word of the kernel's kind typed second comes first.
    // (The meta words up to the first noun.)
    if (all_of({words() >= 2, in_range(value[ARG2], FIRST_META, THING),
                !in_range(value[ARG1], FIRST_META, THING)}))
        swap_args();
    // 3.
    if (anyof(GROW, -1))
        return say_end(any_of({here() == BELLWEED_PIT, here() == BELLWEED_SHAFT}) ? BELLWEED_GROWS_SLOWLY
                                                                                  : NOTHING_TO_GROW);
    return 0;
}

// Rows 4 to 6: SHUT becomes CLOSE; the place word HEREABOUTS alone says
// where you are; NOTICE is the notice board.
[[nodiscard]] int rows_4_to_6()
{
    // 4.
    if (anyof(SHUT, -1)) {
        if (anyof(DIR9, -1))
            return say_end(NO_NEED_TO_BE_RUDE);
        rewrite_word(SHUT, CLOSE);
    }
    // 5. The place word 300 alone is answered; with another word that word
    // stands alone.
    if (anyof(HEREABOUTS, -1)) {
        if (words() == 1) {
            int variant = 1;
            if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK)}))
                variant = 2;
            else if (bitest(evar(HERE), RESTRICTED))
                variant = 0;
            return say_end_keep(YOU_ARE_HERE, variant);
        }
        if (value[ARG1] == HEREABOUTS)
            swap_args();
        value[ARG2] = 0;
        value[STATUS] = 1;
    }
    // 6.
    if (anyof(NOTICE, -1))
        rewrite_value(NOTICE, NOTICE_BOARD);
    return 0;
}

// 7. The pronoun stands for the thing itself, not for one of its parts.
[[nodiscard]] int it_referent(int referent)
{
    switch (referent) {
    case BELLWEED_CAP:
        return BELLWEED;
    case TOLL_POST:
        return HAG;
    case GLINT:
        return SPHERE;
    case ROOT_HOLE:
        return GREAT_BELLWEED;
    case BEACON:
    case SHUTTER:
    case PORTCULLIS:
    case STONE_DOOR:
        return DOOR;
    case ROPE:
        if (any_of({all_of({anyof(DROP, -1), have(FORK, -1, 0)}), value[ROPE] == 0}))
            return FORK;
        return referent;
    default:
        return referent;
    }
}

// Rows 8 to 42: SWITCH, AROUND and a lone GO go to their handlers, then
// the rows of single words, objects and places, each a reply or a rewrite.
[[nodiscard]] int rows_8_to_42()
{
    // 8.
    if (anyof(SWITCH, -1))
        CALL(call_handler(SWITCH));
    // 9.
    if (anyof(AROUND, -1)) {
        if (anyof(LOOK, -1)) {
            if (value[ARG1] == AROUND)
                swap_args();
            value[STATUS] = 1;
        } else if (anyof(GO, -1)) {
            return say_end(AROUND_NO_DIRECTION);
        } else {
            return say_end(MAKES_NO_SENSE);
        }
    }
    // 10. A lone GO.
    if (all_of({words() == 1, anyof(GO, -1)}))
        CALL(call_handler(GO));
    // The handlers above may have moved the player on.
    const int h = here();
    // 11.
    if (anyof(ENGRAVING, -1)) {
        const int reading = anyof(READ, LOOK, -1);
        if (near(SWORD)) {
            if (reading)
                return say_end(BLADE_RUNES);
            rewrite_word(ENGRAVING, SWORD);
        } else if (near(LETTER)) {
            if (reading) {
                bitmod(FLAG_SET, LETTER, EVENT_MARK);
                return say_end(LETTER_TEXT);
            }
            rewrite_word(ENGRAVING, LETTER);
        } else if (near(BROOCH)) {
            if (reading)
                return say_end_keep(CANT_MAKE_OUT, ENGRAVING);
            rewrite_word(ENGRAVING, BROOCH);
        } else if (all_of({value[ARG1] == ENGRAVING, value[ARG2] != ENGRAVING})) {
            return say_end_keep(NOTHING_TO_READ, ENGRAVING);
        } else {
            return say_end_keep(NOT_HERE, ENGRAVING);
        }
    }
    // 12.
    if (anyof(ELSEWHERE, -1)) {
        if (any_of({anyof(ENTER, OUT, GO, OVER, BACK, FALL_WORD, CROSS, -1), words() == 1}))
            return say_end(SAY_WHICH_WAY);
        return say_end(NOTHING_OF_THE_KIND);
    }
    // 13. Generic words name the object near.
    CALL(p222());
    // 14 to 17.
    if (keyword(GO, TRACK, -1))
        value[STATUS] = 1;
    if (all_of({words() >= 2, anyof(AGAIN, -1)}))
        rewrite_word(AGAIN, DROP);
    if (anyof(SCREAM, -1))
        return say_end(SCREAM_ECHOES);
    if (all_of({anyof(READ, -1), !bitest(STATUS, LIGHT)}))
        return say_end(TOO_DARK_TO_READ);
    // 18. Looking.
    if (anyof(LOOK, -1)) {
        if (all_of({anyof(DARK, -1), in_range(h, DEEP_PASSAGE_3, DEEP_PASSAGE_5)})) {
            return say_end(PALE_DRIFTS_IN_DARK);
        } else if (anyof(ARCHIVE, -1)) {
            if (any_of({in_range(h, CLIFF_STEP_2, CLIFF_STEP_7), in_range(h, ROPEWALK_1, ROPEWALK_17)}))
                return say_end_keep(TOO_DARK_FAR_AWAY, have(LAMP, 0, 1));
            if (bitest(evar(HERE), LIT))
                return say_end(NOTHING_OF_THE_KIND);
            return say_end_keep(TOO_DARK_FAR_AWAY, bitest(STATUS, LIGHT));
        } else if (!bitest(STATUS, LIGHT)) {
            return say_end(chance(5) ? TOO_DARK_TO_READ : TOO_DARK_TO_SEE);
        }
    }
    // 19. The liquid 121, with no container of it at hand.
    if (all_of({words() >= 2, value[ARG2] == LIQUID121, !anyof(HOLD, PICK, FIND, -1)})) {
        CALL(p320(num(0)));
        if (all_of({value[CONTAINER] == 0, !near(LIQUID121)})) {
            say(SAY_NAMING, NOT_HERE, LIQUID121);
            if (near(FIREPOT)) {
                glue_text();
                say(0, FIREPOT_HOLDS_PITCH, 0);
            }
            return end_turn();
        }
    }
    // 20. The generic liquid.
    if (anyof(LIQUID, -1)) {
        if (in_range(h, BREWHOUSE_5, BREWHOUSE_14)) {
            rewrite_word(LIQUID, WORT);
        } else if (any_of({bitest(evar(HERE), LIQUID_SOURCE), in_range(h, HENGE, RING_OF_STONES_8),
                           in_range(h, ROUNDSHORE, MERE_SHORE_4), h == MASK_GALLERY, h == SMOKE_GALLERY})) {
            rewrite_word(LIQUID, LIQUID120);
        } else if (h == OIL_SEEP) {
            rewrite_word(LIQUID, LIQUID121);
        } else if (near(FIREPOT)) {
            rewrite_word(LIQUID, FIREPOT);
        } else {
            CALL(p321(num(0)));
            if (value[CONTAINER] != 0)
                rewrite_word(LIQUID, LIQUID120);
            else if (isnear(CONTAINER136, 0, 5))
                rewrite_word(LIQUID, LIQUID122);
            else if (any_of({isnear(CONTAINER119, 0, 4), isnear(CONTAINER123, 0, 4)}))
                rewrite_word(LIQUID, LIQUID121);
        }
    }
    // 21 to 23. Liquids and contents that are scenery here.
    if (anyof(LIQUID122, -1)) {
        if (isnear(CONTAINER136, 0, 5))
            bitmod(FLAG_SET, QUESTION, SCENERY);
        else if (all_of({near(CAPTOR), value[CAPTOR] > CAPTOR_RESTLESS}))
            return say_end(WYVERN_WATCHING);
    }
    if (all_of({anyof(RUNES, -1), any_of({near(GONG), near(BROOCH)})}))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    if (all_of({anyof(CONTENT87, -1), isnear(CONTAINER136, 0, 6)}))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    // 24, 25.
    if (anyof(WEIGHTS, -1))
        CALL(p854());
    if (all_of({words() >= 2, value[ARG1] == OVERLOOK}))
        rewrite_value(OVERLOOK, LOOK);
    // "Ring" and "pearl" are spelled for the ruby ring and the black pearl.
    // With that one not at hand and the warding ring or the glow-pearl at
    // hand, a verb done to it means the one the walker can reach. The word
    // typed is kept, so a reply still says "ring" or "pearl". A word said, or
    // typed alone, stays as typed: the warding ring's own word is "warding".
    const int done_to = all_of({two_words(), !anyof(SAY, -1)});
    if (all_of({done_to, anyof(RUBY_RING, -1), !near(RUBY_RING), near(WARDING_RING)}))
        rewrite_value(RUBY_RING, WARDING_RING);
    if (all_of({done_to, anyof(BLACK_PEARL, -1), !near(BLACK_PEARL), near(GLOW_PEARL)}))
        rewrite_value(BLACK_PEARL, GLOW_PEARL);
    // 26 to 29. The pointer and object 100.
    if (all_of({anyof(POINTER, -1), h == WEATHER_CAVE, !near(POINTER), !anyof(DIR9, FIND, PICK, -1)}))
        rewrite_value(POINTER, ICICLES);
    const int far_rooms =
        any_of({in_range(h, CLIFF_STEP_2, CLIFF_STEP_7), in_range(h, ROPEWALK_1, ROPEWALK_13), h == ROPEWALK_16});
    if (all_of({anyof(GLOW, -1), bitest(GLOW_PEARL, SEEN)})) {
        const int kept = any_of({all_of({far_rooms, !anyof(DROP, THROW, -1)}),
                                 all_of({near(FORK), !near(GLOW_PEARL)})});
        if (!kept)
            rewrite_value(GLOW, GLOW_PEARL);
    }
    if (all_of({anyof(GLOW, -1), any_of({near(FORK), h == FINAL_PLACE})})) {
        if (anyof(LOOK, -1))
            return say_end_keep(GLOW_SOURCE, near(FORK) ? 0 : 1);
        say(0, GLOW_UNTOUCHABLE, 0);
        if (anyof(TAKE, REMOVE, BREAK, RATTLE, -1))
            return say_end(NO_GOOD);
        if (anyof(USE, -1))
            return say_end(NOTHING_HAPPENS);
        if (words() >= 2)
            return say_end(CANT_DO_THAT);
    }
    if (all_of({anyof(GLOW_PEARL, -1),
                any_of({all_of({!have(GLOW_PEARL, -1, 0), in_range(h, CLIFF_STEP_2, CLIFF_STEP_7)}),
                        in_range(h, ROPEWALK_1, ROPEWALK_13), h == ROPEWALK_16})}))
        rewrite_word(GLOW_PEARL, GLOW);
    // 30 to 37.
    if (all_of({anyof(MARKS, -1), near(BROKEN_GLASS)}))
        rewrite_value(MARKS, BROKEN_GLASS);
    if (keyword(LAMP_ON, SUN, -1))
        return say_end(CANT_SWITCH_ON_SUN);
    if (anyof(STAR, -1)) {
        if (in_range(h, SLUICES_3, SLUICES_8))
            rewrite_value(STAR, SPARKLE);
        else if (near(SPANGLE))
            rewrite_word(STAR, SPANGLE);
        else
            return say_end_keep(NOT_HERE, SPARKLE);
    }
    if (anyof(DEBUG, -1))
        return say_end(NOTHING_TO_DEBUG);
    if (all_of({anyof(SPORE_PACKET, -1), near(OPEN_PACKET)})) {
        if (anyof(OPEN, POUR, EMPTY_WORD, -1))
            return say_end(PACKET_ALREADY_OPEN);
        if (!any_of({anyof(BELLWEED, GREAT_BELLWEED, -1), h == BELLWEED_SHAFT}))
            rewrite_word(SPORE_PACKET, OPEN_PACKET);
    }
    if (all_of({anyof(PAINTED_MASK, -1), near(SMOKE_MASK)}))
        rewrite_word(PAINTED_MASK, SMOKE_MASK);
    if (all_of({anyof(THUNDERSTONE_CAVE, -1),
                !any_of({h == WEATHER_CAVE, h == THUNDERSTONE_CAVE, h == DEEP_PASSAGE_9}),
                isnear(TELEPORTER, 0, 0)}))
        rewrite_word(THUNDERSTONE_CAVE, TELEPORTER);
    if (all_of({anyof(STAIRWAY, -1), h != LANDING}))
        rewrite_value(STAIRWAY, STONE_STEPS);
    // 38. CLOSE named second.
    if (value[ARG2] == CLOSE) {
        if (any_of({h == GATESTONE, h == GATEHALL, near(CASKET)})) {
            if (anyof(OPEN, BREAK, LOOK, HIT, -1))
                return say_end_keep(STAYS_SHUT, any_of({h == GATESTONE, h == GATEHALL}) ? 0 : 1);
            if (value[ARG1] != CLOSE)
                return say_end(CANT_DO_THAT);
        } else if (anyof(LOOK, -1)) {
            return say_end_naming(NOT_HERE, ARG2);
        }
    }
    // 39. The light at places 575 and 576 goes out.
    if (all_of({near(BEACON), value[BEACON_STAIR] == BEACON_STAIR_LIT, value[DWARVISH] == 0})) {
        CALL(p147());
        say(0, BLANK_LINE, 0);
    }
    // 40 to 42.
    if (value[PHASE] == PH_FINAL) {
        value[ROPE] = 0;
        if (all_of({anyof(ROPE, -1), !test("doall")}))
            value[ROPE] = ROPE_TIED;
    }
    if (all_of({anyof(SHELL, -1), near(WYVERN_EGG)}))
        rewrite_word(SHELL, WYVERN_EGG);
    if (all_of({words() >= 2, value[ARG1] == SPEAR, have(SPEAR, -1, 0)}))
        rewrite_word(SPEAR, STAB);
    return 0;
}

// Rows 43 and 44: going home, and magic or spells named.
[[nodiscard]] int rows_43_44()
{
    if (keyword(GO, HOME, -1))
        return say_end(HOME_FAR_OFF);
    if (anyof(MAGIC, SPELL, -1))
        return say_end(anyof(SPELL, -1) ? SPELLS_ARE_WORDS : MAGIC_IS_SPOKEN);
    return 0;
}

// Rows 45 to 53: words rewritten into the objects near (the bellweeds, the
// pouch, the phial, the brooch's pin, a doorway, the slide, the cage), and
// the count of going west.
[[nodiscard]] int rows_45_to_53()
{
    const int h = here();
    // 45 to 52.
    if (all_of({anyof(GREAT_BELLWEED, -1), any_of({near(BELLWEED), near(BELLWEED_CAP)})}))
        rewrite_value(GREAT_BELLWEED, BELLWEED);
    if (all_of({anyof(BELLWEED, -1),
                any_of({all_of({near(ROOT_HOLE), value[GREAT_BELLWEED] == GREAT_BELLWEED_FLOOR_BROKEN}), near(GREAT_BELLWEED)})}))
        rewrite_value(BELLWEED, GREAT_BELLWEED);
    if (anyof(AMBER_POUCH, -1)) {
        if (near(AMBER_BEAD))
            rewrite_word(AMBER_POUCH, AMBER_BEAD);
        else if (near(CRACKED_BEAD))
            rewrite_word(AMBER_POUCH, CRACKED_BEAD);
    }
    if (all_of({anyof(BOTTLE, -1), near(PHIAL), h != SLUICES_12}))
        rewrite_value(BOTTLE, PHIAL);
    if (all_of({anyof(PIN, -1), near(BROOCH)})) {
        if (value[BROOCH_PIN_SHARP] <= BROOCH_PIN_WARNED_TWICE)
            say(0, BROOCH_PIN_SHARP, 0);
        if (value[BROOCH_PIN_SHARP] == BROOCH_PIN_WARNED_ONCE)
            return end_turn();
        rewrite_word(PIN, BROOCH);
    }
    if (all_of({anyof(DOORWAY, -1), any_of({near(DOOR), near(BEACON), near(SHUTTER), near(PORTCULLIS)})}))
        rewrite_word(DOORWAY, DOOR);
    if (all_of({anyof(SLIDE, -1), any_of({in_range(h, DRIFT_CELL_13, DRIFT_CELL_24), in_range(h, DRIFT_1, NEEDLE_ROCK),
                                          h == DRIFT_BORDER_10})}))
        rewrite_value(SLIDE, NEEDLE_ROCK);
    if (keyword(CAGE, NEWT, -1))
        rewrite_word(CAGE, TAKE);
    // 53. Going one way too often; the turn goes on.
    if (keyword(DIR7, GO, -1)) {
        value[GO_DIR7_COUNT] += 1;
        if (value[GO_DIR7_COUNT] == 5)
            say(SAY_NAMING, WAY_AGAIN, value[ARG1] == GO ? ARG1 : ARG2);
    }
    return 0;
}

// Row 54: the Turning Galleries named as a way to go.
[[nodiscard]] int row_54()
{
    if (all_of({anyof(MAZE_WORD, -1), anyof(GO, ENTER, -1)})) {
        const int h = here();
        if (in_range(h, TURNING_GALLERY_2, TURNING_GALLERY_18))
            return say_end(ALREADY_THERE);
        if (any_of({h == DEEP_PASSAGE_21, h == TURNING_GALLERY_1, h == DEEP_PASSAGE_41, h == SMELT_HALL}))
            return say_end(GALLERIES_FURTHER_ON);
        return say_end(NO_WAY_THERE);
    }
    return 0;
}

// Row 55: the slab stands for the skystone.
[[nodiscard]] int row_55()
{
    if (anyof(SLAB, -1)) {
        if (here() == SLAB_ROOM) {
            if (all_of({anyof(DROP, THROW, -1), have(TELEPORTER, -1, 0)}))
                rewrite_word(SLAB, TELEPORTER);
            else if (all_of({anyof(SIT, LAND, TAKE, -1), ishere(TELEPORTER, -1, 0)}))
                rewrite_word(SLAB, TELEPORTER);
        } else {
            rewrite_word(SLAB, TELEPORTER);
        }
    }
    return 0;
}

// Rows 56 and 57: the shiny thing (the needle or the pearl), and a jump
// with a word that is not a way.
[[nodiscard]] int rows_56_57()
{
    // 56. The word for the pointer and object 100 together.
    if (anyof(SHINY, -1)) {
        if (all_of({near(POINTER), near(GLOW_PEARL)})) {
            const int carried = have(POINTER, -1, 0) + have(GLOW_PEARL, -1, 0);
            if (carried == 1) {
                if (anyof(TAKE, -1))
                    rewrite_word(SHINY, ishere(POINTER, -1, 0) ? POINTER : GLOW_PEARL);
                else if (anyof(DROP, THROW, -1))
                    rewrite_word(SHINY, have(POINTER, -1, 0) ? POINTER : GLOW_PEARL);
            } else {
                return say_end(WHICH_SHINY_THING);
            }
        } else if (near(POINTER)) {
            rewrite_word(SHINY, POINTER);
        } else if (near(GLOW_PEARL)) {
            rewrite_word(SHINY, GLOW_PEARL);
        }
    }
    // 57.
    if (all_of({anyof(FALL_WORD, -1), words() == 2, !anyof(OFF, CROSS, DIR10, -1)}))
        return say_end(JUST_JUMP);
    return 0;
}

// Rows 58 to 69: the trapdoor seen, words with fixed replies, the cork
// belt's words, the letter daubed, the skyline, the brew of the countdown
// places and the phial in the flask.
[[nodiscard]] int rows_58_to_69()
{
    const int h = here();
    // 58 to 64.
    if (all_of({anyof(TRAPDOOR, -1), any_of({h == SLAB_ROOM, h == CHUTES_10, h == BREWHOUSE_17})})) {
        apport(TRAPDOOR, HERE);
        bitmod(FLAG_SET, TRAPDOOR, SEEN);
    }
    if (anyof(WAND, HEATHER, -1))
        return say_end(NOTHING_OF_THE_KIND);
    if (anyof(EACH, OVER, -1))
        return say_end(CANT_GO_THAT_WAY);
    if (anyof(CHAMBER, -1)) {
        CALL(p184());
        return end_turn();
    }
    if (anyof(STARS, -1))
        return say_end_keep(NO_STARS_HERE, bitest(PROGRESS_FLAGS2, 5));
    if (anyof(TRAP, -1))
        return say_end_keep(TRAP_SPRUNG, value[TRAP_ROOM] == TRAP_ROOM_SPRUNG ? 0 : 1);
    if (all_of({anyof(COMPASS, -1), any_of({words() == 1, anyof(TAKE, FIND, READ, LOOK, -1)})}))
        return say_end(NO_COMPASS);
    // 65.
    if (anyof(FLOAT, CORK_WORD, -1)) {
        if (bitest(CORK_BELT, SEEN)) {
            let_ref(OBJ_LOOP, anyof(FLOAT, -1) ? FLOAT : CORK_WORD);
            return say_end_naming(have(CORK_BELT, 0, 2) ? PART_OF_THE_BELT : NOT_HERE, OBJ_LOOP);
        }
        return say_end(NOTHING_OF_THE_KIND);
    }
    // 66.
    if (all_of({keyword(LETTER, CONTENT87, -1), near(LETTER), near(CONTENT87)})) {
        if (bitest(LETTER, EVENT_MARK2))
            return say_end(ALREADY_DAUBED);
        if (bitest(GREAT_BELLWEED, SEEN)) {
            bitmod(FLAG_SET, LETTER, EVENT_MARK2);
            say(0, LETTER_DAUBED, 0);
            return say_end(BLANK_LINE);
        }
        return say_end(WANTS_NOTHING_OF_IT);
    }
    // 67.
    if (anyof(SKYLINE, -1)) {
        if (in_range(h, BLACK_MERE_7, THRONE_ROOM))
            return say_end_keep(SKYLINE_VIEW, 0);
        if (in_range(h, HENGE, RING_OF_STONES_8))
            return say_end_keep(SKYLINE_VIEW, 1);
        if (any_of({h == BLACK_MERE_15, h == OLD_WALL}))
            return say_end(SKYLINE_OF_MOOR);
        return say_end_keep(NOT_HERE, SKYLINE);
    }
    // 68. The countdown places.
    if (any_of({bitest(evar(HERE), COUNTDOWN), h == DROWNING_POOL})) {
        if (anyof(WORT, -1)) {
            if (all_of({anyof(TAKE, -1), bitest(GREAT_BELLWEED, SEEN)}))
                return say_end_keep(BREW_RUNS_AWAY, 1);
            if (anyof(LOOK, -1))
                return say_end(BREW_RISING);
            say(SAY_DETAIL, CONTENT87, 0);
            return end_turn();
        }
        if (any_of({keyword(TAKE, LIQUID120, -1), anyof(FILL, -1)}))
            return say_end_keep(BREW_RUNS_AWAY, bitest(GREAT_BELLWEED, SEEN));
    }
    // 69. Object 149 with the container 123 in state 1.
    if (all_of({anyof(PHIAL, -1), isnear(CONTAINER123, 0, 1)})) {
        if (any_of({value[IT_BEFORE] == CONTAINER123, !near(PHIAL)}))
            value[IT] = value[IT_BEFORE];
        if (anyof(LOOK, -1))
            return say_end(PHIAL_IN_FLASK);
        if (anyof(BREAK, -1)) {
            rewrite_value(PHIAL, CONTAINER123);
            CALL(call_handler(OPEN));
        }
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    return 0;
}

NO_HANDLERS
