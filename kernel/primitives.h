// The primitives that game code calls: word tests, where things are, moving,
// assignment, game control and the random generators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "image.h"

extern int32_t rseed;    // state of the reproducible generator
extern int32_t mainseed; // the turn seed
extern int loop;         // set when the turn has ended
extern int quitting;     // set once, by finita

// Word lists end at their first negative entry, which is not compared; the
// game ends them with -1. The variadic forms take the list exactly as the game
// writes it and pass it on without allocating.
int anyof_list(const int* words, std::size_t n);
int keyword_list(const int* words, std::size_t n);
void moveto_list(int dest, int text, const int* words, std::size_t n);

template <class... W>
inline int anyof(W... words)
{
    std::initializer_list<int> list{static_cast<int>(words)...};
    return anyof_list(list.begin(), list.size());
}

template <class... W>
inline int keyword(W... words)
{
    std::initializer_list<int> list{static_cast<int>(words)...};
    return keyword_list(list.begin(), list.size());
}

// Text codes of moveto.
constexpr int QUIET_MOVE = 0;
constexpr int FORCED_MOVE_CONTINUE = -1;
constexpr int FORCED_QUIET_MOVE = -2;

// moveto(dest, text, w1, ..., -wn): the last word is given negated. The
// result is loop: a caller must look whether the move ended the turn.
template <class... W>
[[nodiscard]] inline int moveto(int dest, int text, W... words)
{
    std::initializer_list<int> list{static_cast<int>(words)...};
    moveto_list(dest, text, list.begin(), list.size());
    return loop;
}

// Conditions of have/isat/ishere/isnear: mode -1 none, 0 state equals v,
// positive: flag v is set.
int have(int obj, int mode, int v);
int isat(int obj, int mode, int v, int place);
int ishere(int obj, int mode, int v);
int isnear(int obj, int mode, int v);
void apport(int obj, int dest);

// Assignment kinds.
constexpr char TO_VARIABLE = 'V';
constexpr char TO_LOCAL = 'L';
constexpr char TO_ENTITY = 'E';
constexpr char TO_TEXT = 'T';
constexpr char FROM_CONSTANT = 'c';
constexpr char FROM_VALUE = 'e';
constexpr char FROM_VARIABLE = 'v';
constexpr char FROM_LOCAL = 'l';
void set(int kind, int target, int srckind, int src, int32_t* lvals = nullptr,
         int16_t* ltypes = nullptr);

// Ends the game; the result is loop, which it has set.
[[nodiscard]] int finita();
void tie(int text, int var);
int test(const char* name);
void pcall(int x);

int irand(int n);
// When set, irand reports every draw: its range and its result. The game's
// tests count draws through it.
extern void (*irand_observer)(int n, int result);
int jrand(int n);

char* recase(char* s, int how);
void* zamalloc(std::size_t n);
void* zamrealloc(void* p, std::size_t n);

// The rest of the family: offered to game code, unused by this game.
void lda(int var, int refno);
void eval(int a, int b);
void deposit(int a, int b);
void locate(int a, int b);
int levar(int i, const int32_t* lvals, const int16_t* ltypes);
void svar(int code, int* out);
int randsel_list(int n, const int* values, std::size_t count);

// randsel(n, v1, ..., vn): the (k+1)-th value for k = irand(n).
template <class... V>
inline int randsel(int n, V... values)
{
    std::initializer_list<int> list{static_cast<int>(values)...};
    return randsel_list(n, list.begin(), list.size());
}
