// The pending output: every character the turn says, collected until the
// next input. At most two newlines in a row get in, even across flushes;
// sentence starts capitalise an insertion's first letter; the Dwarvish shift
// applies to what is stored.
#include <cctype>
#include <cstdlib>

#include "image.h"
#include "output.h"
#include "primitives.h"
#include "vocab.h"

char* text_buf = nullptr;
int text_buf_len = 4096;
char* lptr = nullptr;
int text_len = 0;
int eol_count = 0;
int upcase = 1;
int extra_dwarvish = 0;

namespace {

constexpr int FIRST_SIZE = 4096;
constexpr int GROWTH = 1024;

void ensure_buffer()
{
    if (text_buf)
        return;
    text_buf_len = FIRST_SIZE;
    text_buf = static_cast<char*>(zamalloc(static_cast<std::size_t>(text_buf_len)));
    lptr = text_buf;
    *lptr = '\0';
}

} // namespace

void out_init()
{
    ensure_buffer();
    zap_text();
    outbyte('\n');
}

void out_release()
{
    std::free(text_buf);
    text_buf = lptr = nullptr;
    text_len = 0;
}

void outbyte(int c)
{
    ensure_buffer();
    const long used = lptr - text_buf;
    if (text_len >= text_buf_len - 16 || used >= text_buf_len - 16) {
        text_buf_len += GROWTH;
        text_buf = static_cast<char*>(zamrealloc(text_buf, static_cast<std::size_t>(text_buf_len)));
        lptr = text_buf + used;
    }
    if (c == '\n') {
        if (++eol_count > 2)
            return;
    } else if (c != 0 && c != TXT_BLOCK_END)
        eol_count = 0;
    const auto u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalpha(u)) {
        if (upcase == 2 && std::islower(u))
            c = std::toupper(u);
        upcase = 0;
    } else if (u < 128 && std::isdigit(u))
        upcase = 0;
    else if (c == '.' || c == '!' || c == '?')
        upcase = 1;
    *lptr = static_cast<char>(c);
    ++text_len;
    if (value[DWARVISH] || extra_dwarvish)
        shift_dwarvish(lptr, 1, 1);
    *++lptr = '\0';
}

void glue_text()
{
    if (!text_buf)
        return;
    while (lptr > text_buf && lptr[-1] == '\n')
        --lptr;
    *lptr = '\0';
}

void zap_text()
{
    if (!text_buf)
        return;
    lptr = text_buf;
    *lptr = '\0';
    text_len = 0;
}
