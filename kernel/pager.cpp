// The pager: after a screenful of lines it asks "[More?]"; an answer
// beginning with n or q drops the rest of the flush from the console.
#include <cstring>
#include <unistd.h>

#include "input.h"
#include "layout.h"
#include "output.h"
#include "run.h"
#include "settings.h"

int lincnt = 0;
std::FILE* pager_in = stdin;
int pager_terminal = -1;

namespace {

constexpr int ANSWER_SIZE = 4094; // up to 4,093 characters

void to_both(const char* s)
{
    for (const char* p = s; *p; ++p) {
        showchar(*p, 'C');
        showchar(*p, 'L');
    }
}

void margin_both()
{
    for (int i = 0; i < Margin; ++i)
        to_both(" ");
}

// A replayed command file, or input that is no terminal, has no one to
// answer the pager: its lines are the player's commands.
bool may_ask()
{
    if (com_file)
        return false;
    if (pager_terminal < 0)
        pager_terminal = isatty(fileno(pager_in)) ? 1 : 0;
    return pager_terminal == 1;
}

} // namespace

int scrchk(const char* rest)
{
    if (!rest || !may_ask()) {
        lincnt = 0;
        return 0;
    }
    const char* nl = std::strchr(rest, '\n');
    if (!nl)
        return 0;
    ++lincnt;
    if (lincnt < (compress == 0 ? Screen - 2 : Screen - 1))
        return 0;
    if (std::strcmp(nl + 1, "? ") == 0)
        return 0;
    margin_both();
    to_both("[More?] ");
    std::fflush(stdout);
    char answer[ANSWER_SIZE];
    const bool got = std::fgets(answer, sizeof answer, pager_in) != nullptr;
    if (got && log_file)
        std::fprintf(log_file, "\n%s %s", PAGER_REPLY_PREFIX, answer);
    lincnt = 1;
    if (got && std::strchr("nNqQ", answer[0]) && answer[0]) {
        margin_both();
        to_both(compress == 0 ? "OK.\n\n" : "OK.\n");
        margin_both();
        to_both("? ");
        std::fflush(stdout);
        return 1;
    }
    return 0;
}
