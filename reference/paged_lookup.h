// The vocabulary lookup as it was before the vocabulary was held in memory:
// every spelling read through the text database's pages, one entry after
// the other. The lookup in memory must find the same candidates, in the same
// order and at the same quality, for every word; this is the reference, and
// the words to try are every spelling of the vocabulary, each of its
// abbreviations, and a table of typing mistakes made in each.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

#include "image.h"
#include "parser.h"
#include "textdb.h"
#include "texttables.h"
#include "vocab.h"

inline int paged_candidates(const char* word, std::vector<int>& list)
{
    auto in_list = [&list](int refno) {
        for (int i : list)
            if (voc_refno[i] == refno)
                return true;
        return false;
    };
    list.clear();
    int level = amatch == 1 ? TYPO_MATCH : ABBREVIATION_MATCH;
    int best = 0;
    for (int i = 0; i < voc_count; ++i) {
        if (voc_type[i] == NEVER_MATCHED)
            continue;
        const char mark = get_char(voc_addr[i]);
        if (mark == '|')
            continue;
        char spelling[WORD_SIZE];
        int n = 0;
        for (char c; n < WORD_SIZE - 1 && (c = get_char((mark == '!' ? voc_addr[i] + 1 : voc_addr[i]) + n)) != '\0'; ++n)
            spelling[n] = c;
        spelling[n] = '\0';
        const int quality = voccomp(word, spelling, mark == '!' ? EXACT_MATCH : level);
        if (quality == 0)
            continue;
        const int rank = quality == EXACT_MATCH ? 3 : allowed(voc_refno[i], quality);
        if (rank == 0)
            continue;
        if (quality > level) {
            list.clear();
            best = rank;
        } else if (rank > best) {
            best = rank;
            list.clear();
        } else if (rank < best) {
            continue;
        }
        if (!list.empty() && quality == level && in_list(voc_refno[i]))
            continue;
        list.push_back(i);
        level = quality;
        if (quality == EXACT_MATCH)
            break;
    }
    return level;
}

// Every spelling of the vocabulary, its abbreviations, and in each spelling
// every single mistake the typo rule knows: a letter changed, left out,
// doubled or added, two letters swapped, a letter added at the end.
inline std::vector<std::string> lookup_words()
{
    std::vector<std::string> words;
    for (int i = 0; i < voc_count; ++i) {
        char spelling[WORD_SIZE];
        zamcpy(spelling, voc_addr[i]);
        const std::string s = spelling[0] == '|' ? spelling + 1 : spelling;
        if (s.empty())
            continue;
        words.push_back(s);
        for (std::size_t n = 1; n < s.size(); ++n)
            words.push_back(s.substr(0, n));
        for (std::size_t at = 0; at < s.size(); ++at) {
            words.push_back(s.substr(0, at) + (s[at] == 'x' ? 'q' : 'x') + s.substr(at + 1));
            words.push_back(s.substr(0, at) + s.substr(at + 1));
            words.push_back(s.substr(0, at) + s[at] + s.substr(at));
            words.push_back(s.substr(0, at) + 'e' + s.substr(at));
            if (at + 1 < s.size())
                words.push_back(s.substr(0, at) + s[at + 1] + s[at] + s.substr(at + 2));
        }
        words.push_back(s + 's');
    }
    words.push_back(std::string(40, 'a'));
    words.push_back("caf\xc3\xa9");
    words.push_back("\xc3\xa9t\xc3\xa9");
    // The parser never looks up an empty word.
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    return words;
}

// Three worlds: nothing seen; everything seen and lying elsewhere; every
// other object seen, carried, here or beyond a two-sided one.
inline void lookup_world(int kind)
{
    std::memset(IMAGE, 0, IMAGE_SIZE);
    value[HERE] = 300;
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; ++obj) {
        location[obj] = kind == 2 ? (obj % 3 == 0 ? CARRIED : obj % 3 == 1 ? 300 : 299) : 250;
        if (kind == 1 || (kind == 2 && obj % 2 == 0))
            bitmod(FLAG_SET, obj, SEEN);
        if (kind == 2 && obj % 5 == 0)
            bitmod(FLAG_SET, obj, TWO_SIDED);
    }
}

struct LookupComparison {
    std::size_t words = 0;
    long lookups = 0;
    long differing = 0;
    std::vector<std::string> differences; // the first few
};

// Every word of lookup_words in the given worlds, with typo correction on
// and off: the candidates in memory against the paged ones.
inline LookupComparison compare_lookups(std::initializer_list<int> worlds = {0, 1, 2})
{
    LookupComparison c;
    vocab_hold();
    const std::vector<std::string> words = lookup_words();
    c.words = words.size();
    std::vector<int> paged, held;
    for (int kind : worlds) {
        lookup_world(kind);
        for (int mode : {1, 0}) {
            amatch = mode;
            for (const std::string& w : words) {
                const std::string word = w.substr(0, WORD_SIZE - 1);
                const int paged_level = paged_candidates(word.c_str(), paged);
                const int held_level = find_candidates(word.c_str(), held);
                ++c.lookups;
                if (held != paged || (!paged.empty() && held_level != paged_level)) {
                    if (++c.differing <= 10)
                        c.differences.push_back("\"" + word + "\" in world " + std::to_string(kind) + ", mode " +
                                                std::to_string(mode));
                }
            }
        }
    }
    amatch = 1;
    std::memset(IMAGE, 0, IMAGE_SIZE);
    return c;
}
