// The Rattling Ways: the knot of passages round the Rattling Junction, where
// loose stones rattle and ways are decided by chance; the side line down
// from the Sinkhole Passage; the passage line beside the Toad Hall; and the
// Echo Room, where whatever is dropped is gone for good and the echo can
// give the skystone the light of a wyvern egg.
//
// "Behind" is the passage word here: it leads on to the end of a passage
// the walker did not come from.
#include <iterator>

#include "places/frame.h"
#include "verbs/vessels.h"

namespace {

// --- The side line ---------------------------------------------------------

// The Stone Flower Cave, below the hole in the Sinkhole Passage.
[[nodiscard]] int p217()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({GALLERY, ONWARD}),
            reply({DIR9, HOLE}, TOO_FAR_TO_MAKE_OUT),
            reply({FLOWERS}, STONE_FLOWERS),
        });

    // Rewrite: up the hole is a move.
    if (keyword(DIR9, HOLE, -1))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {FLIGHT, {DIR3, GALLERY}},
            {SINKHOLE_PASSAGE, {DIR9, HOLE}},
            {MOSS_CAVE, {DIR7, ONWARD}},
            {RATTLING_JUNCTION, {RATTLING_JUNCTION}},
        }));

    // Scenery.
    scenery({GALLERY, ONWARD, HOLE, FLOWERS});
    return 0;
}

// The top of the Flight, the steps down to the Spring Cave.
[[nodiscard]] int p76()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({FLIGHT}),
            reply({DIR10, DESCENT}, FLIGHT_GOES_DOWN),
            reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY),
        });

    // Rewrite: climbing down is a move.
    if (all_of({anyof(CLIMB, -1), anyof(DESCENT, DIR10, -1)}))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {STONE_FLOWER_CAVE, {DIR7, GALLERY}},
            {RATTLING_WAYS_3, {DIR10, CLIMB, DESCENT}},
        }));

    // Scenery.
    scenery({FLIGHT, DESCENT, GALLERY});

    // Landing: what is thrown here falls down the steps.
    throw_lands(RATTLING_WAYS_3, FALLS_AWAY_BELOW);
    return 0;
}

// The Spring Cave at the foot of the Flight: a dead end with a spring.
[[nodiscard]] int p815()
{
    // The bluff is no way on, looked at or not.
    if (anyof(CLIFF_FOOT, BLUFF, -1))
        return say_end(SPRING_GOES_NOWHERE);
    // DRINK from the stream is the verb's.
    if (keyword(DRINK, STREAM, -1))
        return 0;

    // Look.
    if (looking())
        return look({reply_with({STREAM}, BREW_STREAM, STREAM)});

    // Rewrite: a verb with the stream or the way up is a move.
    if (anyof(CROSS, STREAM, CLIMB, OUT, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{FLIGHT, {DIR9, OUT, CLIMB}}}));
        if (anyof(STREAM, DIR10, UPSTREAM, DOWNSTREAM, -1))
            return say_end(SPRING_GOES_NOWHERE);
        if (anyof(CROSS, STREAM, -1))
            return say_end(STREAM_NO_OBSTACLE);
    }
    return 0;
}

// The Moss Cave, with its hole down to the Grating.
[[nodiscard]] int p244()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply_with({HOLE}, LOOK_DOWN_THE_WAY, WAY_DOWN_SHOWS_LITTLE),
            reply({TURF, MARKS}, MOSS_LIKE_TURF),
            reply({TUNNEL}, TUNNEL_OF_LOOSE_STONES),
        });

    // Travel: DOWN THE HOLE opens the way as well, STATUS as it was.
    if (gate_or(keyword(DIR10, HOLE, -1))) {
        CALL(exits({
            {STONE_FLOWER_CAVE, {DIR3, ONWARD}},
            {GRATING, {DIR10, HOLE}},
            {RATTLING_JUNCTION, {RATTLING_JUNCTION}},
        }));
        if (anyof(TUNNEL, -1))
            return say_end(TUNNEL_OF_LOOSE_STONES);
    }

    // Scenery.
    scenery({TURF, MARKS, HOLE, ONWARD, TUNNEL});

    // Landing: what is thrown here drops down the hole.
    throw_lands(GRATING, DROPS_THROUGH_THE_HOLE);
    return 0;
}

// The Grating, the end of the side line, by the ways to the Narrows.
[[nodiscard]] int p151()
{
    // Look.
    if (looking())
        return look({
            reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({DIR9}, TOO_FAR_TO_MAKE_OUT),
        });

    // Rewrite: climbing up is a move.
    if (keyword(CLIMB, DIR9, -1))
        make_one_word();

    // Travel: onward is the end the walker did not come from.
    if (gate()) {
        CALL(exits({
            {MOSS_CAVE, {DIR9, CLIMB}},
            {RATTLING_JUNCTION, {DIR7, RATTLING_JUNCTION}},
            {MUSSEL_POOL, {DIR1, MUSSEL_POOL}},
            {MAP_ROOM, {DIR3, GALLERY}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(RATTLING_JUNCTION), ref(DIR7), ref(MUSSEL_POOL), ref(DIR1)));
    }

    // Scenery.
    scenery({GALLERY, ONWARD});
    return 0;
}

// --- The junction and the places round it ------------------------------------

// The Rattling Junction: the hole sends the walker one of four ways at
// random, and those ways are mostly refused by chance.
[[nodiscard]] int p56()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({RATTLING_JUNCTION}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply_with({HOLE}, HOLES_EVERYWHERE, HOLES_ROUND_THE_JUNCTION),
        });

    // Rewrite: climbing up or into the hole is a move.
    if (all_of({anyof(CLIMB, -1), anyof(DIR9, HOLE, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {GRATING, {DIR3}},
            {RATTLE_CAVE, {DIR7}},
            {CELLAR, {CELLAR}},
        }));
        if (anyof(RATTLING_JUNCTION, -1))
            return say_end(ALREADY_THERE);
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(RATTLE_CAVE), ref(DIR7), ref(GRATING), ref(DIR3)));
        if (anyof(DIR8, -1)) {
            if (chance(50))
                return say_end(NO_WAY_THROUGH_COMB);
            CALL(quiet_move(GOBLET_ROOM));
        }
        // The hole: one of four ways, drawn.
        if (anyof(HOLE, -1)) {
            constexpr int DRAWN_WAYS[] = {DIR1, DIR5, DIR9, DIR10};
            const int way = DRAWN_WAYS[draw(static_cast<int>(std::size(DRAWN_WAYS)))];
            let_ref(ARG1, way);
        }
        if (anyof(DIR1, DIR5, DIR9, DIR10, -1)) {
            if (chance(65))
                return say_end(STONES_TURN_YOU_BACK);
            CALL(exits({{MAP_ROOM, {DIR10}}}));
            if (chance(75)) {
                CALL(exits({
                    {SIDE_CUT, {DIR1}},
                    {MOSS_CAVE, {DIR9}},
                    {CELLAR, {DIR5}},
                }));
            } else {
                CALL(exits({
                    {LOOSE_STONE_CAVE, {DIR1}},
                    {LOW_CRAWL, {DIR9}},
                    {RATTLING_WAYS_21, {DIR5}},
                }));
            }
        }
    }

    // Scenery.
    scenery({RATTLING_JUNCTION, ONWARD, HOLE});
    return 0;
}

// The Rattle Cave, whose holes lead on by chance.
[[nodiscard]] int p824()
{
    // Look.
    if (looking())
        return look({
            reply({JUNCTION}, JUNCTION_LIES_NORTHEAST),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply_with({WALLS, HOLE}, HOLES_EVERYWHERE, HOLES_IN_THE_WALLS),
        });

    // Rewrite: climbing into a hole is a move.
    if (keyword(CLIMB, HOLE, -1))
        make_one_word();

    // Travel: a hole leads behind, south, or nowhere, drawn.
    if (gate()) {
        if (anyof(HOLE, -1)) {
            switch (draw(5)) {
            case 0:
                let_ref(ARG1, BEHIND_THE_GATE);
                break;
            case 1:
                let_ref(ARG1, DIR5);
                break;
            default:
                return say_end(NO_WAY_THROUGH_COMB);
            }
        }
        if (anyof(ONWARD, ALONG, PASSAGE, OUT, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
        CALL(exits({
            {RATTLING_JUNCTION, {DIR2}},
            {RATTLING_WAYS_LINK, {DIR7}},
            {RATTLING_WAYS_21, {BEHIND_THE_GATE}},
            {SLAB_ROOM, {DIR3, SLAB_ROOM}},
            {GOBLET_ROOM, {DIR8, GOBLET_ROOM}},
        }));
        if (anyof(DIR5, -1)) {
            if (chance(33))
                CALL(exits({{RATTLING_WAYS_21, {DIR5}}}));
            return say_end(NO_WAY_THROUGH_COMB);
        }
    }

    // Scenery.
    scenery({JUNCTION, ONWARD, WALLS, HOLE});
    return 0;
}

// The Crooked Way, between the Rattle Cave and the ledge above the Bellweed
// Pit, over the descent to the Oil Seep.
[[nodiscard]] int p256()
{
    // Look.
    if (looking())
        return look({
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply_with({DIR10, DESCENT}, DOWNWARD_VIEW, STEEP_WAY_DOWN),
            reply({HOLLOW_WAY}, HOLLOW_TO_THE_LEDGE),
            reply({CRACK, HOLE}, CRACK_ENDS_IN_A_HOLE),
            reply({CELLAR, FLOOR}, NO_CELLAR_HERE),
        });

    // Travel: onward is the end the walker did not come from.
    if (gate()) {
        CALL(exits({
            {RATTLE_CAVE, {DIR3}},
            {UNDERCROFT_6, {DIR7, CROSS, HOLLOW_WAY}},
            {OIL_SEEP, {DIR10, DESCENT}},
        }));
        if (anyof(CRACK, HOLE, -1))
            return say_end(NO_WAY_THROUGH_THERE);
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(RATTLE_CAVE), ref(DIR3), ref(UNDERCROFT_6), ref(DIR7)));
    }

    // Scenery.
    scenery({HOLLOW_WAY, ONWARD, DESCENT, CRACK, HOLE, CELLAR});

    // Landing: what is thrown here falls to the Oil Seep.
    throw_lands(OIL_SEEP, FALLS_AWAY_BELOW);
    return 0;
}

// The variant of the roof's look for a roof of loose stones.
constexpr int ROOF_OF_LOOSE_STONES = 2;

// The Cellar, between the junction and the ledge, below the Rattling Stair.
[[nodiscard]] int p778()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            reply({CELLAR}, EMPTY_CELLAR),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, ROOF_OF_LOOSE_STONES),
            reply({HOLE}, TOO_FAR_TO_MAKE_OUT),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({WALLS}, MICA_IN_THE_WALLS),
            reply({SCREE}, SCREE_TO_THE_ROOF),
        });

    // Rewrite: climbing up, by the hole or the walls or alone, is a move.
    if (any_of({all_of({anyof(CLIMB, DIR9, -1), anyof(HOLE, WALLS, -1)}), keyword(CLIMB, DIR9, -1)}))
        make_one_word();

    // Travel: onward is the end the walker did not come from.
    if (gate()) {
        CALL(exits({
            {UNDERCROFT_6, {DIR5}},
            {RATTLING_WAYS_13, {DIR9, CLIMB}},
            {RATTLING_JUNCTION, {DIR1, RATTLING_JUNCTION}},
        }));
        if (anyof(DIR3, DIR7, SCREE, -1))
            return say_end(SCREE_TO_THE_ROOF);
        if (anyof(CELLAR, -1))
            return say_end(ALREADY_THERE);
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(RATTLING_JUNCTION), ref(DIR1), ref(UNDERCROFT_6), ref(DIR5)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, VAULT, HOLE, SCREE, SHINY, WALLS, CELLAR});
    return 0;
}

// The Rattling Stair, above the Cellar. Its look block goes on: LOOK BEHIND
// is a lone word that travels.
[[nodiscard]] int p761()
{
    // Look, going on.
    if (looking())
        CALL(look_and_go_on({
            as_lone_look({BEHIND_THE_GATE}),
            reply_with({DIR10}, LOOK_DOWN_THE_WAY, WAY_DOWN_SHOWS_LITTLE),
        }));

    // Rewrite: climbing down is a move.
    if (keyword(CLIMB, DIR10, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {CELLAR, {DIR10, CELLAR}},
            {MIRROR_CAVE, {DIR1, BLACK_POOL}},
            {DRIPPING_CAVE, {DRIPPING_CAVE}},
            {SLOTH_CAVE, {DIR5}},
        }));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(MIRROR_CAVE), ref(DIR1), ref(SLOTH_CAVE), ref(DIR5)));
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});

    // Landing: what is thrown here clatters down to the Cellar.
    throw_lands(CELLAR, CLATTERS_OUT_OF_SIGHT);
    return 0;
}

// The Low Crawl, above the junction. Its look block goes on, as the
// Rattling Stair's does.
[[nodiscard]] int p762()
{
    // Look, going on.
    if (looking())
        CALL(look_and_go_on({
            as_lone_look({BEHIND_THE_GATE}),
            reply_with({DIR10, ONWARD}, LOOK_DOWN_THE_WAY, WAY_DOWN_SHOWS_LITTLE),
        }));

    // Rewrite: climbing down is a move.
    if (keyword(CLIMB, DIR10, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {LOOSE_STONE_CAVE, {DIR1}},
            {RATTLING_JUNCTION, {DIR10, ONWARD}},
            {SLIDE_ROOM, {DIR5}},
        }));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(LOOSE_STONE_CAVE), ref(DIR1), ref(SLIDE_ROOM), ref(DIR5)));
    }

    // Scenery.
    scenery({BEHIND_THE_GATE, ONWARD});

    // Landing: what is thrown here clatters down to the junction.
    throw_lands(RATTLING_JUNCTION, CLATTERS_OUT_OF_SIGHT);
    return 0;
}

// The Loose Stone Cave, by the way into the far glass gallery.
[[nodiscard]] int p508()
{
    // Always: the band may follow into the far gallery.
    bitmod(FLAG_CLEAR, FAR_GLASS_GALLERY, NO_BAND);

    // Look.
    if (looking())
        return look({
            as_lone_look({LOOSE_STONE_CAVE}),
            way_winds_on({BEHIND_THE_GATE}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {RATTLING_JUNCTION, {DIR4}},
            {LOW_CRAWL, {DIR5}},
            {FAR_GLASS_GALLERY, {DIR1}},
        }));
        if (anyof(BEHIND_THE_GATE, -1))
            return say_end_naming(NO_WAY_ON, BEHIND_THE_GATE);
        if (anyof(LOOSE_STONE_CAVE, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});
    return 0;
}

// The Side Cut, off the junction towards the river.
[[nodiscard]] int p543()
{
    // Look.
    if (looking())
        return look({reply_with({GALLERY}, WAY_WINDS_ON, GALLERY)});

    // Travel.
    if (gate()) {
        CALL(exits({
            {RATTLING_JUNCTION, {RATTLING_JUNCTION}},
            {RIVERSIDE, {DIR6}},
            {BLIND_CUT, {DIR1}},
            {GOBLET_ROOM, {DIR4, GOBLET_ROOM}},
        }));
        if (anyof(GALLERY, -1))
            return say_end_keep(NO_WAY_ON, GALLERY);
    }

    // Scenery.
    scenery({GALLERY});
    return 0;
}

// The Blind Cut, a dead end beside the Side Cut.
[[nodiscard]] int p181()
{
    if (gate())
        CALL(exits({{SIDE_CUT, {DIR5, OUT, GALLERY}}}));
    return 0;
}

// --- The passage line beside the Toad Hall ------------------------------------

// The Bent Passage, off the Toad Hall: west leads to the sloth's cave, to
// its far side while the sloth sleeps.
[[nodiscard]] int p758()
{
    const int sloth_side = value[SLOTH] == SLOTH_ASLEEP ? FAR_SLOTH_CAVE : SLOTH_CAVE;

    // Look.
    if (looking())
        return look({as_lone_look({BEHIND_THE_GATE})});

    // Rewrite: climbing down is a move.
    if (keyword(CLIMB, DIR10, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR3}},
            {FORKED_PASSAGE, {DIR10}},
        }));
        if (anyof(DIR7, -1))
            CALL(quiet_move(sloth_side));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(sloth_side), ref(DIR7), ref(TOAD_HALL), ref(DIR3)));
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});

    // Landing: what is thrown here rolls down the passage.
    throw_lands(FORKED_PASSAGE, ROLLS_DOWN_THE_PASSAGE);
    return 0;
}

// The Forked Passage.
[[nodiscard]] int p933()
{
    // Look.
    if (looking())
        return look({as_lone_look({BEHIND_THE_GATE})});

    // Travel.
    if (gate()) {
        CALL(exits({
            {PASSAGE_END, {DIR5}},
            {RATTLING_WAYS_21, {DIR1}},
        }));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(PASSAGE_END), ref(DIR5), ref(RATTLING_WAYS_21), ref(DIR1)));
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});
    return 0;
}

// The Passage End, a dead end off the fork. Only LOOK BEHIND is a look
// here; a lone LOOK goes on to the travel and LOOK's own handler.
[[nodiscard]] int p851()
{
    // Look.
    if (keyword(LOOK, BEHIND_THE_GATE, -1)) {
        make_one_word();
        return 0;
    }

    // Travel.
    if (gate())
        CALL(exits({{FORKED_PASSAGE, {OUT, DIR1, BEHIND_THE_GATE}}}));

    // Scenery.
    scenery({BEHIND_THE_GATE});
    return 0;
}

// The Draughty Passage, outside the Echo Room.
[[nodiscard]] int p827()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({BEHIND_THE_GATE}),
            reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY),
            reply({ENTER, SPAN, LAMP_ON, GATEHALL_WORD}, TOO_DARK_BEYOND),
        });

    // Travel: GO towards the light goes in, too.
    if (gate()) {
        CALL(exits({
            {FORKED_PASSAGE, {DIR3}},
            {RATTLING_WAYS_22, {DIR7}},
            {RATTLE_CAVE, {DIR1, GALLERY}},
            {ECHO_ROOM, {DIR5, ENTER, SPAN}},
        }));
        if (keyword(GO, LAMP_ON, -1))
            CALL(quiet_move(ECHO_ROOM));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(RATTLING_WAYS_22), ref(DIR7), ref(FORKED_PASSAGE), ref(DIR3)));
    }

    // Scenery.
    scenery({BEHIND_THE_GATE, GALLERY, GATEHALL_WORD, SPAN});
    return 0;
}

// The words for writing, which read the scrawl of the Scrawl Nook (and,
// with the word for a notice, the notice of the Echo Room).
[[nodiscard]] int writing_named()
{
    return anyof(SCRIPT, RUNESTONE, CHALKED_MESSAGE, ROOK_NOTE, NOTICE_BOARD, -1);
}

// The Scrawl Nook, with words scratched above the scree.
[[nodiscard]] int p182()
{
    // Always: a lone READ reads the scrawl.
    CALL(p185(ref(SCRIPT)));

    // Act: the scrawl can be read and looked at; else it is scenery.
    if (writing_named()) {
        if (anyof(LOOK, READ, -1))
            return say_end(NOOK_SCRAWL);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({reply({SCREE}, NOOK_SCREE)});

    // Act: there is nothing to climb.
    if (anyof(CLIMB, -1))
        return say_end(NO_GOOD);

    // Travel.
    if (gate())
        CALL(exits({{RATTLING_WAYS_21, {DIR5, OUT}}}));

    // Scenery.
    scenery({SCREE, SHINY, SCRIPT, RUNESTONE, CHALKED_MESSAGE, ROOK_NOTE, NOTICE_BOARD});
    return 0;
}

// --- The Echo Room ---------------------------------------------------------

// Two texts of the skystone's scene that nothing says: their variant
// records that the skystone holds the egg's light. Each row: the text and
// its variant once lit (the texts have no entries to name the state).
constexpr int SKYSTONE_LIT_TEXTS[][2] = {{3224, 1}, {3231, 1}};

// What a dropped thing's last word is, by its kind: the tables name the
// objects of each kind, in the order the kinds are tried.
constexpr int TRIFLES[] = {AMBER_BEAD, CRACKED_BEAD, MAP_SCRAP};
constexpr int GLASS[] = {GOBLET, BROKEN_GLASS};
constexpr int TOOL_TREASURES[] = {CIRCLET,    MOONSTONE,      DIRK,    TELEPORTER,   WARDING_RING, SPHERE,
                                  DRINKING_HORN, GLOW_PEARL, POINTER, SILVER_TEETH, BROOCH,       JADE_KEY};
constexpr int TRACELESS[] = {MUSSEL, LETTER, OPEN_PACKET};

[[nodiscard]] int gone_kind(int object)
{
    if (one_of(object, TRIFLES))
        return GONE_TRIFLE;
    if (one_of(object, GLASS))
        return GONE_GLASS;
    if (bitest(object, TREASURE))
        return one_of(object, TOOL_TREASURES) ? GONE_TOOL : GONE_TREASURE;
    return one_of(object, TRACELESS) ? GONE_WITHOUT_TRACE : GONE_THING;
}

// Dropping something in the Echo Room: it is gone for good, but for the
// newt, which stays, and the skystone, which will not fall.
[[nodiscard]] int echo_room_drop()
{
    const int object = evar(ARG2);
    if (!carried(object))
        return say_end_naming(NOT_CARRYING, ARG2);
    if (named(TELEPORTER)) {
        apport(ECHO, here());
        return say_end(SKYSTONE_WILL_NOT_FALL);
    }
    set(TO_TEXT, ECHO_TAIL, FROM_CONSTANT, TAIL_LONG);
    if (named(MEDALLION)) {
        say(0, MEDALLION_RINGS, 0);
    } else if (all_of({named(CAGE), carried(NEWT)})) {
        say(0, NEWT_FLEES_HOME, 0);
        set(TO_TEXT, ECHO_TAIL, FROM_CONSTANT, TAIL_NEWT_GOES_HOME);
    } else if (named(NEWT)) {
        apport(NEWT, here());
        value[NEWT] = NEWT_FREE;
        return say_end(NEWT_STAYS);
    } else if (named(GLOW_PEARL)) {
        say(0, value[GLOW_PEARL] == PEARL_DULL ? DULL_PEARL_FALLS : GLOW_PEARL_GOES_OUT, 0);
    } else if (named(GOBLET)) {
        say(0, GOBLET_BREAKS_BELOW, 0);
    } else {
        say(SAY_NAMING, ROLLS_INTO_THE_HOLLOW, ARG2);
    }
    if (all_of({named(CAGE), carried(NEWT)})) {
        apport(NEWT, NEWT_POOL);
        value[NEWT] = NEWT_FREE;
    }
    if (named(MEDALLION))
        bitmod(FLAG_SET, MEDALLION, TREASURE);
    set(TO_TEXT, GONE_FOR_GOOD, FROM_CONSTANT, gone_kind(object));
    apport(object, LIMBO);
    if (anyof(CONTAINER119, CONTAINER123, CONTAINER136, -1))
        value[object] = VESSEL_EMPTY;
    say(0, ECHO_OF_ITS_GOING, 0);
    return say_end(GONE_FOR_GOOD);
}

// The ring's word in the Echo Room: the echo wakes the skystone, and with
// the wyvern egg at hand the skystone takes the egg's light and becomes a
// treasure, once.
[[nodiscard]] int echo_and_skystone()
{
    if (!lies_here(ECHO))
        return say_end_naming(NOT_HERE, ECHO);
    if (!near(TELEPORTER))
        return say_end_keep(NOTHING_ANSWERS_THE_ECHO, 1);
    if (bitest(TELEPORTER, TREASURE))
        return say_end(SKYSTONE_HAS_ENOUGH);
    if (bitest(BOWL, SEEN)) {
        say(SAY_KEEP_QUALIFIER, SKYSTONE_HUMS, HUMS_AGAIN);
    } else {
        bitmod(FLAG_SET, BOWL, SEEN);
        say(SAY_KEEP_QUALIFIER, SKYSTONE_HUMS, HUMS_FIRST_TIME);
    }
    if (near(WYVERN_EGG)) {
        apport(WYVERN_EGG, LIMBO);
        bitmod(FLAG_SET, TELEPORTER, TREASURE);
        for (const auto& [t, lit] : SKYSTONE_LIT_TEXTS)
            value[t] = lit; // a plain store: a text store would clamp
        return say_end_keep(EGG_LIGHTS_THE_SKYSTONE,
                            bitest(TELEPORTER, EVENT_MARK) ? EGG_LIGHT_KNOWN : EGG_LIGHT_NEW);
    }
    return say_end(SKYSTONE_WANTS_MORE);
}

// The Echo Room.
[[nodiscard]] int p882()
{
    // Always: a lone READ reads the notice.
    CALL(p185(ref(NOTICE)));

    // Act: the notice, read, taken or only seen.
    if (any_of({writing_named(), named(NOTICE)})) {
        if (anyof(LOOK, READ, -1))
            return say_end(ECHO_ROOM_NOTICE);
        if (anyof(TAKE, -1))
            return say_end_naming(WRITING_STAYS_PUT, CHALKED_MESSAGE);
        mark_scenery();
        return 0;
    }

    // Rewrite: the ring's word alone is said to the echo.
    if (all_of({named(WARDING_RING), one_word()})) {
        value[STATUS] = 2;
        let_ref(ARG2, ECHO);
    }

    // Act: the echo, called, comes back.
    if (all_of({named(ECHO), !near(ECHO)})) {
        apport(ECHO, here());
        value[SKYSTONE_WILL_NOT_FALL] += 1;
        say(0, ECHO_COMES_BACK, 0);
    }

    // Look.
    if (looking())
        return look({
            reply({HOLLOW}, ECHO_HOLLOW),
            reply({TURF}, NO_TURF_HERE),
            reply({SPAN}, SPAN_OVER_THE_WAY_IN),
        });

    // Act: into the hollow, the drop, the ring's word.
    if (all_of({anyof(ENTER, -1), any_of({named(HOLLOW), one_word()})}))
        return say_end(HOLLOW_TOO_SMALL);
    if (all_of({anyof(DROP, -1), two_words()}))
        CALL(echo_room_drop());
    if (all_of({anyof(WARDING_RING, PUSH, -1), any_of({one_word(), named(ECHO), value[ARG2] == PUSH})}))
        CALL(echo_and_skystone());

    // Travel.
    if (gate())
        CALL(exits({{RATTLING_WAYS_21, {DIR1, OUT}}}));

    // Scenery.
    scenery({CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, NOTICE, SCRIPT, RUNESTONE, HOLLOW, ECHO});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(STONE_FLOWER_CAVE, p217),
    HANDLER(FLIGHT, p76),
    HANDLER(RATTLING_WAYS_3, p815),
    HANDLER(MOSS_CAVE, p244),
    HANDLER(GRATING, p151),
    HANDLER(RATTLING_JUNCTION, p56),
    HANDLER(RATTLE_CAVE, p824),
    HANDLER(RATTLING_WAYS_LINK, p256),
    HANDLER(CELLAR, p778),
    HANDLER(RATTLING_WAYS_13, p761),
    HANDLER(LOW_CRAWL, p762),
    HANDLER(LOOSE_STONE_CAVE, p508),
    HANDLER(SIDE_CUT, p543),
    HANDLER(BLIND_CUT, p181),
    HANDLER(BENT_PASSAGE, p758),
    HANDLER(FORKED_PASSAGE, p933),
    HANDLER(PASSAGE_END, p851),
    HANDLER(RATTLING_WAYS_21, p827),
    HANDLER(RATTLING_WAYS_22, p182),
    HANDLER(ECHO_ROOM, p882),
})
