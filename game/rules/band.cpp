// The murklings, their hoard, and the Rook: the band gathers about the
// player, follows, attacks and carries off what is left lying; members killed
// or driven off give their loot back one piece at a time. The Rook takes every
// treasure near the player to his nest.
#include "output.h"
#include "proc.h"
#include "procs.h"

namespace {

// The murklings carry off only what can be carried and lies in their hoard.
[[nodiscard]] int in_hoard(int o) { return isat(o, 1, PORTABLE, HOARD); }

// The texts of an attack warded off by the worn ring, by the draw 1..4.
constexpr int WARDED_ATTACKS[] = {RING_TURNS_STONE, RING_TURNS_CLUB, RING_TURNS_SPEAR, RING_TURNS_ALL};

} // namespace

// The band may grow, and the dried meat is laid out again at the Deep
// Junction once it has gone off stage.
[[nodiscard]] int p547()
{
    const int d = irand(100);
    if (all_of({value[BAND_SIZE] < 9, d < 50}))
        value[BAND_SIZE] += 1;
    if (all_of({isat(DRIED_MEAT, -1, 0, OFFSTAGE), here() != DEEP_JUNCTION})) {
        apport(DRIED_MEAT, DEEP_JUNCTION);
        bitmod(FLAG_CLEAR, DRIED_MEAT, SEEN);
    }
    return 0;
}

// Chooses the hoard object the next member to fall gives back: the fuller
// the hoard and the more of the band present, the likelier one is chosen.
[[nodiscard]] int p131()
{
    value[HOARD_PICK] = 0;
    if (value[BAND_SIZE] < 1)
        return 0;
    int n = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        n += in_hoard(o);
    const int chance_of_pick = ((n * 100) / value[BAND_SIZE]) * value[BAND];
    if (irand(100) >= chance_of_pick)
        return 0;
    const int r = irand(n) + 1;
    int k = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!in_hoard(o))
            continue;
        if (++k == r) {
            let_ref(HOARD_PICK, o);
            return 0;
        }
    }
    return 0;
}

// Members leave. Mode 0: one, for good, giving back one piece of loot; 1: all
// present, for good, each giving back a piece; -1: all present, giving back
// nothing, so they can come again. At most ten pass.
[[nodiscard]] int p517(Arg mode)
{
    Frame<1> f{mode};
    for (int pass = 0; pass < 10; ++pass) {
        if (f.val[0] != -1) {
            if (value[HOARD_PICK] == 0)
                CALL(p131());
            if (value[HOARD_PICK] > 0) {
                apport(value[HOARD_PICK], here());
                if (light()) {
                    glue_text();
                    say(0, MURKLING_DROPS_LOOT, 0);
                    say(SAY_VARIABLE, HOARD_PICK, 0);
                }
                value[HOARD_PICK] = 0;
            }
            value[BAND_SIZE] -= 1;
        }
        value[BAND] -= 1;
        if (value[BAND] == 0) {
            apport(BAND, OFFSTAGE);
            return 0;
        }
        if (any_of({f.val[0] == 0, value[BAND] <= 0}))
            return 0;
    }
    return 0;
}

// The collection sweep: one unattended object may go to the hoard. When the
// chosen object is a treasure the band may leave a hoard object in its place;
// a hoard treasure or the piece chosen for giving back cancels the sweep.
[[nodiscard]] int p380()
{
    if (value[BAND_SIZE] < 1)
        return 0;
    bitmod(FLAG_SET, GLOW_PEARL, PROTECTED);
    bitmod(FLAG_SET, DRIED_MEAT, PROTECTED);
    if (isat(MAP_SCRAP, -1, 0, CLINGING_CAVE))
        bitmod(FLAG_SET, MAP_SCRAP, PROTECTED);
    int c = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!all_of({bitest(o, PORTABLE), !bitest(o, PROTECTED)}))
            continue;
        bitmod(FLAG_CLEAR, o, PICKED);
        const int where = getloc(o);
        const int untouched_ok = bitest(o, UNTOUCHED) ? value[o] > 0 : 1;
        if (all_of({bitest(o, SEEN), !isnear(o, -1, 0), o != SPEAR, untouched_ok, !bitest(where, CALM),
                    !bitest(where, NO_BAND), !bitest(where, MAZE)})) {
            bitmod(FLAG_SET, o, PICKED);
            ++c;
        }
    }
    bitmod(FLAG_CLEAR, GLOW_PEARL, PROTECTED);
    bitmod(FLAG_CLEAR, MAP_SCRAP, PROTECTED);
    bitmod(FLAG_CLEAR, DRIED_MEAT, PROTECTED);
    if (c == 0)
        return 0;

    const int r = irand(c) + 1;
    int c2 = 0;
    int chosen = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!bitest(o, PICKED))
            continue;
        if (++c2 == r)
            chosen = o;
    }
    const int from = getloc(chosen);
    const int chance_of_swap = ((c2 * 100) / value[BAND_SIZE]) * value[BAND];
    if (irand(100) < chance_of_swap) {
        if (!bitest(chosen, TREASURE))
            return 0;
        const int r2 = irand(c2) + 1;
        int k = 0;
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
            if (!isat(o, -1, 0, HOARD))
                continue;
            if (++k != r2)
                continue;
            if (any_of({bitest(o, TREASURE), o == value[HOARD_PICK]}))
                return 0;
            apport(o, from);
            break;
        }
    }
    apport(chosen, HOARD);
    return 0;
}

// One attack by the members present: not in the dark; the worn warding ring
// turns most attacks aside; otherwise a miss or death.
[[nodiscard]] int p245()
{
    if (!light())
        return 0;
    const int a = irand(value[BAND] + 2) - 1;
    if (a < 1)
        return 0;
    bitmod(FLAG_CLEAR, BAND, PROTECTED);
    say(SAY_KEEP_QUALIFIER, MURKLINGS_ATTACK, a);
    value[DODGE_BASE] =
        (value[DODGE_BASE] + (value[CAPACITY] - value[LOAD]) * 5 - (bitest(BAND, EVENT_MARK2) ? 20 : 0) + 35) / a;
    if (have(WARDING_RING, 0, 2)) {
        const int k = irand(5);
        if (k > 0) {
            let_ref(QUESTION_TEXT, WARDED_ATTACKS[k - 1]);
            say(SAY_VARIABLE | SAY_KEEP_QUALIFIER, QUESTION_TEXT, a);
            return 0;
        }
    }
    const int d = irand(100);
    if (any_of({d < value[DODGE_BASE], bitest(BAND, EVENT_MARK)})) {
        say(SAY_KEEP_QUALIFIER, MURKLINGS_MISS, a);
        bitmod(FLAG_CLEAR, BAND, EVENT_MARK);
        return 0;
    }
    say(SAY_KEEP_QUALIFIER, MURKLINGS_KILL, a);
    CALL(p154());
    return 0;
}

// The first meeting with the band: a spear thrown from the dark.
[[nodiscard]] int p246(Arg forced)
{
    Frame<1> f{forced};
    if (f.val[0] == 0) {
        CALL(p26());
        if (value[RESULT] == 1)
            return 0;
    }
    apport(SPEAR, here());
    bitmod(FLAG_SET, BAND, SEEN);
    bitmod(FLAG_SET, SPEAR, SEEN);
    say(0, FIRST_MURKLING_SPEAR, 0);
    bitmod(FLAG_SET, STATUS, EVENT_DONE);
    return 0;
}

// A member arrives when the event timer runs out: likelier with a bigger
// band, always when the band is already near, never beyond its size. Before
// the band has been met, the meeting comes instead.
[[nodiscard]] int band_member_arrives()
{
    const int chance_of_arrival = (value[BAND_SIZE] + 2) * 7;
    const int d = irand(100);
    if (!all_of({any_of({near(BAND), d < chance_of_arrival}), value[BAND] < value[BAND_SIZE]}))
        return 0;
    if (bitest(SPEAR, SEEN)) {
        apport(BAND, here());
        value[BAND] += 1;
        if (count_of(BAND) == 1) {
            if (light())
                say(0, BAND, 0);
            bitmod(FLAG_SET, BAND, EVENT_MARK);
            bitmod(FLAG_CLEAR, BAND, EVENT_MARK2);
        }
        if (value[HOARD_PICK] == 0)
            CALL(p131());
        return 0;
    }
    if (!bitest(evar(HERE), DEAD_END)) {
        const int way_open = any_of({bitest(COLONNADE, VISITED), !isat(TOAD, -1, 0, TOAD_HALL)});
        if (all_of({way_open, light()}))
            CALL(p246(num(1)));
    }
    return 0;
}

// The Rook takes every treasure near the player but a worn one and the
// glow-pearl. Finding nothing, he comes again at the next expiry of the
// event timer; met the first time with nothing to take, he leaves a casket.
[[nodiscard]] int p671(Arg forced)
{
    Frame<1> f{forced};
    if (f.val[0] == 0) {
        CALL(p26());
        if (value[RESULT] > 0)
            return 0;
    }
    bitmod(FLAG_CLEAR, THIEF, EVENT_MARK);
    int took = 0;
    bitmod(FLAG_CLEAR, GLOW_PEARL, TREASURE);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!all_of({bitest(o, TREASURE), near(o)}))
            continue;
        if (all_of({bitest(o, WEARABLE), carried(o), value[o] == WEARABLE_WORN}))
            continue;
        apport(o, LAIR);
        took = 1;
    }
    bitmod(FLAG_SET, GLOW_PEARL, TREASURE);
    if (took == 0) {
        if (any_of({bitest(THIEF, SEEN), value[MOVES] < 150})) {
            if (bitest(STATUS, MOVED))
                say(0, BLANK_LINE, 0);
            say(0, ROOK_FINDS_NOTHING, 0);
            bitmod(FLAG_SET, THIEF, EVENT_MARK);
            let(EVENT_TIMER, 4 + irand(10));
        } else {
            apport(CASKET, LAIR);
            apport(ROOK_NOTE, ANVIL_ROOM);
            bitmod(FLAG_SET, THIEF, SEEN);
            say(0, ROOK_FIRST_VISIT, 0);
        }
    } else {
        say(0, ROOK_TAKES_TREASURES, 0);
        if (!bitest(THIEF, SEEN)) {
            bitmod(FLAG_SET, THIEF, SEEN);
            apport(CASKET, LAIR);
            apport(ROOK_NOTE, ANVIL_ROOM);
        }
    }
    bitmod(FLAG_SET, STATUS, EVENT_DONE);
    return 0;
}

NO_HANDLERS
