// Typed text made safe to show again: control bytes in a visible form, and
// cuts that never split a UTF-8 character. What the player types comes back
// in replies and in the restored last screen, and must not reach the
// terminal as escape sequences or half characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length, at most limit, of the longest start of s that ends on a
// character boundary (s holds at least limit bytes, or ends before).
std::size_t character_cut(const char* s, std::size_t limit);
// Copies at most 31 bytes of s, cut on a character boundary, and a
// terminator into a word buffer.
void copy_word(char* to, const char* s);
// text with every control character but those in kept written as "^X" (DEL
// as "^?"), and a C1 control character in its UTF-8 form as "M-^X", as
// cat -v shows them.
std::string visible(std::string_view text, std::string_view kept);
