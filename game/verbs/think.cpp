// THINK: the game's free hints. HELP and the words for commands go to the
// help; otherwise the first row of the table whose test holds gives the
// hint, so the order of the rows is the rule: the particular places and
// things first, then the regions, then any quiet place, then anywhere.
#include "proc.h"
#include "procs.h"

namespace {

// A hint: the text said, its say flags (the turn always ends with it) and
// qualifier, and a text said first without ending the turn. Text 0: the
// row does not apply.
struct Hint {
    int text = 0;
    int flags = 0;
    int qualifier = 0;
    int first = 0;
};

constexpr Hint NO_HINT{};
constexpr Hint plain(int text) { return {text, 0, 0, 0}; }
constexpr Hint naming(int text, int entity) { return {text, SAY_NAMING, entity, 0}; }
constexpr Hint variant(int text, int v) { return {text, SAY_KEEP_QUALIFIER, v, 0}; }
constexpr Hint after(int first, int text) { return {text, 0, 0, first}; }

// The regions the rows name.
constexpr Span DRIFT_REGION{DRIFT_1, DRIFT_BORDER_10}; // the sands and their edge
constexpr Span RING_ROUND{HENGE, RING_OF_STONES_7};    // the ring but its spring
constexpr Span MERE_SHORE{ROUNDSHORE, MERE_SHORE_4};
constexpr Span OUT_OF_THE_ROOKS_WAY{HENGE, LIMBO};    // the outer lands

using Row = Hint (*)();

// The rows in their order; each comment says what its hint is about.
constexpr Row ROWS[] = {
    // 1: the bellweed of the pit, too small, or reaching the ledge.
    [] {
        const int s = value[BELLWEED];
        if (!all_of({one_of(here(), {UNDERCROFT_6, BELLWEED_PIT}), s < BELLWEED_HUGE, any_of({here() == BELLWEED_PIT, s == BELLWEED_SWOLLEN})}))
            return NO_HINT;
        return naming(BELLWEED_HINT, BELLWEED);
    },
    // 2: the same, thought of from the Oil Seep and the way beside it.
    [] {
        if (!all_of({one_of(here(), {RATTLING_WAYS_LINK, OIL_SEEP}), value[BELLWEED] == BELLWEED_SWOLLEN}))
            return NO_HINT;
        return variant(BELLWEED_HINT, 2);
    },
    // 3: the great bellweed fed once, from the shore.
    [] {
        if (!all_of({one_of(here(), {MERE_SHORE_2, MERE_SHORE_3, MERE_SHORE_4}), value[GREAT_BELLWEED] == GREAT_BELLWEED_SWOLLEN}))
            return NO_HINT;
        return variant(GREAT_BELLWEED_HINT, 2);
    },
    // 4: the great bellweed, unfed or fed once.
    [] {
        if (!all_of({here() == BELLWEED_SHAFT, value[GREAT_BELLWEED] < GREAT_BELLWEED_FLOOR_BROKEN}))
            return NO_HINT;
        return naming(GREAT_BELLWEED_HINT, GREAT_BELLWEED);
    },
    // 5: the pendulum beyond the chain (the place sets the variant).
    [] { return here() == MURKLING_HALLS_11 ? plain(PENDULUM_HINT) : NO_HINT; },
    // 6: the Last Camp.
    [] { return here() == FINAL_PLACE ? plain(LAST_CAMP_HINT) : NO_HINT; },
    // 7: the places that look across the gulf.
    [] { return one_of(here(), {RIVER_STAIR, LEDGE, CLIFF_LEDGE, CLIFF_STEP_9}) ? plain(GULF_HINT) : NO_HINT; },
    // 8: the thorn circlet, which thinking tightens (unless this turn's
    // events have tightened it already).
    [] {
        if (!all_of({carried(CIRCLET), value[CIRCLET] > WEARABLE_WORN}))
            return NO_HINT;
        if (!bitest(CIRCLET, EVENT_MARK))
            value[CIRCLET] += 1;
        return plain(count_of(CIRCLET) < 9 ? CIRCLET_HINT : CIRCLET_HINT_URGENT);
    },
    // 9: company that will not wait.
    [] { return any_of({near(BAND), near(SHADE), value[STALKER] > 0}) ? plain(NO_TIME_TO_THINK) : NO_HINT; },
    // 10: the glow-newt lying here.
    [] { return lies_here(NEWT) ? naming(MORE_THAN_IT_LOOKS, NEWT) : NO_HINT; },
    // 11: the old sword at hand.
    [] { return near(SWORD) ? naming(MORE_THAN_IT_LOOKS, SWORD) : NO_HINT; },
    // 12: the ways toward the River Stair: nothing yet, then the gulf.
    [] {
        if (!one_of(here(), {PASSAGE, CROSSWAY, RIVER_CROSSING_8, RIVER_CROSSING_10, CHUTES_13}))
            return NO_HINT;
        if (!bitest(RIVER_STAIR, VISITED))
            return plain(NOTHING_TO_MAKE_OF_IT);
        return variant(DEEP_WAYS_HINT, here() == RIVER_CROSSING_8 ? 0 : 1);
    },
    // 13
    [] { return one_of(here(), {BREWHOUSE_20, SCRATCHED_CAVE}) ? plain(NOTHING_TO_MAKE_OF_IT) : NO_HINT; },
    // 14: beside the Edge's drops.
    [] { return one_of(here(), {NARROWS_11, DRIPPING_CAVE}) ? variant(HEIGHTS_HINT, 0) : NO_HINT; },
    // 15: the beacon's stair.
    [] { return one_of(here(), {LONG_STAIR_4, BEACON_STAIR}) ? variant(HEIGHTS_HINT, 1) : NO_HINT; },
    // 16: the Smoke Gallery.
    [] { return here() == SMOKE_GALLERY ? variant(HEIGHTS_HINT, 2) : NO_HINT; },
    // 17: the Rook, who found nothing and means to come back, in the dark.
    [] {
        const int h = here();
        const int open_dark = all_of({!bitest(h, CALM), !bitest(h, LIT), !within(h, OUT_OF_THE_ROOKS_WAY)});
        if (!all_of({bitest(THIEF, EVENT_MARK), open_dark}))
            return NO_HINT;
        return plain(ROOK_FINDS_NOTHING);
    },
    // 18, 19: the edge of the Drift.
    [] { return here() == DRIFT_BORDER_1 ? plain(DRIFT_GAP_HINT) : NO_HINT; },
    [] { return here() == DRIFT_BORDER_2 ? plain(DRIFT_SIDE_HINT) : NO_HINT; },
    // 20, 21: the shifting places, then the rest of the Drift.
    [] { return bitest(here(), SHIFTING) ? plain(SHIFTING_SANDS_HINT) : NO_HINT; },
    [] { return here_within(DRIFT_REGION) ? plain(DRIFT_HINT) : NO_HINT; },
    // 22: going round the ring or the shore, with a remark the first time.
    [] {
        if (!any_of({here_within(RING_ROUND), here_within(MERE_SHORE)}))
            return NO_HINT;
        if (bitest(PROGRESS_FLAGS2, 0))
            return after(ROUND_AND_ROUND, BLANK_LINE);
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 0);
        return after(ROUND_AND_ROUND, WAYS_OFF_MATTER);
    },
    // 23: the ring's spring.
    [] { return here() == RING_OF_STONES_8 ? plain(FOLLOW_THE_STREAM) : NO_HINT; },
    // 24-27: the Salt Pans, by their distance from the crossing.
    [] { return one_of(here(), {GLARE, SALT_PANS_9}) ? variant(SALT_CROSSING_HINT, 1) : NO_HINT; },
    [] { return one_of(here(), {SALT_CROSSING_FAR, SALT_CROSSING_NEAR}) ? variant(SALT_CROSSING_HINT, 0) : NO_HINT; },
    [] { return one_of(here(), {SALT_PANS_3, SALT_PANS_6}) ? variant(SALT_PANS_HINT, 0) : NO_HINT; },
    [] { return one_of(here(), {SALT_PANS_2, SALT_SPUR}) ? variant(SALT_PANS_HINT, 1) : NO_HINT; },
    // 28: the way into the smoke.
    [] { return one_of(here(), {STONEFOLD_14, MASK_GALLERY}) ? plain(SMOKE_HINT) : NO_HINT; },
    // 29: the Sky Road.
    [] { return here() == TRANSIT_PLACE ? plain(SKY_ROAD_HINT) : NO_HINT; },
    // 30, 31: the oracle's shrine and the way to it.
    [] { return here() == SALT_SHRINE ? variant(ORACLE_HINT, 0) : NO_HINT; },
    [] { return here() == SALT_PANS_10 ? variant(ORACLE_HINT, 1) : NO_HINT; },
    // 32-34: the deep ways beyond the gulf; the warden's hall until the
    // warden has been passed.
    [] { return here() == JUNCTION_OF_WAYS ? variant(DEEP_WAYS_HINT, 0) : NO_HINT; },
    [] {
        return all_of({here() == WARDENS_HALL, value[WARDEN] < WARDEN_FROZEN}) ? variant(DEEP_WAYS_HINT, 2) : NO_HINT;
    },
    [] { return one_of(here(), {DEEP_PASSAGE_3, DEEP_PASSAGE_43, WARDENS_HALL}) ? variant(DEEP_WAYS_HINT, 1) : NO_HINT; },
    // 35: the Weather Cave.
    [] { return here() == WEATHER_CAVE ? naming(WEATHER_CAVE_HINT, WEATHER_CAVE) : NO_HINT; },
    // 36: beside the turning galleries.
    [] { return here() == TURNING_GALLERY_2 ? plain(TURNING_GALLERIES_HINT) : NO_HINT; },
    // 37: the Overlook.
    [] { return here() == OVERLOOK_PLACE ? plain(OVERLOOK_HINT) : NO_HINT; },
    // 38: the wyvern's Hatch Cave.
    [] { return here() == HATCH_CAVE ? after(HATCH_CAVE_HINT, BLANK_LINE) : NO_HINT; },
    // 39: a quiet place.
    [] {
        const int h = here();
        return all_of({bitest(h, CALM), !bitest(h, NO_POINTER_CHECK)}) ? plain(QUIET_PLACE_HINT) : NO_HINT;
    },
    // 40: anywhere else.
    [] { return plain(NOTHING_COMES_TO_MIND); },
};

// THINK: HELP's words go to HELP; else the first row that has a thought
// says it.
[[nodiscard]] int p535()
{
    if (anyof(HELP, COMMANDS, WORDS_WORD, -1)) {
        value[STATUS] = 1;
        CALL(call_handler(HELP));
        return end_turn();
    }
    for (Row row : ROWS) {
        const Hint h = row();
        if (h.text == 0)
            continue;
        if (h.first != 0)
            say(0, h.first, 0);
        return say_end_as(h.flags, h.text, h.qualifier);
    }
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(THINK, p535),
})
