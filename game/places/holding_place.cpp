// The holding place, where objects wait out of play: a walker who somehow
// stands there is sent on to the Scatter Cave at the first motion
// word, whatever else the command holds.
#include "places/frame.h"

namespace {

// The holding place: any motion word leads out to the Scatter Cave; every
// other command goes on to the verbs.
[[nodiscard]] int p402()
{
    // Travel: no gate.
    if (holds({DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10, OUT}))
        return quiet_move(BREWHOUSE_20);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(HOLDING_PLACE, p402),
})
