// Opening the game's own files as plain files.
#include "plain_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* open_plain_file(const std::string& name, Open how)
{
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const char* mode = "rb";
    switch (how) {
    case Open::read:
        flags |= O_RDONLY;
        break;
    case Open::update:
        flags |= O_RDWR;
        mode = "r+b";
        break;
    case Open::update_new:
        flags |= O_RDWR | O_CREAT;
        mode = "r+b";
        break;
    case Open::append:
        flags |= O_RDWR | O_CREAT | O_APPEND;
        mode = "ab+";
        break;
    case Open::replace:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        mode = "wb+";
        break;
    }
    // O_TRUNC on a pipe or device would act before the check below: look
    // first, then open, then make sure the file opened is the one looked at.
    if (how == Open::replace) {
        struct stat st;
        if (lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            errno = S_ISLNK(st.st_mode) ? ELOOP : EINVAL;
            return nullptr;
        }
    }
    const int fd = open(name.c_str(), flags, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st;
    const int error = fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        close(fd);
        errno = error;
        return nullptr;
    }
    // Reads and writes of a plain file never wait; blocking mode is only
    // what the stdio calls expect.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, mode);
    if (!f) {
        const int fdopen_error = errno;
        close(fd);
        errno = fdopen_error;
    }
    return f;
}
