// The I/O floor of the automatic save: its files written with nothing else
// done, the way the game writes them and the plainest way.
#include "floor.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string read_all(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Measures what happens between its start and cost(): wall time and this
// process's CPU time.
class Meter {
public:
    Meter() : start_(std::chrono::steady_clock::now()) { getrusage(RUSAGE_SELF, &usage_); }
    Cost cost() const
    {
        rusage now{};
        getrusage(RUSAGE_SELF, &now);
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(),
                seconds(now.ru_utime) - seconds(usage_.ru_utime), seconds(now.ru_stime) - seconds(usage_.ru_stime)};
    }

private:
    std::chrono::steady_clock::time_point start_;
    rusage usage_{};
};

void put(int fd, const void* data, std::size_t len, off_t at)
{
    if (pwrite(fd, data, len, at) != static_cast<ssize_t>(len))
        std::perror("floor: pwrite");
}

// A file and its spare, both holding bytes, open, the way the game keeps
// its game file and its last screen: each write goes into the spare, which
// then trades names with the file.
class Pair {
public:
    Pair(const std::string& name, const std::string& bytes) : name_(name), spare_name_(name + ".new"), bytes_(bytes)
    {
        write_all(name_, bytes_);
        write_all(spare_name_, bytes_);
        fd_[0] = open(name_.c_str(), O_RDWR);
        fd_[1] = open(spare_name_.c_str(), O_RDWR);
    }
    ~Pair()
    {
        for (int fd : fd_)
            if (fd >= 0)
                close(fd);
    }
    void write()
    {
        put(fd_[1], bytes_.data(), bytes_.size(), 0);
        if (renameat2(AT_FDCWD, spare_name_.c_str(), AT_FDCWD, name_.c_str(), RENAME_EXCHANGE) != 0)
            std::perror("floor: renameat2");
        std::swap(fd_[0], fd_[1]);
    }

private:
    std::string name_, spare_name_, bytes_;
    int fd_[2] = {-1, -1};
};

} // namespace

SaveFiles files_left(const std::string& game_dir)
{
    // The history is kept in two files that take turns; the longer one is
    // the history as the run left it.
    std::string history = read_all(game_dir + "/_zamrok.zah");
    std::string spare = read_all(game_dir + "/_zamrok.zah.new");
    if (spare.size() > history.size())
        history = std::move(spare);
    return {read_all(game_dir + "/_zamrok.zam"), history, read_all(game_dir + "/_zamrok.zal")};
}

Cost writes_floor(const std::string& dir, const SaveFiles& files, long n, long screens)
{
    Pair game(dir + "/floor.zam", files.game), screen(dir + "/floor.zal", files.screen);
    const int history = open((dir + "/floor.zah").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    // The history file: its length, the block from its leading zeros on,
    // the checksum and the position.
    const bool with_history = files.history.size() >= 12;
    const std::size_t block = with_history ? files.history.size() - 12 : 0;
    const unsigned char* body = reinterpret_cast<const unsigned char*>(files.history.data()) + 4;
    std::vector<unsigned char> out;
    std::size_t done = 0;
    const Meter meter;
    for (long i = 0; i < n; ++i) {
        if (with_history) {
            // This prompt's share of the history, and the trailer behind it.
            const std::size_t end = block * static_cast<std::size_t>(i + 1) / static_cast<std::size_t>(n);
            out.assign(body + done, body + end);
            out.insert(out.end(), body + block, body + block + 8);
            put(history, out.data(), out.size(), static_cast<off_t>(4 + done));
            const int32_t length = static_cast<int32_t>(end);
            put(history, &length, 4, 0);
            done = end;
        }
        game.write();
        if ((i + 1) * screens / n != i * screens / n)
            screen.write();
    }
    const Cost cost = meter.cost();
    close(history);
    return cost;
}

Cost copies_floor(const std::string& dir, const SaveFiles& files, long n)
{
    const std::pair<std::string, const std::string*> copies[] = {
        {dir + "/copy.zam", &files.game}, {dir + "/copy.zah", &files.history}, {dir + "/copy.zal", &files.screen}};
    const Meter meter;
    for (long i = 0; i < n; ++i)
        for (const auto& [name, bytes] : copies) {
            const std::string temp = name + ".new";
            std::FILE* f = std::fopen(temp.c_str(), "wb");
            if (!f)
                continue;
            std::fwrite(bytes->data(), 1, bytes->size(), f);
            std::fclose(f);
            std::rename(temp.c_str(), name.c_str());
        }
    return meter.cost();
}
