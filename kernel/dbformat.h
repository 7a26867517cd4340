// The scrambling of "zamrok.dat", shared by the program that reads it and the
// builder that writes it: both must use exactly these rules.
//
// The file opens with the encoded title: raw byte 0 is 0, raw byte 1 is the
// first title character combined with TITLE_KEY, and every later title
// character is the exclusive or of two neighbouring raw bytes, up to a pair
// that gives 0. Every other byte is stored combined with the title character
// at (offset modulo title length) and with offset_key(offset).
#pragma once

#include <cstdint>

constexpr unsigned char TITLE_KEY = 0x5b;
constexpr int BLOCK_SIZE = 1024;
constexpr int TITLE_MAX = 80;

// A 7-bit key from bits 2..7 of the offset; those bits all zero (one offset
// in every 256 of each four) would give a weak key, so a fixed one stands in.
constexpr unsigned char offset_key(int32_t offset)
{
    const unsigned bits = (static_cast<uint32_t>(offset) >> 2) & 0x3f;
    return bits ? static_cast<unsigned char>((bits * 37 + 11) & 0x7f) : 0x2d;
}
