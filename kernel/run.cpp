// The state of this run of the program.
#include "run.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::string program_path;
std::string program_dir;
std::string dbs_dir;
bool dbs_dir_given = false;
std::string com_name;
std::FILE* com_file = nullptr;
std::string dump_name;
std::string log_path;
std::FILE* log_file = nullptr;
int end_pause = 1;
std::string odir;
const char* truname = "_zamrok";
bool game_dir_ready = true;

namespace {

int lock_fd = -1;

} // namespace

const char* user_root()
{
    const char* root = std::getenv("HOMEPATH");
    return root ? root : std::getenv("HOME");
}

bool lock_game_dir()
{
    lock_fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_fd < 0)
        return true; // no lock to be had: play as before
    if (flock(lock_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    close(lock_fd);
    lock_fd = -1;
    return false;
}

void release_game_dir()
{
    if (lock_fd >= 0)
        close(lock_fd);
    lock_fd = -1;
}

void kernel_exit(int status)
{
    std::fflush(stdout);
    release_game_dir();
    if (!odir.empty() && chdir(odir.c_str()) != 0) {
        // the start directory is gone; nothing to return to
    }
    std::exit(status);
}
