// The further puzzle verbs: WAIT for the darkling, UNFOLD the letter, CALL
// in the final stage, DAUB with mash, PLAN by the sphere, CAMP, SIT and
// LAND with the skystone, and CHALK in the honeycomb maze.
#include <cstdlib>

#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int far_from_everything()
{
    const int h = here();
    return any_of({bitest(h, LIT), bitest(h, NO_BAND), bitest(h, CALM), in_range(h, HENGE, LIMBO)});
}

// WAIT: the darkling comes the sooner the nearer it is.
[[nodiscard]] int p408()
{
    if (words() > 1) {
        flush_command();
        say(0, PART_OF_SCENERY, 0);
        return end_turn();
    }
    if (location[DARKLING] == LIMBO)
        return say_end(DARKLING_NOT_HERE);
    if (near(DARKLING))
        return say_end(DARKLING_WAITS_TOO);
    if (any_of({all_of({near(RAFT), value[RAFT] > RAFT_DARK}), near(SPINNER), near(SLOTH), here() == LOWER_CHAIN_HOLE}))
        CALL(p658(num(0), num(30)));
    if (far_from_everything())
        return say_end(DARKLING_NOT_HERE);
    // The chances of nothing coming, and of the darkling only being heard,
    // grow with its distance; one place away it always comes.
    const int d = std::abs(location[DARKLING] - here()) - 1;
    CALL(p658(num(3 * d), num(6 * d)));
    return end_turn();
}

// UNFOLD: the letter.
[[nodiscard]] int p271()
{
    if (near(LETTER)) {
        value[LETTER] = LETTER_READ;
        return say_end(LETTER_UNFOLDED);
    }
    return say_end(NOTHING_TO_UNFOLD);
}

// CALL: in the final stage, the rope called for brings the hermit.
[[nodiscard]] int p61()
{
    if (!all_of({value[PHASE] == PH_FINAL, bitest(ROPE, SEEN)}))
        return say_end(CALL_GOES_UNANSWERED);
    if (location[ROPE] == LIMBO)
        return say_end(ROPE_GONE_FOR_GOOD);
    if (any_of({near(ROPE), here() == FINAL_PLACE})) {
        say(0, near(ROPE) ? CALLED_WITH_ROPE : CALLED_AT_THE_END, 0);
        CALL(p154());
        return 0;
    }
    bitmod(FLAG_SET, LAST_CAMP_4, VISITED);
    let_ref(THERE, LAST_CAMP_3);
    apport(ROPE, LIMBO);
    apport(BAND, LIMBO);
    apport(HERMIT, here());
    return say_end(HERMIT_ANSWERS_CALL);
}

// What mash does to each thing daubed with it.
struct Daubed {
    int object;
    int text;
};
constexpr Daubed DAUBED[] = {
    {LETTER, LETTER_DAUBED}, {RUBY_RING, RING_DAUBED},   {MIRROR, MIRROR_DAUBED},
    {DRINKING_HORN, HORN_DAUBED}, {GOBLET, GOBLET_DAUBED},
};

// DAUB: the lever, or mash on one of the things it sticks to.
[[nodiscard]] int p879()
{
    if (anyof(LEVER, -1)) {
        if (!near(LEVER)) {
            CALL(p39());
            return 0;
        }
        if (value[PENDULUM_SET_GOING] == 0)
            say(0, LEVER_DAUBED, 0);
        CALL(p529());
        return 0;
    }
    if (all_of({anyof(LETTER, RUBY_RING, DRINKING_HORN, GOBLET, MIRROR, -1), near(CONTENT87), near(value[ARG2])})) {
        if (!bitest(GREAT_BELLWEED, SEEN)) {
            if (anyof(LETTER, -1))
                return say_end(WANTS_NOTHING_OF_IT);
            return say_end_keep(NOTHING_TO_READ, DAUB);
        }
        if (bitest(value[ARG2], EVENT_MARK2))
            return say_end(ALREADY_DAUBED);
        bitmod(FLAG_SET, value[ARG2], EVENT_MARK2);
        for (const Daubed& d : DAUBED) {
            if (anyof(d.object, -1)) {
                say(0, d.text, 0);
                break;
            }
        }
        return say_end(BLANK_LINE);
    }
    return say_end_keep(NOTHING_TO_READ, DAUB);
}

// PLAN: the sphere shows the way ahead.
[[nodiscard]] int p753()
{
    if (all_of({two_words(), !anyof(SPHERE, -1)}))
        return say_end(CANT_DO_THAT_WITH_IT);
    if (!bitest(STATUS, LIGHT))
        return say_end(TOO_DARK_TO_PLAN);
    if (near(SPHERE)) {
        bitmod(FLAG_SET, AMBIENT, 4);
        CALL(p892());
    }
    if (all_of({here() == CHUTES_12, location[SPHERE] == TROUGH_ROOM}))
        return say_end(SPHERE_BELOW);
    return say_end(NOTHING_TO_PLAN);
}

// CAMP: asks before the player settles down for good.
[[nodiscard]] int p214()
{
    if (bitest(evar(HERE), CALM))
        return say_end(NO_NEED_TO_CAMP);
    if (bitest(PROGRESS_FLAGS, 5))
        return say_end(CAMPED_ALREADY);
    value[QUESTION] = Q_VERB862;
    return say_end(ASK_QUITE_SURE);
}

[[nodiscard]] int skystone_meant()
{
    return all_of({near(TELEPORTER), any_of({one_word(), anyof(TELEPORTER, -1)})});
}

// SIT: on the skystone, which settles under the player.
[[nodiscard]] int p730()
{
    if (!skystone_meant())
        return 0;
    const int was = value[TELEPORTER];
    if (was == 0)
        return say_end_keep(SKYSTONE_STAYS, 0);
    value[TELEPORTER] = TELEPORTER_IDLE;
    if (was == 1)
        return say_end(SKYSTONE_SINKS);
    return say_end_keep(SKYSTONE_HUM_CHANGES, 0);
}

// LAND: the skystone set down to fly from here, where it may.
[[nodiscard]] int p874()
{
    if (!skystone_meant())
        return 0;
    const int h = here();
    if (value[TELEPORTER] > TELEPORTER_IDLE)
        return say_end_keep(SKYSTONE_STAYS, 2);
    if (carried(TELEPORTER))
        return say_end(SKYSTONE_PUT_DOWN_FIRST);
    if (h == STAIRFOOT)
        return say_end_keep(SKYSTONE_NO_ROOM, 0);
    if (in_range(h, MASK_GALLERY, BEACON_STAIR))
        return say_end_keep(SKYSTONE_NO_ROOM, 1);
    if (bitest(h, RESTRICTED))
        return say_end(SKYSTONE_NOT_HERE);
    if (all_of({h == NEEDLE_ROCK, bitest(PROGRESS_FLAGS2, 1)}))
        return say_end(SKYSTONE_NEEDLE_DONE);
    value[TELEPORTER] = bitest(TELEPORTER, EVENT_MARK) ? 3 : 2;
    if (h == NEEDLE_ROCK)
        return say_end(SKYSTONE_AT_NEEDLE);
    if (h == DRIFT_BORDER_1) {
        apport(TELEPORTER, DRIFT_BORDER_2);
        return say_end(SKYSTONE_DRIFTS_OFF);
    }
    say(SAY_KEEP_QUALIFIER, SKYSTONE_HUM_CHANGES, 2);
    if (all_of({h == SUNKEN_CAUSEWAY, !bitest(CAUSEWAY_END, VISITED)})) {
        glue_text();
        say(0, SKYSTONE_CAUSEWAY_NOTE, 0);
    }
    return end_turn();
}

// CHALK: marks in the honeycomb maze, once the way through it has changed.
[[nodiscard]] int p124()
{
    const int h = here();
    const int in_maze = in_range(h, HONEYCOMB_CELL_2, HONEYCOMB_CELL_27);
    if (in_range(h, SPINDLE_1, ANVIL_ROOM))
        return say_end(CHALK_WONT_TAKE);
    if (value[HONEYCOMB_CELL_27] == 0) {
        if (in_maze) {
            say(SAY_KEEP_QUALIFIER, CHALK_ENOUGH, 10); // the points a yes costs
            value[QUESTION] = Q_VERB865;
            return say_end(ASK_MARK_CELLS);
        }
        return say_end(bitest(h, MAZE) ? CHALK_NO_USE_HERE : NO_CHALK_NEEDED);
    }
    if (all_of({in_maze, !bitest(LAIR, VISITED), !bitest(PROGRESS_FLAGS, 8)})) {
        if (bitest(HONEYCOMB_CELL_27, VISITED)) {
            bitmod(FLAG_SET, PROGRESS_FLAGS, 8);
            return say_end(CHALK_MARKS_CHANGED);
        }
        return say_end(CHALK_MARKS_STAND);
    }
    if (bitest(h, MAZE))
        return say_end(CHALK_NO_USE_HERE);
    return say_end(CHALK_LEFT_UNUSED);
}

} // namespace

HANDLERS({
    HANDLER(WAIT, p408),
    HANDLER(UNFOLD, p271),
    HANDLER(CALL_WORD, p61),
    HANDLER(DAUB, p879),
    HANDLER(PLAN, p753),
    HANDLER(CAMP, p214),
    HANDLER(SIT, p730),
    HANDLER(LAND, p874),
    HANDLER(CHALK, p124),
})
