// A run of refnos, first and last included: the rules test places by the
// regions they lie in, and a region is written once, as a span.
#pragma once

#include "proc.h"

struct Span {
    int first;
    int last;
};

inline int within(int x, Span s) { return in_range(x, s.first, s.last); }

// The place the player is in lies in the span.
inline int here_within(Span s) { return within(here(), s); }

// The refno is one of the table's.
template <std::size_t N>
inline int one_of(int x, const int (&table)[N])
{
    int r = 0;
    for (int t : table)
        r = r | (x == t);
    return r;
}
