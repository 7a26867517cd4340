// The world's events, before the command of the turn is read: the small
// states kept from turn to turn, the arrival at a place (its description, or
// the dangers of the dark), the timers, and the starts of the creatures' and
// other timed events. A pending question skips both sections.
#include "proc.h"
#include "procs.h"

namespace {

// The places where the band's stash is kept and let out again.
constexpr int STASH_PLACES[] = {515, 511, 315, 544};
// The Whinmoor, whose mist follows the player everywhere in it, and the
// two sluice places at its edge.
constexpr Span WHINMOOR{519, 544};
constexpr int MIST_EDGES[] = {480, 481};
// The Cliff Steps and the Ropewalks, where the dark has texts of its own.
constexpr Span HEIGHTS{641, 670};
constexpr int ROPES_IN_THE_DARK[] = {643, 644, 647, 648, 652, 653, 654, 655, 656, 657,
                                     658, 659, 660, 661, 662, 663, 666};
// The strand of the border strip, where a late thirst is told.
constexpr Span STRAND_PLACES{620, 622};
// The places of the crossing chain that speak once on arrival.
struct OnceText {
    int place;
    int text;
};
constexpr OnceText ONCE_TEXTS[] = {{636, SALT_CHAIN_FIRST}, {637, SALT_CHAIN_SECOND}};
// The ring of stones, and its three whispers, each said once.
constexpr Span RING_STONES{548, 553};
constexpr int RING_WHISPERS[] = {RING_WHISPER_ONE, RING_WHISPER_TWO, RING_WHISPER_THREE};
// Texts whose variant an arrival resets: the warnings of the Hoard Gate.
constexpr int HOARD_GATE_WARNINGS[] = {FORCING_WARNING, FORCING_LAST_WARNING};
// The text the distant light's reply turns to once it has been seen, and the
// variant it then says.
constexpr int DISTANT_LIGHT_REPLIES[][2] = {{HOLE_IN_THE_WALL, 1}};
// The hint regions: a stay goes on while the player keeps within one.
constexpr Span HINT_REGIONS[] = {{227, 252}, {362, 373}, {391, 426}, {334, 350}};
constexpr Span DRIFT_CELLS{594, 617};
// Where the thorn circlet does not tighten: the River Stair and the Ledge.
constexpr int CIRCLET_EASES[] = {310, 311, 312};
// The circlet's warnings by its state, 3 to 19.
constexpr int CIRCLET_WARNINGS[] = {
    CIRCLET_WARNS_3,  CIRCLET_WARNS_4,  CIRCLET_WARNS_5,  CIRCLET_WARNS_6,  CIRCLET_WARNS_7,
    CIRCLET_WARNS_8,  CIRCLET_WARNS_9,  CIRCLET_WARNS_10, CIRCLET_WARNS_11, CIRCLET_WARNS_12,
    CIRCLET_WARNS_13, CIRCLET_WARNS_14, CIRCLET_WARNS_15, CIRCLET_WARNS_16, CIRCLET_WARNS_17,
    CIRCLET_WARNS_18, CIRCLET_WARNS_19,
};
constexpr int CIRCLET_FIRST_WARNING = 3;
constexpr int CIRCLET_LAST_WARNING = 19;
// The turn at which the game ends whatever happens.
constexpr int TURN_LIMIT = 7777;

[[nodiscard]] int look_alone() { return all_of({anyof(LOOK, -1), one_word()}); }
[[nodiscard]] int calm_here() { return bitest(here(), CALM); }

[[nodiscard]] int same_hint_region(int place, int entry)
{
    int same = 0;
    for (const Span& s : HINT_REGIONS)
        same = same | all_of({within(place, s), within(entry, s)});
    return any_of({same, all_of({bitest(place, SHIFTING), within(entry, DRIFT_CELLS)})});
}

// The murklings on every move: out of the calm places they drift away.
void band_on_the_move()
{
    if (value[BAND] <= 0)
        return;
    if (any_of({calm_here(), bitest(here(), NO_BAND)})) {
        bitmod(FLAG_CLEAR, BAND, PROTECTED);
        if (chance(15)) {
            value[BAND] -= 1;
            if (value[BAND] == 0)
                apport(BAND, OFFSTAGE);
        }
    } else if (all_of({getloc(BAND) != here(), getloc(BAND) != value[THERE]})) {
        value[BAND] = 0;
        apport(BAND, OFFSTAGE);
    }
}

// What every move does, before the arrival is looked at.
[[nodiscard]] int after_a_move()
{
    for (int t : HOARD_GATE_WARNINGS)
        value[t] = 0;
    bitmod(FLAG_CLEAR, HONEYCOMB, EVENT_MARK);
    bitmod(FLAG_SET, LIQUID120, EVENT_MARK);
    if (isnear(CAT, 0, 0))
        bitmod(FLAG_SET, CAT, EVENT_MARK);
    bitmod(FLAG_SET, CAPTOR, PROTECTED);
    value[MOVES] += 1;
    if (here() == TOAD_HALL)
        let_ref(HUB_ENTRY, value[THERE]);
    if (any_of({here_within(WHINMOOR), one_of(here(), MIST_EDGES)}))
        apport(MIST, here());
    band_on_the_move();
    if (all_of({bitest(THIEF, EVENT_MARK), calm_here()}))
        bitmod(FLAG_CLEAR, THIEF, EVENT_MARK);
    if (one_of(here(), STASH_PLACES))
        CALL(p678());
    return 0;
}

// An arrival in the light: the place, what lies there, who follows.
[[nodiscard]] int lit_arrival()
{
    say(SAY_VARIABLE, HERE, 0);
    if (here() == SLUICES_12)
        CALL(p323());
    if (all_of({value[THERE] == LOST_HUB, here() != LOST_HUB,
                anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1)}))
        say(0, OUT_OF_THE_HOLLOW, 0);
    CALL(p796());
    if (!calm_here())
        value[EVENT_TIMER] -= bitest(here(), VISITED) ? 2 : 3;
    bitmod(FLAG_SET, here(), VISITED);
    if (value[BAND] <= 0)
        bitmod(FLAG_CLEAR, BAND, PROTECTED);
    else if (!any_of({calm_here(), bitest(here(), NO_BAND)}))
        apport(BAND, here());
    CALL(p400());
    if (all_of({near(BAND), value[HOARD_PICK] != 0, chance(67)}))
        say(SAY_KEEP_QUALIFIER, MURKLINGS_FLAUNT_LOOT, count_of(BAND) == 1 ? 0 : 1);
    if (carried(SALAMANDER))
        say(0, SALAMANDER_SQUIRMS, 0);
    return 0;
}

// An arrival in the dark: on the heights the dark has its own words; and a
// player who walked from dark into dark may fall.
[[nodiscard]] int dark_arrival()
{
    if (here_within(HEIGHTS)) {
        if (one_of(here(), ROPES_IN_THE_DARK))
            say(0, ROPES_IN_DARKNESS, 0);
        else if (here() == CLIFF_STEP_8)
            say(0, STEPS_TOP_IN_DARKNESS, 0);
        else
            CALL(p852(num(0)));
    }
    const int safe = any_of({bitest(value[THERE], LIT), isnear(RAFT, 0, 1),
                             isat(LAMP, 0, 1, value[THERE]),
                             all_of({getloc(GLOW_PEARL) == value[THERE], value[GLOW_PEARL] != PEARL_DULL})});
    if (!safe) {
        // Carrying the gilded book makes every such fall certain.
        const int falls = any_of({carried(GILDED_BOOK), chance(25)});
        if (all_of({falls, !bitest(EVENT_FLAGS, 5), value[PHASE] <= PH_CLOSING,
                    !all_of({near(RAFT), value[RAFT] > RAFT_DARK})})) {
            if (calm_here()) {
                say(SAY_KEEP_QUALIFIER, FALL_IN_THE_DARK, 0);
            } else {
                say(SAY_KEEP_QUALIFIER, FALL_IN_THE_DARK, 1);
                CALL(p154());
            }
        }
    }
    CALL(p852(num(0)));
    return 0;
}

// On the strand the thirst of the crossing is told, once, by what the
// player has to drink from.
[[nodiscard]] int strand_thirst()
{
    bitmod(FLAG_CLEAR, STATUS, DEFERRED_EVENT);
    CALL(p321(num(0)));
    const int c = value[CONTAINER];
    int q = -1;
    if (c == 0) {
        q = carried(CONTAINER136) ? LANDING_STEPS_STAND : LANDING_STEPS_GONE;
    } else if (c == CONTAINER123) {
        q = 1;
    } else if (any_of({all_of({c == CONTAINER136, value[CONTAINER136] == SKIN_LAST_DRAUGHT}), c == CONTAINER119})) {
        q = 2;
    } else if (c == CONTAINER136) {
        if (value[CONTAINER136] > VESSEL_WATER)
            q = 3;
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 10);
    }
    if (q >= 0)
        say(SAY_KEEP_QUALIFIER, STRAND_THIRST, q);
    return 0;
}

// The ring of stones whispers now and then, each whisper once.
[[nodiscard]] int ring_whispers()
{
    if (!chance(3))
        return 0;
    if (bitest(PROGRESS_FLAGS2, 7)) {
        bitmod(FLAG_CLEAR, PROGRESS_FLAGS2, 7);
        return say_end(RING_HUMS);
    }
    const int r = irand(3);
    if (!bitest(RING_TEXTS, r)) {
        bitmod(FLAG_SET, RING_TEXTS, r);
        say(0, BLANK_LINE, 0);
        say(0, RING_WHISPERS[r], 0);
    }
    return 0;
}

// The event timer runs down on the arrivals outside the calm places; the
// murklings' collection comes round now and then while it runs.
[[nodiscard]] int timers()
{
    if (any_of({calm_here(), value[PHASE] > PH_CLOSING})) {
        CALL(p549());
        return 0;
    }
    if (value[EVENT_TIMER] <= 0) {
        CALL(p272());
        return 0;
    }
    bitmod(FLAG_CLEAR, STATUS, EVENT_DONE);
    value[COLLECT_TIMER] -= 1;
    if (value[COLLECT_TIMER] == 0) {
        let(COLLECT_TIMER, 10 + irand(11));
        CALL(p380());
    } else {
        CALL(p549());
    }
    return 0;
}

// The arrival: the player moved with the last command.
[[nodiscard]] int arrival()
{
    if (all_of({near(GLOW_PEARL), value[GLOW_PEARL] > PEARL_DULL}))
        value[GLOW_PEARL] = lies_here(GLOW_PEARL) ? 3 : 2;
    if (all_of({bitest(value[THERE], DEAD_END), getloc(BAND) == value[THERE]})) {
        if (chance(97)) {
            // The murklings bar the way: back to the dead end, and this
            // turn's command is read there.
            CALL(moveto(value[THERE], FORCED_MOVE_CONTINUE));
            bitmod(FLAG_CLEAR, STATUS, MOVED);
            say(0, MURKLINGS_BAR_THE_WAY, 0);
            bitmod(FLAG_SET, BAND, PROTECTED);
            return 0;
        }
        CALL(p784());
    }
    bitmod(FLAG_SET, QUESTION, JUST_ARRIVED);
    let_ref(TELEPORT_TEXT, WHISKED_AWAY);
    if (chance(1))
        let_ref(TELEPORT_TEXT, WHISKED_AWAY_RARELY);
    if (all_of({isnear(LAMP, 0, 1), here() != WISP_CAVE})) {
        value[LAMP_POWER] -= 1;
        if (any_of({value[LAMP_POWER] == 40, value[LAMP_POWER] == 0}))
            CALL(p522());
    }
    if (all_of({near(DARKLING), light()}))
        CALL(p659());
    if (all_of({getloc(SHADE) != OFFSTAGE, getloc(SHADE) != LIMBO})) {
        apport(SHADE, here());
        if (all_of({value[SHADE] > 0, light()}))
            say(0, SHADE_FOLLOWS, 0);
    }
    if (light())
        CALL(lit_arrival());
    else
        CALL(dark_arrival());
    bitmod(FLAG_CLEAR, EVENT_FLAGS, 5);
    if (all_of({chance(1), chance(5), value[PHASE] <= PH_CLOSING, value[TURNS] > 250, !bitest(here(), LIT)}))
        CALL(p220());
    CALL(p536());
    if (all_of({here_within(STRAND_PLACES), bitest(STATUS, DEFERRED_EVENT), !bitest(PROGRESS_FLAGS2, 10)}))
        CALL(strand_thirst());
    for (const OnceText& o : ONCE_TEXTS) {
        if (all_of({here() == o.place, bitest(here(), DONE_ONCE)})) {
            bitmod(FLAG_CLEAR, here(), DONE_ONCE);
            say(0, o.text, 0);
        }
    }
    if (value[ARRIVAL_NOTE] > 0) {
        let(ARRIVAL_NOTE, 0);
        const int wall = bitest(OLD_WALL, VISITED);
        const int cairn = bitest(CAIRN, SEEN);
        if (!all_of({any_of({wall, bitest(WYVERN_SCALE, SEEN)}), cairn}))
            say(0, any_of({wall, cairn}) ? ARRIVAL_CLUE_LATER : ARRIVAL_CLUE, 0);
    }
    if (here() == COLONNADE) {
        if (chance(35))
            say(0, COLONNADE_ECHOES, 0);
    }
    if (here_within(RING_STONES))
        CALL(ring_whispers());
    CALL(p392());
    CALL(timers());
    if (near(BAND)) {
        let(DODGE_BASE, 50);
        CALL(p245());
    }
    if (all_of({getloc(LAMP) == LIMBO, here() == START_PLACE, value[PHASE] <= PH_FINAL})) {
        say(0, LANTERN_LOST_FOR_GOOD, 0);
        CALL(p322());
    }
    if (all_of({!bitest(SPEAR, SEEN), light(), value[MOVES] >= 150, bitest(SPINNER, SEEN)}))
        CALL(p246(num(0)));
    if (all_of({!bitest(THIEF, SEEN), light(), value[MOVES] >= 200}))
        CALL(p671(num(0)));
    return 0;
}

// The thorn circlet tightens while it is worn, and eases when it is not.
[[nodiscard]] int circlet()
{
    bitmod(FLAG_CLEAR, CIRCLET, EVENT_MARK);
    const int s = value[CIRCLET];
    if (any_of({one_of(here(), CIRCLET_EASES), s <= 1, value[STATUS] == 0, bitest(STATUS, WANTS_OBJECT)}))
        return 0;
    if (!carried(CIRCLET)) {
        if (s > 8)
            say(0, CIRCLET_EASES_OFF, 0);
        value[CIRCLET] = WEARABLE_HELD;
        return 0;
    }
    if (s > 2) {
        // Word 773 can raise the state past the last warning between two
        // of these steps: the last warning stands for every state beyond.
        const int warning = s < CIRCLET_LAST_WARNING ? s : CIRCLET_LAST_WARNING;
        let_ref(QUESTION_TEXT, CIRCLET_WARNINGS[warning - CIRCLET_FIRST_WARNING]);
        say(SAY_VARIABLE, QUESTION_TEXT, 0);
    }
    if (s > 8)
        bitmod(FLAG_SET, AMBIENT, 10);
    bitmod(FLAG_SET, STATUS, EVENT_DONE);
    const int a = chance(40);
    const int thinking = anyof(THINK, -1);
    const int b = irand(100) < value[O46_CHANCE];
    if (!any_of({all_of({any_of({a, s > 9, s == 2}), s != 7}), thinking, b}))
        return 0;
    const int next = s + 1;
    value[CIRCLET] = next;
    if (next <= 6)
        let(O46_CHANCE, 0);
    else
        value[O46_CHANCE] += 1;
    if (next == 12)
        bitmod(FLAG_SET, PROGRESS_FLAGS, 9);
    if (next > CIRCLET_LAST_WARNING)
        CALL(p154());
    bitmod(FLAG_SET, CIRCLET, EVENT_MARK);
    return 0;
}

// The hint counter: turns spent in one region without getting out of it.
[[nodiscard]] int hint_region()
{
    if (value[REGION_ENTRY] == 0) {
        let_ref(REGION_ENTRY, here());
        let(REGION_TURNS, 0);
    }
    if (all_of({value[REGION_ENTRY] == here(), !test("doall")})) {
        value[REGION_TURNS] += 1;
        const int line_done = test("needcmd");
        if (all_of({value[REGION_TURNS] > 10, line_done}))
            CALL(p405());
        return 0;
    }
    if (!all_of({bitest(here(), VISITED), same_hint_region(here(), value[REGION_ENTRY])})) {
        let(REGION_TURNS, 0);
        let_ref(REGION_ENTRY, here());
    }
    return 0;
}

} // namespace

// The world's events before the command, first section: the latches, the
// pointer's needle, the light test, the ghost, the transit place, the
// shifting places and the band's attacks, among others; nothing while a
// question waits.
[[nodiscard]] int p4()
{
    if (value[QUESTION] > 0)
        return 0;
    if (all_of({value[HOARD_PICK] > 0, getloc(value[HOARD_PICK]) != HOARD}))
        let(HOARD_PICK, 0);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (all_of({bitest(o, TWO_SIDED), getloc(o) == LIMBO}))
            bitmod(FLAG_CLEAR, o, TWO_SIDED);
    if (value[LATCH] != 0) {
        if (bitest(LATCH, 0)) {
            value[LATCH] = 0;
            bitmod(FLAG_CLEAR, LATCH, 0);
        } else {
            bitmod(FLAG_SET, LATCH, 0);
        }
    }
    value[POINTER_NEEDLE] = any_of({all_of({calm_here(), !bitest(here(), NO_POINTER_CHECK)}),
                                    here() == DROWNING_POOL});
    // A draw that nothing reads; it keeps every later draw of the turn where
    // it has always been.
    static_cast<void>(irand(100));
    CALL(p487());

    if (here() == GHOST_CELL) {
        if (all_of({near(GHOST), !look_alone()})) {
            if (value[GHOST] == GHOST_FADES)
                say(0, GHOST, 0);
            if (value[GHOST] > GHOST_LINGERING)
                apport(GHOST, LIMBO);
        }
        if (all_of({chance(50), getloc(GHOST) == OFFSTAGE})) {
            apport(GHOST, here());
            if (!bitest(STATUS, MOVED))
                say(0, GHOST, 0);
            bitmod(FLAG_SET, GHOST, SEEN);
        }
    }
    if (here() == TRANSIT_PLACE) {
        if (!look_alone())
            say(0, BLANK_LINE, 0);
        if (value[TRANSIT_PLACE] == 0) {
            bitmod(FLAG_SET, CLOUD, SEEN);
            CALL(moveto(HENGE, -SET_DOWN_AT_THE_HENGE));
        }
    } else if (all_of({value[TELEPORTER] == TELEPORTER_READY, !lies_here(TELEPORTER)})) {
        value[TELEPORTER] = TELEPORTER_USED;
    }
    if (bitest(here(), SHIFTING))
        CALL(p212());
    if (all_of({bitest(STATUS, INV_CHANGED), here() == TROUGH_ROOM, anyof(DROP, THROW, -1)}))
        CALL(p940());
    if (all_of({chance(4), value[PHASE] == PH_PLAY}))
        CALL(p547());
    if (value[PHASE] == PH_FINAL)
        CALL(p809());
    if (here() == CAIRN_PLACE)
        bitmod(FLAG_SET, HONEYCOMB, SEEN);
    if (all_of({here() == OVERLOOK_PLACE, value[OVERLOOK_PLACE] == OVERLOOK_WAITING})) {
        say(0, THE_BRINK_CALLS, 0);
        value[OVERLOOK_PLACE] = OVERLOOK_SEEN;
    }
    if (here() == LANDING)
        value[LANDING] = all_of({value[DRY_WELL] == DRY_WELL_QUIET, !carried(ORB)}) ? LANDING_STEPS_STAND : LANDING_STEPS_GONE;

    const int moved = bitest(STATUS, MOVED);
    if (moved)
        CALL(after_a_move());
    if (bitest(EVENT_FLAGS, 0))
        CALL(p848());
    if (!moved) {
        const int band_near = near(BAND);
        if (all_of({band_near, irand(100) < value[ATTACK_CHANCE]}))
            CALL(p245());
        return 0;
    }
    CALL(arrival());
    return 0;
}

// The world's events before the command, second section: the pendulum,
// hints, the vat-worm, the countdown places, the wyvern, the ambient
// messages and the distant light; nothing while a question waits.
[[nodiscard]] int p5()
{
    if (value[QUESTION] > 0)
        return 0;
    if (value[PENDULUM] > PENDULUM_HANGING)
        CALL(p24());
    if (any_of({bitest(here(), HINTABLE), near(HERMIT)}))
        CALL(hint_region());
    if (near(VAT_WORM)) {
        value[VAT_WORM] += 1;
        say(0, VAT_WORM_RISES, 0);
        if (count_of(VAT_WORM) > 5) {
            CALL(moveto(DROWNING_POOL, FORCED_MOVE_CONTINUE));
            if (carried(DRIED_MEAT))
                apport(DRIED_MEAT, OFFSTAGE);
            value[VAT_WORM] = 0;
            CALL(p154());
        }
    }
    if (bitest(here(), COUNTDOWN))
        CALL(p690());
    if (value[CAPTOR_TIMER] > 0)
        value[CAPTOR_TIMER] -= 1;
    if (near(CAPTOR))
        CALL(p383(num(0)));
    if (all_of({value[CAPTOR] >= CAPTOR_BROODING, value[CAPTOR] <= CAPTOR_RESTLESS, value[CAPTOR_TIMER] <= 0})) {
        if (value[CAPTOR] == CAPTOR_HOLDS_MOONSTONE) {
            value[CAPTOR] = CAPTOR_RESTLESS;
            bitmod(FLAG_CLEAR, CAPTOR, SEEN);
            let(CAPTOR_TIMER, 4 + irand(4));
        } else if (bitest(CAPTOR, SEEN)) {
            value[CAPTOR] = 0;
        }
    }
    CALL(p609());
    if (all_of({here() == DEEP_JUNCTION, !bitest(DISTANT_LIGHT, SEEN), chance(3)})) {
        CALL(p26());
        if (value[RESULT] == 0) {
            say(0, A_LIGHT_FAR_OFF, 0);
            bitmod(FLAG_SET, DISTANT_LIGHT, SEEN);
            for (const auto& [t, seen] : DISTANT_LIGHT_REPLIES)
                value[t] = seen;
        }
    }
    if (here() == HATCH_CAVE)
        CALL(p243());
    if (bitest(STATUS, INV_CHANGED)) {
        bitmod(FLAG_CLEAR, STATUS, INV_CHANGED);
        int load = 0;
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (all_of({carried(o), !bitest(o, WEIGHTLESS)}))
                ++load;
        let(LOAD, load);
    }
    if (here() != PROLOGUE_PLACE)
        CALL(p835());
    let(DODGE_BASE, 25);
    let(ATTACK_CHANCE, 35);
    if (value[DRINKING_HORN] == DRINKING_HORN_FULL) {
        value[DRINKING_HORN] = DRINKING_HORN_HANDLED;
    } else if (value[DRINKING_HORN] >= DRINKING_HORN_HANDLED) {
        bitmod(FLAG_SET, here(), SPILL_MARK);
        value[DRINKING_HORN] = 0;
        say(0, BLANK_LINE, 0);
        say(SAY_KEEP_QUALIFIER, HORN_EMPTIES, 1);
    }
    if (bitest(GLASS_WALL, EVENT_MARK2)) {
        if (near(GLASS_WALL))
            say(0, GLASS_WALL_CLEARS, 0);
        bitmod(FLAG_CLEAR, GLASS_WALL, EVENT_MARK2);
    }
    if (bitest(GLASS_WALL, EVENT_MARK)) {
        bitmod(FLAG_SET, GLASS_WALL, EVENT_MARK2);
        bitmod(FLAG_CLEAR, GLASS_WALL, EVENT_MARK);
    }
    if (all_of({bitest(EVENT_FLAGS, 8), !anyof(TINDREL, -1)}))
        bitmod(FLAG_CLEAR, EVENT_FLAGS, 8);
    if (value[TURNS] >= TURN_LIMIT) {
        say(SAY_KEEP_QUALIFIER, TURN_LIMIT_REACHED, TURN_LIMIT);
        CALL(p322());
    }
    CALL(circlet());
    if (all_of({!bitest(STATUS, EVENT_DONE), value[SILVER_TEETH] > WEARABLE_HELD})) {
        value[SILVER_TEETH] -= 1;
        if (value[SILVER_TEETH] == WEARABLE_HELD)
            say(SAY_KEEP_QUALIFIER, TEETH_LET_GO, value[LOAD] < value[CAPACITY] ? 0 : 1);
    }
    if (all_of({here() == PROLOGUE_PLACE, value[PHASE] == PH_OPENING, !anyof(HINT, DREAM, LOAD_WORD, -1),
                value[TURNS] > 4, !bitest(PROLOGUE_PLACE, DONE_ONCE)})) {
        bitmod(FLAG_SET, PROLOGUE_PLACE, DONE_ONCE);
        say(0, DREAM_HINT, 0);
    }
    if (all_of({isnear(CAT, 0, 0), bitest(CAT, EVENT_MARK), chance(20), here() != OFFSTAGE, light(),
                !anyof(GIVE, -1)})) {
        bitmod(FLAG_CLEAR, CAT, EVENT_MARK);
        say(0, CAT_RUBS_AGAINST_YOU, 0);
    }
    if (all_of({here() == TRAP_ROOM, value[TRAP_ROOM] == TRAP_ROOM_SET})) {
        say(0, BLANK_LINE, 0);
        CALL(p831(num(1)));
    }
    return 0;
}

NO_HANDLERS
