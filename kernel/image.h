// The world image: every byte of mutable world state, in one block.
//
// Saved games store the block byte for byte and the undo history addresses it
// by byte offset, so the order, widths and sizes of its five arrays are a file
// format as well as a memory layout. Multi-byte elements are little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the world image is stored little-endian");

// Refno classes.
constexpr int FIRST_OBJECT = 3;
constexpr int LAST_OBJECT = 194;
constexpr int FIRST_PLACE = 195;
constexpr int LAST_PLACE = 703;
constexpr int FIRST_WORD = 704;
constexpr int LAST_WORD = 1143;
constexpr int FIRST_VARIABLE = 1144;
constexpr int LAST_VARIABLE = 1263;
constexpr int FIRST_TEXT = 1264;
constexpr int LAST_TEXT = 3571;
constexpr int VALUE_COUNT = 3572;

constexpr int LOCATION_COUNT = LAST_OBJECT + 1;                    // 195
constexpr int OBJBITS_COUNT = (LAST_OBJECT - FIRST_OBJECT + 1) * 2; // 384
constexpr int PLACEBITS_COUNT = (LAST_PLACE - FIRST_PLACE + 1) * 2; // 1018
constexpr int VARBITS_COUNT = FIRST_TEXT - FIRST_WORD + 1;         // 561

struct WorldImage {
    int32_t value[VALUE_COUNT];
    int32_t location[LOCATION_COUNT];
    uint16_t objbits[OBJBITS_COUNT];
    uint16_t placebits[PLACEBITS_COUNT];
    uint16_t varbits[VARBITS_COUNT];
};

constexpr std::size_t IMAGE_SIZE = 18994;
constexpr std::size_t VALUE_OFFSET = 0;
constexpr std::size_t LOCATION_OFFSET = 14288;
constexpr std::size_t OBJBITS_OFFSET = 15068;
constexpr std::size_t PLACEBITS_OFFSET = 15836;
constexpr std::size_t VARBITS_OFFSET = 17872;
static_assert(offsetof(WorldImage, location) == LOCATION_OFFSET);
static_assert(offsetof(WorldImage, objbits) == OBJBITS_OFFSET);
static_assert(offsetof(WorldImage, placebits) == PLACEBITS_OFFSET);
static_assert(offsetof(WorldImage, varbits) == VARBITS_OFFSET);
static_assert(VARBITS_OFFSET + VARBITS_COUNT * 2 == IMAGE_SIZE);

extern WorldImage world;

// The image as bytes (its first IMAGE_SIZE bytes; the struct may carry tail
// padding that is no part of it), and the kernel's names for its arrays.
inline unsigned char* const IMAGE = reinterpret_cast<unsigned char*>(&world);
inline constexpr int32_t* value = world.value;
inline constexpr int32_t* location = world.location;
inline constexpr uint16_t* objbits = world.objbits;
inline constexpr uint16_t* placebits = world.placebits;
inline constexpr uint16_t* varbits = world.varbits;

// Refnos with a meaning to the kernel.
constexpr int ALL = 3;
constexpr int IT = 166;
constexpr int START_PLACE = 195;
constexpr int CARRIED = 703;
constexpr int AGAIN = 724;
constexpr int SAY = 730;
constexpr int UNDO = 738;
constexpr int REDO = 739;
constexpr int ME = 1129;
constexpr int EXCEPT = 1139;
constexpr int AND = 1140;
constexpr int THEN = 1142;
constexpr int ARG1 = 1144;
constexpr int ARG2 = 1145;
constexpr int HERE = 1146;
constexpr int THERE = 1147;
constexpr int STATUS = 1178;
constexpr int QUESTION = 1180;
constexpr int UNDO_STATUS = 1192;
constexpr int DWARVISH = 1262;
constexpr int ARG3 = 1263;
constexpr int EMPTY_TEXT = 1264;
constexpr int TYPO_TEXT = 2557;
constexpr int RESTORED_TEXT = 3495;
constexpr int PAUSE_TEXT = 3501;
constexpr int SAVE_EXISTS_TEXT = 3510;

// Class flags, answered from the refno for every refno up to LAST_WORD.
constexpr int IS_OBJECT = 0;
constexpr int IS_PLACE = 1;
constexpr int IS_WORD = 2;
// Object and place flags the kernel reads.
constexpr int PORTABLE = 3;
constexpr int SEEN = 4;
constexpr int TWO_SIDED = 6;
constexpr int VISITED = 4;
// STATUS flags.
constexpr int MOVED = 0;
constexpr int BRIEF_REVISIT = 1;
constexpr int BRIEF_ALWAYS = 2;
constexpr int WANTS_OBJECT = 5;
constexpr int INV_CHANGED = 6;
// QUESTION flags.
constexpr int NEW_LINE = 4;
// UNDO_STATUS flags.
constexpr int UNDO_SHORT = 5;
constexpr int UNDO_INV = 6;
constexpr int UNDO_BADCOUNT = 7;

// Flag operations.
constexpr char FLAG_SET = 's';
constexpr char FLAG_CLEAR = 'c';

// The address of the entity's first flag word, or nullptr for an entity that
// has none. Game code writes -1 through it to make a variable a reference.
int16_t* bitword(int refno);
void bitmod(int op, int refno, int n);
int bitest(int refno, int n);
void lbitmod(int nlocals, int op, int i, int n, int32_t* lvals, int16_t* ltypes);
int lbitest(int i, int n, const int32_t* lvals, const int16_t* ltypes);
int evar(int x);
int getloc(int obj);

// True when every slot the kernel takes for a refno holds one it can use:
// each location, HERE and THERE are nowhere (0) or a place, and a
// reference variable names an entity or a parser verdict, and STATUS is not
// the mark of a restore still to come. A restored image
// must pass, or arithmetic on a location could overflow.
bool image_in_range();

// True when refno names a slot of `value`.
constexpr bool is_refno(int refno) { return refno >= 0 && refno < VALUE_COUNT; }
