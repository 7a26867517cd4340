// Puzzle verbs: STUDY, KICK, RIDE and POLISH.
#include "proc.h"
#include "procs.h"

namespace {

// STUDY: most things teach nothing by being stared at.
[[nodiscard]] int p866()
{
    if (anyof(DWARVISH_WORD, -1))
        value[STATUS] = 1;
    const int latched = all_of({bitest(LATCH, 0), value[LATCH] == 1});
    if (all_of({any_of({one_word(), anyof(BAND, -1)}), latched}))
        return say_end(STUDIED_IN_VAIN);
    if (anyof(LETTER, RUNESTONE, -1)) {
        if (near(LETTER))
            return say_end(LETTER_STUDIED);
        return 0;
    }
    const int h = here();
    if (all_of({any_of({anyof(DOOR, BEACON, SHUTTER, PORTCULLIS, -1), one_word()}),
                any_of({h == BEACON_STAIR, h == HOARD_GATE, h == STORES})}))
        return say_end(STUDIED_IN_VAIN);
    if (all_of({two_words(), !anyof(INSCRIPTION, MAP_SCRAP, SILK_LURE, BAND, -1)})) {
        CALL(p39());
        return 0;
    }
    if (all_of({near(SILK_LURE), any_of({one_word(), anyof(SILK_LURE, -1)})}))
        return say_end(LURE_STUDIED);
    if (any_of({near(INSCRIPTION), near(MAP_SCRAP), near(BAND)}))
        return say_end(STUDIED_IN_VAIN);
    return say_end_naming(NOTHING_TO_STUDY, ARG1);
}

// KICK (also run by ATTACK and HIT): the idol gives up its bead once the
// lamp's refill has been found; the doors and the murklings answer; the rest
// is broken as BREAK breaks it.
[[nodiscard]] int p511()
{
    if (all_of({near(IDOL), any_of({one_word(), anyof(IDOL, -1)})})) {
        if (all_of({bitest(LAMP_REFILL, SEEN), !bitest(AMBER_BEAD, SEEN)})) {
            bitmod(FLAG_SET, AMBER_BEAD, SEEN);
            apport(AMBER_BEAD, here());
            return say_end(BEAD_KICKED_LOOSE);
        }
        return say_end(NOTHING_HAPPENS);
    }
    if (one_word())
        return 0;
    if (anyof(WALLS, -1)) {
        CALL(p39());
        return 0;
    }
    if (anyof(MARKS, SHINY, SCREE, -1))
        return say_end_naming(KICK_THE_SCENERY, ARG2);
    if (all_of({anyof(DOOR, BEACON, SHUTTER, PORTCULLIS, -1), near(value[ARG2])}))
        return say_end(KICKED_IRON);
    if (all_of({near(value[ARG2]), anyof(BAND, -1), near(BAND)})) {
        say(0, value[PHASE] == PH_FINAL ? MURKLINGS_BITE_BACK : MURKLINGS_OVERWHELM, 0);
        CALL(p154());
        return 0;
    }
    CALL(call_handler(BREAK));
    return 0;
}

// RIDE: the skystone flies, the bat carries, and the hermit, ridden, ends
// the game there and then.
[[nodiscard]] int p719()
{
    if (any_of({all_of({one_word(), ishere(TELEPORTER, 0, 1)}), anyof(TELEPORTER, -1)}))
        CALL(call_handler(FLY));
    if (all_of({near(BAT), any_of({one_word(), anyof(BAT, -1)})})) {
        apport(BAT, OFFSTAGE);
        CALL(moveto(DRIPPING_CAVE, -RIDDEN_BY_BAT));
        return 0;
    }
    if (!all_of({near(HERMIT), any_of({one_word(), anyof(HERMIT, -1)})}))
        return 0;
    if (value[PHASE] == PH_FINAL) {
        CALL(p602());
        return 0;
    }
    say(SAY_KEEP_QUALIFIER, HERMIT_RIDDEN, bitest(evar(HERE), CALM) ? 1 : 0);
    say(0, BLANK_LINE, 0);
    CALL(finita());
    return 0;
}

// POLISH: the goblet is broken glass now, and the tunnel word the horn; what
// is left declines with those values in place.
[[nodiscard]] int p324()
{
    rewrite_value(GOBLET, BROKEN_GLASS);
    rewrite_value(TUNNEL, DRINKING_HORN);
    if (any_of({one_word(), !near(value[ARG2])}))
        return 0;
    if (anyof(DRINKING_HORN, BROKEN_GLASS, TIDE_MARK, -1))
        return say_end_naming(POLISHED_IN_VAIN, ARG2);
    if (anyof(TELEPORTER, -1))
        return say_end_keep(SKYSTONE_POLISHED, bitest(TELEPORTER, EVENT_MARK) ? 1 : 0);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(STUDY, p866),
    HANDLER(KICK, p511),
    HANDLER(RIDE, p719),
    HANDLER(POLISH, p324),
})
