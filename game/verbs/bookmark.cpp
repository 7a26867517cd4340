// The bookmark: one copy of the world kept in memory for the run, stored and
// recalled on request. A recall costs a penalty point each time.
#include "proc.h"
#include "procs.h"
#include "service.h"
#include "undo.h"

// The answers to "keep a bookmark?" and "go back to it?".
[[nodiscard]] int p33()
{
    const int q = value[QUESTION];
    value[QUESTION] = Q_NONE;
    const int yes = is_yes(), no = is_no();
    if (q == Q_MEMSAVE) {
        // The bookmark word itself, answered at once, counts as yes.
        if (any_of({yes, anyof(BOOKMARK, -1)})) {
            if (memstore(SNAPSHOT_STORE) == 0)
                return say_end(BOOKMARK_KEPT);
            return say_end(BOOKMARK_FAILED);
        }
    } else if (yes) {
        if (memstore(SNAPSHOT_RECALL) == 0) {
            value[PENALTY] += 1;
            bitmod(FLAG_SET, STATUS, MOVED);
            return say_end(BOOKMARK_RECALLED);
        }
        return say_end(NO_BOOKMARK);
    }
    if (no)
        return say_end(AS_YOU_WISH);
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

namespace {

// BOOKMARK: explains the bookmark once and asks Q_MEMSAVE; later it keeps
// the bookmark at once.
[[nodiscard]] int p593()
{
    if (value[PHASE] < PH_PLAY)
        return say_end_keep(NOT_BEFORE_PLAY, 1);
    value[QUESTION] = Q_MEMSAVE;
    // Explained once; after that the word keeps the bookmark at once.
    if (bitest(PROGRESS_FLAGS2, 11)) {
        CALL(p33());
        return 0;
    }
    say(SAY_KEEP_QUALIFIER, BOOKMARK_EXPLAINED, 0);
    bitmod(FLAG_SET, PROGRESS_FLAGS2, 11);
    return say_end(ASK_GO_AHEAD);
}

// RECALL: asks Q_MEMRESTORE when a bookmark is kept.
[[nodiscard]] int p704()
{
    int none = 0;
    special(SP_NO_SNAPSHOT, &none);
    if (none)
        return say_end(NO_BOOKMARK);
    value[QUESTION] = Q_MEMRESTORE;
    say(SAY_KEEP_QUALIFIER, BOOKMARK_EXPLAINED, 1);
    return say_end(ASK_GO_AHEAD);
}

} // namespace

HANDLERS({
    HANDLER(BOOKMARK, p593),
    HANDLER(RECALL, p704),
})
