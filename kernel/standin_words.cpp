// Stand-ins for the parser's and the vocabulary's words until they land.
// They are weak so that the real definitions take their place.
#include <cctype>

#include "words_deps.h"

[[gnu::weak]] char arg3_word[WORD_SIZE];
[[gnu::weak]] char orig[WORD_SIZE];

[[gnu::weak]] void shift_dwarvish(char* s, int maxlen, int direction)
{
    constexpr int SHIFT = 13;
    const int d = direction > 0 ? SHIFT : 26 - SHIFT;
    for (int i = 0; i < maxlen && s[i]; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 128 && std::isupper(c))
            s[i] = static_cast<char>('A' + (c - 'A' + d) % 26);
        else if (c < 128 && std::islower(c))
            s[i] = static_cast<char>('a' + (c - 'a' + d) % 26);
    }
}
