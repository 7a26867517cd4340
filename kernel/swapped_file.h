// A file that is replaced whole at every write and never seen half-written,
// for the files the automatic save rewrites at every prompt.
//
// The new contents go into a spare file beside it (its name with
// TEMP_SUFFIX), and then the two trade names in one step, so that the name
// holds the old contents or the new, whatever moment a kill comes at. Both
// files stay open from one write to the next, and the spare is overwritten
// in place rather than made anew: a file made or emptied and then renamed
// over another is flushed to the disk at once on common file systems (ext4
// does, so that a crash does not leave it empty), which costs many times the
// write itself. Trading names moves no data and deletes no file.
//
// Where the file system cannot trade names, each write falls back to a new
// temporary file renamed over the old one.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

// Writes len bytes of data at offset at of the open file fd, however many
// calls that takes: 0, or the errno of why it could not.
int write_at(int fd, const unsigned char* data, std::size_t len, off_t at);
// True when the open file fd is still the file under the name file, itself
// and not a link to it: a file held open from one write to the next may have
// been deleted or replaced since, and writing it would then miss the name.
bool still_named(int fd, const std::string& file);

class SwappedFile {
public:
    SwappedFile() = default;
    SwappedFile(const SwappedFile&) = delete;
    SwappedFile& operator=(const SwappedFile&) = delete;
    ~SwappedFile() { forget(); }

    // Makes the file named file (in the current directory) hold len bytes
    // of data: 0, or the errno of why it could not, the file then holding
    // what it held before.
    int write(const std::string& file, const unsigned char* data, std::size_t len);
    // Closes both files, so that the next write looks at them afresh: for
    // when they were changed by other means.
    void forget();

private:
    std::string name_;
    int file_ = -1, spare_ = -1; // open on the name and on the spare name
    std::size_t file_size_ = 0, spare_size_ = 0;
    bool can_trade_ = true;
};
