// The magic words where no place claimed them: the runed door's words, the
// blade's word, the armed lamp, the whisperer's word, the arch's word and
// the spoken sequence that calls the moonstone home.
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int death(int text)
{
    say(0, text, 0);
    CALL(p154());
    return 0;
}

// The bits of EVENT_FLAGS that the words set and read.
constexpr int STALKER_ROUSED = 0;
constexpr int DOOR_MISSPOKEN = 2;
constexpr int LAMP_ARMED = 8;
constexpr int RING_FORETOLD = 9;
// PROGRESS_FLAGS: the sluice gate has shown its word.
constexpr int SLUICE_WORD_SHOWN = 9;

// The runed door's words: the one drawn for this game opens it; any other,
// spoken first, wakes the stalker.
[[nodiscard]] int p663()
{
    const int spoken = two_words() ? value[ARG2] : value[ARG1];
    if (near(RUNED_DOOR)) {
        bitmod(FLAG_CLEAR, VAULT, HINTABLE);
        bitmod(FLAG_CLEAR, UNDER_VAULT, HINTABLE);
        if (value[RUNED_DOOR] == RUNED_DOOR_UNSPOKEN) {
            if (spoken == value[MAGIC_WORD]) {
                value[RUNED_DOOR] = RUNED_DOOR_OPEN;
                bitmod(FLAG_SET, RUNED_DOOR, EVENT_MARK);
                return say_end(RUNED_DOOR_OPENS);
            }
            if (!bitest(RUNED_DOOR, EVENT_MARK)) {
                value[RUNED_DOOR] = RUNED_DOOR_OFFENDED;
                value[STALKER] = STALKER_FOLLOWING;
                bitmod(FLAG_SET, EVENT_FLAGS, STALKER_ROUSED);
                bitmod(FLAG_SET, EVENT_FLAGS, DOOR_MISSPOKEN);
                value[GREAT_GATE] = GREAT_GATE_SHUT;
                return say_end(RUNED_DOOR_SEALS);
            }
        }
    }
    if (all_of({near(SLUICE_GATE), bitest(PROGRESS_FLAGS, SLUICE_WORD_SHOWN)}))
        return say_end(SLUICE_GATE_DEAF);
    return say_end(NOTHING_HAPPENS);
}

// The other door words: each is the runed door's word, p663.
[[nodiscard]] int p785() { return p663(); }
[[nodiscard]] int p519() { return p663(); }
[[nodiscard]] int p518() { return p663(); }
[[nodiscard]] int p63() { return p663(); }

// The blade's word: the old sword becomes the warding ring.
[[nodiscard]] int p946()
{
    if (all_of({near(SWORD), value[SWORD] > 0})) {
        say(SAY_KEEP_QUALIFIER, SWORD_BECOMES_RING, carried(SWORD) ? 0 : 1);
        if (bitest(EVENT_FLAGS, RING_FORETOLD))
            say(0, RING_AS_FORETOLD, 0);
        apport(SWORD, LIMBO);
        apport(WARDING_RING, here());
        bitmod(FLAG_SET, WARDING_RING, SEEN);
        return end_turn();
    }
    say(0, NOTHING_HAPPENS, 0);
    return end_turn();
}

// ULMATHRA: nothing happens.
[[nodiscard]] int p847() { return say_end(NOTHING_HAPPENS); }

// The arming word: the lamp near, it arms the burning word for the next
// command; said again, it disarms it.
[[nodiscard]] int p624()
{
    if (any_of({bitest(EVENT_FLAGS, LAMP_ARMED), value[PHASE] > PH_CLOSING, !near(LAMP)})) {
        bitmod(FLAG_CLEAR, EVENT_FLAGS, LAMP_ARMED);
        let_ref(NO_EFFECT_TEXT, EMPTY_TEXT);
        return say_end(NOTHING_HAPPENS);
    }
    bitmod(FLAG_SET, EVENT_FLAGS, LAMP_ARMED);
    return say_end(OK_REPLY);
}

// The burning word, armed: the lamp flares. Held, it burns the player; left
// with power to spare, it bursts; else it is filled with fire.
[[nodiscard]] int p739()
{
    if (!bitest(EVENT_FLAGS, LAMP_ARMED)) {
        say(SAY_VARIABLE, NO_EFFECT_TEXT, 0);
        return end_turn();
    }
    if (carried(LAMP))
        return death(LAMP_FLARES_IN_HAND);
    if (value[LAMP_POWER] > 40) {
        apport(LAMP, LIMBO);
        value[LAMP_REFILL] = LAMP_REFILL_USED;
        value[LAMP] = LAMP_DARK;
        value[LAMP_POWER] = 0;
        if (irand(100) >= 50)
            return death(LAMP_BURSTS_FATALLY);
        say(0, LAMP_BURSTS, 0);
        CALL(p487());
        if (!bitest(STATUS, LIGHT))
            CALL(p852(num(0)));
        return end_turn();
    }
    bitmod(FLAG_SET, AMBIENT, 8);
    say(0, LAMP_FILLS_WITH_FIRE, 0);
    value[LAMP_POWER] += 300;
    value[LAMP] = LAMP_LIT;
    CALL(lamp_lights_up());
    return end_turn();
}

// Where water is about for the whisperer's word: the brewhouses and the
// holding rooms, the mere's shore and the ring of stones.
constexpr Span WET_PLACES[] = {{BREWHOUSE_5, INNER_HOLDING_ROOM}, {ROUNDSHORE, MERE_SHORE_4}, {HENGE, RING_OF_STONES_8}};

[[nodiscard]] int water_about()
{
    return any_of({value[CONTAINER] != 0, bitest(evar(HERE), LIQUID_SOURCE), here_within_any(WET_PLACES)});
}

// The whisperer's word: near water it calls up the deep; else it breaks
// blades, and turns the band.
[[nodiscard]] int p669()
{
    bitmod(FLAG_SET, WHISPERER, EVENT_MARK2);
    if (any_of({bitest(evar(HERE), CALM), value[PHASE] > PH_CLOSING, !bitest(STATUS, LIGHT)}))
        return say_end(NOTHING_HAPPENS);
    CALL(p321(num(0)));
    if (water_about()) {
        if (irand(100) < 85)
            return say_end(NOTHING_HAPPENS);
        if (irand(100) < 95)
            return death(WATER_RISES_FATALLY);
        say(0, WATER_RISES, 0);
        value[QUESTION] = Q_VERB711;
        return say_end(ASK_LAST_BREATH);
    }
    const int spear = near(SPEAR);
    const int sword = near(SWORD);
    if (any_of({spear, sword})) {
        if (spear) {
            say(0, SPEAR_SHATTERS, 0);
            apport(SPEAR, LIMBO);
        }
        if (sword) {
            say(0, SWORD_SHATTERS, 0);
            apport(SWORD, LIMBO);
        }
        return end_turn();
    }
    if (near(BAND)) {
        const int one = count_of(BAND) == 1;
        if (irand(100) < 70) {
            say(0, one ? MURKLING_FLEES_SPEECH : MURKLINGS_SCATTER_AT_SPEECH, 0);
            CALL(p517(num(1)));
            return end_turn();
        }
        return death(one ? MURKLING_UNMOVED : MURKLINGS_UNMOVED);
    }
    return say_end(NOTHING_HAPPENS);
}

// The arch's word.
[[nodiscard]] int p591()
{
    if (all_of({near(RUNE_ARCH), value[RUNE_ARCH] == RUNE_ARCH_SEALED})) {
        value[RUNE_ARCH] = RUNE_ARCH_OPEN;
        value[JUNCTION_OF_WAYS] = JUNCTION_OF_WAYS_ARCH_OPEN;
        bitmod(FLAG_CLEAR, JUNCTION_OF_WAYS, HINTABLE);
        return say_end(ARCH_OPENS);
    }
    return say_end(NOTHING_HAPPENS);
}

// A word of the sequence: the dispatch has lowered the step by one, so each
// word accepts one less than its predecessor stored.
[[nodiscard]] int sequence_word(int accepted, int stores)
{
    if (value[PHASE] > PH_CLOSING)
        return say_end(NOTHING_HAPPENS);
    if (!accepted) {
        CALL(p331());
        return 0;
    }
    let(SEQUENCE_STEP, stores);
    say(SAY_VARIABLE, ACK_TEXT, 0);
    let_ref(ACK_TEXT, EMPTY_TEXT);
    return end_turn();
}

// The words of the sequence, in order: each accepts the step its
// predecessor stored.
[[nodiscard]] int p300() { return sequence_word(value[SEQUENCE_STEP] <= 0, 1); }
[[nodiscard]] int p307() { return sequence_word(value[SEQUENCE_STEP] == 0, 2); }
[[nodiscard]] int p328() { return sequence_word(value[SEQUENCE_STEP] == 1, 3); }

// NETHRA: the sequence is broken.
[[nodiscard]] int p356()
{
    let(SEQUENCE_STEP, -1);
    return say_end(SEQUENCE_BROKEN);
}

// Where the moonstone lies at home.
constexpr int MOONSTONE_HOME[] = {MOON_CAVE};

// The last word of the sequence: the moonstone goes home, the hag is
// released, a placated wyvern is called away.
[[nodiscard]] int p330()
{
    const int home = MOONSTONE_HOME[0];
    if (value[PHASE] > PH_CLOSING)
        return say_end(NOTHING_HAPPENS);
    if (all_of({two_words(), !anyof(SAY, -1)}))
        return say_end(PART_OF_SCENERY);
    if (value[SEQUENCE_STEP] != 2) {
        CALL(p331());
        return 0;
    }
    const int at_home = location[MOONSTONE] == home;
    if (any_of({at_home, bitest(MOONSTONE, EVENT_MARK2)})) {
        say(0, NOTHING_HAPPENS, 0);
        if (at_home)
            say(0, MOONSTONE_ALREADY_HOME, 0);
    } else {
        const int lit = bitest(STATUS, LIGHT);
        if (all_of({here() == home, lit})) {
            if (carried(MOONSTONE)) {
                say(0, MOONSTONE_LEAVES_HAND, 0);
            } else {
                say(SAY_KEEP_QUALIFIER, MOONSTONE_FLIES_HOME, 1);
                say(0, BLANK_LINE, 0);
                say(0, MOONSTONE, 0);
            }
        } else {
            say(SAY_KEEP_QUALIFIER, MOONSTONE_FLIES_HOME, all_of({near(MOONSTONE), lit}) ? 0 : 1);
        }
        if (bitest(MOONSTONE, EVENT_MARK)) {
            bitmod(FLAG_CLEAR, MOONSTONE, EVENT_MARK);
            bitmod(FLAG_SET, HAG, EVENT_MARK);
            if (any_of({value[HAG] == HAG_COUNTING, value[HAG] == HAG_SCOWLING})) {
                if (near(TOLL_POST))
                    say(0, HAG_RELEASED, 0);
                value[HAG] = HAG_BARS;
                apport(HAG, HAGS_LANDING);
                bitmod(FLAG_SET, HAG, TWO_SIDED);
                apport(TOLL_POST, OFFSTAGE);
            }
        }
        apport(MOONSTONE, home);
        if (value[CAPTOR] == CAPTOR_HOLDS_MOONSTONE) {
            value[CAPTOR] = CAPTOR_ROBBED;
            value[CAPTOR_TIMER] = 3 + irand(3);
        }
    }
    let(SEQUENCE_STEP, 0);
    return end_turn();
}

} // namespace

HANDLERS({
    HANDLER(VOROLIN, p946),
    HANDLER(ULMATHRA, p847),
    HANDLER(ESKITH, p785),
    HANDLER(FENWAITH, p519),
    HANDLER(KORRIGAL, p518),
    HANDLER(GORLAMITH, p63),
    HANDLER(BRANDEVOR, p739),
    HANDLER(SKARRAT, p669),
    HANDLER(TINDREL, p624),
    HANDLER(OMBRELU, p591),
    HANDLER(NOMESK, p300),
    HANDLER(ITHRAVEL, p307),
    HANDLER(PALDRUN, p328),
    HANDLER(ZELTHAN, p330),
    HANDLER(NETHRA, p356),
})
