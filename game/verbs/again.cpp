// AGAIN: the parser calls this handler while it reads a sentence that holds
// the repeat word, before it repeats the sentence before.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// A one-word AGAIN repeats; "r" before an object drops it (the parser looks
// the word after AGAIN up without typo correction, so an object arrives
// here); any other second word is refused, and the repetition the parser
// still prepares never runs, as the turn has ended.
[[nodiscard]] int p23()
{
    if (!two_words())
        return 0;
    CALL(p222());
    if (all_of({typed("r"), is_object(value[ARG2])})) {
        rewrite_word(AGAIN, DROP);
        return 0;
    }
    return say_end_naming(NOT_CARRYING, ARG2);
}

} // namespace

HANDLERS({
    HANDLER(AGAIN, p23),
})
