// The game procedures that are called from more than one file (or from the
// tests), by number. Each takes its arguments as Arg pairs (see proc.h) and
// has a result that a caller must consume: CALL(...). A procedure used by its
// own file only is not declared here but kept in that file's anonymous
// namespace.
//
// Each declaration says what its procedure does, on its line.
#pragma once

#include "proc.h"

// The turn cycle.
[[nodiscard]] int p1();  // INIT
[[nodiscard]] int p2();  // REPEAT
[[nodiscard]] int p3();  // start of turn
[[nodiscard]] int p4();  // world events, first section
[[nodiscard]] int p5();  // world events, second section
[[nodiscard]] int p6();  // command input and answers to questions
[[nodiscard]] int p7();  // command pre-processing and dispatch

// The answers of p6 to a pending question, by the value of QUESTION.
[[nodiscard]] int answer_question(); // answers the question that waits

// The dispatch section's fixed rewrites and replies, in the groups at which
// p7 runs them. Each runs its rows in order and may end the turn.
[[nodiscard]] int rows_1_to_3();   // no cheating, meta words first, GROW
[[nodiscard]] int rows_4_to_6();   // SHUT, the place word alone, NOTICE
[[nodiscard]] int it_referent(int referent); // row 7: the pronoun's corrected referent
[[nodiscard]] int rows_8_to_42();  // SWITCH, AROUND, a lone GO, then the word rows
[[nodiscard]] int rows_43_44();    // going home, magic and spells
[[nodiscard]] int rows_45_to_53(); // the bellweeds, pouch, phial, pin, doorway, slide, cage; west again
[[nodiscard]] int row_54();        // the galleries named as a way
[[nodiscard]] int row_55();        // the slab for the skystone
[[nodiscard]] int rows_56_57();    // the shiny thing, a jump with a word
[[nodiscard]] int rows_58_to_69(); // trapdoor to phial: the late word rows

// Default replies and word rewrites.
[[nodiscard]] int p39(); // the catch-all reply; always ends the turn
[[nodiscard]] int p397();          // rock oil named: asked about, refused or not here
[[nodiscard]] int p398();          // water named: asked about, refused or not here
[[nodiscard]] int p625(Arg object); // the object is not in hand: lying here, or not carried
[[nodiscard]] int p127();          // a worn object must be taken off first
[[nodiscard]] int p331();          // a magic word without effect; a sequence begun is broken
[[nodiscard]] int p221();          // how to play
[[nodiscard]] int p184();          // the chamber named: out of reach, or not near
[[nodiscard]] int p854();          // the net named
[[nodiscard]] int p125();          // a verb that ALL or EACH does not fit
[[nodiscard]] int p222();          // word rewrites to the objects near them
[[nodiscard]] int p754();          // a number said at the gold dial
[[nodiscard]] int p185(Arg object); // a lone READ reads the given object

// Starting play, saved games, text seeding, ties, pager, help list.
[[nodiscard]] int p765();          // begins play: the prologue, or the start place
[[nodiscard]] int p928();          // says how many saved games there are and names them
[[nodiscard]] int p717();          // answers Q_RESTORED, after every restore
[[nodiscard]] int p697();          // the seeded variants of a new or restored game
[[nodiscard]] int p850();          // ties texts to the entities their variants follow
[[nodiscard]] int p938();          // the first step of command input: nothing to do
[[nodiscard]] int p510(Arg first, Arg last); // one page of a run of texts
[[nodiscard]] int p776();          // the help's list of things the player knows of

// The texts whose variant a game draws at its start (p697), and how many
// variants each has.
struct Seeded {
    int text, variants;
};
std::span<const Seeded> seeded_texts();

// Light and darkness.
[[nodiscard]] int p487();         // the light test: STATUS flag LIGHT
[[nodiscard]] int p522();         // the lantern's power at 40 and at 0
[[nodiscard]] int p852(Arg end);  // the darkness notice; end 1 ends the turn
[[nodiscard]] int p784();         // death where there is no light
[[nodiscard]] int p667();         // the light of the wisp's caves
[[nodiscard]] int p652();         // the beacon is lit (MSG_WORD: the word)
[[nodiscard]] int p147();         // the beacon goes out
[[nodiscard]] int p146();         // the Hoard Gate goes dark

// Describing the current place.
[[nodiscard]] int p188(Arg mode); // the whole description; mode 1: the long one
[[nodiscard]] int p796();         // extra lines of the Drift and a few places
[[nodiscard]] int p534(Arg total); // RESULT := marked exits; total > 0 lists them
[[nodiscard]] int p400();         // the objects here
[[nodiscard]] int p323();         // the pendulum shows itself

// Travel helpers.
[[nodiscard]] int p329(Arg place_a, Arg word_a, Arg place_b, Arg word_b); // two-ended passage
[[nodiscard]] int p152(Arg dir);  // the pointer check
[[nodiscard]] int p868(Arg dir, Arg place); // the pointer check, then a silent move
[[nodiscard]] int p401();         // portable objects here to the holding place
[[nodiscard]] int p240(Arg place); // the holding place emptied at the place
[[nodiscard]] int p678();         // by chance one object back from the holding place
[[nodiscard]] int p940();         // the trough room's transport
[[nodiscard]] int p542();          // the brew cellar's way out, one time in five to the rune room
[[nodiscard]] int p702();          // the runes of the rune room are read
[[nodiscard]] int p858();          // the forced passage between the dome and the pump rooms
[[nodiscard]] int p75();          // the salt crossing
[[nodiscard]] int p724(Arg qualifier); // the falling word at the crossing places
[[nodiscard]] int p467(Arg kind); // the tail of the Ropewalks places
[[nodiscard]] int p21(Arg kind);  // the tail of the Cliff Steps places

// Mazes.
[[nodiscard]] int p105();         // a compass move in the Turning Galleries
[[nodiscard]] int p808(Arg place); // a new closed-exit mask for a Drift place
[[nodiscard]] int p65();          // the Drift shifts
[[nodiscard]] int p212();         // the Drift, once a turn
[[nodiscard]] int p820();         // the compass reversal

// Score, death and the game's phases.
[[nodiscard]] int p378();         // the score; says nothing
[[nodiscard]] int p322();         // the final report; the game ends
[[nodiscard]] int p154();         // the player dies
[[nodiscard]] int p803();         // a fatal event
[[nodiscard]] int p685();         // a fatal fall
[[nodiscard]] int p718();         // the answer to Q_RESURRECT
[[nodiscard]] int p410(Arg ask);  // readiness of the deposit
[[nodiscard]] int p149();         // the closing
[[nodiscard]] int p148();         // the final stage
[[nodiscard]] int p602();         // the second prologue
[[nodiscard]] int p528();         // the second start
[[nodiscard]] int p224(Arg variant); // the win

// The opponents and dangers: the murklings and the Rook, the event timer and
// the ambient messages, the wyvern and the other creatures, the hazards and
// stamina, the questions before a risky act, and hints.
[[nodiscard]] int p547();            // the band may grow; the dried meat is laid out again
[[nodiscard]] int p131();            // chooses the hoard object to give back next
[[nodiscard]] int p517(Arg mode);    // members leave: 0 one, 1 all, -1 all without loot
[[nodiscard]] int p380();            // the collection sweep
[[nodiscard]] int p245();            // one attack of the band
[[nodiscard]] int p246(Arg forced);  // the first meeting with the band
[[nodiscard]] int p671(Arg forced);  // the Rook
[[nodiscard]] int band_member_arrives(); // a member comes as the event timer runs out
[[nodiscard]] int p26();             // the suppression test: RESULT 1 suppressed, 0 free
[[nodiscard]] int p272();            // the event timer has run out
[[nodiscard]] int p609();            // an ambient message
[[nodiscard]] int p220();            // the one-off event
[[nodiscard]] int p536();            // the open packet taken, then lost
[[nodiscard]] int p383(Arg mode);    // the wyvern near: mode 0 every turn, 1 from GIVE
[[nodiscard]] int p243();            // the wyvern's roost, every turn there
[[nodiscard]] int p659();            // the darkling flees the light
[[nodiscard]] int p658(Arg chance1, Arg chance2); // the darkling met in the dark
[[nodiscard]] int p392();            // the pale shade near
[[nodiscard]] int p73();             // the firepot broken near a creature
[[nodiscard]] int p910();            // ARG2 thrown at or wielded against a creature
[[nodiscard]] int p945();            // the glow-newt fed to the toad
[[nodiscard]] int p529();            // the pendulum set going
[[nodiscard]] int p24();             // the pendulum's countdown and sweep
[[nodiscard]] int p690();            // the rising brew of the vats
[[nodiscard]] int p848();            // the stalker's approach
[[nodiscard]] int p549();            // the worn cork belt
[[nodiscard]] int p239();            // the firepot dropped
[[nodiscard]] int p771();            // the glass wall's mark moves on
[[nodiscard]] int p835();            // stamina, every turn
[[nodiscard]] int p902(Arg amount, Arg text, Arg container); // a drink
[[nodiscard]] int p122();            // a rest
[[nodiscard]] int p228();            // the mead sipped
[[nodiscard]] int p514();            // asks Q_ATTACK_21
[[nodiscard]] int p515();            // asks Q_ATTACK_BAND
[[nodiscard]] int p516();            // asks Q_ATTACK_25
[[nodiscard]] int p513();            // the attack on the glow-newt
[[nodiscard]] int p800();            // asks Q_RISKY_DROP
[[nodiscard]] int p660();            // asks Q_OBJ115
[[nodiscard]] int p226();            // answers Q_ATTACK_21
[[nodiscard]] int p247();            // answers Q_ATTACK_BAND
[[nodiscard]] int p632();            // answers Q_ATTACK_25
[[nodiscard]] int p223();            // answers Q_RISKY_DROP
[[nodiscard]] int p929();            // answers Q_AT_P283
[[nodiscard]] int p687();            // answers Q_PAID_OFFER and Q_PAID_CONFIRM
[[nodiscard]] int p552();            // answers Q_RESCUE_MAZE
[[nodiscard]] int p763();            // the fatal end at place 477
[[nodiscard]] int p405();            // the hint offer
[[nodiscard]] int p404();            // answers Q_HINT_OFFER and Q_HINT_CONFIRM
[[nodiscard]] int p936();            // the decline of a hint
[[nodiscard]] int p892();            // the progress hint

// Saving, restoring and the bookmark: the answers that p6 routes here.
[[nodiscard]] int p33();  // the bookmark questions
[[nodiscard]] int p250(); // restore a game saved moments ago?
[[nodiscard]] int p743(); // save? and play on after saving?
[[nodiscard]] int p744(); // the save itself
[[nodiscard]] int save_over(); // the save written over an old one of its name

// Object rules: special takes, the final stage's fetch, drops and throws,
// the checks before ALL, containers and liquids.
[[nodiscard]] int p374(); // the cage (and the newt in it)
[[nodiscard]] int p373(); // the newt
[[nodiscard]] int p375(); // the murklings, for the rags' word
[[nodiscard]] int p376(); // the crystal sphere
[[nodiscard]] int p379(); // the glow-pearl
[[nodiscard]] int p372(); // the salamander
[[nodiscard]] int p381(); // the old sword
[[nodiscard]] int p377(); // the jade tablet
[[nodiscard]] int p394(); // taking in the dark
[[nodiscard]] int p670(); // after every take
[[nodiscard]] int p876(); // the first take of an object
[[nodiscard]] int p651(); // the great mussel and the dirk
[[nodiscard]] int p805(); // the final stage's fetch
[[nodiscard]] int p809(); // the fetched object goes back to the hoard
[[nodiscard]] int p729(); // the fork and the rope in the final stage
[[nodiscard]] int p872(); // the hermit at his fire
[[nodiscard]] int p235(); // dropping the glow-pearl
[[nodiscard]] int p236(); // dropping the crystal needle
[[nodiscard]] int p232(); // the newt let out of the cage
[[nodiscard]] int p233(); // dropping the cage
[[nodiscard]] int p237(); // dropping the goblet
[[nodiscard]] int p935(); // drops at the Drift's edge
[[nodiscard]] int p305(); // the honeycomb is used up
[[nodiscard]] int p846(); // a throw from the Pit Below into the Drowning Pool
[[nodiscard]] int p878(); // the throw
[[nodiscard]] int p795(); // the weighted net
[[nodiscard]] int p291();         // an ALL command before its iteration
[[nodiscard]] int p234(Arg mode); // a drop of ALL and worn objects
[[nodiscard]] int p888();         // what CONTAINER holds, into RESULT
[[nodiscard]] int p321(Arg ask);  // a container of LIQUID120
[[nodiscard]] int p320(Arg ask);  // a container of LIQUID121
[[nodiscard]] int p218(); // pour out CONTAINER
[[nodiscard]] int p268(); // pour out or spill CONTAINER
[[nodiscard]] int p903(); // water on the bellweed
[[nodiscard]] int p634(); // rock oil on the door
[[nodiscard]] int p904(); // water on the door
[[nodiscard]] int p304(); // feeding the great bellweed
[[nodiscard]] int p238(); // a container dropped
[[nodiscard]] int p306(); // the dried meat given to the hermit
[[nodiscard]] int p126(Arg mode); // the mash is needed
[[nodiscard]] int p883(); // a container or liquid offered to the cat

// Scenery words of place groups. Each answers the words it knows and ends
// the turn, or marks a word as scenery and lets the caller go on.
[[nodiscard]] int p448(); // the Warrens
[[nodiscard]] int p362(); // the pump rooms
[[nodiscard]] int p50();  // the Black Mere's shore and the Ring of Stones
[[nodiscard]] int p80();  // the Waymeet and its neighbours
[[nodiscard]] int p476(); // the start area (also at places 519..538)
[[nodiscard]] int p475(); // the Sluice Head
[[nodiscard]] int p474(); // the way to the Moor Gate
[[nodiscard]] int p479(); // the Crossing and the brook bank
[[nodiscard]] int p22(Arg kind);  // looks of the Cliff Steps and the Ropewalks
[[nodiscard]] int p679(Arg kind); // grass and heather of the Stonefold and the stair
[[nodiscard]] int p20(Arg kind);  // refusals of the Cliff Steps and the Ropewalks
[[nodiscard]] int p297(Arg text, Arg qualifier); // notices and writing
[[nodiscard]] int p298(); // the ladder
[[nodiscard]] int p396(); // the flowers
[[nodiscard]] int p898(); // the Sluices' walls
[[nodiscard]] int p814(); // the brew stream of the holding rooms
[[nodiscard]] int p138(); // the dunes of the Drift's edge

// Shared procedures of place handlers.
[[nodiscard]] int p539(); // the light-bridge
[[nodiscard]] int p698(); // the vat-worm
[[nodiscard]] int p129(); // the silver teeth
[[nodiscard]] int p626(Arg text, Arg qualifier); // refused while protected
[[nodiscard]] int p140(); // the protected-object check before a passage
[[nodiscard]] int p884(Arg qualifier); // the silver teeth turn up
[[nodiscard]] int p831(Arg variant);   // the warding ring taken at the Trap Room
[[nodiscard]] int p817(Arg text, Arg qualifier); // the needle points the way
[[nodiscard]] int p756(); // no water to fill from

// The skystone looked at or read: says its runes, or leaves it to LOOK.
[[nodiscard]] int p703();          // the skystone looked at or read

// The lamp and the magic words.
[[nodiscard]] int lamp_lights_up(); // light where it was dark: the darkling flees, the place is seen

// Places.
[[nodiscard]] int teleport_to_deposit(); // the words of the Chamber and the Colonnade
