/*
 * Runs the program as a child process and holds the file, settings and exit helpers the tests
 * share. run_program writes the input into a directory, starts the program there through the
 * shell, and reads the redirected output back into a RunResult. Tests that call the kernel in
 * their own process use reset_settings and ExitGuard instead, since they share its globals and its
 * exit.
 */
#include "testing.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

std::string make_temp_dir()
{
    char tmpl[] = "/tmp/zamrok-test-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return dir ? dir : "/tmp";
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_file(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

RunResult run_program(const std::vector<std::string>& args, const std::string& input,
                      const std::string& home)
{
    const std::string dir = home.empty() ? make_temp_dir() : home;
    write_file(dir + "/stdin.txt", input);
    std::string cmd = "cd '" + dir + "' && HOMEPATH='" + dir + "' '" ZAMROK_BIN "'";
    for (const std::string& a : args)
        cmd += " '" + a + "'";
    cmd += " < stdin.txt > stdout.txt 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    RunResult r;
    // -1 stands for a shell that did not exit normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_file(dir + "/stdout.txt");
    r.err = read_file(dir + "/stderr.txt");
    return r;
}

#include "config.h"
#include "settings.h"
#include "startup.h"

void reset_settings()
{
    conf_reset();
    justify = 0;
    compress = 0;
    compact = 'N';
    Linlen = 80;
    Screen = 24;
    Margin = 1;
    Maxlen = 78;
    end_pause = 1;
    log_path.clear();
    dump_name.clear();
    com_name.clear();
    dbs_dir.clear();
    dbs_dir_given = false;
}

namespace {

bool guarding = false;

void left_through_exit()
{
    if (guarding) {
        std::fputs("kernel test ended through the kernel's exit\n", stderr);
        // _Exit replaces the kernel's own status, which may be 0, with a failure, and runs no
        // further exit handlers.
        std::_Exit(1);
    }
}

} // namespace

ExitGuard::ExitGuard()
{
    // The static registers the handler once, however many guards are made.
    static const bool registered = std::atexit(left_through_exit) == 0;
    (void)registered;
    guarding = true;
}

ExitGuard::~ExitGuard() { guarding = false; }
