// The handler table: which procedure serves each refno, gathered from the
// table at the end of every source file of rules/, verbs/ and places/, and
// the game's entries into the kernel (INIT and REPEAT).
//
// Writing a handler is one file's edit: the procedure and its line in that
// file's HANDLERS table. The handler-table test holds the gathered table to
// the list of handlers the game must have: each served once, by the
// procedure named for it.
#include "handlers.h"

#include <iterator>

#include "game.h"
#include "procs.h"

// The tables of the game's source files, one per file (the build lists them).
#define HANDLER_FILE(table) std::span<const Handler> table();
#include "handler_files.inc"
#undef HANDLER_FILE

namespace {

using Table = std::span<const Handler> (*)();
constexpr Table TABLES[] = {
#define HANDLER_FILE(table) table,
#include "handler_files.inc"
#undef HANDLER_FILE
};


} // namespace

std::vector<Handler> written_handlers()
{
    std::vector<Handler> all;
    for (Table table : TABLES)
        for (const Handler& h : table())
            all.push_back(h);
    return all;
}

void install_handlers()
{
    for (int i = 0; i < PROCS_SIZE; ++i)
        procs[i] = p0;
    for (const Handler& h : written_handlers())
        procs[h.refno] = h.proc;
    game_init = p1;
    game_repeat = p2;
}
