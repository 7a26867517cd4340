// Formatting the pending output and writing it to the log and the console.
#include "layout.h"

#include <cstring>

#include "output.h"
#include "primitives.h"
#include "run.h"
#include "seen.h"
#include "settings.h"

char* obuf = nullptr;
int optr = 0;
int oblen = 0;
int flip = 0;

namespace {

constexpr int OBUF_STEP = 4096;
constexpr int NO_BLOCK = 4096; // the common indentation of a block of blank lines

const char* pend() { return lptr; }

bool is_trailing_blank(char c) { return c == ' ' || c == TXT_HARD_SPACE || c == '\n'; }

bool obuf_ends_with_newline() { return optr > 0 && obuf[optr - 1] == '\n'; }

// One character of a centred block into obuf, a tag dropped whole; the
// position of the last character consumed.
const char* ofilter(const char* p, const char* end)
{
    if (*p == TXT_TAG_START) {
        while (p + 1 < end && p[1] != TXT_TAG_END)
            ++p;
        return p + 1 < end ? p + 1 : p;
    }
    oputc(*p == TXT_HARD_SPACE ? ' ' : *p);
    return p;
}

void copy_filtered(const char* p, const char* e)
{
    for (; p < e; ++p)
        p = ofilter(p, e);
}

void blanks(int n)
{
    for (int i = 0; i < n; ++i)
        oputc(' ');
}

// The end of a block: its TXT_BLOCK_END, or the end of the pending output.
const char* block_end(const char* p)
{
    while (p < pend() && *p && *p != TXT_BLOCK_END)
        ++p;
    return p;
}

const char* line_end(const char* p, const char* end)
{
    while (p < end && *p != '\n')
        ++p;
    return p;
}

void write_to(int dest, const char* s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        showchar(s[i], dest);
}

void margin(int dest)
{
    for (int i = 0; i < Margin; ++i)
        showchar(' ', dest);
}

} // namespace

namespace {

// Where a destination stands in the UTF-8 it is being sent: a C1 control
// character's lead byte held back, and how many continuation bytes are due.
struct Stream {
    bool lead_held = false;
    int due = 0;
};
Stream console_stream, log_stream;

// A control character as cat -v shows it: "^X", "^?", "M-^X" for C1.
void put_visibly(std::FILE* f, unsigned char c)
{
    if (c >= 0x80) {
        std::fputs("M-", f);
        c = static_cast<unsigned char>(c - 0x80);
    }
    std::fputc('^', f);
    std::fputc(c ^ 0x40, f);
}

} // namespace

// Everything the console and the log are sent passes here, last: no control
// character but the line end reaches either as itself, whether it came from
// a typed word, the database or a damaged last screen, and whether it is a
// byte or a C1 character in UTF-8 (two bytes the layout may have brought
// together by dropping what stood between them).
void showchar(int c, int dest)
{
    std::FILE* f = dest == 'C' ? stdout : log_file;
    if (!f)
        return;
    Stream& s = dest == 'C' ? console_stream : log_stream;
    const auto b = static_cast<unsigned char>(c == TXT_HARD_SPACE ? ' ' : c);
    if (s.lead_held) {
        s.lead_held = false;
        if (b >= 0x80 && b < 0xa0) {
            put_visibly(f, b);
            return;
        }
        std::fputc(0xc2, f);
        if (b >= 0xa0 && b < 0xc0) {
            std::fputc(b, f);
            return;
        }
    }
    if (s.due > 0) {
        if (b >= 0x80 && b < 0xc0) {
            --s.due;
            std::fputc(b, f);
            return;
        }
        s.due = 0; // a broken character: this byte starts afresh
    }
    if (b == 0xc2) {
        s.lead_held = true;
        return;
    }
    if (b >= 0xc3 && b <= 0xf4) {
        s.due = b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        std::fputc(b, f);
        return;
    }
    const bool control = (b < 0x20 && b != '\n') || b == 0x7f || (b >= 0x80 && b < 0xa0);
    if (control)
        put_visibly(f, b);
    else
        std::fputc(b, f);
}

void showchar_end(int dest)
{
    Stream& s = dest == 'C' ? console_stream : log_stream;
    std::FILE* f = dest == 'C' ? stdout : log_file;
    if (s.lead_held && f)
        std::fputc(0xc2, f);
    s = Stream{};
}

void oputc(int c)
{
    if (!obuf || optr + 2 > oblen) {
        oblen += OBUF_STEP;
        obuf = static_cast<char*>(zamrealloc(obuf, static_cast<std::size_t>(oblen)));
    }
    obuf[optr++] = static_cast<char>(c);
    obuf[optr] = '\0';
}

void oputs(const char* s)
{
    while (*s)
        oputc(*s++);
}

const char* centre_text_lines(const char* p)
{
    const char* end = block_end(++p);
    for (;;) {
        while (p < end && *p == ' ')
            ++p;
        const char* e = line_end(p, end);
        const int n = ((Maxlen - static_cast<int>(e - p)) / 2) - 3;
        blanks(n);
        copy_filtered(p, e);
        oputc('\n');
        if (e >= end)
            break;
        p = e + 1;
    }
    return end < pend() && *end == TXT_BLOCK_END ? end + 1 : end;
}

const char* centre_block(const char* p)
{
    const char* start = p + 1;
    const char* end = block_end(start);
    int common = NO_BLOCK, widest = 0;
    for (const char* l = start;;) {
        const char* e = line_end(l, end);
        int indent = 0;
        while (l + indent < e && l[indent] == ' ')
            ++indent;
        if (l + indent < e && (l[indent] == '\\' || l[indent] == '/'))
            ++indent;
        const int len = static_cast<int>(e - l);
        if (len > indent && indent < common)
            common = indent;
        if (len > widest)
            widest = len;
        if (e >= end)
            break;
        l = e + 1;
    }
    int n = ((Maxlen - widest + common) / 2) - 2;
    if (n < 0)
        n = 0;
    for (const char* l = start;;) {
        const char* e = line_end(l, end);
        const int len = static_cast<int>(e - l);
        blanks(n);
        copy_filtered(l + (len < common ? len : common), e);
        if (e >= end)
            break;
        oputc('\n');
        l = e + 1;
    }
    oputc('\n');
    return end < pend() && *end == TXT_BLOCK_END ? end + 1 : end;
}

void format_buffer(bool prompt)
{
    if (!obuf) {
        oblen = OBUF_STEP;
        obuf = static_cast<char*>(zamalloc(static_cast<std::size_t>(oblen)));
    }
    optr = 0;
    obuf[0] = '\0';
    const bool query = lptr > text_buf && lptr[-1] != '\n';
    const char* p = text_buf;
    while (p < pend() && *p == '\n')
        ++p;
    bool no_newline = false;
    while (p < pend() && *p) {
        const char c = *p;
        if (c == '\n') {
            if (no_newline) {
                no_newline = false;
                ++p;
                continue;
            }
            if (!(compress == 2 && obuf_ends_with_newline()))
                oputc('\n');
            if (p + 1 < pend() && p[1] == '\n') {
                while (p + 1 < pend() && p[1] == '\n')
                    ++p;
                if (compress < 2)
                    oputc('\n');
            }
            ++p;
        } else if (c == TXT_NO_NEWLINE) {
            no_newline = true;
            ++p;
        } else if (c == TXT_HARD_SPACE) {
            oputc(' ');
            ++p;
        } else if (c == TXT_CENTRE_LINES || c == TXT_CENTRE_BLOCK || c == TXT_CENTRE_PRE) {
            p = c == TXT_CENTRE_LINES ? centre_text_lines(p) : centre_block(p);
            // The block's layout has ended its last line already.
            if (p < pend() && *p)
                ++p;
        } else if (c == TXT_TAG_START) {
            while (p < pend() && *p && *p != TXT_TAG_END)
                ++p;
            if (p < pend() && *p)
                ++p;
        } else {
            if (c != TXT_BLOCK_END)
                oputc(c);
            ++p;
        }
    }
    if (query) {
        if (lptr[-1] != ' ' && lptr[-1] != TXT_HARD_SPACE)
            oputc(' ');
    } else if (!quitting) {
        if (compress == 0) {
            if (!obuf_ends_with_newline())
                oputc('\n');
            oputc('\n');
        }
        if (prompt)
            oputs("? ");
    }
}

void stretch_line(const char* line, int dest)
{
    const int c = static_cast<int>(std::strlen(line));
    int gaps = 0;
    for (const char* p = line; *p; ++p)
        gaps += *p == ' ';
    if (gaps == 0) {
        write_to(dest, line, static_cast<std::size_t>(c));
        return;
    }
    int d = Maxlen - c;
    if (d < 0)
        d = 0;
    const int each = d / gaps + 1, extra = d % gaps;
    int gap = 0;
    for (const char* p = line; *p; ++p) {
        if (*p != ' ') {
            showchar(*p, dest);
            continue;
        }
        // The extra blanks go to the rightmost gaps, or the leftmost on the flip.
        const bool wider = flip ? gap < extra : gap >= gaps - extra;
        for (int i = 0; i < each + (wider ? 1 : 0); ++i)
            showchar(' ', dest);
        ++gap;
    }
    flip = !flip;
}

void outtext(int dest)
{
    if (dest == 'L' && !log_file)
        return;
    const int width = Maxlen;
    char* r = obuf;
    char* const end = obuf + optr;
    while (r < end) {
        int k = 0, brk = -1;
        while (k <= width + 1 && r + k < end && r[k] != '\n') {
            if (k <= width && (r[k] == ' ' || r[k] == '-'))
                brk = k;
            ++k;
        }
        if (k <= width + 1 && (r + k >= end || r[k] == '\n')) {
            margin(dest);
            write_to(dest, r, static_cast<std::size_t>(k));
            if (r + k >= end)
                break;
            showchar('\n', dest);
            r += k + 1;
            if (dest == 'C' && scrchk(r))
                break;
            continue;
        }
        // Broken at the last blank or hyphen, which stays on this part.
        int len = brk >= 0 ? brk + 1 : width + 2;
        char* rest = r + len;
        while (len > 0 && r[len - 1] == ' ')
            --len;
        margin(dest);
        char* s = r;
        while (s < r + len && *s == ' ')
            ++s;
        const char saved = r[len];
        r[len] = '\0';
        if (justify)
            stretch_line(s, dest);
        else
            write_to(dest, s, static_cast<std::size_t>(r + len - s));
        r[len] = saved;
        showchar('\n', dest);
        r = rest;
        if (dest == 'C' && scrchk(r))
            break;
    }
    showchar_end(dest);
    if (dest == 'C')
        std::fflush(stdout);
}

namespace {

void write_pending(bool prompt)
{
    if (!text_buf)
        return;
    // The trailing run of blanks and newlines becomes its last character;
    // the buffer's first character always stays.
    char* s = lptr;
    while (s - 1 > text_buf && is_trailing_blank(s[-1]))
        --s;
    if (s < lptr) {
        *s = lptr[-1];
        lptr = s + 1;
        *lptr = '\0';
    }
    format_buffer(prompt);
    outtext('L');
    outtext('C');
    word_update(text_buf, static_cast<std::size_t>(lptr - text_buf));
    zap_text();
}

} // namespace

void outbuf() { write_pending(true); }

void outbuf_unprompted() { write_pending(false); }
