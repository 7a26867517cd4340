// Laying the compiled texts and spellings out as the database and its tables.
#include "database.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "dbformat.h"
#include "prose.h"

namespace {

// Appends bytes to db.plain and hands back the offset where they start, which is what the tables
// store. It holds a reference, so the Database must outlive it.
struct Layout {
    Database& db;
    std::map<std::string, int32_t> shared; // vocabulary strings already placed

    int32_t place(const std::string& s)
    {
        // The offset is the size before appending. The closing 0 byte ends the string, so "AB"
        // placed at 82 takes 82 to 84 and the next text starts at 85.
        const auto at = static_cast<int32_t>(db.plain.size());
        db.plain.insert(db.plain.end(), s.begin(), s.end());
        db.plain.push_back(0);
        return at;
    }

    int32_t place_shared(const std::string& s)
    {
        // A spelling used by several entries, or as both display and match form of one word, is
        // stored once and its offset reused.
        const auto it = shared.find(s);
        if (it != shared.end())
            return it->second;
        const int32_t at = place(s);
        shared.emplace(s, at);
        return at;
    }
};

} // namespace

Database build_database(const Source& src, const std::string& title, Problems& p)
{
    Database db;
    db.title = title;
    if (title.empty() || title.size() > TITLE_MAX)
        p.add({"title", 0}, "the title must have 1 to 80 characters");
    // The head holds the encoded title and its closing pair.
    db.plain.assign(title.size() + 2, 0);
    Layout lay{db, {}};
    for (const Entry& e : src.entries) {
        // The highest variant count among this entry's sections; an entry without prose keeps 0.
        int most = 0;
        // Offsets by section, starting at 0, so a section that compiles to nothing stays marked as
        // absent.
        int32_t at[SECTION_COUNT] = {};
        for (int s = 0; s < SECTION_COUNT; ++s) {
            const Compiled c = compile_prose(e.prose[s], src, p);
            if (c.bytes.empty())
                continue;
            at[s] = lay.place(c.bytes);
            most = std::max(most, c.variants);
        }
        if (e.cls == Class::Vocabulary || e.cls == Class::Word || e.cls == Class::Object || e.cls == Class::Place) {
            // 0 means no spelling has been placed yet, which works because real offsets start
            // after the title head.
            int32_t first_display = 0;
            for (const Spelling& w : e.words) {
                VocEntry v;
                v.refno = e.cls == Class::Vocabulary ? 0 : e.refno;
                v.type = w.type;
                v.word = lay.place_shared(w.display);
                v.addr = lay.place_shared(w.match);
                if (!first_display)
                    first_display = v.word;
                db.voc.push_back(v);
            }
            // A word's text slot holds its name, replacing any offset the prose loop left there:
            // its own name if it has one, else its first display spelling, or 0 if it has neither.
            if (e.cls == Class::Word)
                at[OWN_TEXT] = e.has_own_name ? lay.place_shared(e.own_name) : first_display;
        }
        if ((e.cls == Class::Object || e.cls == Class::Place) && e.has_own_name)
            at[OWN_TEXT] = lay.place(e.own_name);
        // Vocabulary entries have no slot of their own; their spellings go into voc with refno 0.
        if (e.cls != Class::Vocabulary)
            db.textadr[e.refno] = at[OWN_TEXT];
        if (e.cls == Class::Object || e.cls == Class::Place) {
            db.brief[e.refno] = at[BRIEF];
            db.longd[e.refno] = at[LONG];
            db.detail[e.refno] = at[DETAIL];
        }
        if (e.cls == Class::Text) {
            // Text tables count from the first text, so refno FIRST_TEXT lands in slot 0.
            const int i = e.refno - FIRST_TEXT;
            db.text_kind[i] = static_cast<unsigned char>(e.kind);
            db.text_count[i] = static_cast<unsigned char>(at[OWN_TEXT] ? most : 0);
        }
        // Pushed for each entry, vocabulary included, because print_listing() reads this list by
        // the entry's position in the source.
        db.variants.push_back(most);
    }
    return db;
}

std::vector<unsigned char> scrambled(const Database& db)
{
    // Same size as db.plain, so the offsets in the tables hold for the stored file too.
    std::vector<unsigned char> raw(db.plain.size());
    const std::string& t = db.title;
    const std::size_t n = t.size();
    if (n == 0)
        return raw;
    // The head is a running XOR: each byte is the one before it XORed with a title character, the
    // first also with TITLE_KEY. For "AB" it takes four bytes: 0, 'A' ^ key, that ^ 'B', and the
    // last one again. Two equal bytes in a row mark the end of the title.
    raw[0] = 0;
    raw[1] = static_cast<unsigned char>(t[0]) ^ TITLE_KEY;
    for (std::size_t i = 1; i < n; ++i)
        raw[i + 1] = raw[i] ^ static_cast<unsigned char>(t[i]);
    raw[n + 1] = raw[n];
    // Each byte is mixed with a title character and a key made from its offset. With a
    // two-character title, byte 4 uses t[0] and byte 5 uses t[1]. XOR undoes itself, so the same
    // step restores the text, but only with the same title.
    for (std::size_t i = n + 2; i < raw.size(); ++i)
        raw[i] = db.plain[i] ^ static_cast<unsigned char>(t[i % n]) ^ offset_key(static_cast<int32_t>(i));
    return raw;
}

bool write_dat(const std::string& path, const std::vector<unsigned char>& raw)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    return static_cast<bool>(out);
}

bool write_header(const std::string& path, const std::vector<unsigned char>& raw)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // No brace may come before the array's own: the program reads from the first one.
    out << "// zam6.h: the text database of Zamrok, one number per byte, as stored.\n"
        << "// Made by zamrok-db from the text source; the program builds zamrok.dat from it.\n"
        << "const unsigned char zamrok_dat[" << raw.size() << "] = {\n";
    // Twenty numbers to a line. The last number takes a newline and no comma, even when it also
    // ends a full row.
    for (std::size_t i = 0; i < raw.size(); ++i)
        out << static_cast<int>(raw[i]) << (i + 1 == raw.size() ? "\n" : (i % 20 == 19) ? ",\n" : ",");
    out << "};\n";
    return static_cast<bool>(out);
}

namespace {

// Writes one array definition. slots may exceed v.size(); the compiler then sets the remaining
// elements to 0.
template <typename T>
void numbers(std::ostream& out, const char* decl, const std::vector<T>& v, std::size_t slots)
{
    out << decl << "[" << slots << "] = {";
    for (std::size_t i = 0; i < v.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<long>(v[i]) << ",";
    out << "\n};\n";
}

} // namespace

bool write_tables(const std::string& path, const Database& db, const std::string& install)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// The text tables of one text source, made by zamrok-db. Edit the source, not this.\n"
        << "#include \"texttables.h\"\n\nnamespace {\n\n";
    numbers(out, "int32_t textadr_", db.textadr, TEXTADR_SIZE);
    out << "unsigned char text_info_[" << TEXT_INFO_SIZE << "][2] = {";
    // The int casts matter: an unsigned char sent to a stream would come out as a character, not a
    // number.
    for (int i = 0; i < TEXT_INFO_SIZE; ++i)
        out << (i % 8 == 0 ? "\n    " : " ") << "{" << int(db.text_kind[i]) << ", " << int(db.text_count[i]) << "},";
    out << "\n};\n";
    numbers(out, "const int32_t brief_desc_", db.brief, DESC_SIZE);
    numbers(out, "const int32_t long_desc_", db.longd, DESC_SIZE);
    numbers(out, "const int32_t detail_desc_", db.detail, DESC_SIZE);
    // The entries are split into four parallel columns, so index i must mean the same word in all
    // of them.
    std::vector<long> refno, type, addr, word;
    for (const VocEntry& v : db.voc) {
        refno.push_back(v.refno);
        type.push_back(v.type);
        addr.push_back(v.addr);
        word.push_back(v.word);
    }
    // One slot more than entries, so that an empty vocabulary still makes arrays.
    const std::size_t slots = db.voc.size() + 1;
    numbers(out, "int16_t voc_refno_", refno, slots);
    numbers(out, "const int16_t voc_type_", type, slots);
    numbers(out, "const int32_t voc_addr_", addr, slots);
    numbers(out, "const int32_t voc_word_", word, slots);
    // The arrays sit in an unnamed namespace, so the generated function is the way to reach them.
    // It passes the true entry count, without the spare slot.
    out << "\n} // namespace\n\n"
        << "void " << install << "()\n{\n"
        << "    install_text_tables({textadr_, text_info_, brief_desc_, long_desc_, detail_desc_,\n"
        << "                         voc_refno_, voc_type_, voc_addr_, voc_word_, " << db.voc.size() << ", "
        << db.plain.size() << "});\n}\n";
    return static_cast<bool>(out);
}
