#include "game.h"

int p0() { return 0; }

Proc procs[PROCS_SIZE] = {};
Proc game_init = p0;
Proc game_repeat = p0;

namespace {

// Every entry starts as the no-op handler, so a refno without code of its
// own is always safe to call.
struct FillProcs {
    FillProcs()
    {
        for (Proc& p : procs)
            if (!p)
                p = p0;
    }
} fill_procs;

} // namespace
