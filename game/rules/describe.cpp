// Describing the place the player is in: the whole description, the extra
// lines of the Drift and a few other places, the marked exits of a Drift
// place, and the list of the objects there.
#include "proc.h"
#include "procs.h"

namespace {

// The Whinmoor, whose places tell by their state whether the mist has
// lifted; the hollow among them has no such state.
constexpr Span WHINMOOR{519, 543};
// The cells of the Drift that get the Drift's lines; the Drift itself (605)
// is not one of them.
constexpr Span DRIFT_CELLS{594, 617};
// The cells whose lines come from the two texts of the far cells.
constexpr Span FAR_DRIFT_CELLS{606, 617};
// The Drift cells of the first kind (the others are of the second).
constexpr int FIRST_KIND_CELLS[] = {596, 597, 601, 607, 610};
// Far cells told by the first text of the far cells (the others by the
// second).
constexpr int FIRST_FAR_TEXT_CELLS[] = {606, 607, 608, 612, 613};
// Cells with a landmark in sight, and which.
struct Landmark {
    int place;
    int variant;
};
constexpr Landmark LANDMARKS[] = {{604, 0}, {613, 0}, {612, 1}};
// Places that shift like the Drift without being SHIFTING: the three
// approaches and the Drift itself.
constexpr int SHIFTING_LIKE[] = {587, 588, 589, 605};
// The places in sight of the needle.
constexpr int NEEDLE_IN_SIGHT[] = {592, 593};


} // namespace

// The whole description of the place: with mode 1 (or a look) the long
// one, else the one the player's settings choose.
[[nodiscard]] int p188(Arg mode)
{
    Frame<1> f{mode};
    if (here() == TRANSIT_PLACE)
        return 0;
    const int detail = any_of({looking(), f.val[0] == 1});
    say(SAY_VARIABLE | (detail ? SAY_DETAIL : 0), HERE, 0);
    if (all_of({here_within(WHINMOOR), here() != HOLLOW_WAY})) {
        // The place's state goes with HERE's type word, as a reference.
        value[WORK_VALUE] = value[here()];
        *bitword(WORK_VALUE) = static_cast<int16_t>(typeword(HERE));
        if (value[here()] == 0) {
            say(0, BLANK_LINE, 0);
            say(0, MIST_ALL_AROUND, 0);
        }
    } else if (all_of({here() == LOST_HUB, !bitest(LOST_HUB, DONE_ONCE)})) {
        bitmod(FLAG_SET, LOST_HUB, DONE_ONCE);
        say(0, GREY_HOLLOW_FIRST_TIME, 0);
    }
    CALL(p796());
    if (here() == SLUICES_12)
        CALL(p323());
    CALL(p400());
    if (carried(SALAMANDER))
        say(0, SALAMANDER_SQUIRMS, 0);
    CALL(p392());
    return 0;
}

// The extra lines of the Drift and of a few other places.
[[nodiscard]] int p796()
{
    const int look = looking();
    if (!all_of({bitest(STATUS, BRIEF_ALWAYS), !look})) {
        if (all_of({here_within(DRIFT_CELLS), here() != DRIFT})) {
            int q = one_of(here(), FIRST_KIND_CELLS) ? 0 : 1;
            CALL(p534(num(0)));
            if (value[RESULT] > 0)
                q += 2;
            glue_text();
            say(SAY_KEEP_QUALIFIER, DRIFT_CELL_EXITS, q);
            for (const Landmark& l : LANDMARKS)
                if (here() == l.place)
                    say(SAY_KEEP_QUALIFIER, DRIFT_LANDMARK, l.variant);
            if (here_within(FAR_DRIFT_CELLS)) {
                const int text = one_of(here(), FIRST_FAR_TEXT_CELLS) ? FAR_DRIFT_NEAR_SIDE : FAR_DRIFT_FAR_SIDE;
                say(SAY_KEEP_QUALIFIER, text, here() - DRIFT_CELLS.first);
            }
            const int r = irand(100);
            if (all_of({r < 50, !look}))
                say(0, SAND_HISSES, 0);
        }
        if (any_of({bitest(here(), SHIFTING), one_of(here(), SHIFTING_LIKE)})) {
            say(0, all_of({look, here() != DRIFT_4}) ? SAND_NEVER_STILL : BLANK_LINE, 0);
            bitmod(FLAG_CLEAR, here(), VISITED);
        } else if (one_of(here(), NEEDLE_IN_SIGHT)) {
            say(0, NEEDLE_GLINTS, 0);
        } else if (all_of({here() == DESCENT, value[LANDING] == LANDING_STEPS_STAND})) {
            say(0, STEPS_SAFE_BELOW, 0);
        }
    }
    if (bitest(here(), SPILL_MARK))
        say(0, FLOOR_IS_WET, 0);
    return 0;
}

// Counts the marked exits of the place (its state's bits) into RESULT and,
// with total above 0, lists them: the first, the middle ones, the last.
[[nodiscard]] int p534(Arg total)
{
    Frame<1> f{total};
    let(RESULT, 0);
    if (value[here()] == 0)
        return 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (((value[here()] >> bit) & 1) == 0)
            continue;
        value[RESULT] += 1;
        if (f.val[0] > 0) {
            int position = 1;
            if (value[RESULT] == 1)
                position = 0;
            else if (value[RESULT] == f.val[0])
                position = 2;
            set(TO_TEXT, CLOSED_EXIT, FROM_CONSTANT, position);
            say(SAY_KEEP_QUALIFIER, CLOSED_EXIT, bit);
        }
    }
    return 0;
}

// The objects at the place: the loose ones first, then the treasures, the
// murklings and the wyvern. A single listed object becomes IT.
[[nodiscard]] int p400()
{
    let(RESULT, 0);
    int count = 0;
    int first = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (any_of({!isat(o, -1, 0, here()), o == WISP}))
            continue;
        bitmod(FLAG_SET, o, SEEN);
        if (!bitest(o, UNLISTED)) {
            ++count;
            if (count == 1) {
                first = o;
                say(0, BLANK_LINE, 0);
            }
        }
        if (any_of({bitest(o, TREASURE), o == BAND, o == CAPTOR}))
            continue;
        say(0, o, 0);
        value[RESULT] += 1;
    }
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({isat(o, -1, 0, here()), bitest(o, TREASURE)}))
            say(0, o, 0);
    if (isat(BAND, -1, 0, here()))
        say(0, BAND, 0);
    if (isat(CAPTOR, -1, 0, here()))
        say(0, CAPTOR, 0);
    if (count == 1)
        value[IT] = first;
    if (isnear(GLOW_PEARL, 0, 3))
        bitmod(FLAG_SET, GLOW_PEARL, EVENT_MARK);
    if (all_of({here() == DROWNING_POOL, value[RESULT] > 0}))
        say(SAY_NAMING, THINGS_FLOAT, RESULT);
    return 0;
}

// The pendulum swings out of the dark once its hall has been described
// often enough.
[[nodiscard]] int p323()
{
    if (all_of({!lies_here(PENDULUM), value[PENDULUM_STIRS] == PENDULUM_STIRS_STEADY})) {
        value[SLUICES_12] = SLUICES_12_PENDULUM_GOING;
        say(0, BLANK_LINE, 0);
        say(SAY_DETAIL, PENDULUM, 0);
        apport(PENDULUM, here());
        bitmod(FLAG_SET, PENDULUM, SEEN);
        value[PENDULUM] = PENDULUM_HANGING;
    }
    return 0;
}

NO_HANDLERS
