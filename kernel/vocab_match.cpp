// Comparing a typed word with one spelling, and the Dwarvish letter shift.
#include <cstdio>
#include <cstring>

#include "run.h"
#include "vocab.h"

namespace {

char shifted(char c, int by)
{
    const auto u = static_cast<unsigned char>(c);
    // by may be -9, so 26 is added before the remainder to keep it from going negative: 'a' moved
    // by -9 is 17, which is 'r'.
    if (u >= 'a' && u <= 'z')
        return static_cast<char>('a' + (u - 'a' + by + 26) % 26);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>('A' + (u - 'A' + by + 26) % 26);
    return c;
}

} // namespace

int gcmp(const char* a, const char* b)
{
    const auto lead = static_cast<unsigned char>(*a);
    if (lead != static_cast<unsigned char>(*b))
        return 0;
    if (lead < 128)
        return 1;
    // The lead byte tells how many bytes follow: c3 has one, e2 two, f0 three.
    const int follow = !(lead & 0x20) ? 1 : !(lead & 0x10) ? 2 : 3;
    for (int i = 1; i <= follow; ++i) {
        if (a[i] != b[i])
            return 0;
        if (a[i] == '\0')
            break; // both end here: nothing further to compare
    }
    return 1;
}

int pad_word(char* out, const char* s)
{
    // The zero fill is what the comparison reads when it looks past the end of a word. At most 31
    // of the 44 bytes are filled, so at least 13 zeros remain.
    std::memset(out, 0, PADDED_WORD);
    int n = 0;
    while (n < WORD_SIZE - 1 && s[n])
        out[n] = s[n], ++n;
    return n;
}

int voccomp(const char* typed, const char* spelling, int mode)
{
    char t[PADDED_WORD], s[PADDED_WORD];
    const int lt = pad_word(t, typed);
    const int ls = pad_word(s, spelling);
    return voccomp_padded(t, lt, s, ls, mode);
}

int voccomp_padded(const char* t, int lt, const char* s, int ls, int mode)
{
    int a = 0, b = 0, e = 0;
    for (;;) {
        if (a >= lt) {
            if (b >= ls)
                return e == 0 ? EXACT_MATCH : (e == 1 && mode == 1 ? TYPO_MATCH : 0);
            // Typed text that runs out first is an abbreviation only if it had no mistake: "lam"
            // fits "lamp" this way even in mode 1, and is not counted as a missing letter.
            return e == 0 && mode <= 2 ? ABBREVIATION_MATCH : 0;
        }
        // One byte left over is an extra character at the end, as in "lamps" for "lamp".
        if (b >= ls)
            return lt - a == 1 && e == 0 && mode == 1 ? TYPO_MATCH : 0;
        if (gcmp(t + a, s + b)) {
            ++a, ++b;
            continue;
        }
        // Modes 2 and 3 end at the first difference; mode 1 lets one mistake pass and gives up at
        // the second.
        if (mode > 1 || ++e > 1)
            return 0;
        // For "lmap" against "lamp" the m and a cross and the p after them agrees, so both sides
        // move on by two. If the characters after the crossing differ, the repeats in the typed
        // word decide how far each side jumps.
        if (gcmp(t + a + 1, s + b) && gcmp(t + a, s + b + 1)) {
            if (gcmp(t + a + 2, s + b + 2))
                a += 2, b += 2; // a swapped pair
            else if (gcmp(t + a, t + a + 2))
                a += 3, b += 2;
            else if (gcmp(t + a + 1, t + a + 2))
                a += 2, b += 2;
            else
                a += 2, b += 3;
        } else if (gcmp(t + a, s + b + 1)) {
            // "lmp" against "lamp": the m is found one place further on in the spelling.
            a += 1, b += 2; // a character missing from the typed word
        } else if (gcmp(t + a + 1, s + b)) {
            a += 2, b += 1; // an extra typed character
        } else {
            a += 1, b += 1; // a substituted character
        }
        // A jump may pass the end of a word; it then stands at its end.
        if (a > lt)
            a = lt;
        if (b > ls)
            b = ls;
    }
}

void shift_dwarvish(char* s, int max, int direction)
{
    // Only the sign of direction counts, not its size; zero undoes the shift.
    const int by = direction > 0 ? DWARVISH_SHIFT : -DWARVISH_SHIFT;
    for (int i = 0; i < max && s[i]; ++i)
        s[i] = shifted(s[i], by);
    // The log gets the word after the shift has been undone.
    if (direction < 0 && log_file)
        std::fprintf(log_file, "TRANSLATION: %.*s\n", max, s);
}
