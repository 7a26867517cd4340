// Minimal bodies of procedures that the turn cycle and the default replies
// call directly but that belong to rules written later. Each does nothing,
// except the suppression test, which suppresses, and the handler of QUIT,
// which asks for that confirmation. Whoever writes one of them deletes its
// body here.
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
int p771() { return 0; }
int p805() { return 0; }

// Called by the world events and the travel helpers.
int p20(Arg) { return 0; }
int p24() { return 0; }
// Until the suppression test is written nothing is suppressed.
int p26()
{
    let(RESULT, 1);
    return 0;
}
int p140() { return 0; }
int p220() { return 0; }
int p243() { return 0; }
int p245() { return 0; }
int p246(Arg) { return 0; }
int p272() { return 0; }
int p380() { return 0; }
int p383(Arg) { return 0; }
int p392() { return 0; }
int p405() { return 0; }
int p536() { return 0; }
int p547() { return 0; }
int p549() { return 0; }
int p609() { return 0; }
int p659() { return 0; }
int p671(Arg) { return 0; }
int p690() { return 0; }
int p809() { return 0; }
int p831(Arg) { return 0; }
int p835() { return 0; }
int p848() { return 0; }

// Called by the looking and reading commands.
int p539() { return 0; }
int p660() { return 0; }

int p223() { return 0; }
int p226() { return 0; }
int p247() { return 0; }
int p404() { return 0; }
int p552() { return 0; }
int p632() { return 0; }
int p687() { return 0; }
int p763() { return 0; }
int p929() { return 0; }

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
