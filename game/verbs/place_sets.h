// Places that the verbs answer by group, as rows of a table: each row a range
// of refnos, lo to hi (a single place is a row with lo == hi).
#pragma once

#include <cstddef>

#include "proc.h"

struct PlaceRange {
    int lo, hi;
};

// Whether a place lies in one of the rows.
template <std::size_t N>
int place_in(int place, const PlaceRange (&rows)[N])
{
    int found = 0;
    for (const PlaceRange& r : rows)
        found = found | in_range(place, r.lo, r.hi);
    return found;
}

template <std::size_t N>
int here_in(const PlaceRange (&rows)[N])
{
    return place_in(here(), rows);
}
