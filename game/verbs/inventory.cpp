// INVENTORY: what the player carries, in refno order.
#include "proc.h"
#include "procs.h"

namespace {

// INVENTORY: every carried object's inventory text, or empty-handed; one
// object alone becomes IT.
[[nodiscard]] int p485()
{
    if (two_words())
        return say_end(MAKES_NO_SENSE);
    int first = 0;
    int count = 0;
    for (int object = FIRST_OBJECT; object <= LAST_OBJECT; ++object) {
        if (!carried(object))
            continue;
        if (count == 0) {
            say(SAY_KEEP_QUALIFIER, YOU_ARE_CARRYING, bitest(STATUS, LIGHT) ? 0 : 1);
            first = object;
        }
        ++count;
        // A carried object says its inventory text.
        say(0, object, 0);
    }
    if (count == 0)
        say(0, EMPTY_HANDED, 0);
    if (count == 1)
        value[IT] = first;
    return end_turn();
}

} // namespace

HANDLERS({
    HANDLER(INVENTORY, p485),
})
