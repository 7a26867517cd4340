// What the three vessels hold, as their state: the jug, the flask and the
// waterskin share VESSEL_EMPTY, VESSEL_WATER, VESSEL_OIL (and the skin
// VESSEL_MEAD, VESSEL_MASH); the flask is VESSEL_SHUT before it is opened;
// the skin is SKIN_FOULED after mash, and past VESSEL_WATER on its way dry.
#pragma once

#include "proc.h"

// The variants of the filling reply by what went in.
constexpr int FILLED_WITH_WATER = 3;
constexpr int FILLED_WITH_OIL = 4;

[[nodiscard]] inline int at_source() { return bitest(evar(HERE), LIQUID_SOURCE); }
[[nodiscard]] inline int is_vessel(int x) { return any_of({x == CONTAINER119, x == CONTAINER123, x == CONTAINER136}); }
