// The text database as the program reads it: the file's bytes and the
// translator's tables that point into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source.h"
#include "texttables.h"

struct VocEntry {
    int refno = 0;
    int type = 0;
    int32_t addr = 0; // the spelling matched against typed words
    int32_t word = 0; // the display spelling
};

struct Database {
    std::string title;
    std::vector<unsigned char> plain;   // the file before scrambling
    std::vector<int32_t> textadr = std::vector<int32_t>(TEXTADR_SIZE);
    std::vector<unsigned char> text_kind = std::vector<unsigned char>(TEXT_INFO_SIZE);
    std::vector<unsigned char> text_count = std::vector<unsigned char>(TEXT_INFO_SIZE);
    std::vector<int32_t> brief = std::vector<int32_t>(DESC_SIZE);
    std::vector<int32_t> longd = std::vector<int32_t>(DESC_SIZE);
    std::vector<int32_t> detail = std::vector<int32_t>(DESC_SIZE);
    std::vector<VocEntry> voc;
    // What the listing shows per entry: the most variants of its texts.
    std::vector<int> variants; // parallel to Source::entries
};

// Compiles the source; problems are added to p.
Database build_database(const Source& src, const std::string& title, Problems& p);
// The file as stored: title head and scrambled bytes.
std::vector<unsigned char> scrambled(const Database& db);

bool write_dat(const std::string& path, const std::vector<unsigned char>& raw);
bool write_header(const std::string& path, const std::vector<unsigned char>& raw);
bool write_tables(const std::string& path, const Database& db, const std::string& install);
