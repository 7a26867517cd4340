// The translator's text and vocabulary tables: where in the text database each
// refno's texts and each spelling start. The build makes them from the text
// source (the game's, or a test fixture's) and installs them before start-up.
#pragma once

#include <cstdint>

constexpr int TEXTADR_SIZE = 3576;   // refnos 0..3575 (3572.. are 0)
constexpr int TEXT_INFO_SIZE = 2312; // refnos 1264..3575
constexpr int DESC_SIZE = 704;       // refnos 0..703

struct TextTables {
    int32_t* textadr;                // own texts; lda copies entries
    unsigned char (*text_info)[2];   // kind, variant count; tie changes kinds
    const int32_t* brief_desc;
    const int32_t* long_desc;
    const int32_t* detail_desc;
    int16_t* voc_refno;              // start-up makes negative entries positive
    const int16_t* voc_type;
    const int32_t* voc_addr;
    const int32_t* voc_word;
    int voc_count;                   // vocabulary entries in use
    int32_t db_size;                 // bytes of the database as built
};

void install_text_tables(const TextTables& t);

// The installed tables, under the names the kernel uses.
extern int32_t* textadr;
extern unsigned char (*text_info)[2];
extern const int32_t* brief_desc;
extern const int32_t* long_desc;
extern const int32_t* detail_desc;
extern int16_t* voc_refno;
extern const int16_t* voc_type;
extern const int32_t* voc_addr;
extern const int32_t* voc_word;
extern int voc_count;
extern int32_t db_size;

// text_info by refno (1264 and above).
inline unsigned char& text_kind(int refno) { return text_info[refno - 1264][0]; }
inline unsigned char text_count(int refno) { return text_info[refno - 1264][1]; }
