// The words that the game knows but that do nothing by themselves: each
// handler says its reply. A place handler runs first and can still give the
// word a meaning of its own there.
#include <iterator>

#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// One text, always the same, and the turn ends.
struct FixedReply {
    int word, text, flags, qualifier;
};

constexpr FixedReply FIXED_REPLIES[] = {
    {HASKADUN, NOTHING_HAPPENS, SAY_END_TURN, 0},
    {MURROWEN, NOTHING_HAPPENS, SAY_END_TURN, 0},
    {DIARY, NO_DIARY, SAY_END_TURN, 0},
    {NOTES, NO_NOTES, SAY_END_TURN, 0},
    {CREDITS, CREDITS_TEXT, SAY_END_TURN, 0},
    {GROW, NOTHING_TO_GROW, SAY_END_TURN, 0},
    {ENTER, WHICH_WAY_IN, SAY_END_KEEP, 0},
    {OUT, WHICH_WAY_IN, SAY_END_KEEP, 0},
    {FALL_WORD, NO_FALLING, SAY_END_TURN, 0},
    {PRAY, NO_GOOD, SAY_END_TURN, 0},
    {ASK, CANT_DO_THAT, SAY_END_TURN, 0},
    {HISTORY, HISTORY_TEXT, SAY_END_TURN, 0},
    {TIME, TIME_TEXT, SAY_END_TURN, 0},
    {ZAMROK, NAME_OF_THE_GAME, SAY_END_TURN, 0},
    {LISTEN, NOTHING_TO_HEAR, SAY_END_TURN, 0},
    {KNOCK, NO_ONE_ANSWERS, SAY_END_TURN, 0},
    {DANCE, DANCE_REPLY, SAY_END_TURN, 0},
    {LAUGH, LAUGH_REPLY, SAY_END_TURN, 0},
    {SCREAM, SCREAM_ECHOES, SAY_END_TURN, 0},
    {YES, NO_QUESTION_ASKED, SAY_END_TURN, 0},
    {NO, NO_QUESTION_ASKED, SAY_END_TURN, 0},
    {THANK, YOU_ARE_WELCOME, SAY_END_TURN, 0},
    {SORRY, NO_NEED_TO_APOLOGISE, SAY_END_TURN, 0},
    {HUM, HUM_REPLY, SAY_END_NAMING, ARG1},
    {DREAM, NO_TIME_FOR_DREAMS, SAY_END_TURN, 0},
    {YAWN, YAWN_REPLY, SAY_END_TURN, 0},
    {CRY, CRY_REPLY, SAY_END_TURN, 0},
    {SCRATCH, SCRATCH_REPLY, SAY_END_TURN, 0},
    {COMPLAIN, COMPLAINT_NOTED, SAY_END_TURN, 0},
    {SHRUG, SHRUG_REPLY, SAY_END_TURN, 0},
    {ME, ME_REPLY, SAY_END_TURN, 0},
};
static_assert(std::size(FIXED_REPLIES) == 31);

[[nodiscard]] int fixed_reply(int word)
{
    for (const FixedReply& r : FIXED_REPLIES)
        if (r.word == word)
            return say_end_as(r.flags, r.text, r.qualifier);
    return 0;
}

// The words of the table above, one handler each: the word's fixed reply.
[[nodiscard]] int p942() { return fixed_reply(HASKADUN); }
[[nodiscard]] int p683() { return fixed_reply(MURROWEN); }
[[nodiscard]] int p787() { return fixed_reply(DIARY); }
[[nodiscard]] int p525() { return fixed_reply(NOTES); }
[[nodiscard]] int p930() { return fixed_reply(CREDITS); }
[[nodiscard]] int p355() { return fixed_reply(GROW); }
[[nodiscard]] int p472() { return fixed_reply(ENTER); }
[[nodiscard]] int p654() { return fixed_reply(OUT); }
[[nodiscard]] int p507() { return fixed_reply(FALL_WORD); }
[[nodiscard]] int p216() { return fixed_reply(PRAY); }
[[nodiscard]] int p273() { return fixed_reply(ASK); }
[[nodiscard]] int p406() { return fixed_reply(HISTORY); }
[[nodiscard]] int p409() { return fixed_reply(TIME); }
[[nodiscard]] int p764() { return fixed_reply(ZAMROK); }
[[nodiscard]] int p541() { return fixed_reply(LISTEN); }
[[nodiscard]] int p779() { return fixed_reply(KNOCK); }
[[nodiscard]] int p748() { return fixed_reply(DANCE); }
[[nodiscard]] int p821() { return fixed_reply(LAUGH); }
[[nodiscard]] int p757() { return fixed_reply(SCREAM); }
[[nodiscard]] int p944() { return fixed_reply(YES); }
[[nodiscard]] int p613() { return fixed_reply(NO); }
[[nodiscard]] int p828() { return fixed_reply(THANK); }
[[nodiscard]] int p354() { return fixed_reply(SORRY); }
[[nodiscard]] int p34() { return fixed_reply(HUM); }
[[nodiscard]] int p834() { return fixed_reply(DREAM); }
[[nodiscard]] int p156() { return fixed_reply(YAWN); }
[[nodiscard]] int p635() { return fixed_reply(CRY); }
[[nodiscard]] int p161() { return fixed_reply(SCRATCH); }
[[nodiscard]] int p849() { return fixed_reply(COMPLAIN); }
[[nodiscard]] int p293() { return fixed_reply(SHRUG); }
[[nodiscard]] int p471() { return fixed_reply(ME); }

// The handlers that choose their reply, and the few that may leave the
// command to the dispatch's later steps.

// Waking: the crystal sphere can be looked into.
[[nodiscard]] int p153()
{
    if (anyof(SPHERE, -1))
        CALL(call_handler(LOOK));
    return say_end(ALREADY_AWAKE);
}

// VERSION: the version text, or the version alone.
[[nodiscard]] int p164()
{
    if (all_of({two_words(), !anyof(OUT, -1)}))
        return say_end(JUST_VERSION);
    return say_end(VERSION_TEXT);
}

// The creatures that will not be patted.
constexpr int UNPATTABLE[] = {BAND, THIEF, TOAD, SLOTH, HAG, WOLF, WARDEN, SALAMANDER, HERMIT, NEWT, SHADE};

// PAT: the creatures that will not be patted; the rest goes on.
[[nodiscard]] int p673()
{
    int named = 0;
    for (int c : UNPATTABLE)
        named = named | anyof(c, -1);
    if (all_of({near(value[ARG2]), named}))
        return say_end(WOULD_NOT_PAT);
    return 0;
}

// SEARCH with an object finds nothing; a lone SEARCH goes on.
[[nodiscard]] int p592()
{
    if (two_words())
        return say_end(CANT_DO_THAT);
    return 0;
}

// INSTRUCTIONS: how to play.
[[nodiscard]] int p484()
{
    CALL(p221());
    return 0;
}

// The scenery that smells of nothing in particular, when a place has named
// it; and the things that can be sniffed when they are at hand.
constexpr int SMELLED_SCENERY[] = {MIST, THRONE, GRASS, HAZE, OVERCAST, TRACK, HEATH, GORSE, BRACKEN, STAR, SPARKLE};
constexpr int SMELLED_THINGS[] = {PLINTH, NOTICE_BOARD, DRAWBRIDGE};

// SMELL: the ordinary smell of the turf, the scenery and things at hand;
// the rest goes on.
[[nodiscard]] int p215()
{
    if (any_of({one_word(), anyof(TURF, FLOOR, -1)}))
        return say_end(SMELLS_ORDINARY);
    int scenery = 0;
    for (int s : SMELLED_SCENERY)
        scenery = scenery | anyof(s, -1);
    if (all_of({scenery, bitest(QUESTION, SCENERY)}))
        return say_end(SMELLS_ORDINARY);
    int thing = 0;
    for (int t : SMELLED_THINGS)
        thing = thing | anyof(t, -1);
    if (all_of({thing, near(value[ARG2])}))
        return say_end(SMELLS_ORDINARY);
    return 0;
}

// Deep or dangerous water: 298, 299, 439..442 (the round shore), 547..554,
// 631, 632, 635..638.
constexpr Span DEEP_WATER[] = {{439, 442}, {547, 554}, {635, 638}, {298, 299}, {631, 632}};

// SWIM: deep water, a water source, or none here.
[[nodiscard]] int p822()
{
    if (here_within_any(DEEP_WATER))
        return say_end_keep(NO_SWIMMING, 0);
    if (bitest(evar(HERE), LIQUID_SOURCE))
        return say_end_keep(NO_SWIMMING, 1);
    return say_end_keep(NO_SWIMMING, 2);
}

// A third answer with no question: one of its variants, drawn each time.
[[nodiscard]] int p551() { return say_end_keep(NEITHER_YES_NOR_NO, irand(3)); }

// SNEEZE: its two texts.
[[nodiscard]] int p833()
{
    say(SAY_KEEP_QUALIFIER, SNEEZE_TEXT, 0);
    say(SAY_KEEP_QUALIFIER, SNEEZE_TEXT, 1);
    return end_turn();
}

// PINCH: in the dream, or awake.
[[nodiscard]] int p292()
{
    if (here() == PROLOGUE_PLACE)
        return say_end(PINCH_IN_DREAM);
    return say_end(PINCH_REPLY);
}

// HIDE: nowhere to hide, or not there.
[[nodiscard]] int p213()
{
    if (any_of({one_word(), anyof(HOME, -1)}))
        return say_end_keep(NOWHERE_TO_HIDE, 0);
    return say_end_keep(NOWHERE_TO_HIDE, 1);
}

// The road's own stretch: 519..544.
constexpr Span ON_THE_ROAD[] = {{519, 544}};

// ROAD: already on it, not far, or no road near.
[[nodiscard]] int p332()
{
    if (here_within_any(ON_THE_ROAD))
        return say_end(ALREADY_THERE);
    if (all_of({bitest(evar(HERE), CALM), here() <= SILL}))
        return say_end_naming(ROAD_NOT_FAR, ARG1);
    return say_end_naming(NO_ROAD_NEAR, ARG1);
}

// The gallery itself: 631, 632.
constexpr Span THE_GALLERY[] = {{631, 632}};

// GALLERY: in it, or none here.
[[nodiscard]] int p160()
{
    if (here_within_any(THE_GALLERY))
        return say_end(IN_THE_GALLERY);
    return say_end(NO_GALLERY_HERE);
}

// BOG: beside the road; elsewhere the catch-all.
[[nodiscard]] int p58()
{
    if (here_within_any(ON_THE_ROAD))
        return say_end(BOG_BESIDE_ROAD);
    CALL(p39());
    return 0;
}

// The places that are dark by nature, though the lamp lights them. The list
// has always held the raft (22) as well, an object that no place equals; it
// stays, as it changes nothing.
constexpr Span DARK_PLACES[] = {{209, 211}, {RAFT, RAFT}, {224, 225}, {289, 289}, {296, 296},
                                      {298, 298}, {303, 304}, {514, 515}, {517, 517}};

// DARK: in the dream, or a place dark by nature; the rest goes on.
[[nodiscard]] int p603()
{
    if (here() == PROLOGUE_PLACE)
        return say_end(DARK_IN_DREAM);
    if (here_within_any(DARK_PLACES))
        return say_end(DARK_BY_NATURE);
    return 0;
}

// PLEASE: the rest of the line is dropped.
[[nodiscard]] int p682()
{
    flush_command();
    return say_end(PART_OF_SCENERY);
}

// HELLO: before play nobody hears it.
[[nodiscard]] int p684()
{
    if (value[PHASE] <= PH_OPENING)
        return say_end(PART_OF_SCENERY);
    return say_end(HELLO_REPLY);
}

} // namespace

HANDLERS({
    HANDLER(HASKADUN, p942),
    HANDLER(MURROWEN, p683),
    HANDLER(DIARY, p787),
    HANDLER(NOTES, p525),
    HANDLER(CREDITS, p930),
    HANDLER(GROW, p355),
    HANDLER(ENTER, p472),
    HANDLER(OUT, p654),
    HANDLER(FALL_WORD, p507),
    HANDLER(PRAY, p216),
    HANDLER(ASK, p273),
    HANDLER(HISTORY, p406),
    HANDLER(TIME, p409),
    HANDLER(ZAMROK, p764),
    HANDLER(LISTEN, p541),
    HANDLER(KNOCK, p779),
    HANDLER(DANCE, p748),
    HANDLER(LAUGH, p821),
    HANDLER(SCREAM, p757),
    HANDLER(YES, p944),
    HANDLER(NO, p613),
    HANDLER(THANK, p828),
    HANDLER(SORRY, p354),
    HANDLER(HUM, p34),
    HANDLER(DREAM, p834),
    HANDLER(YAWN, p156),
    HANDLER(CRY, p635),
    HANDLER(SCRATCH, p161),
    HANDLER(COMPLAIN, p849),
    HANDLER(SHRUG, p293),
    HANDLER(ME, p471),
    HANDLER(WAKE, p153),
    HANDLER(VERSION, p164),
    HANDLER(PAT, p673),
    HANDLER(SEARCH, p592),
    HANDLER(INSTRUCTIONS, p484),
    HANDLER(SMELL, p215),
    HANDLER(SWIM, p822),
    HANDLER(THIRD_ANSWER, p551),
    HANDLER(SNEEZE, p833),
    HANDLER(PINCH, p292),
    HANDLER(HIDE, p213),
    HANDLER(ROAD, p332),
    HANDLER(GALLERY, p160),
    HANDLER(BOG, p58),
    HANDLER(DARK, p603),
    HANDLER(PLEASE, p682),
    HANDLER(HELLO, p684),
})
