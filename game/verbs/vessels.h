// What the three vessels hold, as their state: the jug, the flask and the
// waterskin (2 empty, 3 water, 4 rock oil, 5 mead, 6 mash; the flask below 2
// is shut; the skin also 7..9, water partly drunk, and 1, fouled by mash).
#pragma once

#include "proc.h"

constexpr int VESSEL_SHUT = 1;
constexpr int VESSEL_EMPTY = 2;
constexpr int VESSEL_WATER = 3;
constexpr int VESSEL_OIL = 4;
constexpr int VESSEL_MEAD = 5;
constexpr int VESSEL_MASH = 6;

// The variants of the filling reply by what went in.
constexpr int FILLED_WITH_WATER = 3;
constexpr int FILLED_WITH_OIL = 4;

[[nodiscard]] inline int at_source() { return bitest(evar(HERE), LIQUID_SOURCE); }
[[nodiscard]] inline int is_vessel(int x) { return any_of({x == CONTAINER119, x == CONTAINER123, x == CONTAINER136}); }
