// The listing of everything a text source defines, for writers and reviewers.
#pragma once

#include <cstdio>

#include "database.h"
#include "source.h"

// One tab-separated line per entry: refno, what, kind, variants, spellings or
// own name.
void print_listing(std::FILE* out, const Source& src, const Database& db);
