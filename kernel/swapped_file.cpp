// A file replaced whole by trading names with a spare held open beside it.
#include "swapped_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "saves.h"

namespace {

// Opens file for reading and writing (creating it when create is set) and
// gives its size; 0, or the errno of why it could not. Only a plain file
// will do: a spare that is a link or a directory is not written through.
int open_plain(const std::string& file, bool create, int& fd, std::size_t& size)
{
    fd = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
    if (fd < 0)
        return errno ? errno : EIO;
    struct stat st;
    int error = fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        close(fd);
        fd = -1;
        return error;
    }
    size = static_cast<std::size_t>(st.st_size);
    return 0;
}

// Trading names is not to be had on this file system.
bool cannot_trade(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

} // namespace

int write_at(int fd, const unsigned char* data, std::size_t len, off_t at)
{
    while (len > 0) {
        const ssize_t n = pwrite(fd, data, len, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 && errno ? errno : EIO;
        data += n;
        len -= static_cast<std::size_t>(n);
        at += n;
    }
    return 0;
}

bool still_named(int fd, const std::string& file)
{
    struct stat held, named;
    return fstat(fd, &held) == 0 && lstat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void SwappedFile::forget()
{
    for (int* fd : {&file_, &spare_})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

int SwappedFile::write(const std::string& file, const unsigned char* data, std::size_t len)
{
    if (file != name_) {
        forget();
        name_ = file;
    }
    if (!can_trade_)
        return write_file_atomic(file, data, len);
    const std::string spare_name = file + TEMP_SUFFIX;
    // Trading names with a spare that is no longer ours would put whatever
    // now lies under its name (another file, a directory, a link) in the
    // game's place.
    if ((file_ >= 0 && !still_named(file_, file)) || (spare_ >= 0 && !still_named(spare_, spare_name)))
        forget();
    int error = spare_ < 0 ? open_plain(spare_name, true, spare_, spare_size_) : 0;
    if (error != 0)
        return error;
    // In two halves, so that a test can stop the writer between them.
    error = write_at(spare_, data, len / 2, 0);
    save_step(SAVE_STEP_HALF_WRITTEN);
    if (error == 0)
        error = write_at(spare_, data + len / 2, len - len / 2, static_cast<off_t>(len / 2));
    if (error == 0 && spare_size_ > len && ftruncate(spare_, static_cast<off_t>(len)) != 0)
        error = errno ? errno : EIO;
    if (error != 0) {
        forget();
        return error;
    }
    spare_size_ = len;
    save_step(SAVE_STEP_BEFORE_RENAME);
    // The file as it is becomes the next write's spare; there is none before
    // the first write, and then the spare only takes its name.
    if (file_ < 0 && open_plain(file, false, file_, file_size_) != 0)
        file_ = -1;
    if (file_ >= 0) {
        if (renameat2(AT_FDCWD, spare_name.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
            std::swap(file_, spare_);
            std::swap(file_size_, spare_size_);
            return 0;
        }
        can_trade_ = !cannot_trade(errno);
    }
    if (std::rename(spare_name.c_str(), file.c_str()) != 0) {
        error = errno ? errno : EIO;
        forget();
        return error;
    }
    if (file_ >= 0)
        close(file_);
    file_ = std::exchange(spare_, -1);
    file_size_ = spare_size_;
    if (!can_trade_)
        forget();
    return 0;
}
