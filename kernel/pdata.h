// The persistent data: a file of bytes that outlives single games, shared by
// every game played from the game directory and never deleted by the program.
#pragma once

constexpr const char* PDATA_NAME = "_zamrok.zap";
constexpr int PDATA_LIMIT = 65535; // the highest offset the file may have

// The byte at offset (0..255); -1 when the file does not exist or the offset
// lies at or beyond its end; for a negative offset, 1 when the file exists.
int get_pdata(int offset);
// Stores the low 8 bits of byte at offset, extending the file with zeros up to
// it; does nothing when the file cannot be had or the offset is out of range.
void set_pdata(int offset, int byte);
