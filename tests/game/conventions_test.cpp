// The conventions every game procedure follows.
#include "harness.h"

namespace {

int calls;
int ends_the_turn()
{
    ++calls;
    loop = 1;
    return 0;
}
int goes_on()
{
    ++calls;
    return 0;
}

int caller_of(Proc first, Proc second)
{
    CALL(first());
    CALL(second());
    return 0;
}

} // namespace

using ConventionsTest = GameTest;

TEST_F(ConventionsTest, ChanceTermDrawsAfterAFalseTerm)
{
    bare_world(1);
    value[ARG1] = 765;
    // A false first term decides the condition, and the chance still draws.
    const int both = all_of({anyof(766, -1), irand(100) < 50});
    EXPECT_EQ(both, 0);
    EXPECT_EQ(draw_count(), 1);
    const int either = any_of({anyof(765, -1), irand(100) < 50});
    EXPECT_EQ(either, 1);
    EXPECT_EQ(draw_count(), 2);
    // So the next draw is the third of the sequence from seed 1.
    EXPECT_EQ(irand(32768), 26151);
}

TEST_F(ConventionsTest, CallStopsAtTheEndOfTheTurn)
{
    calls = 0;
    caller_of(ends_the_turn, goes_on);
    EXPECT_EQ(calls, 1);
    loop = 0;
    caller_of(goes_on, goes_on);
    EXPECT_EQ(calls, 3);
}

TEST_F(ConventionsTest, ReferenceArgumentsStayReferences)
{
    bare_world(1);
    bitmod(FLAG_SET, 42, SEEN);
    let_ref(OBJ_LOOP, 42);
    Frame<2> f{var(OBJ_LOOP), num(42)};
    EXPECT_EQ(f.type[0], -1);
    EXPECT_EQ(lbitest(0, SEEN, f.val, f.type), 1);  // the entity's flag
    EXPECT_EQ(lbitest(1, SEEN, f.val, f.type), 0);  // a plain number's own bits
    EXPECT_EQ(lbitest(0, IS_OBJECT, f.val, f.type), 1);
    // A plain store makes a reference variable plain again.
    let(OBJ_LOOP, 5);
    EXPECT_EQ(typeword(OBJ_LOOP), 0);
    EXPECT_EQ(evar(OBJ_LOOP), OBJ_LOOP);
}

TEST_F(ConventionsTest, HandlersOutsideTheTableAreNotCalled)
{
    // A verdict left in a word variable goes to the kernel's diagnostic.
    testing::internal::CaptureStderr();
    run(call_handler(BAD_WORD));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("bad word"), std::string::npos);
    // An object without code of its own runs the no-op handler.
    run(call_handler(50));
    EXPECT_FALSE(ended());
}

TEST_F(ConventionsTest, HandlerTable)
{
    // Refnos without code of their own keep the no-op handler.
    for (int refno : {0, 1, 2, 3, 50, 194, 265, 317, 673, 674, 677, 699, LIMBO, CARRIED, 704,
                      722, 723, 1143})
        EXPECT_EQ(procs[refno], p0) << "refno " << refno;
    EXPECT_NE(procs[QUIT], p0);
    EXPECT_EQ(game_init, p1);
    EXPECT_EQ(game_repeat, p2);
}

TEST_F(ConventionsTest, TheRecordShowsTheVariantChosen)
{
    // A cyclic reply goes round its variants from where the game set it.
    value[1493] = 6;
    say(0, 1493, 0);
    say(0, 1493, 0);
    say(0, 1493, 0);
    ASSERT_EQ(saids.size(), 3u);
    EXPECT_EQ(saids[0].variant, 6);
    EXPECT_EQ(saids[1].variant, 7);
    EXPECT_EQ(saids[2].variant, 0);
    // A plain text follows its qualifier.
    say(SAY_KEEP_QUALIFIER, 1723, 1);
    EXPECT_EQ(saids.back().variant, 1);
    EXPECT_EQ(saids.back().flags, SAY_KEEP_QUALIFIER);
}
