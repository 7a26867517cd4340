// Minimal bodies of procedures that the turn cycle and the default replies
// call directly but that belong to rules written later. Each does nothing,
// except the handler of QUIT, which asks for that confirmation. Whoever
// writes one of them deletes its body here.
#include "proc.h"
#include "procs.h"

int p234(Arg) { return 0; }
int p291() { return 0; }
int p320(Arg) { return 0; }
int p321(Arg) { return 0; }
int p476() { return 0; }
int p80() { return 0; }
int p396() { return 0; }
int p479() { return 0; }
int p729() { return 0; }
int p805() { return 0; }

// Called by the world events and the travel helpers.
int p20(Arg) { return 0; }
int p140() { return 0; }
int p809() { return 0; }
int p831(Arg) { return 0; }

// Called by the object verbs.
int p394() { return 0; }
int p670() { return 0; }
int p372() { return 0; }
int p373() { return 0; }
int p374() { return 0; }
int p375() { return 0; }
int p376() { return 0; }
int p377() { return 0; }
int p379() { return 0; }
int p381() { return 0; }
int p232() { return 0; }
int p233() { return 0; }
int p235() { return 0; }
int p236() { return 0; }
int p237() { return 0; }
int p305() { return 0; }
int p795() { return 0; }
int p878() { return 0; }
int p935() { return 0; }
int p238() { return 0; }
int p218() { return 0; }
int p268() { return 0; }
int p304() { return 0; }

// Called by the looking and reading commands.
int p539() { return 0; }

namespace {

// The handler of QUIT, whole already: it asks, and the input section answers.
int p695()
{
    value[QUESTION] = Q_QUIT;
    return say_end(ASK_GIVE_UP);
}

} // namespace

HANDLERS({
    HANDLER(QUIT, p695),
})
