// The seen-word tree.
#include "seen.h"

#include <cstdlib>
#include <cstring>

#include "image.h"

// Keeps a set of shown words in one movable block and tells the caller whether a given word is in
// it. word_update splits output text into runs of letters and hands the suitable ones to btadd,
// which searches from the root, appends a node and rebalances upwards; btfind walks the same
// links. Links are cell indices, so they survive a move of the block, but pointers into it do not.
// word_update does nothing with the text until seen_create has made the block.
int16_t* word_buf = nullptr;

namespace {

constexpr int NEXT_FREE = 0;
constexpr int ROOT = 1;
constexpr int CAPACITY = 2;
constexpr int EMPTY_NEXT = 3;
constexpr int MAX_WORD = 79; // longer runs of letters are not words
constexpr int MIN_WORD = 5;

// The HERE that the tree's words belong to; -1 after seen_create, so that the first word_update
// normally starts afresh.
int last_here = -1;

unsigned cells(const int16_t* t, int i) { return static_cast<uint16_t>(t[i]); }
void set_cells(int16_t* t, int i, unsigned v) { t[i] = static_cast<int16_t>(static_cast<uint16_t>(v)); }

// Node fields.
int16_t& child(int16_t* t, int n, int side) { return t[n + 1 + side]; } // side -1 left, +1 right
int16_t& parent(int16_t* t, int n) { return t[n + 1]; }
int16_t& balance(int16_t* t, int n) { return t[n + 3]; }
const char* node_word(const int16_t* t, int n) { return reinterpret_cast<const char*>(t + n + 4); }

bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The word against a stored word: the word ends where its run of letters
// ends, so a typed word followed by a digit or an apostrophe still matches.
int btcompare(const char* word, const char* stored)
{
    // Bytes are compared as they stand and stored words are lower-case, so a capital in word never
    // matches. "lamp's" equals "lamp", while "lamp" sorts before "lamps".
    for (int i = 0;; ++i) {
        const auto w = static_cast<unsigned char>(word[i]);
        const auto s = static_cast<unsigned char>(stored[i]);
        if (!is_letter(w))
            return s != 0 ? -1 : 0;
        if (s == 0)
            return 1;
        if (w != s)
            return w < s ? -1 : 1;
    }
}

// Puts node `to` where node `from` hung from its parent (or the root).
void replace_in_parent(int16_t* t, int from, int to)
{
    // Must run while from still has its old parent link; the caller then hangs from under another
    // node.
    const int p = parent(t, from);
    parent(t, to) = static_cast<int16_t>(p);
    if (p == 0)
        t[ROOT] = static_cast<int16_t>(to);
    else if (child(t, p, -1) == from)
        child(t, p, -1) = static_cast<int16_t>(to);
    else
        child(t, p, +1) = static_cast<int16_t>(to);
}

void set_child(int16_t* t, int n, int side, int c)
{
    child(t, n, side) = static_cast<int16_t>(c);
    // Index 0 means no child; writing its parent would hit cell 1, the root.
    if (c != 0)
        parent(t, c) = static_cast<int16_t>(n);
}

} // namespace

// p is too high on side e, where its child q is higher on side e (or even):
// q takes p's place.
void sing_rot(int16_t* t, int p, int q, int e)
{
    replace_in_parent(t, p, q);
    // q's inner subtree moves to p before the next line overwrites that link with p.
    set_child(t, p, e, child(t, q, -e));
    set_child(t, q, -e, p);
    balance(t, p) = 0;
    balance(t, q) = 0;
}

// p is too high on side e, where its child q is higher on side -e: q's
// child r on that side takes p's place, with p and q below it.
void dub_rot(int16_t* t, int p, int q, int e)
{
    // Adding "apple", "mango", "lemon" gives p = apple, q = mango, r = lemon with e = +1: lemon
    // ends on top, apple left, mango right.
    const int r = child(t, q, -e);
    const int rb = balance(t, r);
    replace_in_parent(t, p, r);
    set_child(t, q, -e, child(t, r, e));
    set_child(t, p, e, child(t, r, -e));
    set_child(t, r, e, q);
    set_child(t, r, -e, p);
    // r's two subtrees are shared out between p and q. If r leaned to e, p received the shorter
    // one and now leans to -e; if r was even, both end even.
    balance(t, p) = static_cast<int16_t>(rb == e ? -e : 0);
    balance(t, q) = static_cast<int16_t>(rb == -e ? e : 0);
    balance(t, r) = 0;
}

int16_t* btinit(int16_t* tree)
{
    if (!tree) {
        auto* t = static_cast<int16_t*>(std::malloc(SEEN_GROWTH * sizeof(int16_t)));
        if (!t)
            return nullptr;
        std::memset(t, 0, SEEN_GROWTH * sizeof(int16_t));
        set_cells(t, NEXT_FREE, EMPTY_NEXT);
        t[ROOT] = 0;
        set_cells(t, CAPACITY, SEEN_GROWTH);
        return t;
    }
    // Capacity goes 4096, 8192 and so on to 32768; the next step, 36864, is refused and the old
    // block stays as it was.
    const unsigned cap = cells(tree, CAPACITY) + SEEN_GROWTH;
    if (cap > SEEN_MAX_CELLS)
        return nullptr;
    auto* t = static_cast<int16_t*>(std::realloc(tree, cap * sizeof(int16_t)));
    if (!t)
        return nullptr;
    set_cells(t, CAPACITY, cap);
    return t;
}

int16_t* btadd(int16_t* tree, const char* word, int length)
{
    if (!tree || length <= 0)
        return tree;
    if (length > MAX_WORD)
        length = MAX_WORD;
    char lower[MAX_WORD + 1];
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        lower[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    lower[length] = '\0';

    int p = 0, side = 0;
    for (int n = tree[ROOT]; n != 0;) {
        const int c = btcompare(lower, node_word(tree, n));
        if (c == 0)
            return tree;
        p = n;
        side = c < 0 ? -1 : +1;
        n = child(tree, n, side);
    }

    // Four link cells plus the letters and their 0, rounded up to whole cells: 5 letters need 6
    // bytes, so 5 / 2 + 5 = 7 cells.
    const unsigned size = static_cast<unsigned>(length / 2 + 5);
    int16_t* t = tree;
    if (cells(t, NEXT_FREE) + size > cells(t, CAPACITY)) {
        // One growth is always enough, as a node takes at most 44 cells.
        t = btinit(tree);
        if (!t)
            return nullptr;
    }
    const int q = static_cast<int>(cells(t, NEXT_FREE));
    // Cells past the next free one may hold old words after seen_clear or garbage after realloc,
    // so links and balance must be zeroed here.
    std::memset(t + q, 0, size * sizeof(int16_t));
    std::memcpy(reinterpret_cast<char*>(t + q + 4), lower, static_cast<std::size_t>(length) + 1);
    parent(t, q) = static_cast<int16_t>(p);
    set_cells(t, NEXT_FREE, static_cast<unsigned>(q) + size);
    if (p == 0) {
        t[ROOT] = static_cast<int16_t>(q);
        return t;
    }
    child(t, p, side) = static_cast<int16_t>(q);

    // Climbs while the subtree at n has grown by one level. A rotation restores the height from
    // before the insertion, and a balance that becomes 0 only filled the shorter side, so both end
    // the climb.
    for (int n = q; p != 0; n = p, p = parent(t, p)) {
        const int e = child(t, p, -1) == n ? -1 : +1;
        if (balance(t, p) == e) {
            if (balance(t, n) == -e)
                dub_rot(t, p, n, e);
            else
                sing_rot(t, p, n, e);
            break;
        }
        balance(t, p) = static_cast<int16_t>(balance(t, p) + e);
        if (balance(t, p) == 0)
            break;
    }
    return t;
}

int btfind(const int16_t* tree, const char* word)
{
    if (!tree)
        return 0;
    int n = tree[ROOT];
    while (n != 0) {
        const int c = btcompare(word, node_word(tree, n));
        if (c == 0)
            return n;
        n = tree[n + 1 + (c < 0 ? -1 : +1)];
    }
    return 0;
}

void word_update(const char* text, std::size_t length)
{
    if (value[HERE] != last_here) {
        seen_clear();
        last_here = value[HERE];
    }
    if (!word_buf)
        return;
    std::size_t i = 0;
    while (i < length) {
        if (!is_letter(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < length && is_letter(static_cast<unsigned char>(text[i])))
            ++i;
        const std::size_t n = i - start;
        // The length test comes first, so the three letters looked at lie within the run.
        if (n < MIN_WORD || n > MAX_WORD || std::memcmp(text + i - 3, "ing", 3) == 0)
            continue;
        // On failure word_buf keeps the old block and only this word is dropped.
        if (int16_t* t = btadd(word_buf, text + start, static_cast<int>(n)))
            word_buf = t;
    }
}

void seen_create()
{
    seen_free();
    word_buf = btinit(nullptr);
    last_here = -1;
}

void seen_clear()
{
    if (!word_buf)
        return;
    // Capacity is kept, so the block is reused without a new allocation.
    set_cells(word_buf, NEXT_FREE, EMPTY_NEXT);
    word_buf[ROOT] = 0;
}

void seen_free()
{
    std::free(word_buf);
    word_buf = nullptr;
}
