// The Ring of Stones: eight places round a ring of standing stones on the
// moor under the hill. Every place answers the water, the cloud and the look
// words the ring shares with the Black Mere's shore first (p50), then its
// grass (p679, by kind; not by the stream). Round the ring the way on turns
// one point at every stone and the way back is its opposite; "round" and
// "sunwise" go on away from where the walker came. Five places have a way
// out: up to the Stairfoot, into the Stonefold, and upstream. The ring is
// calm, so a carried needle has already turned a compass word aside before
// the handler runs, and the passage asks the needle about its own end.
#include "places/frame.h"

namespace {

// No grass of the ring's own: the stream's place.
constexpr int NO_GRASS = -1;

// The ring: each place's grass kind, its two ring exits in its own order,
// its way out (place 0: none) and the two ends of its passage.
constexpr Row<3> RING[] = {
    {HENGE, 0,
     {{{RING_OF_STONES_2, {DIR5}}, {RING_OF_STONES_8, {DIR1}}, {}}},
     {RING_OF_STONES_8, DIR1, RING_OF_STONES_2, DIR5}},
    {RING_OF_STONES_2, 1,
     {{{HENGE, {DIR2}}, {RING_OF_STONES_3, {DIR6}}, {STAIRFOOT, {DIR8, STAIRFOOT, DIR9, BURROW}}}},
     {HENGE, DIR2, RING_OF_STONES_3, DIR6}},
    {RING_OF_STONES_3, 1,
     {{{RING_OF_STONES_2, {DIR3}}, {RING_OF_STONES_4, {DIR7}}, {STONEFOLD_4, {DIR1, HILL, BURROW, DIR9, CLIMB}}}},
     {RING_OF_STONES_2, DIR3, RING_OF_STONES_4, DIR7}},
    {RING_OF_STONES_4, 0,
     {{{RING_OF_STONES_3, {DIR4}}, {RING_OF_STONES_5, {DIR8}}, {}}},
     {RING_OF_STONES_3, DIR4, RING_OF_STONES_5, DIR8}},
    {RING_OF_STONES_5, 1,
     {{{RING_OF_STONES_4, {DIR5}}, {RING_OF_STONES_6, {DIR1}}, {STONEFOLD_1, {DIR3, DIR9, CLIMB, BURROW, HILL, DIP}}}},
     {RING_OF_STONES_6, DIR1, RING_OF_STONES_4, DIR5}},
    {RING_OF_STONES_6, 0,
     {{{RING_OF_STONES_5, {DIR6}}, {RING_OF_STONES_7, {DIR2}}, {}}},
     {RING_OF_STONES_7, DIR2, RING_OF_STONES_5, DIR6}},
    {RING_OF_STONES_7, 1,
     {{{RING_OF_STONES_8, {DIR3}}, {RING_OF_STONES_6, {DIR7}}, {STONEFOLD_8, {DIR5, DIR9, BURROW, HILL, CLIMB}}}},
     {RING_OF_STONES_8, DIR3, RING_OF_STONES_6, DIR7}},
    {RING_OF_STONES_8, NO_GRASS,
     {{{HENGE, {DIR4}}, {RING_OF_STONES_7, {DIR8}}, {STONEFOLD_12, {DIR6, UPSTREAM, STREAM}}}},
     {RING_OF_STONES_7, DIR8, HENGE, DIR4}},
};

// What every place of the ring runs first: the ring named as its stones, the
// shared water and look words, then its grass. Either may answer and end the
// turn.
[[nodiscard]] int ring_first(int place)
{
    // "Ring", typed in the ring, is the ring of stones, unless the ruby
    // ring is at hand (and the warding ring at hand is already named as
    // itself by then).
    if (all_of({named(RUBY_RING), !near(RUBY_RING)}))
        rewrite_value(RUBY_RING, STONES);
    CALL(p50());
    const int kind = row_of(RING, place).kind;
    if (kind != NO_GRASS)
        CALL(p679(num(kind)));
    return loop;
}

// The ways of a ring place, once past the gate: its two ring exits and its
// way out, then the passage on round the ring. The result is loop.
[[nodiscard]] int ring_ways(int place)
{
    const auto& row = row_of(RING, place);
    CALL(row_exits(row));
    if (anyof(ROUNDSHORE, SUNWISE, -1))
        CALL(row_passage(row));
    return loop;
}

// At the Henge and beside it any mist the walker speaks of is the cloud
// that keeps with them.
void mist_is_the_cloud() { rewrite_value(MIST, CLOUD); }
void cloud_follows() { apport(CLOUD, here()); }

// The Henge: the altar in its dip, the Wardhouse and the Trap Room in sight,
// the glass stone; no going back up into the sky the walker came down from.
[[nodiscard]] int p488()
{
    // Always.
    mist_is_the_cloud();
    bitmod(FLAG_SET, STANDING_STONES, SEEN);
    cloud_follows();
    CALL(ring_first(HENGE));

    // Look.
    if (looking())
        return look({
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply_naming({DEPOSIT_PLACE, TRAP_ROOM, ALTAR}, BELLWEED_TOWERS, ARG2),
            reply_with({DIP}, BELLWEED_TOWERS, ALTAR),
            reply({IMAGE_WORD, GLASS_WALL}, GLASS_STONE),
        });

    // Travel.
    if (gate()) {
        CALL(ring_ways(HENGE));
        if (named(HILL))
            return say_end(RING_NO_PASSAGE);
        if (named(IMAGE_WORD))
            return say_end(IMAGE_BARS_THE_WAY);
        if (all_of({named(BACK), value[THERE] == TRANSIT_PLACE}))
            return say_end_keep(NO_WAY_BACK, 2);
    }

    // Scenery.
    scenery({DEPOSIT_PLACE, DIP, TRAP_ROOM, ALTAR, HILL});
    scenery({GLASS_WALL, IMAGE_WORD});
    return 0;
}

// Beside the glass stone, where the burrows lead up to the Stairfoot.
[[nodiscard]] int p502()
{
    // Always.
    mist_is_the_cloud();
    cloud_follows();
    CALL(ring_first(RING_OF_STONES_2));

    // Look.
    if (looking())
        return look({
            reply_with({BURROW, STAIRFOOT}, BURROWS_IN_THE_HILL, 0),
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply({IMAGE_WORD, GLASS_WALL}, GLASS_STONE),
        });

    // Travel.
    if (gate()) {
        CALL(ring_ways(RING_OF_STONES_2));
        if (named(HILL))
            return say_end(RING_NO_PASSAGE);
        if (named(IMAGE_WORD))
            return say_end(IMAGE_BARS_THE_WAY);
    }

    // Scenery.
    scenery({BURROW, HILL, STAIRFOOT, IMAGE_WORD, GLASS_WALL});
    return 0;
}

// The burrows of the south side, one of them the way up into the Stonefold.
[[nodiscard]] int p501()
{
    CALL(ring_first(RING_OF_STONES_3));
    if (looking())
        return look({
            reply_with({FLOOR, BURROW}, BURROWS_IN_THE_HILL, 2),
            reply_with({HILL}, RING_STONES_DARK, 0),
        });
    if (gate())
        CALL(ring_ways(RING_OF_STONES_3));
    scenery({BURROW, HILL});
    return 0;
}

// Under the bare hill: no way up, said once the ways round have been tried.
[[nodiscard]] int p503()
{
    CALL(ring_first(RING_OF_STONES_4));
    if (looking())
        return look({
            reply_with({BURROW}, RING_NO_WAY_ON, 1),
            reply_with({HILL}, RING_STONES_DARK, 0),
        });
    if (gate()) {
        CALL(ring_ways(RING_OF_STONES_4));
        if (anyof(BURROW, DIR9, HILL, -1))
            return say_end_keep(RING_NO_WAY_ON, 1);
    }
    scenery({BURROW, HILL});
    return 0;
}

// The dip and the burrow east up into the Stonefold.
[[nodiscard]] int p504()
{
    CALL(ring_first(RING_OF_STONES_5));
    if (looking())
        return look({
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 1),
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply_with({DIP}, DIP_TO_THE_FOLD, DIP),
        });
    if (gate())
        CALL(ring_ways(RING_OF_STONES_5));
    scenery({BURROW, DIP, HILL});
    return 0;
}

// Close turf under a steep hill: no way up, said before any way round.
[[nodiscard]] int p500()
{
    CALL(ring_first(RING_OF_STONES_6));
    if (looking())
        return look({
            reply_with({FLOOR, BURROW}, RING_NO_WAY_ON, 0),
            reply_with({HILL}, RING_STONES_DARK, 0),
        });
    if (gate()) {
        if (anyof(BURROW, DIR9, HILL, -1))
            return say_end_keep(RING_NO_WAY_ON, 0);
        CALL(ring_ways(RING_OF_STONES_6));
    }
    scenery({BURROW, HILL});
    return 0;
}

// Among the gorse, with a burrow south up into the Stonefold.
[[nodiscard]] int p498()
{
    CALL(ring_first(RING_OF_STONES_7));
    if (looking())
        return look({
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 2),
            reply_with({DIP}, BELLWEED_TOWERS, DIP),
            reply_with({HILL}, RING_STONES_DARK, 0),
        });
    if (gate())
        CALL(ring_ways(RING_OF_STONES_7));
    scenery({BURROW, DIP, HILL, GORSE});
    return 0;
}

// By the stream, the ring's water: drinking, filling and taking water are
// the verbs' here; the stream is crossed at a step, followed upstream into
// the Stonefold, and not followed downstream.
[[nodiscard]] int p499()
{
    // Always: the water's own verbs pass by the shared words.
    if (!any_of({anyof(DRINK, FILL, -1), all_of({named(TAKE), named(LIQUID120)})}))
        CALL(ring_first(RING_OF_STONES_8));

    // Look.
    if (looking())
        return look({
            reply({FLOOR, MARKS, UPPER_LANDING}, MARKS_UNDER_THE_BANK),
            reply({DIP}, DIP_OF_THE_STREAM),
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply({STREAM}, STREAM_THROUGH_THE_RING),
            reply({GORSE}, GORSE_ON_THE_GROUND),
        });

    // Act.
    if (all_of({named(CLIMB), named(DIP)}))
        return say_end(DIP_OF_THE_STREAM);
    if (all_of({named(ENTER), named(STREAM)}))
        return say_end(BREW_TOO_THICK);
    if (all_of({any_of({named(STREAM), one_word()}), named(CROSS)}))
        return say_end(STREAM_NO_OBSTACLE);

    // Travel.
    if (gate()) {
        CALL(ring_ways(RING_OF_STONES_8));
        if (named(DOWNSTREAM))
            return say_end_keep(NO_SWIMMING, 3);
    }

    // Scenery.
    scenery({UPPER_LANDING, MARKS, DIP, STREAM, HILL, GORSE});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(HENGE, p488),
    HANDLER(RING_OF_STONES_2, p502),
    HANDLER(RING_OF_STONES_3, p501),
    HANDLER(RING_OF_STONES_4, p503),
    HANDLER(RING_OF_STONES_5, p504),
    HANDLER(RING_OF_STONES_6, p500),
    HANDLER(RING_OF_STONES_7, p498),
    HANDLER(RING_OF_STONES_8, p499),
})
