// The seen-word tree: the words the game's text has shown at this place.
#pragma once

void seen_create();
void seen_clear();
void seen_free();
