// The XML writer's bytes and the two exports checked by xmllint.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "cp1250.h"
#include "eksportxml.h"
#include "files.h"
#include "komorki_ksiazki.h"
#include "toxml.h"

namespace {

namespace fs = std::filesystem;

// Each object owns one fresh directory under the system's temporary folder. The process id keeps
// apart test programs that run at once, and the counter keeps apart several objects in one
// process. The destructor removes the whole tree, so a file must be read or given to xmllint while
// its Folder still lives.
class Folder {
public:
    Folder() {
        sciezka_ = fs::temp_directory_path() / ("toxml_" + std::to_string(::getpid()) + "_" + std::to_string(licznik_++));
        fs::create_directories(sciezka_);
    }
    ~Folder() { fs::remove_all(sciezka_); }
    // Joins the path and creates nothing, so a name such as "brak/ksiazki.xml" leads into a
    // directory that does not exist. The failure tests depend on that.
    std::string operator/(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }
    // Counts the entries directly in the directory, whatever their names. A temporary file the
    // writer left behind would raise the number, which is how the tests notice one.
    size_t IlePlikow() const { return static_cast<size_t>(std::distance(fs::directory_iterator(sciezka_), {})); }

private:
    fs::path sciezka_;
    static inline int licznik_ = 0;
};

std::string Czytaj(const std::string& plik) {
    std::string s;
    plat::CzytajCalyPlik(plik, s);
    return s;
}

// Writes the rows through the calling order of the writer.
bool Pisz(const std::string& plik, const std::vector<std::vector<std::string>>& wiersze,
          const std::vector<std::string>& nazwy, const std::string& korzen, const std::string& rekord, int kodowanie) {
    TToXml xml;
    // Row and field counts are fixed here, before any cell is written. An empty rekord asks for a
    // document whose fields stand directly under the root.
    if (!xml.Otworz(plik, static_cast<int32_t>(wiersze.size()), nazwy, korzen, rekord, kodowanie)) return false;
    int32_t w, p;
    // Nastepny sets w to the row and p to the field of the next cell and returns false after the
    // last one, so no rows means no turn of the loop. One Pole call answers each step. A row needs
    // at least as many cells as there are names, since the indexing below has no bounds check.
    while (xml.Nastepny(w, p)) {
        // A copy, because Pole given a std::string changes it in place and the rows are const.
        std::string t = wiersze[static_cast<size_t>(w)][static_cast<size_t>(p)];
        xml.Pole(t);
    }
    return xml.Zapisany();
}

// Returns the raw status of std::system, which is 0 only when the shell ran xmllint and it
// accepted the file. With no xmllint installed the shell gives a nonzero status, so the tests fail
// instead of passing unchecked. The quotes keep a path with spaces in one piece, and --valid
// checks the document against the DTD it carries.
int Xmllint(const std::string& opcje, const std::string& plik) {
    return std::system(("xmllint --noout " + opcje + " '" + plik + "' 2>/dev/null").c_str());
}

// Literals here are UTF-8 while the library's texts are in code page 1250, so Polish input and
// expected output both pass through this.
std::string Pl(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

}  // namespace

TEST(ToXml, WritesTheDocumentOfTheAnnouncementExample) {
    Folder f;
    ASSERT_TRUE(Pisz(f / "info.xml", {{"Zapraszamy & witamy", "2024-05-06", "12", ""}},
                     {"oglosz", "data", "il", "il_dost"}, "info", "", XML_UTF8));
    // With no record name the four fields repeat directly in the root, hence the + after the group
    // in the DTD. The empty fourth cell is written as "?", and nothing follows the closing root
    // tag, not even a line end.
    EXPECT_EQ(Czytaj(f / "info.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n"
              "<!DOCTYPE info [\r\n"
              "<!ELEMENT info (oglosz?, data?, il?, il_dost?)+>\r\n"
              "<!ELEMENT oglosz (#PCDATA)>\r\n"
              "<!ELEMENT data (#PCDATA)>\r\n"
              "<!ELEMENT il (#PCDATA)>\r\n"
              "<!ELEMENT il_dost (#PCDATA)>\r\n"
              "]>\r\n"
              "<info>\r\n"
              "<oglosz>Zapraszamy &amp; witamy</oglosz>\r\n"
              "<data>2024-05-06</data>\r\n"
              "<il>12</il>\r\n"
              "<il_dost>?</il_dost>\r\n"
              "</info>");
    EXPECT_EQ(Xmllint("--valid", f / "info.xml"), 0);
}

TEST(ToXml, RecordsWrapEachRowAndNoRowsLeaveTheRootEmpty) {
    Folder f;
    // Cells are plain text, never ready markup: "x&amp;" is escaped once more and becomes
    // "x&amp;amp;". A record name adds an r element around each row and changes the root's content
    // to (r)*.
    ASSERT_TRUE(Pisz(f / "a.xml", {{"A", "<b>"}, {"", "x&amp;"}}, {"aut", "tyt"}, "dane", "r", XML_WINDOWS_1250));
    EXPECT_EQ(Czytaj(f / "a.xml"),
              "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\" ?>\r\n"
              "<!DOCTYPE dane [\r\n"
              "<!ELEMENT dane (r)*>\r\n"
              "<!ELEMENT r (aut?, tyt?)+>\r\n"
              "<!ELEMENT aut (#PCDATA)>\r\n"
              "<!ELEMENT tyt (#PCDATA)>\r\n"
              "]>\r\n"
              "<dane>\r\n"
              "<r>\r\n<aut>A</aut>\r\n<tyt>&lt;b&gt;</tyt>\r\n</r>\r\n"
              "<r>\r\n<aut>?</aut>\r\n<tyt>x&amp;amp;</tyt>\r\n</r>\r\n"
              "</dane>");
    EXPECT_EQ(Xmllint("--valid", f / "a.xml"), 0);

    // The * in (r)* lets a root without records pass validation. The root still gets its opening
    // and closing tags on separate lines.
    ASSERT_TRUE(Pisz(f / "b.xml", {}, {"aut"}, "dane", "r", XML_WINDOWS_1250));
    const std::string b = Czytaj(f / "b.xml");
    EXPECT_TRUE(b.ends_with("]>\r\n<dane>\r\n</dane>")) << b;
    EXPECT_EQ(Xmllint("--valid", f / "b.xml"), 0);
}

TEST(ToXml, EncodingsConvertTheCodePageAndDropControlBytes) {
    // Ł ó d ź, the euro sign, ä, §, control bytes, TAB CR LF, an unassigned byte.
    const std::string wejscie = "\xA3\xF3\x64\x9F \x80\xE4\xA7\x01\x1F\t\r\n\x81|";
    // One encoding number, the name the XML declaration must give for it, and the bytes expected
    // from the shared input.
    struct Przypadek {
        int kodowanie;
        const char* nazwa;
        std::string wynik;
    };
    // ISO 8859-2 has no euro sign, so byte 80 becomes the character reference &#8364;, and ź moves
    // from 9F to BC. Numbers outside the known encodings, here 7 and -1, fall back to
    // Windows-1250. TAB, CR and LF stay, while 01, 1F and the unassigned 81 vanish. The letter d
    // is spelled \x64 because a plain d after \xF3 would be read as another hex digit.
    const Przypadek przypadki[] = {
        {XML_ISO_8859_2, "iso-8859-2", "\xA3\xF3\x64\xBC &#8364;\xE4\xA7\t\r\n|"},
        {XML_UTF8, "utf-8", "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x82\xAC\xC3\xA4\xC2\xA7\t\r\n|"},
        {XML_WINDOWS_1250, "Windows-1250", "\xA3\xF3\x64\x9F \x80\xE4\xA7\t\r\n|"},
        {7, "Windows-1250", "\xA3\xF3\x64\x9F \x80\xE4\xA7\t\r\n|"},
        {-1, "Windows-1250", "\xA3\xF3\x64\x9F \x80\xE4\xA7\t\r\n|"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kodowanie);
        Folder f;
        ASSERT_TRUE(Pisz(f / "k.xml", {{wejscie}}, {"tyt"}, "k", "", p.kodowanie));
        const std::string s = Czytaj(f / "k.xml");
        EXPECT_NE(s.find(std::string("encoding=\"") + p.nazwa + "\""), std::string::npos);
        EXPECT_NE(s.find("<tyt>" + p.wynik + "</tyt>"), std::string::npos) << s;
        EXPECT_EQ(Xmllint("--valid", f / "k.xml"), 0);

        // A text the caller keeps gives the same element as one changed in
        // place, which comes back as it was written.
        ASSERT_TRUE(Pisz(f / "dwa.xml", {{wejscie}, {wejscie}}, {"tyt"}, "k", "r", p.kodowanie));
        TToXml xml;
        ASSERT_TRUE(xml.Otworz(f / "widok.xml", 2, {"tyt"}, "k", "r", p.kodowanie));
        int32_t w, q;
        std::string zmieniany = wejscie;
        while (xml.Nastepny(w, q)) {
            // The explicit string_view picks the overload that leaves the caller's text alone.
            // With one field, row 1 comes up once, so zmieniany is converted a single time; a
            // second pass would escape the & of "&#8364;" again.
            if (w == 0) xml.Pole(std::string_view(wejscie));
            else xml.Pole(zmieniany);
        }
        ASSERT_TRUE(xml.Zapisany());
        EXPECT_EQ(Czytaj(f / "widok.xml"), Czytaj(f / "dwa.xml"));
        EXPECT_EQ(zmieniany, p.wynik);
    }
}

// A document far larger than the pieces the writer hands to the file, with
// a cell larger than a piece and names longer than most: every byte arrives,
// in order.
TEST(ToXml, ALargeDocumentArrivesWhole) {
    const std::string b(40, 'b');
    const std::string r = "r" + std::string(39, 'e');
    std::vector<std::vector<std::string>> wiersze;
    std::string oczekiwany;
    for (int i = 0; i < 40000; ++i) {
        // The run of x grows and shrinks with i % 97, so cells meet the ends of the writer's
        // pieces at shifting offsets. Row 98, for example, is "98x&".
        std::string a = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x') + "&";
        // 3 << 20 is 3,145,728 bytes. This one cell has no & at its end, which is why the expected
        // text below treats row 20000 apart.
        if (i == 20000) a = std::string(3u << 20, 'y');
        wiersze.push_back({a, ""});
        // Drops the final & and puts "&amp;" in its place, so "98x&" is expected as "98x&amp;".
        // Building the expectation by hand keeps it independent of the library's own escaping.
        oczekiwany += "<" + r + ">\r\n<a>" + a.substr(0, a.size() - (i == 20000 ? 0 : 1)) +
                      (i == 20000 ? "" : "&amp;") + "</a>\r\n<" + b + ">?</" + b + ">\r\n</" + r + ">\r\n";
    }
    Folder f;
    ASSERT_TRUE(Pisz(f / "duzy.xml", wiersze, {"a", b}, "d", r, XML_UTF8));
    const std::string s = Czytaj(f / "duzy.xml");
    const std::string poczatek = "<d>\r\n";
    // "<d>" with its bracket does not occur in the DTD, where the name follows "<!ELEMENT ", so
    // the first match is the root's opening tag.
    const size_t p = s.find(poczatek);
    ASSERT_NE(p, std::string::npos);
    // EXPECT_TRUE on a comparison, not EXPECT_EQ, so that a mismatch does not print megabytes of
    // text.
    EXPECT_TRUE(s.substr(p + poczatek.size()) == oczekiwany + "</d>");
}

// Texts go into the document in runs: a byte that changes is found at every
// place of texts of every length around a run's, in each encoding, and
// written as escaping and then converting the text on its own would.
TEST(ToXml, ABytesChangeIsFoundWhereverItStands) {
    for (const int kodowanie : {XML_ISO_8859_2, XML_UTF8, XML_WINDOWS_1250}) {
        SCOPED_TRACE(kodowanie);
        std::vector<std::vector<std::string>> wiersze;
        std::string oczekiwany;
        for (const char zmieniany : {'&', '<', '>', '\x01', '\x81', '\x80', '\xA3', '\xB9'}) {
            // Lengths 1 to 25 with every position give 325 texts per byte, 2600 for the eight
            // bytes together.
            for (size_t dlugosc = 1; dlugosc <= 25; ++dlugosc) {
                for (size_t i = 0; i < dlugosc; ++i) {
                    std::string t(dlugosc, 'a');
                    t[i] = zmieniany;
                    // The byte stands at two mirrored places, so a search must also go on after
                    // its first hit: length 5 with i = 1 gives "a&a&a". In the middle of an odd
                    // length both places are the same.
                    t[dlugosc - 1 - i] = zmieniany;
                    // The row takes its copy before the two calls below rewrite t in place.
                    wiersze.push_back({t});
                    // Escaping must come before conversion. In the other order, the & of the
                    // "&#8364;" that conversion makes for ISO 8859-2 would itself be escaped.
                    KodujZnakiXml(t);
                    PrzekodujPolskieZnaki(t, kodowanie);
                    // A text of nothing but dropped bytes, such as a lone 01, is empty by now and
                    // is expected as "?", like a cell that was empty from the start.
                    oczekiwany += "<a>" + (t.empty() ? "?" : t) + "</a>\r\n";
                }
            }
        }
        Folder f;
        ASSERT_TRUE(Pisz(f / "k.xml", wiersze, {"a"}, "d", "", kodowanie));
        const std::string s = Czytaj(f / "k.xml");
        EXPECT_TRUE(s.ends_with("<d>\r\n" + oczekiwany + "</d>"));
    }
}

TEST(ToXml, PolishElementNamesFollowTheEncoding) {
    Folder f;
    // Field names come in code page 1250 like the cells, and must be converted along with them, or
    // the tags would not match the declared encoding.
    ASSERT_TRUE(Pisz(f / "n.xml", {{"x"}}, {Pl("wartość")}, "k", "", XML_UTF8));
    EXPECT_NE(Czytaj(f / "n.xml").find("<warto\xC5\x9B\xC4\x87>x</"), std::string::npos);
    EXPECT_EQ(Xmllint("--valid", f / "n.xml"), 0);
}

TEST(ToXml, AFailedOrAbandonedDocumentKeepsTheOlderFile) {
    Folder f;
    const std::string plik = f / "ksiazki.xml";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "stary"));
    {
        TToXml xml;
        // Three rows are announced and one cell is written, then the writer goes out of scope
        // without Zapisany. The older file must be intact both while the writer is open and after
        // it is gone.
        ASSERT_TRUE(xml.Otworz(plik, 3, {"a"}, "k", "r", XML_UTF8));
        int32_t w, p;
        ASSERT_TRUE(xml.Nastepny(w, p));
        std::string t = "jeden";
        xml.Pole(t);
        EXPECT_EQ(Czytaj(plik), "stary");
    }
    EXPECT_EQ(Czytaj(plik), "stary");
    EXPECT_EQ(f.IlePlikow(), 1u);  // no temporary file left behind

    // Abandoned after many pieces went to the file, once by the end of the
    // writer and once by the next document of the same writer.
    const std::string wiersz(1000, 'x');
    for (const bool nastepny : {false, true}) {
        SCOPED_TRACE(nastepny);
        TToXml xml;
        ASSERT_TRUE(xml.Otworz(plik, 5000, {"a"}, "k", "r", XML_UTF8));
        int32_t w, p;
        // The limit is tested before Nastepny, so 4000 of the 5000 rows are written, about 4 MB of
        // text, and the document stays unfinished.
        for (int i = 0; i < 4000 && xml.Nastepny(w, p); ++i) xml.Pole(std::string_view(wiersz));
        if (nastepny) {
            // A separate writer first puts an empty document at this path, so the reopened writer
            // below also has to replace an existing file.
            ASSERT_TRUE(Pisz(f / "inny.xml", {}, {"a"}, "k", "r", XML_UTF8));
            // Otworz on a writer with an unfinished document drops that document and starts
            // afresh; no state from the 4000 rows may reach the new file.
            ASSERT_TRUE(xml.Otworz(f / "inny.xml", 1, {"a"}, "k", "r", XML_UTF8));
            while (xml.Nastepny(w, p)) xml.Pole(std::string_view("jeden"));
            EXPECT_TRUE(xml.Zapisany());
            EXPECT_NE(Czytaj(f / "inny.xml").find("<a>jeden</a>"), std::string::npos);
        }
    }
    EXPECT_EQ(Czytaj(plik), "stary");
    // The two are ksiazki.xml and inny.xml, so neither way of abandoning left a temporary file.
    EXPECT_EQ(f.IlePlikow(), 2u);

    TToXml xml;
    EXPECT_FALSE(xml.Otworz(f / "brak/ksiazki.xml", 1, {"a"}, "k", "r", XML_UTF8));
    int32_t w, p;
    // After a failed Otworz there are no cells to ask for, so the usual loop does nothing and
    // Zapisany still reports the failure.
    EXPECT_FALSE(xml.Nastepny(w, p));
    EXPECT_FALSE(xml.Zapisany());
}

// Rows made on several threads, in blocks, give the document that one thread
// gives: around the ends of the blocks, with fewer and more threads than
// blocks, a block of one row, a cell larger than a buffer, and rows from
// each way of writing a cell.
TEST(ToXml, RowsMadeOnSeveralThreadsGiveTheSameDocument) {
    // Fills one row: three calls, one for each field in order. The text depends on w alone, so
    // whichever thread makes the row, its bytes are the same. Row 15, for example, starts with
    // "15&&". Row 21 carries the 3 MiB cell.
    const auto wiersz = [](TToXml& xml, int32_t w, std::string& bufor) {
        bufor = std::to_string(w) + std::string(static_cast<size_t>(w % 13), '&');
        if (w == 21) bufor = std::string(3u << 20, 'y');
        xml.Pole(std::string_view(bufor));
        xml.PoleGotowe(w % 5 == 0 ? std::string_view() : std::string_view("g&amp;"));
        // A local string, because this overload rewrites its argument; the string_view calls leave
        // theirs as they were.
        std::string zmieniany = w % 3 == 0 ? "" : "<z>";
        xml.Pole(zmieniany);
    };
    struct Przypadek {
        int32_t wierszy;
        int watkow;
        int32_t wierszyBloku;
    };
    // Rows, threads, rows per block. {4, 3, 4} fills one block exactly and {5, 3, 4} runs one row
    // over; {9, 2, 4} makes three blocks for two threads; {25, 8, 1} makes 25 blocks of one row;
    // {41, 3, 40} leaves a thread without a block.
    const Przypadek przypadki[] = {
        {0, 3, 4}, {4, 3, 4}, {5, 3, 4}, {9, 2, 4}, {24, 3, 4}, {25, 8, 1}, {40, 2, 7}, {40, 3, 40}, {41, 3, 40},
    };
    Folder f;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wierszy) + " " + std::to_string(p.watkow) + " " + std::to_string(p.wierszyBloku));
        // The thread count is also the file name, so file "1" is the reference. Each case has more
        // than one thread, so the second run cannot overwrite it.
        for (const int watkow : {1, p.watkow}) {
            TToXml xml;
            ASSERT_TRUE(xml.Otworz(f / std::to_string(watkow), p.wierszy, {"a", "b", "c"}, "k", "r", XML_UTF8));
            EXPECT_TRUE(xml.Wiersze(wiersz, watkow, p.wierszyBloku));
        }
        const std::string jeden = Czytaj(f / "1");
        // Comparing the two files alone would pass if both lost the same rows, so the records are
        // counted too. Cell text cannot add a false match, since its < is escaped.
        size_t rekordow = 0;
        for (size_t i = jeden.find("</r>"); i != std::string::npos; i = jeden.find("</r>", i + 1)) ++rekordow;
        EXPECT_EQ(rekordow, static_cast<size_t>(p.wierszy));
        EXPECT_TRUE(jeden.ends_with("</k>"));
        EXPECT_TRUE(Czytaj(f / std::to_string(p.watkow)) == jeden);
    }
}

// A row that fails on one of the threads abandons the document, keeps the
// older file and passes its exception on, whichever block it stands in.
TEST(ToXml, ARowThatFailsOnAThreadKeepsTheOlderFile) {
    Folder f;
    const std::string plik = f / "k.xml";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "stary"));
    // With blocks of four, row 0 is in the first block, row 13 in the fourth (rows 12 to 15), and
    // row 99 is the last row of the last block.
    for (const int32_t zly : {0, 13, 99}) {
        SCOPED_TRACE(zly);
        TToXml xml;
        ASSERT_TRUE(xml.Otworz(plik, 100, {"a"}, "k", "r", XML_UTF8));
        const auto wiersz = [zly](TToXml& x, int32_t w, std::string&) {
            if (w == zly) throw std::runtime_error("zly wiersz");
            x.Pole(std::string_view("a"));
        };
        // The exception is thrown inside a row function but must arrive here, in the thread that
        // called Wiersze.
        EXPECT_THROW(xml.Wiersze(wiersz, 3, 4), std::runtime_error);
        EXPECT_FALSE(xml.Zapisany());
        EXPECT_EQ(Czytaj(plik), "stary");
        EXPECT_EQ(f.IlePlikow(), 1u);
    }
}

TEST(ToXml, TextRoutines) {
    std::string t = "a&b<c>d&amp;\"'";
    // Escapes in place and returns the new length. Quotation marks and apostrophes stay as they
    // are, and an & that already begins "&amp;" is escaped like any other.
    const size_t dlugosc = KodujZnakiXml(t);
    EXPECT_EQ(dlugosc, t.size());
    EXPECT_EQ(t, "a&amp;b&lt;c&gt;d&amp;amp;\"'");

    struct Zamiana {
        const char* tekst;
        const char* stary;
        const char* nowy;
        const char* wynik;
    };
    // An empty search text leaves the input unchanged, and matching is case-sensitive, so "$data$"
    // survives a search for "$DATA$".
    const Zamiana zamiany[] = {
        {"abcabc", "b", "xx", "axxcaxxc"},
        {"aaa", "a", "aa", "aaaaaa"},  // replaced text is not scanned again
        {"$DATA$ i $data$", "$DATA$", "1", "1 i $data$"},
        {"bez zmian", "", "x", "bez zmian"},
        {"", "", "", ""},
        {"abc", "abcd", "x", "abc"},
    };
    for (const Zamiana& z : zamiany) EXPECT_EQ(ZamienWszystko(z.tekst, z.stary, z.nowy), z.wynik) << z.tekst;

    for (const char* n : {"tyt", "_a", "a1.b-c", "data_wpis"}) EXPECT_TRUE(PoprawnaNazwaXml(n)) << n;
    // Digits, hyphens and dots are fine inside a name but not at its start, and a colon is refused
    // everywhere.
    for (const char* n : {"", "1a", "a b", "a<b", "a:b", "-a", ".a", "a&"}) EXPECT_FALSE(PoprawnaNazwaXml(n)) << n;
    EXPECT_TRUE(PoprawnaNazwaXml(Pl("źródło")));
}

class EksportXml : public Biblioteka {
protected:
    // Three books and two readers. Wypozycz takes the reader's index, then the book's, then the
    // loan date and optionally the return date. Reader 0 ends up holding book 0, reader 1 holds
    // book 1, and book 2 is back.
    void Wypelnij() {
        Dodaj(3, 2);
        TKsiazka& a = (*Ksiazki)[0];
        a.tyt = Pl("Pan Tadeusz & <inni> \"cytat\"");
        // The book stores a reference into the author dictionary, not the name itself.
        a.aut = Autorzy->ZnajdzLubDodaj(Pl("Mickiewicz Adam"));
        a.cena = 1234.5;
        a.num_inw = "17";
        (*Ksiazki)[1].tyt = Pl("Zażółć gęślą jaźń\r\ndruga linia\x01");
        (*Ksiazki)[2].num_ubyt = "5";
        TCzytelnik& c = (*Czytelnicy)[0];
        c.nazw = Pl("Łukasiewicz");
        c.imie = Pl("Żaneta");
        c.num_kart = 7;
        Wypozycz(0, 0, D(2024, 3, 1));
        Wypozycz(0, 2, D(2024, 3, 1), D(2024, 3, 5));
        Wypozycz(1, 1, D(2024, 4, 1));
        // Comes after the last loan, so that the exports read who holds each book from the
        // finished set of loans.
        Ksiazki->OdbudujWszystkieWypozyczenia();
    }
};

TEST_F(EksportXml, BothExportsAreValidAndCarryTheListTexts) {
    Wypelnij();
    Folder f;
    ASSERT_TRUE(EksportujKsiazkiXml(f / kPlikKsiazekXml));
    ASSERT_TRUE(EksportujCzytelnikowXml(f / kPlikCzytelnikowXml));
    EXPECT_EQ(Xmllint("--valid", f / kPlikKsiazekXml), 0);
    EXPECT_EQ(Xmllint("--valid", f / kPlikCzytelnikowXml), 0);

    const std::string k = Czytaj(f / kPlikKsiazekXml);
    // Elements follow the order of the list's columns, with kto_ma and indeks added after the last
    // of them.
    EXPECT_NE(k.find("<!ELEMENT ksi (tyt?, seria_wyd?, aut?, "), std::string::npos);
    EXPECT_NE(k.find("il_wyp?, uwagi?, kto_ma?, indeks?)+>"), std::string::npos);
    EXPECT_NE(k.find("<tyt>Pan Tadeusz &amp; &lt;inni&gt; \"cytat\"</tyt>"), std::string::npos);
    // The amount 1234.5 is exported as the list formats it, with a space between thousands and a
    // decimal comma, not as an XML number.
    EXPECT_NE(k.find("<cena>1 234,50</cena>"), std::string::npos);
    // Indexes count from 0, so 0 names the first reader and -1 means nobody has the book. Book 2
    // shows -1 although it was once lent.
    EXPECT_NE(k.find("<kto_ma>0</kto_ma>\r\n<indeks>0</indeks>"), std::string::npos);
    EXPECT_NE(k.find("<kto_ma>-1</kto_ma>\r\n<indeks>2</indeks>"), std::string::npos);
    // The line break inside the title is kept, while the control byte at its end is dropped.
    EXPECT_NE(k.find(Pl("<tyt>Zażółć gęślą jaźń\r\ndruga linia</tyt>")), std::string::npos);
    EXPECT_NE(k.find("<seria_wyd>?</seria_wyd>"), std::string::npos);

    const std::string c = Czytaj(f / kPlikCzytelnikowXml);
    EXPECT_NE(c.find(Pl("<nazw>Łukasiewicz</nazw>")), std::string::npos);
    EXPECT_NE(c.find("<co_ma>0</co_ma>\r\n<indeks>0</indeks>"), std::string::npos);
    EXPECT_NE(c.find("<co_ma>1</co_ma>\r\n<indeks>1</indeks>"), std::string::npos);
    EXPECT_TRUE(c.ends_with("</czyt>\r\n</czytelnicy>"));
}

TEST_F(EksportXml, AnEmptyLibraryGivesTheRootOnly) {
    Folder f;
    ASSERT_TRUE(EksportujKsiazkiXml(f / kPlikKsiazekXml));
    EXPECT_TRUE(Czytaj(f / kPlikKsiazekXml).ends_with("]>\r\n<ksiazki>\r\n</ksiazki>"));
    EXPECT_EQ(Xmllint("--valid", f / kPlikKsiazekXml), 0);
}

TEST_F(EksportXml, AKeyThatIsNoXmlNameGivesWayToTheBuiltInKey) {
    Wypelnij();
    // Starts with a digit and contains a space, so the title column returns to "tyt". The valid
    // key on the next line is used as given, and the empty one after it gives way to "imie".
    Opcje->Ksiazki[KK_TYTUL].Klucz = "1 tytuł";
    Opcje->Ksiazki[KK_AUTOR].Klucz = "autor_ksiazki";
    Opcje->Czytelnicy[KC_IMIE].Klucz = "";
    Folder f;
    ASSERT_TRUE(EksportujKsiazkiXml(f / kPlikKsiazekXml));
    ASSERT_TRUE(EksportujCzytelnikowXml(f / kPlikCzytelnikowXml));
    const std::string k = Czytaj(f / kPlikKsiazekXml);
    EXPECT_NE(k.find("<!ELEMENT ksi (tyt?, seria_wyd?, autor_ksiazki?, "), std::string::npos);
    EXPECT_EQ(Xmllint("--valid", f / kPlikKsiazekXml), 0);
    EXPECT_NE(Czytaj(f / kPlikCzytelnikowXml).find(Pl("<imie>Żaneta</imie>")), std::string::npos);
    EXPECT_EQ(Xmllint("--valid", f / kPlikCzytelnikowXml), 0);
}

TEST_F(EksportXml, AnExportThatCannotBeWrittenReportsFailure) {
    Folder f;
    // The directory is absent, and the export answers with false, not with an exception.
    EXPECT_FALSE(EksportujKsiazkiXml(f / "brak/ksiazki.xml"));
    EXPECT_FALSE(EksportujCzytelnikowXml(f / "brak/czytelnicy.xml"));
}

// The holdings export against the same rows written cell by cell from the
// list's texts: dictionary entries that change when escaped or converted, at
// and around the length a short entry keeps, empty after escaping, long;
// references and list items that name no entry; prices and dates at the
// edges of their formatting.
TEST_F(EksportXml, TheHoldingsExportWritesEachCellAsTheListShowsIt) {
    // Lengths before and after escaping differ on purpose: 26 letters with & grow from 27 bytes to
    // 31, 27 letters with & from 28 to 32, and 60 ampersands to 300. The entry ending in 81
    // shrinks from 30 to 29, and the lone 01 becomes empty. 9F is appended outside Pl because it
    // is not valid UTF-8 on its own.
    const std::string wpisy[] = {
        Pl("Żeromski & <Syn>"), "\x01", std::string(30, 'a'), std::string(31, 'b'), std::string(26, 'c') + "&",
        std::string(27, 'd') + "&", std::string(29, 'e') + "\x81", std::string(60, '&'), Pl("Łódź\x7F ") + "\x9F",
    };
    for (int id : {SlSerie, SlAutorzy, SlRodzaje, SlWydawnictwa, SlKlucze, SlOdpowiedzialni, SlFormyNabycia,
                   SlPowodyKasacji}) {
        TStrItemy& s = *Slownik(id);
        while (s.size() > 0) s.Usun(0);
        // The long entry differs from dictionary to dictionary; enough more
        // entries that the dictionaries are made side by side.
        for (const std::string& w : wpisy) s.Dopisz(w.size() == 60 ? w + std::to_string(id) : w, kKolorWpisu);
        for (int i = 0; i < 600; ++i) s.Dopisz("w" + std::to_string(i) + "_" + std::to_string(id), kKolorWpisu);
    }
    const auto ile = static_cast<unsigned short>(Slownik(SlSerie)->size());
    // ile - 1 is the last entry, ile the first number past the end, and kBrakWpisu stands for no
    // entry at all.
    const unsigned short odwolania[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 300, static_cast<unsigned short>(ile - 1), ile,
                                        kBrakWpisu};
    // Values at the edges of rounding to two places: 1.005 and 2.675 have no exact binary form and
    // are stored slightly below the half. Others test grouping of thousands, very large sums, NaN
    // and infinity.
    const double kwoty[] = {0, -1, 0.004, 0.005, 0.015, 1.005, 2.675, 999.995, 1234.5, 1e6, 123456789.125,
                            1e15, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    const double daty[] = {0, 1, -1, 0.5, -0.5, D(2024, 2, 29), D(1, 1, 1), D(9999, 12, 31), D(10000, 1, 1),
                           -700001, 3000001, std::numeric_limits<double>::quiet_NaN()};
    // Rows over several blocks, which the export may make on several threads.
    const size_t n = 2 * TToXml::kWierszyBloku + 30;
    Dodaj(n, 1);
    for (size_t i = 0; i < n; ++i) {
        TKsiazka& b = (*Ksiazki)[i];
        // Walks the 13 references with a different start for each field and row. In row 10, ref(0)
        // is ile - 1, ref(1) is ile, ref(2) is kBrakWpisu and ref(3) is entry 0 again. Any 13 rows
        // in a row therefore put every reference into every field.
        auto ref = [&](size_t j) { return odwolania[(i + j) % std::size(odwolania)]; };
        b.seria_wyd = ref(0);
        b.aut = ref(1);
        b.wyd = ref(2);
        b.odpow = ref(3);
        b.form_nab = ref(4);
        b.pow_kas = ref(5);
        b.rodz = i % 4 == 0 ? L({}) : L({ref(6), ref(7), ref(8)});
        b.klucz = i % 3 == 0 ? L({ref(9)}) : L({ref(10), ref(0)});
        b.tyt = Pl("Tytuł & <") + std::to_string(i);
        b.cena = kwoty[i % std::size(kwoty)];
        // Negating reaches values the table lacks: -0.0 in row 9, where (9 + 5) % 14 is 0, and
        // minus infinity.
        b.wart = -kwoty[(i + 5) % std::size(kwoty)];
        b.data_wpis = daty[i % std::size(daty)];
        b.data_kas = daty[(i + 7) % std::size(daty)];
        b.rok_wyd = static_cast<uint16_t>(i * 100);
        // Starts at -2, so the first rows cover negative volumes and zero.
        b.tom = static_cast<int16_t>(i) - 2;
        b.denom = static_cast<uint8_t>(i % 2);
    }
    Wypozycz(0, 3, D(2024, 3, 1));
    Ksiazki->OdbudujWszystkieWypozyczenia();

    std::vector<std::string> nazwy;
    for (const TOpcja& o : Opcje->Ksiazki) nazwy.push_back(o.Klucz);
    // Names must stand in the same order as the cells pushed below: the list's columns, then the
    // holder and the row index.
    nazwy.insert(nazwy.end(), {"kto_ma", "indeks"});
    std::vector<std::vector<std::string>> wiersze;
    for (size_t i = 0; i < n; ++i) {
        const TKsiazka& b = (*Ksiazki)[i];
        std::vector<std::string> w;
        // Builds the expectation from the same function that gives the list its cell texts, which
        // ties the export to what the list shows.
        for (int k = 0; k < KOLUMN_KSIAZKI; ++k) w.push_back(TekstKomorkiKsiazki(k, b));
        w.push_back(std::to_string(b.Czytelnik()));
        w.push_back(std::to_string(i));
        wiersze.push_back(std::move(w));
    }
    Folder f;
    // Windows-1250 has to be the encoding of the export too, since whole files are compared,
    // declaration and DTD included.
    ASSERT_TRUE(Pisz(f / "oczekiwany.xml", wiersze, nazwy, "ksiazki", "ksi", XML_WINDOWS_1250));
    ASSERT_TRUE(EksportujKsiazkiXml(f / kPlikKsiazekXml));
    EXPECT_EQ(Czytaj(f / kPlikKsiazekXml), Czytaj(f / "oczekiwany.xml"));
    EXPECT_EQ(Xmllint("--valid", f / kPlikKsiazekXml), 0);
}
