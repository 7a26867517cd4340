// Turning prose with its markup into the bytes the text interpreter reads.
#pragma once

#include <string>

#include "output.h"
#include "source.h"

constexpr int MAX_VARIANTS = 255;

struct Compiled {
    std::string bytes;  // without the terminating 0; empty when there is no text
    int variants = 0;   // the most variants of any switch, 1 when it has none
};

// Compiles one prose body. Problems are added to p.
Compiled compile_prose(const Prose& prose, const Source& src, Problems& p);
