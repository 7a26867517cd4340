// Minimal bodies of procedures that the turn cycle and the default replies
// call directly but that belong to rules written later. Each does nothing,
// except the handler of QUIT, which asks for that confirmation. Whoever
// writes one of them deletes its body here.
#include "proc.h"
#include "procs.h"

namespace {

// The handler of QUIT, whole already: it asks, and the input section answers.
[[nodiscard]] int p695()
{
    value[QUESTION] = Q_QUIT;
    return say_end(ASK_GIVE_UP);
}

} // namespace

HANDLERS({
    HANDLER(QUIT, p695),
})
