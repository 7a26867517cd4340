// The persistent-data file.
#include "pdata.h"

#include <cstdio>

#include "plain_file.h"
#include "run.h"

int get_pdata(int offset)
{
    if (!game_dir_ready)
        return -1;
    std::FILE* f = open_plain_file(PDATA_NAME, Open::read);
    if (!f)
        return -1;
    int result = 1;
    if (offset > PDATA_LIMIT)
        result = -1;
    else if (offset >= 0) {
        int c = std::fseek(f, offset, SEEK_SET) == 0 ? std::getc(f) : EOF;
        result = c == EOF ? -1 : c;
    }
    std::fclose(f);
    return result;
}

void set_pdata(int offset, int byte)
{
    // Without the game directory there is nowhere it belongs.
    if (offset < 0 || offset > PDATA_LIMIT || !game_dir_ready)
        return;
    // Never written through a link, which could lead outside the game
    // directory.
    std::FILE* f = open_plain_file(PDATA_NAME, Open::update_new);
    if (!f)
        return;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        for (; size >= 0 && size < offset; ++size)
            std::putc(0, f);
        if (std::fseek(f, offset, SEEK_SET) == 0)
            std::putc(byte & 0xff, f);
    }
    std::fclose(f);
}
