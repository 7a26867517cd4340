// Travel helpers of the place handlers: the two-ended passage, the pointer
// check, the store of the holding place, the trough room's random
// transport, the salt crossing and the tails of the Cliff Steps and the
// Ropewalks.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// Where the trough room sends what is dropped or thrown there, by draw.
constexpr int TROUGH_DESTINATIONS[] = {227, 250, 210, 271, 381};

// The far end of the Ropewalks, where a fall is told otherwise.
constexpr Span ROPEWALKS_END{668, 670};

// Moves one object out of the holding place; the cage and the glow-newt
// travel together while the newt is in its cage.
void bring_out(int object, int place)
{
    apport(object, place);
    if (all_of({any_of({object == CAGE, object == NEWT}), value[NEWT] == NEWT_CAGED})) {
        if (getloc(CAGE) == HOLDING_PLACE)
            apport(CAGE, place);
        else
            apport(NEWT, place);
    }
}

[[nodiscard]] int carried_treasures()
{
    int n = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({carried(o), bitest(o, TREASURE)}))
            ++n;
    return n;
}

// Whatever is dropped or thrown in this command is lost over the edge.
void landing_lost()
{
    let_ref(THROW_PLACE, LIMBO);
    let_ref(DROP_PLACE, LIMBO);
    let_ref(THROW_TEXT, THROWN_OVER_THE_EDGE);
    let_ref(DROP_TEXT, DROPPED_OVER_THE_EDGE);
}

// A fall over the edge: said, the player moved to LIMBO, and death.
[[nodiscard]] int fall(int variant)
{
    say(SAY_KEEP_QUALIFIER, FALL_FROM_THE_HEIGHTS, variant);
    CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
    CALL(p154());
    return 0;
}

} // namespace

// The two-ended passage: on to the end the player did not come from. At a
// CALM place the pointer is asked about the end being entered.
[[nodiscard]] int p329(Arg place_a, Arg word_a, Arg place_b, Arg word_b)
{
    Frame<4> f{place_a, word_a, place_b, word_b};
    const int a = f.val[0];
    const int b = f.val[2];
    const int calm = bitest(here(), CALM);
    if (b == 0) {
        if (calm)
            CALL(p152(f[1]));
        CALL(moveto(a, FORCED_QUIET_MOVE));
        return 0;
    }
    if (calm) {
        if (value[THERE] == a)
            CALL(p152(f[3]));
        else if (value[THERE] == b)
            CALL(p152(f[1]));
    }
    if (value[THERE] == a)
        CALL(moveto(b, FORCED_QUIET_MOVE));
    else if (value[THERE] == b)
        CALL(moveto(a, FORCED_QUIET_MOVE));
    else
        return say_end(CANT_GO_THAT_WAY);
    return 0;
}

// The pointer check: a carried pointer refuses the direction it shows and
// its two neighbours on the circle of eight. Any word goes through the same
// arithmetic, so DIR9 is refused at state 3 and DIR10 at state 4.
[[nodiscard]] int p152(Arg dir)
{
    Frame<1> f{dir};
    const int word = f.val[0];
    if (any_of({word == 0, !carried(POINTER)}))
        return 0;
    const int index = word - (DIR1 - 1);
    const int left = index == 1 ? 8 : index - 1;
    const int right = left > 6 ? left - 6 : left + 2;
    const int state = value[POINTER];
    if (any_of({state == index, state == left, state == right}))
        return say_end_keep(SOMETHING_STOPS_YOU, word);
    return 0;
}

// The pointer check, then a silent move to the place.
[[nodiscard]] int p868(Arg dir, Arg place)
{
    Frame<2> f{dir, place};
    CALL(p152(f[0]));
    CALL(moveto(f.val[1], FORCED_QUIET_MOVE));
    return 0;
}

// Every portable object present here goes into the holding place.
[[nodiscard]] int p401()
{
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({isat(o, -1, 0, here()), bitest(o, PORTABLE)}))
            apport(o, HOLDING_PLACE);
    return 0;
}

// Everything in the holding place comes out at the place.
[[nodiscard]] int p240(Arg place)
{
    Frame<1> f{place};
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (getloc(o) == HOLDING_PLACE)
            bring_out(o, f.val[0]);
    return 0;
}

// Now and then one object of the holding place comes back here: with n
// stored, a draw of 2n + 1 picks one of them or none.
[[nodiscard]] int p678()
{
    int n = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (getloc(o) == HOLDING_PLACE)
            ++n;
    const int r = irand(2 * n + 1);
    if (r >= n)
        return 0;
    int k = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (getloc(o) != HOLDING_PLACE)
            continue;
        if (k == r) {
            bring_out(o, here());
            return 0;
        }
        ++k;
    }
    return 0;
}

// The trough room sends what lies in it, and the player after it, to one
// of five places; with nothing to send, the player alone to the landing.
[[nodiscard]] int p940()
{
    const int dest = TROUGH_DESTINATIONS[irand(5)];
    int moved = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (all_of({isat(o, -1, 0, here()), bitest(o, PORTABLE), o != SPHERE})) {
            apport(o, dest);
            moved = 1;
        }
    }
    if (getloc(SPHERE) == TROUGH_ROOM)
        apport(GLINT, CHUTES_12);
    say(SAY_KEEP_QUALIFIER, TROUGH_TAKES_THINGS, moved);
    if (!moved) {
        CALL(moveto(LANDING, FORCED_QUIET_MOVE));
        return 0;
    }
    flush_command();
    CALL(moveto(dest, FORCED_QUIET_MOVE));
    return 0;
}

// The brew cellar's way out: one time in five to the rune room.
[[nodiscard]] int p542()
{
    if (chance(20))
        CALL(moveto(RUNE_ROOM, FORCED_QUIET_MOVE));
    else
        CALL(moveto(BREWHOUSE_20, FORCED_QUIET_MOVE));
    return 0;
}

// The runes of the rune room are read.
[[nodiscard]] int p702()
{
    value[RUNE_ROOM] = RUNE_ROOM_READ;
    return say_end(RUNES_READ);
}

// The forced passage between the dome and the pump rooms: refused while a
// protected object is carried.
[[nodiscard]] int p858()
{
    let_ref(QUESTION_TEXT, here() == DOME ? DOME_REFUSES : PUMP_ROOMS_REFUSE);
    CALL(p140());
    bitmod(FLAG_SET, here(), DONE_ONCE);
    if (here() == DOME)
        CALL(moveto(SLUICES_7, -DOWN_FROM_THE_DOME));
    else
        CALL(moveto(DOME, -UP_INTO_THE_DOME));
    return 0;
}

// The salt crossing: no more treasure may come back over it than went out.
// What is thrown there is lost, but for the homing stone, which goes home.
[[nodiscard]] int p75()
{
    if (anyof(LOOK, -1))
        return 0;
    if (anyof(THROW, -1)) {
        if (any_of({one_word(), !carried(value[ARG2])}))
            return 0;
        if (anyof(HOMING_STONE, -1)) {
            value[HOMING_STONE] = TREASURE_DAMAGED;
            bitmod(FLAG_SET, HOMING_STONE, UNTOUCHED);
            let_ref(THROW_PLACE, DRIFT_BORDER_2);
        } else {
            let_ref(THROW_PLACE, LIMBO);
        }
        let_ref(THROW_TEXT, THROWN_INTO_THE_SALT);
        return 0;
    }
    if (here() == SALT_CROSSING_NEAR) {
        let(CROSSING_COUNT, carried_treasures());
        say(0, CROSS_THE_SALT, 0);
        CALL(moveto(SALT_CROSSING_FAR, FORCED_QUIET_MOVE));
        return 0;
    }
    if (value[CROSSING_COUNT] < carried_treasures()) {
        say(0, SALT_SWALLOWS_YOU, 0);
        if (carried(HOMING_STONE))
            apport(HOMING_STONE, DRIFT_BORDER_2);
        CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
        CALL(p154());
        return 0;
    }
    say(0, CROSS_THE_SALT, 0);
    CALL(moveto(SALT_CROSSING_NEAR, FORCED_QUIET_MOVE));
    return 0;
}

// The falling word at the crossing places: a lone one is answered, a jump
// into the glare kills.
[[nodiscard]] int p724(Arg qualifier)
{
    Frame<1> f{qualifier};
    if (any_of({one_word(), anyof(CROSS, -1)}))
        return say_end_keep(JUMP_WHERE, f.val[0]);
    if (anyof(ENTER, GLARE, DIR10, -1)) {
        say(0, LEAP_INTO_THE_GLARE, 0);
        CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
        if (carried(HOMING_STONE)) {
            value[HOMING_STONE] = TREASURE_DAMAGED;
            apport(HOMING_STONE, DRIFT_BORDER_2);
        }
        CALL(p154());
    }
    return 0;
}

// The tail of every place of the Ropewalks: a fall, the compass words that
// lead nowhere, the scenery, and the landing that loses what is let go.
[[nodiscard]] int p467(Arg kind)
{
    Frame<1> f{kind};
    if (anyof(FALL_WORD, -1)) {
        if (anyof(DIR10, ENTER, BRINK_OF_THE_STEPS, -1))
            return fall(here_within(ROPEWALKS_END) ? 0 : 1);
        return say_end(KEEP_TO_THE_ROPES);
    }
    if (all_of({gate(), anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1)})) {
        // With GO the direction is the second word, and the reply names it
        // as typed there: ARG1 would still print "go".
        const int with_go = value[ARG1] == GO;
        if (with_go)
            let_ref(ARG1, value[ARG2]);
        return say_end_naming(STEP_INTO_AIR, with_go ? ARG2 : ARG1);
    }
    CALL(p20(f[0]));
    landing_lost();
    return 0;
}

// The tail of every place of the Cliff Steps: along the face east and west,
// a fall, the scenery, and the landing that loses what is let go.
[[nodiscard]] int p21(Arg kind)
{
    Frame<1> f{kind};
    if (all_of({anyof(FALL_WORD, -1), anyof(DIR10, ENTER, BRINK_OF_THE_STEPS, -1)}))
        value[STATUS] = 1;
    if (gate()) {
        if (anyof(DIR3, DIR7, -1)) {
            let_ref(PLACE_LOOP, here() + (anyof(DIR3, -1) ? 1 : -1));
            CALL(moveto(value[PLACE_LOOP], FORCED_QUIET_MOVE));
            return 0;
        }
        if (anyof(FALL_WORD, -1)) {
            int variant = 1;
            if (here() == CLIFF_STEP_1)
                variant = 0;
            else if (here() == CLIFF_STEP_8)
                variant = 2;
            return fall(variant);
        }
    }
    CALL(p20(f[0]));
    landing_lost();
    return 0;
}

NO_HANDLERS
