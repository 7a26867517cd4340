// Flag words, reference variables and locations over the world image.
#include "image.h"
#include "report.h"

#include <cstdio>

WorldImage world;

namespace {

// Flag words an entity owns: two for objects and places, one for words,
// variables and the first text; none otherwise.
struct FlagSpan {
    uint16_t* first; // the entity's first word, nullptr when it has none
    uint16_t* end;   // one past the last word of the array it lies in
};

FlagSpan flag_span(int refno)
{
    if (refno >= FIRST_OBJECT && refno <= LAST_OBJECT)
        return {objbits + (refno - FIRST_OBJECT) * 2, objbits + OBJBITS_COUNT};
    if (refno >= FIRST_PLACE && refno <= LAST_PLACE)
        return {placebits + (refno - FIRST_PLACE) * 2, placebits + PLACEBITS_COUNT};
    if (refno >= FIRST_WORD && refno <= FIRST_TEXT)
        return {varbits + (refno - FIRST_WORD), varbits + VARBITS_COUNT};
    return {nullptr, nullptr};
}

// The word that holds flag n of refno. A flag number past the entity's own
// words reaches the words that follow it (the game keeps some flags of a
// variable in the next variable's word), but never past the end of the array.
uint16_t* flag_word(int refno, int n)
{
    FlagSpan span = flag_span(refno);
    if (!span.first || n < 0 || n / 16 >= span.end - span.first)
        return nullptr;
    return span.first + n / 16;
}

void glitch_range(int refno, int n)
{
    // Run-time glitches go to the terminal, outside the game's text.
    report(Channel::standard_output, "*** Run-time glitch! Flag %d out of range for entity %d! ***\n", n, refno);
}

void set_bit(uint16_t* word, int op, int bit)
{
    if (op == FLAG_SET)
        *word = static_cast<uint16_t>(*word | (1u << bit));
    else
        *word = static_cast<uint16_t>(*word & ~(1u << bit));
}

} // namespace

int16_t* bitword(int refno)
{
    return reinterpret_cast<int16_t*>(flag_span(refno).first);
}

int bitest(int refno, int n)
{
    if (refno <= LAST_WORD && n >= IS_OBJECT && n <= IS_WORD) {
        switch (n) {
        case IS_OBJECT: return refno >= FIRST_OBJECT && refno <= LAST_OBJECT;
        case IS_PLACE: return refno >= FIRST_PLACE && refno <= LAST_PLACE;
        default: return refno >= FIRST_WORD;
        }
    }
    if (!flag_span(refno).first)
        return 0;
    uint16_t* word = flag_word(refno, n);
    if (!word) {
        glitch_range(refno, n);
        return 0;
    }
    return (*word >> (n % 16)) & 1;
}

void bitmod(int op, int refno, int n)
{
    if (!flag_span(refno).first) {
        report(Channel::standard_output, "*** Run-time glitch! Setting flag on a flagless entity %d! ***\n", refno);
        return;
    }
    uint16_t* word = flag_word(refno, n);
    if (!word) {
        glitch_range(refno, n);
        return;
    }
    set_bit(word, op, n % 16);
}

void lbitmod(int nlocals, int op, int i, int n, int32_t* lvals, int16_t* ltypes)
{
    if (i < 0 || i >= nlocals) {
        report(Channel::standard_output, "*** Run-time glitch! Local entity %d >= locals %d! ***\n", i, nlocals);
        return;
    }
    if (ltypes[i] == -1) {
        if (flag_span(lvals[i]).first)
            bitmod(op, lvals[i], n);
        return;
    }
    if (n < 0 || n > 15) {
        glitch_range(i, n);
        return;
    }
    uint16_t word = static_cast<uint16_t>(ltypes[i]);
    set_bit(&word, op, n);
    ltypes[i] = static_cast<int16_t>(word);
}

int lbitest(int i, int n, const int32_t* lvals, const int16_t* ltypes)
{
    if (ltypes[i] == -1)
        return bitest(lvals[i], n);
    if (n < 0 || n > 15)
        return 0;
    return (static_cast<uint16_t>(ltypes[i]) >> n) & 1;
}

int evar(int x)
{
    int16_t* type = bitword(x);
    if (type && *type == -1)
        return value[x];
    return x;
}

int getloc(int obj)
{
    if (obj >= 0 && obj <= LAST_OBJECT)
        return location[obj];
    return 0;
}

bool image_in_range()
{
    auto somewhere = [](int32_t refno) {
        return refno == 0 || (refno >= FIRST_PLACE && refno <= LAST_PLACE);
    };
    for (int obj = 0; obj < LOCATION_COUNT; ++obj)
        if (!somewhere(location[obj]))
            return false;
    if (!somewhere(value[HERE]) || !somewhere(value[THERE]))
        return false;
    // STATUS -1 marks a game named on the command line, still to be
    // restored: a world that carries it would restore again every turn.
    if (value[STATUS] == -1)
        return false;
    // The parser's verdicts run from -1 down to -6.
    constexpr int32_t LOWEST_VERDICT = -6;
    for (int var = FIRST_VARIABLE; var <= LAST_VARIABLE; ++var)
        if (*bitword(var) == -1 && (value[var] < LOWEST_VERDICT || value[var] >= VALUE_COUNT))
            return false;
    return true;
}
