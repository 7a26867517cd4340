// The vocabulary held in memory against the paged lookup, over the game's
// own vocabulary.
#include "lookup_check.h"

#include <cstdio>

#include "install.h"
#include "paged_lookup.h"
#include "textdb.h"

int check_lookup(bool every_world)
{
    install_game_tables();
    if (open_database_in(GAME_DB_DIR) != 0) {
        std::printf("cannot open the game's database in %s\n", GAME_DB_DIR);
        return 1;
    }
    // The mixed world alone has objects unseen, seen, carried, here and
    // beyond a two-sided one: enough for a test, the other two for a check.
    const LookupComparison c = every_world ? compare_lookups() : compare_lookups({2});
    for (const std::string& d : c.differences)
        std::printf("differs: %s\n", d.c_str());
    std::printf("lookup: %d vocabulary entries, %zu words tried in %d world%s with typo correction on and off: "
                "%ld lookups, %ld differ\n",
                voc_count, c.words, every_world ? 3 : 1, every_world ? "s" : "", c.lookups, c.differing);
    return c.differing == 0 ? 0 : 1;
}
