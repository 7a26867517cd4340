// The names the fault fixture's checks read, in the form of the generated
// names header: a variable, objects, and the named states of one of them.
constexpr int LANTERN = 7;                       // object
constexpr int GATE = 6;                          // object
static_assert(HERE == 1146, "");                 // variable
constexpr int TURNS = 1150;                      // variable

// States, by the entry they belong to.
constexpr int LANTERN_DARK = 0;                  // state of LANTERN
constexpr int LANTERN_LIT = 1;                   // state of LANTERN
