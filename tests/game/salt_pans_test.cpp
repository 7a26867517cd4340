// The Salt Pans by where they put the walker: out to the strip with its
// text, along the passage, and the passage words that need GO.
#include <vector>

#include "place_test.h"

namespace {

using SaltPans = PlaceTest;

TEST_F(SaltPans, ThePassageLeadsOnAndBackToTheStrip)
{
    expect_ways({
        {SALT_PANS_1, DIR3, SALT_PANS_2}, {SALT_PANS_1, PASSAGE, SALT_PANS_2},
        {SALT_PANS_2, DIR7, SALT_PANS_1}, {SALT_PANS_2, DIR3, SALT_PANS_3},
        {SALT_PANS_2, PASSAGE, SALT_PANS_2},
    });
    at(SALT_PANS_1, LAKE);
    EXPECT_EQ(value[HERE], DRIFT_BORDER_9);
    EXPECT_EQ(said_refnos(), std::vector<int>{BACK_TO_THE_STRIP});
    at(SALT_PANS_1, LOOK, WALLS);
    EXPECT_EQ(said_refnos(), std::vector<int>{SALT_CRUSTED});
}

// The passage words take the passage from the middle only with GO.
TEST_F(SaltPans, ThePassageWordsNeedGo)
{
    playing_at(SALT_PANS_2);
    let_ref(THERE, SALT_PANS_1);
    command(GO, PASSAGE);
    run(call_handler(SALT_PANS_2));
    EXPECT_EQ(value[HERE], SALT_PANS_3);
    at(SALT_PANS_2, PASSAGE); // alone it passes the gate and matches nothing
    EXPECT_FALSE(ended());
    at(SALT_PANS_2, LOOK, PASSAGE);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
}

} // namespace
