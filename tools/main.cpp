// zamrok-db: checks the text source, lists it, and builds the text database,
// its header form, the text tables and the header of its names from it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "database.h"
#include "listing.h"
#include "names.h"
#include "source.h"
#include "startup.h"

namespace {

const char* const USAGE =
    "Usage: zamrok-db --check DIR\n"
    "       zamrok-db --list DIR\n"
    "       zamrok-db --build DIR --dat FILE --header FILE --tables FILE --install NAME\n"
    "                [--names FILE] [--title TITLE]\n";

// Exit status 2 means a wrong command line; 1 means problems in the source or a failed write.
int usage()
{
    std::fputs(USAGE, stderr);
    return 2;
}

// Prints the problems and returns true when there are none. The sort is stable, so problems on the
// same line stay in the order the checks found them.
bool report(Problems& p)
{
    // In source order, whichever step found them.
    std::stable_sort(p.list.begin(), p.list.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    for (const auto& s : p.list)
        std::fprintf(stderr, "%s:%d: %s\n", s.file.c_str(), s.line, s.reason.c_str());
    if (p.any())
        std::fprintf(stderr, "zamrok-db: %zu problem%s in the text source\n", p.list.size(),
                     p.list.size() == 1 ? "" : "s");
    return !p.any();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    const std::string dir = argv[2];
    std::string dat, header, tables, install, names, title = VERSION_STAMP;
    for (int i = 3; i < argc; ++i) {
        // Each option takes a value, so one left at the end of the line is an error.
        if (i + 1 >= argc)
            return usage();
        const std::string opt = argv[i];
        const std::string val = argv[++i];
        if (opt == "--dat")
            dat = val;
        else if (opt == "--header")
            header = val;
        else if (opt == "--tables")
            tables = val;
        else if (opt == "--install")
            install = val;
        else if (opt == "--names")
            names = val;
        else if (opt == "--title")
            title = val;
        else
            return usage();
    }
    if (mode != "--check" && mode != "--list" && mode != "--build")
        return usage();
    if (mode == "--build" && (dat.empty() || header.empty() || tables.empty() || install.empty()))
        return usage();

    // Every step adds to the same list instead of stopping, so one run shows the problems of all
    // of them.
    Problems p;
    const Source src = read_source(dir, p);
    check_names(src, p);
    check_states(src, p);
    // Nameless objects, words and variables are refused only when --names is given, in any mode.
    if (!names.empty())
        require_names(src, p);
    // Built even for --check, because compiling the prose can find problems of its own.
    const Database db = build_database(src, title, p);
    // Nothing is listed or written until the source has passed.
    if (!report(p))
        return 1;
    if (mode == "--list") {
        print_listing(stdout, src, db);
        return 0;
    }
    if (mode == "--check")
        return 0;
    const auto raw = scrambled(db);
    // The first writer that fails stops the rest. The cleanup below removes all the named outputs,
    // including older ones whose writer never ran, so the next build has to make them again.
    if (!write_dat(dat, raw) || !write_header(header, raw) || !write_tables(tables, db, install) ||
        (!names.empty() && !write_names(names, src))) {
        std::fprintf(stderr, "zamrok-db: cannot write the output files\n");
        // Half-written outputs would look up to date to the next build.
        for (const std::string& f : {dat, header, tables, names})
            if (!f.empty())
                std::remove(f.c_str());
        return 1;
    }
    return 0;
}
