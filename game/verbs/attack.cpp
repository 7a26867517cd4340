// ATTACK, the striking word (which passes creatures on to ATTACK and rings
// the gong) and the stabbing word (a blow with a blade).
#include "proc.h"
#include "procs.h"

namespace {

// Creatures that an attack only makes answer.
struct AttackReply {
    int creature;
    int text;
};
constexpr AttackReply ATTACK_REPLIES[] = {
    {HAG, HAG_CACKLES},          {CAT, CAT_WONT_BE_HURT},     {ORACLE, ORACLE_UNTOUCHED},
    {TOAD, TOAD_SPITS_IT_BACK},  {STALKER, STALKER_UNHURT},   {MUSSEL, MUSSEL_SHUTS},
    {GAPING_MUSSEL, MUSSEL_SHUTS}, {WHISPERER, WHISPERER_UNTOUCHABLE}, {BAT, BAT_TOO_QUICK},
    {HERMIT, HERMIT_WARDS_OFF},  {SPINNER, SPINNER_OUT_OF_REACH},
};

// The weapons wielded against the wyvern, the first carried.
constexpr int WEAPONS[] = {SWORD, DIRK, SPEAR};

[[nodiscard]] int death(int text)
{
    say(0, text, 0);
    CALL(p154());
    return 0;
}

// ATTACK.
[[nodiscard]] int p512()
{
    // 1. In the dark nothing can be found to fight but the darkling.
    if (!bitest(STATUS, LIGHT)) {
        if (any_of({all_of({one_word(), near(DARKLING)}), named(DARKLING)}))
            return say_end(DARKLING_IN_THE_DARK);
        return say_end(NOTHING_TO_FIGHT_IN_THE_DARK);
    }

    // 2, 3. The band at the end; the idol is kicked.
    if (all_of({named(BAND), value[PHASE] == PH_FINAL, near(BAND)}))
        return death(BAND_OVERWHELMS_YOU);
    if (named(IDOL))
        CALL(call_handler(KICK));

    // 4, 5. ATTACK alone: the only creature here.
    default_to(DEFAULT_OBJECT, here(), CREATURE);
    if (one_word()) {
        if (value[ARG2] == AMBIGUOUS_WORD) {
            bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
            return say_end(DO_THAT_TO_WHAT);
        }
        return say_end(NOTHING_TO_ATTACK);
    }

    // 6. Nothing at hand: the fallbacks answer.
    const int target = value[ARG2];
    if (!is_object(target))
        return 0;
    if (!near(target))
        return 0;

    // 7. The fixed answers.
    for (const AttackReply& r : ATTACK_REPLIES)
        if (target == r.creature)
            return say_end(r.text);
    if (target == SALAMANDER)
        return say_end_naming(SALAMANDER_TOO_QUICK, SALAMANDER);

    // 8. Bare hands against the band, the sloth or the wolf: asked first.
    if (target == BAND) {
        CALL(p515());
        return 0;
    }
    if (target == SLOTH) {
        CALL(p514());
        return 0;
    }
    if (target == WOLF) {
        CALL(p516());
        return 0;
    }

    // 9. The wyvern: with a weapon carried, the weapon is used.
    if (target == CAPTOR) {
        for (int w : WEAPONS)
            if (carried(w)) {
                rewrite_word(CAPTOR, w);
                CALL(p910());
                return 0;
            }
        value[QUESTION] = Q_BARE_HANDS;
        return say_end(ASK_ATTACK_SLOTH);
    }

    // 10. The rest.
    if (target == SHADE)
        return death(SHADE_CHILLS_YOU_DEAD);
    if (target == WARDEN) {
        if (value[WARDEN] < WARDEN_FROZEN)
            return death(WARDEN_STRIKES_YOU_DOWN);
        return say_end(TAKES_NO_NOTICE);
    }
    if (target == VAT_WORM) {
        CALL(p698());
        return 0;
    }
    if (target == NEWT) {
        CALL(p513());
        return 0;
    }
    return say_end(SCENERY_VIOLENCE);
}

// The striking word, with the skystone: what a blow does to it.
[[nodiscard]] int strike_skystone()
{
    if (!carried(HARNESS)) {
        say(0, SKYSTONE_STINGS, 0);
        if (all_of({carried(FORK), value[FORK_RINGS_ON_SKYSTONE] == 0}))
            return say_end(FORK_RINGS_ON_SKYSTONE);
        if (any_of({carried(DIRK), carried(JADE_TABLET)}))
            return say_end(SKYSTONE_SPARKS);
        return say_end(BLANK_LINE);
    }
    const int s = value[TELEPORTER];
    if (s == 0)
        return say_end(SKYSTONE_DULL_THUD);
    if (any_of({s == 3, s == 1}))
        return say_end(SKYSTONE_HUMS_ALREADY);
    value[TELEPORTER] = TELEPORTER_USED;
    bitmod(FLAG_SET, TELEPORTER, EVENT_MARK);
    if (value[SKYSTONE_WORD_HEARD] > 0) {
        bitmod(FLAG_SET, TELEPORTER, EVENT_MARK2);
        set(TO_TEXT, SKYSTONE_STRUCK, FROM_CONSTANT, 1);
    }
    return say_end(SKYSTONE_STRUCK);
}

// The striking word.
[[nodiscard]] int p407()
{
    if (!two_words())
        return 0;
    if (named(TELEPORTER))
        return strike_skystone();
    if (is_creature(value[ARG2])) {
        CALL(call_handler(ATTACK));
        return 0;
    }
    if (all_of({named(GONG), near(GONG)})) {
        if (near(BAT))
            return say_end(GONG_BAT_STIRS);
        // The roost's texts are the shaft's own; their selectors mark the
        // bat as woken.
        value[BAT_ROOST_NOTE] = BAT_ROOST_NOTE_BAT_WOKEN;
        value[BAT_ROOST_LOOK] = BAT_ROOST_LOOK_BAT_WOKEN;
        apport(BAT, here());
        return say_end(GONG_WAKES_BAT);
    }
    if (named(BLACK_POOL)) {
        CALL(call_handler(BREAK));
        return 0;
    }
    if (anyof(IDOL, WALLS, -1)) {
        CALL(call_handler(KICK));
        return 0;
    }
    return say_end(CANT_DO_THAT);
}

// Where a blade reaches the great bellweed: its shaft, the frozen mere and
// the far shore; the cloud bank that a blade can cut into; the bellweed's
// bed; the spinner's den.
constexpr Span GREAT_BELLWEED_REACH[] = {{BELLWEED_SHAFT, BELLWEED_SHAFT}, {444, 444}, {BLACK_MERE_15, BLACK_MERE_15}};
constexpr Span CLOUD_BANK[] = {{STONEFOLD_4, STONEFOLD_4}};
constexpr Span BELLWEED_BED[] = {{215, 215}};
constexpr Span SPINNER_DEN[] = {{CHUTES_6, CHUTES_6}};

[[nodiscard]] int at_great_bellweed() { return any_of({here_within_any(GREAT_BELLWEED_REACH), near(ROOT_HOLE)}); }

// The stabbing word.
[[nodiscard]] int p172()
{
    if (one_word())
        return 0;
    if (!any_of({carried(SWORD), carried(SPEAR)}))
        return say_end_keep(NO_BLADE, 0);
    const int target = value[ARG2];
    const int vapour = all_of({anyof(MIST, CLOUD, DRAWBRIDGE, -1), is_object(target) ? near(target) : 0});
    if (any_of({vapour, named(HEATH)})) {
        if (carried(SPEAR))
            return say_end(BLADE_GOES_THROUGH);
        return say_end(BLADE_CUTS_NOTHING);
    }
    if (!is_object(target)) {
        CALL(p39());
        return 0;
    }
    if (is_creature(target))
        CALL(call_handler(ATTACK));
    if (any_of({all_of({target == CLOUD, !here_within_any(CLOUD_BANK)}), target == MIST}))
        return say_end(BLADE_GOES_THROUGH);
    if (all_of({target == CABLE, near(CABLE)}))
        return say_end(CABLE_TOO_TOUGH);
    if (all_of({target == GREAT_BELLWEED, at_great_bellweed()})) {
        const int s = value[GREAT_BELLWEED];
        return say_end(s == 0 ? BLADE_ON_PLANT : s == 1 ? BELLWEED_BLADE_BOUNCES : NO_GOOD);
    }
    if (all_of({target == BELLWEED, any_of({here() == BELLWEED_PIT,
                                            all_of({here_within_any(BELLWEED_BED), value[BELLWEED] > BELLWEED_SMALL})})}))
        return say_end(BLADE_ON_PLANT);
    if (all_of({target == COCOON, here_within_any(SPINNER_DEN)})) {
        if (value[COCOON] == COCOON_WHOLE)
            return say_end(SPINNER_OUT_OF_REACH);
        if (value[COCOON] == COCOON_SLIT_OPEN) {
            apport(SILK_LURE, here());
            value[COCOON] = COCOON_EMPTY;
            return say_end(COCOON_SLIT);
        }
        return say_end(COCOON_ALREADY_SLIT);
    }
    if (named(GRASS))
        return say_end(CANT_DO_THAT);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(ATTACK, p512),
    HANDLER(HIT, p407),
    HANDLER(STAB, p172),
})
