// The vocabulary held in memory finds what the lookup through the
// database's pages found, for every word of the vocabulary and a table of
// typing mistakes, whatever the player has seen, carries or stands by.
#include <gtest/gtest.h>

#include "fixture.h"
#include "paged_lookup.h"
#include "testing.h"

TEST(VocabularyInMemory, FindsWhatThePagedLookupFound)
{
    open_fixture_database();
    const LookupComparison c = compare_lookups();
    clear_world();
    EXPECT_GT(c.words, 1000u);
    EXPECT_EQ(c.differing, 0) << (c.differences.empty() ? "" : c.differences.front());
    for (const std::string& d : c.differences)
        ADD_FAILURE() << "differs: " << d;
}
