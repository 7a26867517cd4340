// The installed text tables. Until the game (or a test) installs its own,
// every table is empty, so no refno has a text and the vocabulary is empty.
#include "texttables.h"

#include "vocab.h"

namespace {
int32_t no_textadr[TEXTADR_SIZE];
unsigned char no_text_info[TEXT_INFO_SIZE][2];
const int32_t no_desc[DESC_SIZE] = {};
int16_t no_voc_refno[1];
const int16_t no_voc_type[1] = {};
const int32_t no_voc_offset[1] = {};
} // namespace

int32_t* textadr = no_textadr;
unsigned char (*text_info)[2] = no_text_info;
const int32_t* brief_desc = no_desc;
const int32_t* long_desc = no_desc;
const int32_t* detail_desc = no_desc;
int16_t* voc_refno = no_voc_refno;
const int16_t* voc_type = no_voc_type;
const int32_t* voc_addr = no_voc_offset;
const int32_t* voc_word = no_voc_offset;
int voc_count = 0;
int32_t db_size = 0;

void install_text_tables(const TextTables& t)
{
    vocab_forget();
    textadr = t.textadr;
    text_info = t.text_info;
    brief_desc = t.brief_desc;
    long_desc = t.long_desc;
    detail_desc = t.detail_desc;
    voc_refno = t.voc_refno;
    voc_type = t.voc_type;
    voc_addr = t.voc_addr;
    voc_word = t.voc_word;
    voc_count = t.voc_count;
    db_size = t.db_size;
}
