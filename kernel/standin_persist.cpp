// Stand-ins for the parser's and the vocabulary's state until they land.
// They are weak so that the real definitions, once linked, take their place
// without a clash.
#include <cstdio>
#include <cstring>

#include "image.h"
#include "persist_deps.h"

[[gnu::weak]] char arg1_word[WORD_SIZE];
[[gnu::weak]] char arg2_word[WORD_SIZE];
[[gnu::weak]] char long_word[LINE_SIZE];
[[gnu::weak]] char say_buf[LINE_SIZE];
[[gnu::weak]] int except[EXCEPT_SIZE];
[[gnu::weak]] int except_count = 0;

namespace {
int qtext, qstat, qarg1, qarg2;
char qargw1[WORD_SIZE], qargw2[WORD_SIZE];
} // namespace

[[gnu::weak]] void input_store(int op, int* slot)
{
    if (op == INPUT_SAVE) {
        qtext = *slot;
        qstat = value[STATUS];
        qarg1 = value[ARG1];
        std::memcpy(qargw1, arg1_word, WORD_SIZE);
        qarg2 = value[STATUS] == 2 ? value[ARG2] : -1;
        if (value[STATUS] == 2)
            std::memcpy(qargw2, arg2_word, WORD_SIZE);
        else
            qargw2[0] = 0;
        return;
    }
    *slot = qtext;
    value[STATUS] = qstat;
    value[ARG1] = qarg1;
    value[ARG2] = qarg2;
    std::memcpy(arg1_word, qargw1, WORD_SIZE);
    std::memcpy(arg2_word, qargw2, WORD_SIZE);
}

[[gnu::weak]] void fake(int which, int refno)
{
    (void)refno;
    std::snprintf(which == 1 ? arg1_word : arg2_word, WORD_SIZE, "%s", "*GLITCH*");
}
