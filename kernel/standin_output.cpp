// Stand-in for the text interpreter and layout: texts by number only.
#include <cstdio>
#include <cstring>
#include <string>

#include "image.h"
#include "output.h"
#include "primitives.h"
#include "seen.h"
#include "startup.h"

namespace {
std::string pending = "\n";
// Adding to the string may move its characters, so both pointers are set again after a change,
// with lptr just past the end of the text.
char* sync()
{
    text_buf = pending.data();
    lptr = text_buf + pending.size();
    return text_buf;
}
} // namespace

char* text_buf = nullptr;
char* lptr = nullptr;
int text_len = 0;
int upcase = 1;
int extra_dwarvish = 0;

void out_init()
{
    pending.assign(1, '\n');
    text_len = 1;
    sync();
}
void out_release() { pending.clear(); }

void say(int flags, int refno, int qualifier)
{
    // lptr can be moved from outside to shorten the text, so the string is first cut to match.
    // With 10 characters held and lptr at text_buf + 7, the last three are dropped before the new
    // text is added.
    if (lptr && lptr != text_buf + pending.size())
        pending.resize(static_cast<std::size_t>(lptr - text_buf));
    const std::string t = "(" + std::to_string(refno) + ":" + std::to_string(qualifier) + ")\n";
    pending += t;
    text_len += static_cast<int>(t.size());
    sync();
    if (flags & SAY_END_TURN)
        loop = 1;
}

void outbyte(int c)
{
    if (lptr && lptr != text_buf + pending.size())
        pending.resize(static_cast<std::size_t>(lptr - text_buf));
    pending += static_cast<char>(c);
    ++text_len;
    sync();
}

void outbuf()
{
    if (lptr && lptr != text_buf + pending.size())
        pending.resize(static_cast<std::size_t>(lptr - text_buf));
    std::fputs(pending.c_str(), stdout);
    if (log_file)
        std::fputs(pending.c_str(), log_file);
    std::fflush(stdout);
    // Must come before the clear below, while the text is still there to be read.
    word_update(pending.data(), pending.size());
    pending.clear();
    text_len = 0;
    sync();
}

void zap_text()
{
    pending.clear();
    text_len = 0;
    sync();
}

void glue_text()
{
    // Text ending in two newlines loses both, so whatever is added next goes on in the same line.
    while (!pending.empty() && pending.back() == '\n')
        pending.pop_back();
    sync();
}

int scrchk(const char*) { return 0; }
