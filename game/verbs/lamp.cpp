// The lantern: switching it on and off, the switch word that toggles it, the
// on and off words (which also put on and take off what can be worn), the
// spare power and the burning word.
#include "proc.h"
#include "procs.h"

namespace {

// The switch word: the refill, or the lamp turned the other way.
[[nodiscard]] int p825()
{
    if (named(LAMP_REFILL)) {
        rewrite_word(SWITCH, REFILL);
        CALL(call_handler(REFILL));
        return 0;
    }
    if (!near(LAMP))
        return say_end_keep(NOT_HERE, SWITCH);
    if (named(LOOK))
        return say_end(SWITCH_LOOKED_AT);
    if (all_of({two_words(), !anyof(PULL, SLEEP, WARRENS, LAMP, ON, OFF, -1)}))
        return say_end(CANT_DO_THAT);
    if (value[LAMP] == LAMP_DARK) {
        rewrite_word(SWITCH, ON);
        CALL(call_handler(ON));
    } else {
        rewrite_word(SWITCH, OFF);
        CALL(call_handler(OFF));
    }
    return 0;
}

// The on and off words: a wearable thing is put on or taken off; anything
// else that is not a light is refused; the lamp is switched.
[[nodiscard]] int on_off(int word, int wear_word, int lamp_word)
{
    if (two_words()) {
        if (any_of({wearable(value[ARG1]), wearable(value[ARG2])})) {
            rewrite_word(word, wear_word);
            CALL(call_handler(wear_word));
        }
        if (!anyof(lamp_word, LAMP, GLOW_PEARL, -1))
            return say_end_naming(CANT_SWITCH_THAT, ARG2);
    }
    CALL(call_handler(lamp_word));
    return end_turn();
}

// ON and OFF: wear or remove a wearable thing, else switch the lamp.
[[nodiscard]] int p636() { return on_off(ON, WEAR, LAMP_ON); }
[[nodiscard]] int p631() { return on_off(OFF, REMOVE, LAMP_OFF); }

// LAMP_ON.
[[nodiscard]] int p531()
{
    if (named(OFF))
        CALL(call_handler(LAMP_OFF));
    if (named(UNDO))
        CALL(call_handler(UNDO));
    if (all_of({two_words(), !anyof(LAMP, ON, -1)})) {
        CALL(call_handler(BURN));
        return 0;
    }
    if (!near(LAMP)) {
        if (named(LAMP)) {
            CALL(p39());
            return 0;
        }
        return say_end(TOO_DARK_TO_SEE);
    }
    if (value[LAMP] == LAMP_LIT)
        return say_end_keep(LAMP_ALREADY, LAMP_LIT);
    // The spare power goes in before the lamp runs low.
    if (all_of({value[LAMP_POWER] < 40, isnear(LAMP_REFILL, 0, LAMP_REFILL_FRESH)})) {
        say(0, LAMP_FED_TALLOW, 0);
        value[LAMP_REFILL] = LAMP_REFILL_USED;
        value[LAMP_POWER] += 400;
    }
    if (value[LAMP_POWER] > 0) {
        say(SAY_KEEP_QUALIFIER, LAMP_SWITCHED, LAMP_LIT);
        value[LAMP] = LAMP_LIT;
        if (!bitest(STATUS, LIGHT))
            CALL(lamp_lights_up());
    } else {
        say(0, LAMP_GOES_OUT, 0);
    }
    return end_turn();
}

// LAMP_OFF.
[[nodiscard]] int p294()
{
    if (named(UNDO))
        CALL(call_handler(UNDO));
    if (all_of({two_words(), !anyof(LAMP, OFF, -1)}))
        return say_end(CANT_SWITCH_THAT_OFF);
    if (!near(LAMP)) {
        if (named(LAMP)) {
            CALL(p39());
            return 0;
        }
        return say_end(NO_LIGHT_TO_PUT_OUT);
    }
    if (value[LAMP] == LAMP_DARK)
        return say_end_keep(LAMP_ALREADY, LAMP_DARK);
    value[LAMP] = LAMP_DARK;
    say(SAY_KEEP_QUALIFIER, LAMP_SWITCHED, LAMP_DARK);
    CALL(p487());
    if (bitest(STATUS, LIGHT)) {
        if (here() == WISP_CAVE) {
            CALL(p667());
            say(0, WISP, 0);
        }
    } else {
        CALL(p852(num(0)));
    }
    return end_turn();
}

// The refill word: the spare power sets the lamp's power, however much was
// left.
[[nodiscard]] int p708()
{
    if (!named(LAMP_REFILL))
        return 0;
    if (all_of({near(LAMP_REFILL), value[LAMP_REFILL] < LAMP_REFILL_USED})) {
        value[LAMP_POWER] = 400;
        value[LAMP_REFILL] = LAMP_REFILL_USED;
        return say_end(LAMP_POWER_RENEWED);
    }
    return say_end(NO_FRESH_REFILL);
}

// The burning word: the lamp is lit; the glow-pearl burns by itself.
[[nodiscard]] int p78()
{
    if (!anyof(LAMP, GLOW_PEARL, -1))
        return say_end(NOTHING_TO_BURN);
    const int object = value[ARG2];
    const int at_hand = is_object(object) ? near(object) : 0;
    if (!at_hand)
        return say_end_naming(NOT_HERE, ARG2);
    if (named(LAMP))
        CALL(call_handler(LAMP_ON));
    if (bitest(GLOW_PEARL, EVENT_MARK))
        return say_end(PEARL_ALREADY_GLOWING);
    return say_end(PEARL_WONT_BURN);
}

} // namespace

// Light where it was dark: the darkling flees and the place is seen.
[[nodiscard]] int lamp_lights_up()
{
    bitmod(FLAG_SET, STATUS, LIGHT);
    if (near(DARKLING))
        CALL(p659());
    value[STATUS] = 1;
    value[WISP] = 0;
    CALL(call_handler(LOOK));
    return 0;
}

HANDLERS({
    HANDLER(SWITCH, p825),
    HANDLER(ON, p636),
    HANDLER(OFF, p631),
    HANDLER(LAMP_ON, p531),
    HANDLER(LAMP_OFF, p294),
    HANDLER(REFILL, p708),
    HANDLER(BURN, p78),
})
