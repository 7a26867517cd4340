// Stand-in for the text interpreter and layout: texts by number only.
#include <cstdio>
#include <string>

#include "image.h"
#include "output.h"
#include "primitives.h"
#include "seen.h"

namespace {
std::string pending = "\n";
}

void out_init() { pending.assign(1, '\n'); }
void out_release() { pending.clear(); }

void say(int flags, int refno, int qualifier)
{
    pending += "(" + std::to_string(refno) + ":" + std::to_string(qualifier) + ")\n";
    if (flags & SAY_END_TURN)
        loop = 1;
}

void outbyte(int c) { pending += static_cast<char>(c); }

void outbuf()
{
    std::fputs(pending.c_str(), stdout);
    std::fflush(stdout);
    word_update(pending.data(), pending.size());
    pending.clear();
}

void zap_text() { pending.clear(); }

void glue_text()
{
    while (!pending.empty() && pending.back() == '\n')
        pending.pop_back();
}
