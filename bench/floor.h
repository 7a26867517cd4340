// The I/O floor: what the files of the automatic save cost to write with
// nothing else done, to set beside what a turn of the game costs.
#pragma once

#include <string>

struct Cost {
    double wall = 0, user = 0, sys = 0; // seconds
    double cpu() const { return user + sys; }
};

// The files of an automatic save, as a run left them in its game directory.
struct SaveFiles {
    std::string game, history, screen;
};
SaveFiles files_left(const std::string& game_dir);

// What n prompts must write at the least, done the way the game does it: at
// each, the game whole into a spare that then trades names with it, and the
// history's share of its growth with its trailer and then its length; at
// screens of them, spread evenly, the last screen into a spare that trades
// names with it (the game does not write a screen that did not change). In
// dir; the whole cost.
Cost writes_floor(const std::string& dir, const SaveFiles& files, long n, long screens);

// The three files written whole n times the plainest way, each as a new file
// renamed over the old one. In dir; the whole cost.
// (A long game's history makes each copy dear: a sample of copies tells
// their cost as well as all of them.)
Cost copies_floor(const std::string& dir, const SaveFiles& files, long n);
