// Vocabulary lookup: find_word, its ranking and typo notice, and the
// spelling copiers.
#include "vocab.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "image.h"
#include "output.h"
#include "parser.h"
#include "seen.h"
#include "textdb.h"
#include "texttables.h"
#include "visible.h"

char orig[WORD_SIZE];
char long_word[LINE_SIZE];

namespace {

constexpr int LONG_WORD_FROM = 17; // a verdict word this long is kept whole

// The candidates: vocabulary entries, in the order found.
std::vector<int> match;

// The vocabulary as the lookup reads it, decoded once: each entry's mark and
// spelling, padded for the comparison. Reading the spellings through the
// database's pages at every word cost more than all the rest of a turn.
struct Spelling {
    char mark = '|'; // '!' exact matches only, '|' never matched, or 0
    int length = 0;
    char text[PADDED_WORD] = {};
};
std::vector<Spelling> spellings;
// Every spelling that can match, by its text: the first entry that has it.
// A word typed exactly as a spelling is that entry, whatever comes before it.
std::unordered_map<std::string, int> first_exact;
bool held = false;

// The spelling at offset, read from the database (at most 31 characters).
void read_spelling(char* to, int32_t offset)
{
    int n = 0;
    for (char c; n < WORD_SIZE - 1 && (c = get_char(offset + n)) != '\0'; ++n)
        to[n] = c;
    to[n] = '\0';
}

bool in_match_list(const std::vector<int>& list, int refno)
{
    for (int i : list)
        if (voc_refno[i] == refno)
            return true;
    return false;
}

char* word_buffer(int position)
{
    return position == 1 ? arg1_word : position == 2 ? arg2_word : arg3_word;
}


} // namespace

void vocab_hold()
{
    spellings.assign(static_cast<std::size_t>(voc_count), Spelling{});
    first_exact.clear();
    for (int i = 0; i < voc_count; ++i) {
        if (voc_type[i] == NEVER_MATCHED)
            continue;
        Spelling& s = spellings[static_cast<std::size_t>(i)];
        // The mark is no part of the spelling: a marked spelling may still
        // have 31 characters after it.
        s.mark = get_char(voc_addr[i]);
        if (s.mark != '!' && s.mark != '|')
            s.mark = 0;
        if (s.mark == '|')
            continue;
        char text[WORD_SIZE];
        read_spelling(text, s.mark == '!' ? voc_addr[i] + 1 : voc_addr[i]);
        s.length = pad_word(s.text, text);
        first_exact.emplace(std::string(text), i);
    }
    held = true;
}

void vocab_forget()
{
    spellings.clear();
    first_exact.clear();
    held = false;
}

int find_candidates(const char* word, std::vector<int>& list)
{
    if (!held)
        vocab_hold();
    list.clear();
    if (auto exact = first_exact.find(word); exact != first_exact.end()) {
        list.push_back(exact->second);
        return EXACT_MATCH;
    }
    char t[PADDED_WORD];
    const int lt = pad_word(t, word);
    int level = amatch == 1 ? TYPO_MATCH : ABBREVIATION_MATCH;
    int best = 0;
    for (int i = 0; i < voc_count; ++i) {
        const Spelling& s = spellings[static_cast<std::size_t>(i)];
        if (voc_type[i] == NEVER_MATCHED || s.mark == '|')
            continue;
        const int mode = s.mark == '!' ? EXACT_MATCH : level;
        // Without typos a spelling must begin as the word does.
        if (mode > TYPO_MATCH && s.text[0] != t[0])
            continue;
        const int quality = voccomp_padded(t, lt, s.text, s.length, mode);
        if (quality == 0)
            continue;
        const int rank = quality == EXACT_MATCH ? 3 : allowed(voc_refno[i], quality);
        if (rank == 0)
            continue;
        if (quality > level) {
            // A better match replaces the candidates so far, whatever
            // their rank; one that is rejected replaces nothing.
            list.clear();
            best = rank;
        } else if (rank > best) {
            best = rank;
            list.clear();
        } else if (rank < best) {
            continue;
        }
        if (!list.empty() && quality == level && in_match_list(list, voc_refno[i]))
            continue;
        list.push_back(i);
        level = quality;
        if (quality == EXACT_MATCH)
            break;
    }
    return level;
}

int allowed(int refno, int quality)
{
    if (refno > LAST_OBJECT || refno < FIRST_OBJECT)
        return quality == EXACT_MATCH ? 3 : 2;
    if (!bitest(refno, SEEN))
        return 0;
    const int at = location[refno];
    if (quality == EXACT_MATCH || at == CARRIED || at == value[HERE] ||
        (bitest(refno, TWO_SIDED) && at + 1 == value[HERE]))
        return 3;
    return 1;
}

int find_word(int* type, int* refno, int32_t* display, int position, int report)
{
    const char* typed = tp[tindex] ? tp[tindex] : "";
    char word[WORD_SIZE];
    copy_word(word, typed);
    int result = BAD_WORD;
    int level = 0;
    int found = -1;

    if (amatch != -1) {
        if (value[DWARVISH])
            shift_dwarvish(word, WORD_SIZE, -1);
        if (word[0] == '\0') {
            *type = NOISE_WORD;
            return *refno = 0;
        }
        level = find_candidates(word, match);
        if (match.size() == 1) {
            found = match[0];
            result = voc_refno[found];
            *type = voc_type[found];
            *display = voc_word[found];
            if (level == TYPO_MATCH && report)
                report_typo(voc_word[found], static_cast<int>(std::strlen(word)));
        } else if (match.size() > 1) {
            result = level == TYPO_MATCH ? AMBIGUOUS_TYPO : AMBIGUOUS_WORD;
        }
    }

    // A word the game's text has just shown is scenery, not unknown.
    if ((position == 2 || position == 3) && amatch == 1 &&
        (result == BAD_WORD || result == AMBIGUOUS_TYPO) && btfind(word_buf, typed))
        result = SCENERY_WORD;

    char* buffer = word_buffer(position);
    if (result < 0) {
        copy_word(buffer, typed);
        if (position != 3 && std::strlen(typed) >= LONG_WORD_FROM) {
            const std::size_t n = character_cut(typed, LINE_SIZE - 1);
            std::memcpy(long_word, typed, n);
            long_word[n] = '\0';
        }
    } else {
        zamcpy(buffer, voc_word[found]);
        if (value[DWARVISH] || extra_dwarvish)
            shift_dwarvish(buffer, WORD_SIZE, +1);
    }

    // A direction ends its sentence.
    if (result >= 745 && result <= 755 && separator[tindex + 1] == ' ')
        separator[tindex + 1] = ';';
    return *refno = result;
}

void report_typo(int32_t display, int typed_length)
{
    char typed[WORD_SIZE];
    copy_word(typed, tp[tindex] ? tp[tindex] : "");
    if (value[DWARVISH])
        shift_dwarvish(typed, WORD_SIZE, -1);
    copy_word(orig, typed);
    say(SAY_KEEP_QUALIFIER, TYPO_TEXT, -1);

    char spelling[WORD_SIZE];
    zamcpy(spelling, display);
    copy_word(orig, spelling);
    if (typed_length >= 0 && typed_length < WORD_SIZE)
        orig[character_cut(orig, static_cast<std::size_t>(typed_length))] = '\0';
    say(SAY_KEEP_QUALIFIER, TYPO_TEXT, -1);

    if (static_cast<int>(std::strlen(spelling)) > typed_length) {
        copy_word(orig, spelling);
        say(SAY_KEEP_QUALIFIER, TYPO_TEXT, -1);
    } else {
        ++value[TYPO_TEXT]; // this part is passed over
    }

    say(0, TYPO_TEXT, 0);
    orig[0] = '\0';
    outbyte('\n');
    outbyte('\n');
}

void zamcpy(char* buffer, int32_t offset)
{
    int32_t at = offset;
    if (get_char(at) == '!')
        ++at;
    read_spelling(buffer, at);
}

int zamcmp(const char* s, int entry)
{
    if (entry < 0 || entry >= voc_count)
        return 1;
    char spelling[WORD_SIZE];
    zamcpy(spelling, voc_addr[entry]);
    const auto* a = reinterpret_cast<const unsigned char*>(s);
    const auto* b = reinterpret_cast<const unsigned char*>(spelling);
    while (*a && *a == *b)
        ++a, ++b;
    return *a - *b;
}

void fake(int which, int refno)
{
    char* buffer = which == 1 ? arg1_word : arg2_word;
    if (refno >= 0 && refno < TEXTADR_SIZE && textadr[refno] != 0) {
        zamcpy(buffer, textadr[refno]);
        return;
    }
    for (int i = 0; i < voc_count; ++i) {
        if (voc_refno[i] == refno) {
            zamcpy(buffer, voc_word[i]);
            return;
        }
    }
    copy_word(buffer, "*GLITCH*");
}
