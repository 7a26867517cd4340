// The Spindle: eleven cells twisted round one another, each open ten ways
// and each way to a different place, so that every cell leads to every other;
// the first also leads back down to the comb, the second to the Anvil Room,
// where the brass idol trades a pouch of amber for a cake of tallow.
#include <array>

#include "places/frame.h"

namespace {

// The words a cell answers, in the order of its columns.
constexpr std::array<int, 10> SPINDLE_WAYS = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10};

// Where each of the ten ways leads from each cell.
constexpr Cell<10> SPINDLE[] = {
    //             N           NE          E           SE          S           SW          W           NW          up          down
    {SPINDLE_1,  {SPINDLE_11, SPINDLE_5,  SPINDLE_9,  SPINDLE_6,  SPINDLE_3,  SPINDLE_4,  SPINDLE_10, SPINDLE_8,  SPINDLE_7,  HONEYCOMB_CELL_29}},
    {SPINDLE_2,  {SPINDLE_4,  SPINDLE_8,  SPINDLE_5,  SPINDLE_7,  ANVIL_ROOM, SPINDLE_3,  SPINDLE_9,  SPINDLE_6,  SPINDLE_11, SPINDLE_10}},
    {SPINDLE_3,  {SPINDLE_10, SPINDLE_7,  SPINDLE_2,  SPINDLE_4,  SPINDLE_11, SPINDLE_6,  SPINDLE_1,  SPINDLE_5,  SPINDLE_8,  SPINDLE_9}},
    {SPINDLE_4,  {SPINDLE_5,  SPINDLE_9,  SPINDLE_10, SPINDLE_2,  SPINDLE_6,  SPINDLE_8,  SPINDLE_7,  SPINDLE_1,  SPINDLE_3,  SPINDLE_11}},
    {SPINDLE_5,  {SPINDLE_9,  SPINDLE_6,  SPINDLE_8,  SPINDLE_11, SPINDLE_2,  SPINDLE_7,  SPINDLE_4,  SPINDLE_10, SPINDLE_1,  SPINDLE_3}},
    {SPINDLE_6,  {SPINDLE_3,  SPINDLE_1,  SPINDLE_7,  SPINDLE_5,  SPINDLE_9,  SPINDLE_2,  SPINDLE_11, SPINDLE_4,  SPINDLE_10, SPINDLE_8}},
    {SPINDLE_7,  {SPINDLE_1,  SPINDLE_10, SPINDLE_6,  SPINDLE_3,  SPINDLE_5,  SPINDLE_9,  SPINDLE_8,  SPINDLE_11, SPINDLE_2,  SPINDLE_4}},
    {SPINDLE_8,  {SPINDLE_2,  SPINDLE_11, SPINDLE_1,  SPINDLE_10, SPINDLE_7,  SPINDLE_5,  SPINDLE_3,  SPINDLE_9,  SPINDLE_4,  SPINDLE_6}},
    {SPINDLE_9,  {SPINDLE_8,  SPINDLE_3,  SPINDLE_11, SPINDLE_1,  SPINDLE_4,  SPINDLE_10, SPINDLE_2,  SPINDLE_7,  SPINDLE_6,  SPINDLE_5}},
    {SPINDLE_10, {SPINDLE_7,  SPINDLE_4,  SPINDLE_3,  SPINDLE_9,  SPINDLE_8,  SPINDLE_11, SPINDLE_6,  SPINDLE_2,  SPINDLE_5,  SPINDLE_1}},
    {SPINDLE_11, {SPINDLE_6,  SPINDLE_2,  SPINDLE_4,  SPINDLE_8,  SPINDLE_10, SPINDLE_1,  SPINDLE_5,  SPINDLE_3,  SPINDLE_9,  SPINDLE_7}},
};

// A cell: the onward words are looked at or refused; the ten ways are its
// only moves.
[[nodiscard]] int spindle_cell(int place)
{
    // Look.
    if (looking())
        return look({reply({ONWARD, ALONG, PASSAGE}, SPINDLE_TWISTS_AWAY)});

    // Travel.
    if (gate()) {
        CALL(cell_exits(SPINDLE_WAYS, cell_of(SPINDLE, place)));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// One handler per cell of the spindle, each the runner above with its cell.
[[nodiscard]] int p579() { return spindle_cell(SPINDLE_1); }
[[nodiscard]] int p580() { return spindle_cell(SPINDLE_2); }
[[nodiscard]] int p581() { return spindle_cell(SPINDLE_3); }
[[nodiscard]] int p582() { return spindle_cell(SPINDLE_4); }
[[nodiscard]] int p583() { return spindle_cell(SPINDLE_5); }
[[nodiscard]] int p584() { return spindle_cell(SPINDLE_6); }
[[nodiscard]] int p585() { return spindle_cell(SPINDLE_7); }
[[nodiscard]] int p586() { return spindle_cell(SPINDLE_8); }
[[nodiscard]] int p587() { return spindle_cell(SPINDLE_9); }
[[nodiscard]] int p588() { return spindle_cell(SPINDLE_10); }
[[nodiscard]] int p589() { return spindle_cell(SPINDLE_11); }

// The Anvil Room: the lettering on the anvil, the forge, and the idol that
// takes the pouch of amber and gives back a tallow cake. Only what is carried
// is laid before the idol; the rest is the drop verb's.
[[nodiscard]] int p590()
{
    // Always: a lone READ reads the instructions.
    CALL(p185(ref(INSTRUCTIONS)));

    // Act: any writing read or looked at here is the anvil's.
    if (all_of({anyof(INSTRUCTIONS, CHALKED_MESSAGE, RUNESTONE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, -1),
                anyof(READ, LOOK, -1)})) {
        say(0, ANVIL_LETTERING, 0);
        return say_end(ANVIL_INSTRUCTIONS);
    }

    // Look.
    if (looking())
        return look({
            reply({SPARKS}, MICA_SPARKS),
            reply({BELLOWS}, ROTTEN_BELLOWS),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });

    // Act: laid before the idol.
    if (all_of({anyof(DROP, SWAP, -1), anyof(AMBER_POUCH, AMBER_BEAD, CRACKED_BEAD, NECKLACE, -1),
                carried(value[ARG2])})) {
        apport(value[ARG2], HERE);
        if (anyof(CRACKED_BEAD, AMBER_BEAD, -1))
            return say_end_naming(IDOL_SCORNS_A_BEAD, ARG2);
        if (anyof(NECKLACE, -1))
            return say_end(IDOL_SCORNS_PEARLS);
        apport(AMBER_POUCH, LIMBO);
        apport(LAMP_REFILL, HERE);
        bitmod(FLAG_SET, LAMP_REFILL, SEEN);
        value[IDOL] = IDOL_FED;
        return say_end(IDOL_TAKES_THE_AMBER);
    }

    // Travel.
    if (gate())
        CALL(exits({{SPINDLE_2, {DIR1, OUT, ONWARD, ALONG, PASSAGE}}}));

    // Scenery.
    scenery({INSTRUCTIONS, CHALKED_MESSAGE, RUNESTONE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, ONWARD, ALONG, PASSAGE,
             SPARKS, BELLOWS});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SPINDLE_1, p579),
    HANDLER(SPINDLE_2, p580),
    HANDLER(SPINDLE_3, p581),
    HANDLER(SPINDLE_4, p582),
    HANDLER(SPINDLE_5, p583),
    HANDLER(SPINDLE_6, p584),
    HANDLER(SPINDLE_7, p585),
    HANDLER(SPINDLE_8, p586),
    HANDLER(SPINDLE_9, p587),
    HANDLER(SPINDLE_10, p588),
    HANDLER(SPINDLE_11, p589),
    HANDLER(ANVIL_ROOM, p590),
})
