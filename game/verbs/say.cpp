// SAY and its alias: a magic word said is passed to its handler; words said
// to a creature get its answer.
#include "proc.h"
#include "procs.h"

namespace {

// The words that SAY hands to their own handlers.
[[nodiscard]] int is_spoken_word(int w) { return any_of({in_range(w, VOROLIN, YSSENDAR), w == ZAMROK, w == NETHRA}); }

// SAY: the shift words, sing and chant, creatures that ignore words, and a
// spoken magic word's handler.
[[nodiscard]] int p745()
{
    if (anyof(DWARVISH_WORD, -1))
        CALL(call_handler(DWARVISH_WORD));
    if (anyof(COMMON, -1))
        CALL(call_handler(COMMON));
    // "sing" alone gets the one-word reply first, which covers singing.
    if (one_word())
        return say_end_naming(SAY_WHAT, ARG1);
    if (typed("sing"))
        return say_end(NO_SINGING);
    if (typed("chant"))
        return say_end(NO_CHANTING);
    say(0, SAID_ALOUD, 0);
    if (anyof(ALL, -1))
        return end_turn();
    const int w = value[ARG2];
    if (anyof(HELLO, -1))
        return say_end(HELLO_REPLY);
    if (near(WARDEN))
        return say_end(WARDEN_DEAF_TO_WORDS);
    if (all_of({is_creature(w), is_object(w) ? near(w) : 0}))
        return say_end_naming(CREATURE_IGNORES_WORDS, ARG2);
    if (is_spoken_word(w)) {
        CALL(call_handler(w));
    } else {
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (all_of({bitest(o, CREATURE), near(o)})) {
                let_ref(OBJ_LOOP, o);
                return say_end_naming(CREATURE_IGNORES_WORDS, OBJ_LOOP);
            }
    }
    return end_turn();
}

// SHOUT: as SAY.
[[nodiscard]] int p608()
{
    CALL(call_handler(SAY));
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SAY, p745),
    HANDLER(SHOUT, p608),
})
