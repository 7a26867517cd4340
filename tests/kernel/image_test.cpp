// The world image's layout and its flag words.
#include <gtest/gtest.h>

#include <cstring>

#include "image.h"
#include "testing.h"

// The offsets are fixed numbers, so moving or resizing an array fails here even if the code agrees
// with itself.
TEST(Image, ArraysLieAtTheirByteOffsets)
{
    EXPECT_EQ(reinterpret_cast<unsigned char*>(value), IMAGE + 0);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(location), IMAGE + 14288);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(objbits), IMAGE + 15068);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(placebits), IMAGE + 15836);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(varbits), IMAGE + 17872);
    EXPECT_EQ(IMAGE_SIZE, 18994u);

    clear_world();
    value[1] = 0x01020304;
    // value[1] fills bytes 4 to 7, lowest byte first.
    EXPECT_EQ(IMAGE[4], 0x04); // little-endian
    EXPECT_EQ(IMAGE[7], 0x01);
    *bitword(1264) = 0x0102;
    EXPECT_EQ(IMAGE[17872 + (1264 - 704) * 2], 0x02);
    // 17872 + 560 * 2 is 18992, so the flag word of 1264 is the last two bytes of the image.
    EXPECT_EQ(IMAGE_SIZE - 2, 17872u + (1264 - 704) * 2);
}

TEST(Image, FlagWordsAndClassFlags)
{
    clear_world();
    bitmod(FLAG_SET, 300, 16);
    // A place has two 16-bit words, counted from refno 195. Flag 16 is bit 0 of the second, and
    // flag 31 its top bit, which makes 0x8001 of the two.
    EXPECT_EQ(placebits[(300 - 195) * 2 + 1], 1u);
    bitmod(FLAG_SET, 300, 31);
    EXPECT_EQ(placebits[(300 - 195) * 2 + 1], 0x8001u);
    bitmod(FLAG_CLEAR, 300, 16);
    EXPECT_EQ(placebits[(300 - 195) * 2 + 1], 0x8000u);

    // Class flags answer the refno, never the stored bits.
    placebits[(500 - 195) * 2] = 0x0001;
    EXPECT_EQ(bitest(500, 0), 0);
    EXPECT_EQ(bitest(500, 1), 1);
    EXPECT_EQ(bitest(40, 0), 1);
    EXPECT_EQ(bitest(800, 2), 1);
    // Refno 2 belongs to none of the three classes, so each answer is 0.
    EXPECT_EQ(bitest(2, 0) + bitest(2, 1) + bitest(2, 2), 0);
    // A variable's flags 0..2 are stored bits.
    EXPECT_EQ(bitest(1150, 0), 0);
    bitmod(FLAG_SET, 1150, 0);
    EXPECT_EQ(bitest(1150, 0), 1);
    // The first text has sixteen real flags; later texts none.
    bitmod(FLAG_SET, 1264, 15);
    EXPECT_EQ(bitest(1264, 15), 1);
    EXPECT_EQ(bitest(1300, 3), 0);
}

TEST(Image, FlaglessAndOutOfRangeFlagsAreGlitches)
{
    clear_world();
    // A copy of the whole image, to prove that the refused calls changed no byte.
    const std::vector<unsigned char> before(IMAGE, IMAGE + IMAGE_SIZE);
    testing::internal::CaptureStdout();
    bitmod(FLAG_SET, 1300, 3);
    bitmod(FLAG_SET, -5, 3);
    bitmod(FLAG_SET, 1264, 16); // past the last flag word of the image
    bitmod(FLAG_SET, 194, 32);  // past the last object's words
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("*** Run-time glitch! Setting flag on a flagless entity 1300! ***\n"),
              std::string::npos);
    EXPECT_NE(out.find("flagless entity -5!"), std::string::npos);
    EXPECT_EQ(std::memcmp(before.data(), IMAGE, IMAGE_SIZE), 0);
}

TEST(Image, FlagsPastAVariablesWordReachTheNextVariable)
{
    clear_world();
    bitmod(FLAG_SET, 1200, 17);
    // Flag 17 is one word and one bit on: bit 1 of variable 1201, hence 2.
    EXPECT_EQ(varbits[1201 - 704], 2u);
    EXPECT_EQ(bitest(1200, 17), 1);
}

TEST(Image, ReferenceVariablesAndLocals)
{
    clear_world();
    value[1150] = 42;
    EXPECT_EQ(evar(1150), 1150);
    *bitword(1150) = -1;
    // With -1 in its flag word a variable stands for the entity in its value, here 42; before that
    // it stood for itself.
    EXPECT_EQ(evar(1150), 42);
    bitmod(FLAG_SET, 42, 4);
    EXPECT_EQ(bitest(evar(1150), 4), 1);
    EXPECT_EQ(evar(1300), 1300);

    int32_t lvals[2] = {300, 0};
    // Type -1 makes local 0 a reference to place 300, so its flags land in the image. Local 1 is
    // plain and keeps its flags in its type word, where flag 3 is 8.
    int16_t ltypes[2] = {-1, 0};
    EXPECT_EQ(lbitest(0, 1, lvals, ltypes), 1);
    lbitmod(2, FLAG_SET, 0, 17, lvals, ltypes);
    EXPECT_EQ(placebits[(300 - 195) * 2 + 1], 2u);
    lbitmod(2, FLAG_SET, 1, 3, lvals, ltypes);
    EXPECT_EQ(ltypes[1], 8);
    EXPECT_EQ(lbitest(1, 3, lvals, ltypes), 1);

    testing::internal::CaptureStdout();
    // With two locals the valid numbers are 0 and 1.
    lbitmod(2, FLAG_SET, 2, 3, lvals, ltypes);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "*** Run-time glitch! Local entity 2 >= locals 2! ***\n");
}

TEST(Image, Getloc)
{
    clear_world();
    location[10] = 400;
    EXPECT_EQ(getloc(10), 400);
    // Only an object has a location: for place 195 and a negative refno the answer is 0.
    EXPECT_EQ(getloc(195), 0);
    EXPECT_EQ(getloc(-1), 0);
}
