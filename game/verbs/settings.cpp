// The description modes and the layout commands.
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// Always brief.
[[nodiscard]] int p832()
{
    if (bitest(STATUS, BRIEF_ALWAYS))
        return say_end_keep(ALREADY_IN_MODE, 0);
    bitmod(FLAG_SET, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_REVISIT);
    let_ref(ACK_TEXT, EMPTY_TEXT);
    return say_end(NOW_ALWAYS_BRIEF);
}

// Brief on places already visited.
[[nodiscard]] int p616()
{
    if (bitest(STATUS, BRIEF_REVISIT))
        return say_end_keep(ALREADY_IN_MODE, 1);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_SET, STATUS, BRIEF_REVISIT);
    let_ref(ACK_TEXT, OK_REPLY);
    return say_end(NOW_BRIEF_ON_RETURN);
}

// Every place in full; the present one at once, when it can be seen.
[[nodiscard]] int p885()
{
    if (!any_of({bitest(STATUS, BRIEF_ALWAYS), bitest(STATUS, BRIEF_REVISIT)}))
        return say_end_keep(ALREADY_IN_MODE, 2);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_REVISIT);
    let_ref(ACK_TEXT, OK_REPLY);
    say(0, NOW_ALWAYS_FULL, 0);
    if (bitest(STATUS, LIGHT)) {
        say(0, BLANK_LINE, 0);
        CALL(p188(num(1)));
    }
    return end_turn();
}

// Right justification: on, off, or alone to turn it over.
[[nodiscard]] int p509()
{
    int v = 0;
    if (anyof(OFF, -1))
        v = 0;
    else if (anyof(ON, -1))
        v = 1;
    else if (one_word())
        v = 2;
    else
        return say_end(CANT_DO_THAT);
    special(SP_SET_JUSTIFY, &v);
    return say_end_keep(JUSTIFY_NOW, v);
}

// The kernel reads the number from the second word as typed.
[[nodiscard]] int p527()
{
    if (one_word())
        return say_end_naming(SAY_HOW_MUCH, ARG1);
    int w = 0;
    special(SP_SET_WIDTH, &w);
    if (w > 0) {
        say(SAY_NAMING, LAYOUT_SET, ARG1);
        return say_end_keep(LAYOUT_CHARACTERS, w);
    }
    return say_end(CANT_DO_THAT);
}

// MARGIN: sets the margin and says it.
[[nodiscard]] int p548()
{
    if (one_word())
        return say_end_naming(SAY_HOW_MUCH, ARG1);
    int m = 0;
    special(SP_SET_MARGIN, &m);
    say(SAY_NAMING, LAYOUT_SET, ARG1);
    return say_end_keep(LAYOUT_CHARACTERS, m);
}

// HEIGHT: sets the page height and says it; a word not a number sets none.
[[nodiscard]] int p752()
{
    if (one_word())
        return say_end(SAY_HOW_MANY_LINES);
    // No fallback height: a word that is not a number sets nothing.
    int h = 0;
    special(SP_SET_HEIGHT, &h);
    if (h > 0)
        return say_end_keep(HEIGHT_NOW, h);
    return say_end(CANT_DO_THAT);
}

} // namespace

HANDLERS({
    HANDLER(BRIEF, p832),
    HANDLER(STANDARD, p616),
    HANDLER(VERBOSE, p885),
    HANDLER(JUSTIFY, p509),
    HANDLER(WIDTH, p527),
    HANDLER(MARGIN, p548),
    HANDLER(HEIGHT, p752),
})
