// A fixture for tests of saved games, history and persistent data: a fresh
// game directory made current for the test, a cleared world, no history, no
// snapshots, and empty command words.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "output.h"
#include "parser.h"
#include "saves.h"
#include "testing.h"
#include "undo.h"

// What the pending output holds, as the text interpreter left it (before any
// layout); it is emptied.
inline std::string pending_output()
{
    std::string text = text_buf ? std::string(text_buf, lptr) : std::string();
    zap_text();
    return text;
}

class GameDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char here[4096];
        start_dir_ = getcwd(here, sizeof here) ? here : "/tmp";
        dir_ = make_temp_dir();
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        // The automatic save holds its files open: not another test's.
        autosave_begin();
        clear_world();
        undo_release();
        arg1_word[0] = arg2_word[0] = long_word[0] = say_buf[0] = 0;
        except_count = 0;
        zap_text();
        upcase = 0;
    }
    void TearDown() override
    {
        autosave_files_changed();
        undo_release();
        if (chdir(start_dir_.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << start_dir_;
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0)
            ADD_FAILURE() << "cannot remove " << dir_;
    }
    // A command of one or two words, as the parser leaves it.
    static void command(int arg1, int arg2 = -1, const char* word2 = "")
    {
        value[ARG1] = arg1;
        value[ARG2] = arg2;
        value[STATUS] = arg2 == -1 ? 1 : 2;
        std::snprintf(arg2_word, WORD_SIZE, "%s", word2);
    }
    std::string dir_;

private:
    std::string start_dir_;
};
