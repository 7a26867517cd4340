// Taking the objects that do not simply go into the pack: the cage and its
// newt, the murklings, the crystal sphere, the glow-pearl, the salamander,
// the old sword, the jade tablet; taking in the dark; what every take does
// afterwards; the great mussel; and the final stage, where a few far objects
// can still be fetched to the player and go back to the hoard unless kept.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int room_to_carry() { return value[LOAD] < value[CAPACITY]; }

// The pack is full: the rest of the line would only make things worse.
[[nodiscard]] int no_room()
{
    say(0, NO_ROOM, 0);
    flush_command();
    return end_turn();
}

// The four words that may open the runed door; the tablet tells which.
constexpr int DOOR_WORDS[] = {GORLAMITH, KORRIGAL, FENWAITH, ESKITH};

// Whether the final stage can fetch this object to where the player stands.
[[nodiscard]] int fetchable(int o)
{
    const int marked = all_of({bitest(o, EVENT_MARK), here() == FINAL_PLACE});
    const int marked2 = all_of({bitest(o, EVENT_MARK2), here() == HERMITS_FIRE});
    return any_of({marked, marked2});
}

// The rope stands in for the fork until it has been looked at.
[[nodiscard]] int rope_or_fork() { return value[ROPE] == 0 ? FORK : ARG2; }

} // namespace

// Taking the cage, and the newt in it.
[[nodiscard]] int p374()
{
    if (!near(CAGE))
        return 0;
    if (!room_to_carry())
        return no_room();
    if (carried(CAGE))
        return say_end_naming(ALREADY_HAVE, CAGE);
    apport(CAGE, CARRIED);
    say(SAY_NAMING, VERB_DONE, ARG1);
    if (value[NEWT] == NEWT_CAGED) {
        apport(NEWT, CARRIED);
        if (value[PHASE] > PH_CLOSING) {
            bitmod(FLAG_SET, CAGE, PICKED);
            bitmod(FLAG_SET, NEWT, PICKED);
        }
        return say_end(CAGE_WITH_NEWT);
    }
    return say_end_naming(DONE_TO_OBJECT, ARG2);
}

// Taking the newt: only into the cage, only with the honey and without the
// fork; too quick otherwise.
[[nodiscard]] int p373()
{
    if (!near(NEWT))
        return 0;
    if (carried(NEWT))
        return say_end_naming(ALREADY_HAVE, NEWT);
    if (value[NEWT] == NEWT_CAGED)
        CALL(p374());
    if (near(CAGE)) {
        if (carried(FORK))
            return say_end(NEWT_FLEES_THE_FORK);
        if (!bitest(PROGRESS_FLAGS2, 3))
            return say_end(NEWT_NEEDS_COAXING);
        bitmod(FLAG_CLEAR, NEWT_POOL, HINTABLE);
        if (carried(CAGE))
            apport(NEWT, CARRIED);
        value[NEWT] = NEWT_CAGED;
        return say_end(NEWT_IN_THE_CAGE);
    }
    return say_end(NEWT_TOO_QUICK);
}

// The murklings will not be taken.
[[nodiscard]] int p375()
{
    if (!lies_here(BAND))
        return 0;
    if (bitest(BAND, PROTECTED))
        return say_end_naming(BAND_WONT_BE_TAKEN, BAND);
    return say_end(BAND_BITES);
}

// Taking the crystal sphere, when there is room.
[[nodiscard]] int p376()
{
    if (!lies_here(SPHERE))
        return 0;
    if (room_to_carry()) {
        apport(SPHERE, CARRIED);
        apport(GLINT, LIMBO);
        return say_end(DONE);
    }
    flush_command();
    return say_end(NO_ROOM);
}

// Taking the glow-pearl: the first time only.
[[nodiscard]] int p379()
{
    if (!all_of({near(GLOW_PEARL), !carried(GLOW_PEARL), room_to_carry()}))
        return 0;
    if (value[GLOW_PEARL] == PEARL_GLOWING) {
        value[GLOW_PEARL] = PEARL_DULL;
        apport(GLOW_PEARL, CARRIED);
        return say_end(GLOW_PEARL_TAKEN);
    }
    return say_end(test("doall") ? GLOW_PEARL_LEFT_IN_ALL : GLOW_PEARL_WONT_COME);
}

// Taking the salamander: not while it is hot.
[[nodiscard]] int p372()
{
    if (!near(SALAMANDER))
        return 0;
    if (carried(SALAMANDER))
        return say_end(SALAMANDER_ALREADY_HELD);
    if (all_of({here() == HOT_CAVE, value[SALAMANDER] < SALAMANDER_GLOWING}))
        return say_end(SALAMANDER_TOO_HOT);
    // So small and light that it fits whatever else is carried.
    apport(SALAMANDER, CARRIED);
    return say_end(SALAMANDER_TAKEN);
}

// Taking the old sword: it comes free only after the mushroom's work.
[[nodiscard]] int p381()
{
    if (!all_of({near(SWORD), value[SWORD] == 0, room_to_carry()}))
        return 0;
    if (value[MUSHROOM] == MUSHROOM_EATEN) {
        value[SWORD] = SWORD_HANDLED;
        apport(SWORD, CARRIED);
        bitmod(FLAG_CLEAR, RUNE_ROOM, HINTABLE);
        return say_end(SWORD_PULLED_FREE);
    }
    return say_end(SWORD_STUCK_FAST);
}

// Taking the jade tablet: the door's word is drawn and shown.
[[nodiscard]] int p377()
{
    if (!all_of({near(JADE_TABLET), value[JADE_TABLET] == 0, room_to_carry()}))
        return 0;
    apport(JADE_TABLET, CARRIED);
    value[JADE_TABLET] = JADE_TABLET_TAKEN;
    // The door's word is drawn once, at the first take.
    let_ref(MAGIC_WORD, DOOR_WORDS[irand(4)]);
    apport(MINE_CART, LIMBO);
    if (value[RUNED_DOOR] == RUNED_DOOR_UNSPOKEN)
        return say_end_naming(TABLET_REVEALS, MAGIC_WORD);
    return say_end(TABLET_TAKEN);
}

// Taking in the dark: a grope that may be fatal, more so with full hands.
[[nodiscard]] int p394()
{
    if (one_word())
        return say_end_keep(TOO_DARK_TO_GATHER, 0);
    const int o = value[ARG2];
    if (!is_object(o))
        return 0;
    if (any_of({carried(o), !bitest(o, PORTABLE)}))
        return 0;
    // The fuller the hands, the likelier a stumble in the dark.
    const int c = (value[LOAD] - value[CAPACITY]) * 5 + 60;
    if (irand(100) < c) {
        say(SAY_NAMING, FATAL_GROPE, ARG2);
        CALL(p154());
        return 0;
    }
    return say_end_naming(GROPE_IN_VAIN, ARG2);
}

// After every take: a worn object taken is worn no more; a first take runs
// p876.
[[nodiscard]] int p670()
{
    const int o = value[ARG2];
    if (!is_object(o))
        return 0; // a word or a parser verdict: nothing was taken
    if (all_of({bitest(o, WEARABLE), value[o] > WEARABLE_HELD})) {
        value[o] = WEARABLE_HELD;
        if (o != WARDING_RING)
            bitmod(FLAG_CLEAR, o, WEIGHTLESS);
    }
    if (bitest(o, UNTOUCHED))
        CALL(p876());
    return 0;
}

// The first take of an object: its state at first touch.
[[nodiscard]] int p876()
{
    const int o = value[ARG2];
    if (!is_object(o))
        return 0;
    bitmod(FLAG_CLEAR, o, UNTOUCHED);
    if (o == CONTAINER119) {
        value[o] = VESSEL_EMPTY;
    } else if (o == HOMING_STONE) {
        value[o] += 1;
        if (value[o] > TREASURE_DAMAGED)
            return say_end(HOMING_STONE_STIRS);
    } else {
        value[o] = FIRST_TAKEN;
    }
    return 0;
}

// The great mussel: prised open with the dirk, else shut tight.
[[nodiscard]] int p651()
{
    const int o = value[ARG2];
    if (!near(o))
        return 0;
    if (carried(o))
        return say_end_naming(MUSSEL_IN_HAND, ARG2);
    if (carried(DIRK)) {
        if (anyof(MUSSEL, -1)) {
            apport(MUSSEL, LIMBO);
            apport(GAPING_MUSSEL, HERE);
            apport(BLACK_PEARL, POOL_LEDGE);
            return say_end_keep(MUSSEL_PRISED_OPEN, 0);
        }
        return say_end_keep(MUSSEL_PRISED_OPEN, 1);
    }
    return say_end_naming(MUSSEL_SHUT_TIGHT, ARG2);
}

// The final stage's fetch: an object named that lies in the hoard is
// brought here for the verb (FETCHED_OBJ), once.
[[nodiscard]] int p805()
{
    if (all_of({anyof(FORK, -1), here() == HERMITS_FIRE}))
        return 0;
    let(FETCHED_OBJ, 0);
    const int o = value[ARG2];
    const int object = is_object(o);
    const int portable = object ? bitest(o, PORTABLE) : 0;
    const int treasure = object ? bitest(o, TREASURE) : 0;
    if (!any_of({all_of({portable, !treasure}), o == GREAT_BELLWEED, o == TOAD, o == BAND}))
        return 0;
    if (any_of({near(o), anyof(WHISPERER, -1)}))
        return 0;
    if (!fetchable(o))
        return say_end_naming(NOT_HERE, ARG2);
    if (anyof(TAKE, -1)) {
        if (anyof(BAND, -1))
            return say_end(CANT_DO_THAT);
        value[FETCHED_ALREADY] = bitest(o, ALT_FORM) ? 1 : 0;
        if (bitest(o, PICKED))
            return say_end_naming(FETCHED_ALREADY, ARG2);
        if (!room_to_carry())
            return no_room();
        bitmod(FLAG_SET, o, PICKED);
    }
    // The verb then acts on it as on anything lying here.
    let_ref(FETCHED_OBJ, o);
    apport(o, HERE);
    return 0;
}

// After the verb: a fetched object that was not taken goes back to the
// hoard.
[[nodiscard]] int p809()
{
    if (value[FETCHED_OBJ] == 0)
        return 0;
    const int word = value[STATUS] == 1 ? value[ARG1] : value[ARG2];
    if (all_of({is_object(word), !carried(word)}))
        apport(value[FETCHED_OBJ], HOARD);
    return 0;
}

// The fork and the rope in the final stage: taken, dropped and thrown as
// one, the fork's word naming the rope.
[[nodiscard]] int p729()
{
    value[DONE_TO_OBJECT] = 0;

    if (anyof(TAKE, -1)) {
        if (lies_here(FORK))
            return 0;
        if (carried(ROPE))
            return say_end_naming(ALREADY_HAVE, ARG2);
        if (!near(ROPE)) {
            if (here() != HERMITS_FIRE)
                return 0;
            if (bitest(ROPE, SEEN))
                return say_end_naming(FETCHED_ALREADY, ARG2);
        }
        bitmod(FLAG_SET, ROPE, SEEN);
        if (!room_to_carry())
            return no_room();
        if (!bitest(ROPE, PICKED)) {
            bitmod(FLAG_SET, ROPE, PICKED);
            value[DONE_TO_OBJECT] = DONE_TO_OBJECT_FETCHED;
        }
        apport(ROPE, CARRIED);
        let(FETCHED_OBJ, 0);
        say(SAY_NAMING, VERB_DONE, ARG1);
        say(SAY_NAMING, DONE_TO_OBJECT, rope_or_fork());
        // Later acknowledgements that do not choose the wording themselves
        // must not read as a fetch.
        value[DONE_TO_OBJECT] = 0;
        return end_turn();
    }

    if (anyof(DROP, THROW, -1)) {
        if (carried(FORK)) {
            let(FETCHED_OBJ, 0);
            return 0;
        }
        if (carried(ROPE)) {
            apport(ROPE, HERE);
            say(SAY_NAMING, VERB_DONE, ARG1);
            return say_end_naming(DONE_TO_OBJECT, rope_or_fork());
        }
        return say_end_naming(NOT_CARRYING, ARG2);
    }

    if (anyof(WAVE, -1)) {
        if (any_of({carried(FORK), carried(ROPE)})) {
            if (here() != HERMITS_FIRE)
                return say_end(NOTHING_HAPPENS);
            say(0, FORK_RINGS_AT_THE_FIRE, 0);
            // The third ringing is one too many.
            if (value[FORK_RINGS_AT_THE_FIRE] == 0)
                CALL(p154());
            return end_turn();
        }
        return say_end_naming(NOT_CARRYING, ARG2);
    }

    if (!anyof(LOOK, -1))
        return say_end(FORK_WONT_DO_THAT);

    const int fork_seen = any_of({carried(FORK), all_of({near(FORK), bitest(FORK, PICKED), !carried(ROPE)})});
    if (fork_seen)
        return say_end_naming(CANT_MAKE_OUT, ARG2);
    if (near(ROPE))
        return say_end_keep(ROPE_LOOKED_AT, 0);
    if (here() == FINAL_PLACE)
        return say_end(ROPE_NOT_IN_CAMP);
    if (here() == HERMITS_FIRE)
        return say_end_keep(ROPE_LOOKED_AT, 1);
    return 0;
}

// The hermit at his fire grumbles, warns, then leaves.
[[nodiscard]] int p872()
{
    if (location[HERMIT] != HERMITS_FIRE)
        return say_end(HERMIT_GRUMBLES);
    if (!bitest(HERMIT, EVENT_MARK2)) {
        say(0, HERMIT_GRUMBLES, 0);
        if (bitest(HERMIT, EVENT_MARK)) {
            bitmod(FLAG_SET, HERMIT, EVENT_MARK2);
            return say_end(HERMIT_WARNS);
        }
        bitmod(FLAG_SET, HERMIT, EVENT_MARK);
        return end_turn();
    }
    if (bitest(HERMIT, EVENT_MARK)) {
        bitmod(FLAG_CLEAR, HERMIT, EVENT_MARK);
        return say_end(HERMIT_GRUMBLES);
    }
    apport(HERMIT, LIMBO);
    return say_end(HERMIT_LEAVES);
}

NO_HANDLERS
