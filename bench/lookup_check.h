// Compares the vocabulary held in memory with the paged lookup over the
// game's vocabulary, in the mixed world or in every world; 0 when every
// lookup agrees.
#pragma once

int check_lookup(bool every_world);
