// Typed text made safe to show again.
#include "visible.h"

#include <cstring>

#include "vocab.h"

namespace {

// A UTF-8 continuation byte has the form 10xxxxxx, so in c3 a9 only the a9 counts.
bool continues(unsigned char c) { return (c & 0xc0) == 0x80; }

} // namespace

std::size_t character_cut(const char* s, std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && s[n])
        ++n;
    // Only a cut made by the limit can split a character. s[n] is the first byte left out: while
    // it continues a character, the start of that character must go too. "caf" with c3 a9 and
    // limit 4 steps back from the a9 to the c3 and gives 3.
    if (n == limit && s[n])
        while (n > 0 && continues(static_cast<unsigned char>(s[n])))
            --n;
    return n;
}

void copy_word(char* to, const char* s)
{
    const std::size_t n = character_cut(s, WORD_SIZE - 1);
    // memmove allows the two buffers to overlap.
    std::memmove(to, s, n);
    to[n] = '\0';
}

std::string visible(std::string_view text, std::string_view kept)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool control = c < 0x20 || c == 0x7f;
        if (control && kept.find(static_cast<char>(c)) == std::string_view::npos) {
            out += '^';
            // Flipping bit 0x40 turns ESC (1b) into '[' and DEL (7f) into '?'.
            out += static_cast<char>(c ^ 0x40);
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) < 0xa0) {
            out += "M-^";
            // The pair c2 9b gives 1b, then '[', so it reads "M-^["; the second byte is used up
            // here.
            out += static_cast<char>((static_cast<unsigned char>(text[i + 1]) - 0x80) ^ 0x40);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
