// The seen-word tree: the words the game's text has shown since the player
// arrived at the current place. A second or third word the vocabulary lacks
// but the tree holds is scenery, not an unknown word.
//
// The tree is an AVL tree in one block of signed 16-bit cells, linked by cell
// index. Cells 0, 1 and 2 are the next free cell, the root and the capacity
// (0 and 2 read as unsigned). A node at n: n left child, n+1 parent, n+2 right
// child, n+3 balance (-1 left higher, 0 even, +1 right higher), and from n+4
// the lower-cased word, two characters to a cell, ended by a 0.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SEEN_GROWTH = 4096;    // cells added at every growth
constexpr int SEEN_MAX_CELLS = 32768; // indices are signed 16-bit

extern int16_t* word_buf; // the tree's block, or nullptr

// A new empty block when tree is nullptr, else the block grown by
// SEEN_GROWTH cells; the block (which may have moved), or nullptr.
int16_t* btinit(int16_t* tree);
// Inserts the first length characters of word, lower-cased, unless an equal
// word is present. The block (possibly moved), or nullptr when the node
// could not be added (the old block is then still valid and still held in
// word_buf when tree was word_buf).
int16_t* btadd(int16_t* tree, const char* word, int length);
// The node equal to word (its run of letters), or 0.
int btfind(const int16_t* tree, const char* word);
// Records the words of the output just written: every run of 5 to 79 ASCII
// letters that does not end in "ing". Empties the tree first when HERE has
// changed since the last call.
void word_update(const char* text, std::size_t length);
// The insertion's rotations of node p, too high on side e (-1 left, +1
// right), whose child on that side is q.
void sing_rot(int16_t* tree, int p, int q, int e);
void dub_rot(int16_t* tree, int p, int q, int e);

void seen_create(); // start-up: the empty tree
void seen_clear();  // empties the tree (moving the player)
void seen_free();   // the end: frees the block
