// Stand-in for the seen-word tree: it remembers nothing.
#include "seen.h"

void seen_create() {}
void seen_clear() {}
void seen_free() {}
