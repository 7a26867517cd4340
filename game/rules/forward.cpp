// Minimal bodies of procedures that the turn cycle and the default replies
// call directly but that belong to rules written later. Each does nothing,
// except the final report, which ends the game so that a confirmed quit
// quits, and the handler of QUIT, which asks for that confirmation. Whoever
// writes one of them deletes its body here.
#include "proc.h"
#include "procs.h"

int p4() { return 0; }
int p5() { return 0; }

int p147() { return 0; }
int p152(Arg) { return 0; }
int p154() { return 0; }
int p234(Arg) { return 0; }
int p291() { return 0; }
int p320(Arg) { return 0; }
int p321(Arg) { return 0; }
int p322()
{
    CALL(finita());
    return 0;
}
int p476() { return 0; }
int p729() { return 0; }
int p771() { return 0; }
int p805() { return 0; }
int p820() { return 0; }


int p33() { return 0; }
int p223() { return 0; }
int p226() { return 0; }
int p247() { return 0; }
int p250() { return 0; }
int p404() { return 0; }
int p552() { return 0; }
int p632() { return 0; }
int p687() { return 0; }
int p718() { return 0; }
int p743() { return 0; }
int p744() { return 0; }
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
