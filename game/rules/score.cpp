// The score, worked out afresh from the world whenever it is wanted, and
// the final report that ends the game.
#include "proc.h"
#include "procs.h"

namespace {

// The points for exploring: a place visited (or either of two), or an
// object with a flag. They add up to 99.
struct Exploration {
    int refno;
    int other; // a second place that counts as well, or 0
    int flag;
    int points;
};
constexpr Exploration EXPLORATION[] = {
    {START_PLACE, 0, VISITED, 1},
    {540, 0, VISITED, 2},   // the Cairn
    {199, 0, VISITED, 2},   // the Old Wall
    {206, 222, VISITED, 8}, // the Chamber, or the Colonnade
    {589, 0, VISITED, 8},
    {545, 0, VISITED, 8},   // the Moor Gate
    {386, 0, VISITED, 8},
    {439, 0, VISITED, 8},   // the Shore
    {312, 0, VISITED, 8},   // the Ledge
    {352, 0, VISITED, 8},
    {28, 0, EVENT_MARK, 8}, // the whisperer has spoken
    {158, 0, SEEN, 10},     // the harness
    {547, 0, VISITED, 10},  // the Henge
    {483, 0, VISITED, 10},  // the Harp Room
};
constexpr int EXPLORATION_POINTS = 99;
// Points for every phase above play, and the most they come to.
constexpr int PHASE_POINTS = 16;
constexpr int PHASE_POINTS_MAX = 96;
// What a treasure is worth: deposited, damaged and deposited, seen.
constexpr int DEPOSITED_POINTS = 14;
constexpr int DAMAGED_POINTS = 9;
constexpr int SEEN_POINTS = 7;
constexpr int PENALTY_PER_DEATH = 10;
constexpr int BONUS_POINTS = 7;
// The score of a perfect game without the bonus.
constexpr int PERFECT_SCORE = 770;

// The ranks by net score, and the points the next rank starts at (0: the
// top ranks, which have no next).
struct Rank {
    int first;
    int last;
    int text;
    int next;
};
constexpr Rank RANKS[] = {
    {0, 49, RANK_NOVICE, 50},
    {50, 149, RANK_WANDERER, 150},
    {150, 249, RANK_SEEKER, 250},
    {250, 349, RANK_DELVER, 350},
    {350, 449, RANK_PATHFINDER, 450},
    {450, 549, RANK_FINDER, 550},
    {550, 649, RANK_TREASURE_FINDER, 650},
    {650, 749, RANK_MASTER_FINDER, 750},
    {750, 769, RANK_NEARLY_WARDEN, 770},
    {770, 770, RANK_WARDEN, 0},
    {771, 776, RANK_WARDEN_AND_MORE, 0},
    {777, 0x7fffffff, RANK_WARDEN_OF_ZAMROK, 0},
};

[[nodiscard]] int within_rank(int net, const Rank& r) { return all_of({net >= r.first, net <= r.last}); }

[[nodiscard]] int at_deposit(int object)
{
    return any_of({getloc(object) == DEPOSIT_PLACE, getloc(object) == PROLOGUE_PLACE});
}

} // namespace

// The score, the maximum, the penalty and the net score; says nothing.
// RESULT gets the maximum with the bonus.
[[nodiscard]] int p378()
{
    let(SCORE, 0);
    let(MAX_SCORE, 0);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!bitest(o, TREASURE))
            continue;
        if (at_deposit(o)) {
            const int damaged = all_of({any_of({o == HOMING_STONE, o == JADE_KEY}), value[o] >= TREASURE_DAMAGED});
            value[SCORE] += damaged ? DAMAGED_POINTS : DEPOSITED_POINTS;
        } else if (bitest(o, SEEN)) {
            value[SCORE] += SEEN_POINTS;
        }
        value[MAX_SCORE] += DEPOSITED_POINTS;
    }
    // The glow-pearl is worth its points at the Old Wall, half of them in
    // the Wardhouse.
    if (getloc(GLOW_PEARL) == DEPOSIT_PLACE)
        value[SCORE] += SEEN_POINTS - DEPOSITED_POINTS;
    if (getloc(GLOW_PEARL) == OLD_WALL)
        value[SCORE] += DEPOSITED_POINTS - SEEN_POINTS;
    // Two treasures become treasures only in play; until then the maximum
    // counts them here.
    if (!bitest(MEDALLION, TREASURE))
        value[MAX_SCORE] += DEPOSITED_POINTS;
    if (!bitest(TELEPORTER, TREASURE))
        value[MAX_SCORE] += DEPOSITED_POINTS;
    if (bitest(AMBER_BEAD, SEEN)) {
        value[SCORE] += 3;
        if (any_of({getloc(AMBER_BEAD) == DEPOSIT_PLACE, getloc(CRACKED_BEAD) == DEPOSIT_PLACE}))
            value[SCORE] += 3;
    }
    if (any_of({at_deposit(MAP_SCRAP), getloc(MAP_SCRAP) == CLINGING_CAVE}))
        value[SCORE] += 1;
    value[MAX_SCORE] += 1;
    if (bitest(RIDDLE_BOOK, TREASURE))
        value[SCORE] += SEEN_POINTS;
    if (value[PHASE] <= PH_CLOSING) {
        for (const Exploration& e : EXPLORATION) {
            const int done = any_of({bitest(e.refno, e.flag), all_of({e.other != 0, bitest(e.other, e.flag)})});
            if (done)
                value[SCORE] += e.points;
        }
    } else {
        value[SCORE] += EXPLORATION_POINTS;
    }
    value[MAX_SCORE] += EXPLORATION_POINTS;
    if (value[PHASE] > PH_PLAY)
        value[SCORE] += (value[PHASE] - PH_PLAY) * PHASE_POINTS;
    value[MAX_SCORE] += PHASE_POINTS_MAX;

    let(RESULT, value[MAX_SCORE]);
    if (value[BONUS_STATE] == BONUS_EARNED) {
        value[SCORE] += BONUS_POINTS;
        value[RESULT] += BONUS_POINTS;
    }
    let(NET_SCORE, value[SCORE]);
    if (value[BONUS_STATE] == BONUS_PENALTIES_WAIVED) {
        let(PENALTY_TOTAL, 0);
    } else {
        let(PENALTY_TOTAL, value[DEATHS] * PENALTY_PER_DEATH + value[PENALTY]);
        value[NET_SCORE] -= value[PENALTY_TOTAL];
    }
    if (value[NET_SCORE] < 0)
        value[NET_SCORE] = 0;
    return 0;
}

// The final report: the figures, the rank, the points to the next rank;
// then the game ends.
[[nodiscard]] int p322()
{
    CALL(p378());
    say(SAY_NAMING, REPORT_SCORE, SCORE);
    if (value[SCORE] > PERFECT_SCORE)
        say(0, REPORT_BEYOND_PERFECT, 0);
    if (value[PENALTY_TOTAL] > 0) {
        say(SAY_NAMING, REPORT_PENALTY, PENALTY_TOTAL);
        say(SAY_NAMING, REPORT_NET_SCORE, NET_SCORE);
    }
    say(SAY_NAMING, REPORT_MAXIMUM, MAX_SCORE);
    say(SAY_NAMING, REPORT_TURNS, TURNS);
    say(0, BLANK_LINE, 0);

    let(RESULT, value[SCORE] - value[PENALTY_TOTAL]);
    for (const Rank& r : RANKS) {
        if (!within_rank(value[NET_SCORE], r))
            continue;
        say(0, r.text, 0);
        value[RESULT] = r.next == 0 ? 0 : value[RESULT] - r.next;
        break;
    }
    say(0, BLANK_LINE, 0);
    value[RESULT] = -value[RESULT];
    if (value[RESULT] == 1)
        say(0, ONE_POINT_TO_NEXT_RANK, 0);
    else if (value[RESULT] > 1)
        say(SAY_NAMING, POINTS_TO_NEXT_RANK, RESULT);
    say(0, BLANK_LINE, 0);
    CALL(finita());
    return end_turn();
}

NO_HANDLERS
