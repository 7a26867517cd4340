// The Ropewalks: a web of rope bridges and ledges slung among the crags
// below the Cliff Steps, with the book of riddles at its far end. The cells
// differ only in their ways and in their kind, which the shared looks and
// refusals of the heights read (2: the roped platforms, 1: the slung walks,
// 0: the crag shelves against the cliff). Every way is one compass word, and
// a jump with one of them is a step that way; whatever a cell's ways do not
// take goes to the heights' tail, which refuses the ways into the air, kills
// the jumper and loses whatever is let go. Two frayed bridges lead back
// towards the entrance until the walker has stood before the book.
#include <array>

#include "places/frame.h"

namespace {

// The web's ways are the eight winds, each cell's in that order.
constexpr std::array<int, 8> COMPASS = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8};

struct WebCell {
    Cell<8> cell;
    int kind;
};

constexpr int ROPED = 2; // ropes, pegs and handholds
constexpr int SLUNG = 1; // the light and the glow below
constexpr int CRAG = 0;  // the cliff face and the crags

constexpr WebCell WEB[] = {
    //               N           NE          E           SE            S  SW          W           NW
    {{ROPEWALK_1, {0, ROPEWALK_3, 0, CLIFF_STEP_6, 0, 0, 0, ROPEWALK_2}}, ROPED},
    {{ROPEWALK_2, {0, 0, 0, ROPEWALK_1, 0, 0, 0, 0}}, ROPED},
    {{ROPEWALK_3, {0, ROPEWALK_4, 0, 0, 0, ROPEWALK_1, 0, ROPEWALK_6}}, SLUNG},
    {{ROPEWALK_4, {0, ROPEWALK_5, 0, 0, 0, ROPEWALK_3, 0, 0}}, SLUNG},
    {{ROPEWALK_5, {0, 0, 0, 0, 0, ROPEWALK_4, 0, 0}}, SLUNG},
    {{ROPEWALK_6, {0, 0, 0, ROPEWALK_3, 0, 0, ROPEWALK_8, ROPEWALK_7}}, ROPED},
    {{ROPEWALK_7, {0, 0, ROPEWALK_5, ROPEWALK_6, 0, 0, 0, 0}}, ROPED},
    {{ROPEWALK_8, {ROPEWALK_7, 0, 0, 0, 0, ROPEWALK_11, ROPEWALK_9, 0}}, ROPED},
    {{ROPEWALK_9, {0, 0, ROPEWALK_8, 0, 0, 0, ROPEWALK_10, 0}}, SLUNG},
    {{ROPEWALK_10, {0, 0, ROPEWALK_9, 0, 0, 0, 0, 0}}, SLUNG},
    {{ROPEWALK_11, {0, ROPEWALK_8, 0, 0, 0, ROPEWALK_12, ROPEWALK_13, 0}}, SLUNG},
    {{ROPEWALK_12, {0, 0, 0, 0, 0, 0, 0, ROPEWALK_11}}, SLUNG},
    {{ROPEWALK_13, {0, 0, ROPEWALK_11, 0, 0, 0, ROPEWALK_14, ROPEWALK_15}}, SLUNG},
    {{ROPEWALK_14, {0, 0, ROPEWALK_13, 0, 0, ROPEWALK_12, 0, 0}}, CRAG},
    {{ROPEWALK_15, {0, ROPEWALK_16, 0, ROPEWALK_13, 0, ROPEWALK_18, 0, ROPEWALK_19}}, CRAG},
    {{ROPEWALK_16, {0, 0, ROPEWALK_7, 0, 0, ROPEWALK_15, 0, ROPEWALK_17}}, SLUNG},
    {{ROPEWALK_17, {0, 0, ROPEWALK_5, ROPEWALK_16, 0, 0, ROPEWALK_20, 0}}, CRAG},
    {{ROPEWALK_18, {0, ROPEWALK_15, 0, 0, 0, 0, 0, 0}}, CRAG},
    {{ROPEWALK_19, {0, 0, 0, ROPEWALK_15, 0, 0, 0, 0}}, CRAG},
};

// The frayed bridges back towards the entrance, there until the walker has
// stood before the book: {cell, its way, where it leads}.
struct Shortcut {
    int place, word, to;
};
constexpr Shortcut SHORTCUTS[] = {
    {ROPEWALK_8, DIR5, ROPEWALK_2},
    {ROPEWALK_12, DIR3, ROPEWALK_1},
};

[[nodiscard]] const WebCell& web_cell(int place)
{
    for (const WebCell& c : WEB)
        if (c.cell.place == place)
            return c;
    return WEB[0];
}

// The travel gate of the web: GO, a jump, or one word.
[[nodiscard]] int web_gate() { return gate_with({GO, FALL_WORD}); }

// A frayed bridge of this cell, while the book has not been reached.
[[nodiscard]] int shortcut(int place)
{
    if (bitest(ROPEWALK_20, VISITED))
        return loop;
    for (const Shortcut& s : SHORTCUTS)
        if (s.place == place)
            CALL(moveto(s.to, QUIET_MOVE, -s.word));
    return loop;
}

// A cell of the web: the roped platforms' handholds and ropes, the looks
// (the two nooks under the cliff answer its walls first), the ways, and
// the heights' tail.
[[nodiscard]] int web(int place)
{
    const WebCell& c = web_cell(place);

    // Act: only the roped platforms have handholds and ropes to hand.
    if (c.kind == ROPED) {
        if (named(HANDHOLDS))
            return say_end(HANDHOLDS_WORN);
        if (all_of({named(TAKE), named(ROPES)}))
            return say_end(ROPES_PEGGED_FAST);
    }

    // Look.
    if (looking()) {
        if (all_of({one_of(place, {ROPEWALK_18, ROPEWALK_19}), named(WALLS)}))
            return say_end(BRINK_WALLS);
        CALL(p22(num(c.kind)));
        return 0;
    }

    // Travel.
    if (web_gate()) {
        CALL(shortcut(place));
        CALL(cell_exits(COMPASS, c.cell));
    }

    // The heights' tail: the air, the jump, the refusals, the landing.
    CALL(p467(num(c.kind)));
    return 0;
}

// The cells of the web, from the head below the Cliff Steps to the two
// nooks beside the crag landing.
[[nodiscard]] int p449() { return web(ROPEWALK_1); }
[[nodiscard]] int p450() { return web(ROPEWALK_2); }
[[nodiscard]] int p451() { return web(ROPEWALK_3); }
[[nodiscard]] int p452() { return web(ROPEWALK_4); }
[[nodiscard]] int p453() { return web(ROPEWALK_5); }
[[nodiscard]] int p454() { return web(ROPEWALK_6); }
[[nodiscard]] int p455() { return web(ROPEWALK_7); }
[[nodiscard]] int p456() { return web(ROPEWALK_8); }
[[nodiscard]] int p457() { return web(ROPEWALK_9); }
[[nodiscard]] int p458() { return web(ROPEWALK_10); }
[[nodiscard]] int p459() { return web(ROPEWALK_11); }
[[nodiscard]] int p460() { return web(ROPEWALK_12); }
[[nodiscard]] int p461() { return web(ROPEWALK_13); }
[[nodiscard]] int p462() { return web(ROPEWALK_14); }
[[nodiscard]] int p463() { return web(ROPEWALK_15); }
[[nodiscard]] int p464() { return web(ROPEWALK_16); }
[[nodiscard]] int p465() { return web(ROPEWALK_17); }
[[nodiscard]] int p468() { return web(ROPEWALK_18); }
[[nodiscard]] int p469() { return web(ROPEWALK_19); }

// The book has read its riddle out and taken the walker's answer, if any.
void book_falls_silent() { value[RIDDLE_BOOK] = RIDDLE_BOOK_SILENT; }

// The Riddle Ledge at the far end of the web, with the book of riddles on
// its lectern: the answer to the book's question first, then reading,
// taking and handling the book, the looks, the way back east and the
// heights' tail. Once the walker has stood here, the frayed bridges are
// gone, and their cells say so.
[[nodiscard]] int p466()
{
    // Always: the frayed bridges are gone for good.
    value[ROPEWALK_8] = ROPEWALK_8_BRIDGE_GONE;
    value[ROPEWALK_12] = ROPEWALK_12_BRIDGE_GONE;

    // The answer to the book's question, when one is awaited.
    if (value[RIDDLE_BOOK] > RIDDLE_BOOK_SILENT) {
        book_falls_silent();
        if (anyof(DIR1, NO, -1)) {
            value[BONUS_STATE] = BONUS_EARNED;
            return say_end(BOOK_HONEST_ANSWER);
        }
        if (named(YES))
            return say_end(BOOK_LETS_IT_STAND);
    }

    // Rewrite: opening the book, or looking at it, is reading it.
    const int the_book = any_of({named(RIDDLE_BOOK), one_word()});
    if (all_of({named(OPEN), the_book}))
        rewrite_value(OPEN, READ);
    if (named(RIDDLE_BOOK))
        rewrite_value(LOOK, READ);

    // Always: a lone READ reads the book.
    CALL(p185(ref(RIDDLE_BOOK)));

    // Act: the book.
    const int book = any_of({named(RIDDLE_BOOK), one_word()});
    if (all_of({book, named(READ)})) {
        if (value[BONUS_STATE] == 0)
            value[BONUS_STATE] = BONUS_RIDDLE_READ;
        return say_end(RIDDLE_BOOK_PAGES);
    }
    if (all_of({book, named(TAKE)})) {
        if (value[BONUS_STATE] == BONUS_EARNED)
            return say_end(BOOK_HAS_NO_MORE_TO_ASK);
        say(0, HANDS_ON_THE_BOOK, 0);
        if (value[BONUS_STATE] == BONUS_RIDDLE_READ)
            value[BONUS_STATE] = BONUS_PENALTIES_WAIVED;
        if (value[BONUS_STATE] == BONUS_PENALTIES_WAIVED)
            value[RIDDLE_BOOK] = RIDDLE_BOOK_ASKING;
        return end_turn();
    }
    if (named(RIDDLE_BOOK)) {
        if (anyof(PULL, PUSH, -1))
            return say_end_naming(BOOK_FAST_TO_LECTERN, ARG1);
        mark_scenery();
        return 0;
    }

    // Look. The lectern's script has no reply of its own: it is marked as
    // scenery here too, or the look verb would deny that it is there.
    if (looking()) {
        if (named(WALLS))
            return say_end(BRINK_WALLS);
        CALL(p22(num(CRAG)));
        scenery({SCRIPT});
        return 0;
    }

    // Travel.
    if (web_gate())
        CALL(exits({{ROPEWALK_17, {DIR3}}}));

    // The heights' tail.
    CALL(p467(num(CRAG)));

    // Scenery.
    scenery({SCRIPT});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(ROPEWALK_1, p449),
    HANDLER(ROPEWALK_2, p450),
    HANDLER(ROPEWALK_3, p451),
    HANDLER(ROPEWALK_4, p452),
    HANDLER(ROPEWALK_5, p453),
    HANDLER(ROPEWALK_6, p454),
    HANDLER(ROPEWALK_7, p455),
    HANDLER(ROPEWALK_8, p456),
    HANDLER(ROPEWALK_9, p457),
    HANDLER(ROPEWALK_10, p458),
    HANDLER(ROPEWALK_11, p459),
    HANDLER(ROPEWALK_12, p460),
    HANDLER(ROPEWALK_13, p461),
    HANDLER(ROPEWALK_14, p462),
    HANDLER(ROPEWALK_15, p463),
    HANDLER(ROPEWALK_16, p464),
    HANDLER(ROPEWALK_17, p465),
    HANDLER(ROPEWALK_20, p466),
    HANDLER(ROPEWALK_18, p468),
    HANDLER(ROPEWALK_19, p469),
})
