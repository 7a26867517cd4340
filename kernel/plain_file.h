// Opening the game's own files: a plain file only, never through a symbolic
// link, and never waiting on a pipe or a device that happens to bear the name.
#pragma once

#include <cstdio>
#include <string>

// How the file is opened.
enum class Open {
    read,        // an existing file, for reading ("rb")
    update,      // an existing file, for reading and writing ("r+b")
    update_new,  // as update, made when missing
    append,      // for appending, made when missing ("ab+")
    replace,     // emptied or made, for writing ("wb+")
};

// The stream, or nullptr with errno telling why (ELOOP for a link, EINVAL
// for anything but a plain file).
std::FILE* open_plain_file(const std::string& name, Open how);
