// The variant with which a text was said, from the record of a test.
#pragma once

#include <vector>

#include "harness.h"

// The variant of the first saying of text, or -1 when it was not said.
inline int variant_said(const std::vector<Said>& saids, int text)
{
    for (const Said& s : saids)
        if (s.refno == text)
            return s.variant;
    return -1;
}
