// The checks made before TAKE ALL or DROP ALL (or TREASURES) starts to hand
// the objects one by one to the verb: an except list that names something it
// cannot except refuses the whole command, and a command with nothing to do
// says so at once, before any object moves.
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

[[nodiscard]] int excepted(int o)
{
    int x = o;
    special(SP_IS_EXCEPTED, &x);
    return x;
}

// An excepted object that a drop could not have dropped anyway.
[[nodiscard]] int refuse_drop_exception(int o)
{
    say(0, EXCEPT_NOT_CARRIED, 0);
    if (!bitest(o, PORTABLE))
        return say_end_keep(NOT_YOURS_TO_DROP, o);
    if (chance(50))
        return say_end_keep(DONT_HAVE_IT, o);
    CALL(p625(ref(o)));
    return 0;
}

} // namespace

// Before an ALL command runs its iteration: refuses an excepted object the
// verb cannot act on, and ends the turn with the right reply when nothing is
// left to take or drop (or only worn things); goes on when there is work.
[[nodiscard]] int p291()
{
    const int treasures = anyof(TREASURES, -1);
    const int taking = anyof(TAKE, -1);
    const int dropping = anyof(DROP, DIR10, -1);
    const int where = taking ? here() : CARRIED;
    int to_do = 0;
    int worn = 0;
    int kept = 0;

    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        const int left_out = excepted(o);
        if (left_out) {
            if (dropping) {
                if (!carried(o))
                    return refuse_drop_exception(o);
            } else {
                if (carried(o))
                    return say_end_keep(ALREADY_HAVE, o);
                if (!near(o))
                    return say_end_keep(NOT_HERE, o);
            }
        }
        const int counts = all_of({location[o] == where, bitest(o, PORTABLE), any_of({!treasures, bitest(o, TREASURE)})});
        if (!counts)
            continue;
        if (left_out)
            ++kept;
        else if (all_of({anyof(DROP, -1), bitest(o, WEARABLE), value[o] == WEARABLE_WORN}))
            ++worn;
        else
            ++to_do;
    }

    if (to_do > 0)
        return 0;
    if (worn > 0)
        return say_end(ALL_WORN);
    const int variant = where == here() ? 0 : 1;
    if (kept == 0)
        return say_end_keep(treasures ? NO_TREASURES_TO_TAKE : NOTHING_TO_TAKE, variant);
    return say_end_keep(treasures ? ONLY_EXCEPTED_TREASURES : ONLY_EXCEPTED, variant);
}

// A drop of ALL where everything carried (every treasure, with mode 1) is
// worn: says so, or that there is nothing to drop; goes on as soon as one
// carried object can be dropped.
[[nodiscard]] int p234(Arg mode)
{
    Frame<1> f{mode};
    int worn = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!carried(o))
            continue;
        if (all_of({f.val[0] == 1, !bitest(o, TREASURE)}))
            continue;
        if (any_of({!bitest(o, WEARABLE), value[o] != WEARABLE_WORN}))
            return 0;
        ++worn;
    }
    if (worn == 0)
        return say_end_keep(anyof(TREASURES, -1) ? NO_TREASURES_TO_TAKE : NOTHING_TO_TAKE, 1);
    return say_end(ALL_WORN);
}

NO_HANDLERS
