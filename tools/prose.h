// Turning prose with its markup into the bytes the text interpreter reads.
#pragma once

#include <string>

#include "source.h"

// Text byte codes.
constexpr unsigned char TXT_NUMBER = 0x10;
constexpr unsigned char TXT_DWARVISH = 0x11;
constexpr unsigned char TXT_CENTRE_LINES = 0x12;
constexpr unsigned char TXT_BLOCK_END = 0x13;
constexpr unsigned char TXT_CENTRE_BLOCK = 0x14;
constexpr unsigned char TXT_HARD_SPACE = 0x15;
constexpr unsigned char TXT_TAG_END = 0x16;
constexpr unsigned char TXT_TAG_START = 0x17;
constexpr unsigned char TXT_CENTRE_PRE = 0x18;
constexpr unsigned char TXT_NESTED = 0x19;
constexpr unsigned char TXT_NO_NEWLINE = 0x1a;
constexpr unsigned char TXT_INSERT = 0x1d;
constexpr unsigned char TXT_VARIANT_END = 0x1e;
constexpr unsigned char TXT_SWITCH = 0x1f;

constexpr int MAX_VARIANTS = 255;

struct Compiled {
    std::string bytes;  // without the terminating 0; empty when there is no text
    int variants = 0;   // the most variants of any switch, 1 when it has none
};

// Compiles one prose body. Problems are added to p.
Compiled compile_prose(const Prose& prose, const Source& src, Problems& p);
