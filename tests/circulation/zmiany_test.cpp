// The modified flag as the user meets it: after every edit made through a
// window, closing the program asks the save question exactly when a record
// or a dictionary really changed.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "cp1250.h"
#include "dialogi.h"
#include "files.h"
#include "fopcje.h"
#include "fvrelczytelnik.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelstringedit.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "inwentarz.h"
#include "lada.h"
#include "polecenia.h"
#include "qtekst.h"
#include "radiogroup.h"
#include "slowniki.h"

namespace {

// Fixture whose helpers act on the program's windows with simulated keys, clicks and canned dialog
// answers, so an edit reaches the data through the same handlers a user would trigger. Most
// helpers are static because they work on the global windows. Kursor, Wklej, Kolor and WOkienku
// act on the current cell or row, so the caller places the cursor first.
class Zmiany : public Lada {
protected:
    void TearDown() override {
        // The canned answers go before the base class tears down, because some of them hold
        // references to locals of the test body that are gone by then.
        plat::UsunOdpowiedzi();
        Lada::TearDown();
    }
    // "Koniec" answered with Cancel: whether the save question came. When
    // it did not, the program closed; its main window is shown again.
    bool PytaOZapis() {
        int pytan = 0;
        // Every message raised while closing is counted, not just one recognised text, so an
        // unexpected message also makes the result true. Cancel keeps the program open and saves
        // nothing, so the data stays as the edit left it for the next case.
        plat::UstawOdpowiedzKomunikatu([&](const plat::TKomunikat&) {
            ++pytan;
            return QMessageBox::Cancel;
        });
        Wykonaj(ffvrelmain, "Koniec1");
        // Visibility cross-checks the count: a question answered with Cancel must leave the main
        // window open, and no question must let it close. Both outcomes are followed by show(), so
        // the next case can use the menu again.
        EXPECT_EQ(ffvrelmain->isVisible(), pytan > 0);
        ffvrelmain->show();
        return pytan > 0;
    }
    // A list opened from the main menu (when it is not open) and unlocked.
    template <typename T>
    static T* Lista(T* lista, const char* polecenie) {
        // Safe to call repeatedly within one case: the menu command runs only for a hidden list,
        // and the checkbox is clicked only while it is checked. An unconditional click would lock
        // the list again on the second call.
        if (!lista->isVisible()) Wykonaj(ffvrelmain, polecenie);
        if (lista->CheckBox1->isChecked()) KliknijPrzelacznik(lista->CheckBox1);
        return lista;
    }
    static Tffvrelksiazka* Ksiazki_() { return Lista(ffvrelksiazka, "Ksiazki1"); }
    static Tffvrelczytelnik* Czytelnicy_() { return Lista(ffvrelczytelnik, "Czytelnicy1"); }
    static Tffvrelwypozczyt* Karta() {
        // Reader 0 is loaded only when the card is hidden. A card left open on another reader
        // stays on that reader, which is why the cases using this helper come before Upomnij,
        // which shows reader 1.
        if (!ffvrelwypozczyt->isVisible()) ffvrelwypozczyt->Pokaz(0);
        return ffvrelwypozczyt;
    }
    static void Kursor(Tffvreluniwer* lista, int x, int y) { lista->CellEdi1->UstawKursor(x, y); }
    // The display column of column id k and the display row of record r.
    static int X(Tffvreluniwer* lista, int k) {
        // Searches by id because the display position depends on the column layout. A missing
        // column is recorded as a failure without stopping the test, and the returned 0 then
        // points at the first column.
        for (int x = 0; x < lista->IleKolumn(); ++x)
            if (lista->KolumnaId(x) == k) return x;
        ADD_FAILURE() << "no column " << k;
        return 0;
    }
    static int Y(Tffvreluniwer* lista, int32_t r) {
        // Maps a record index to the row it is shown in, so callers need not assume that the list
        // is in record order. A missing record is reported the same way as a missing column in X.
        for (int y = 0; y < lista->IleWierszy(); ++y)
            if (lista->Rekord(y) == r) return y;
        ADD_FAILURE() << "no row of record " << r;
        return 0;
    }
    // How a column of a list is edited in the rows of every column: a key
    // typed on the cell (text and numbers: a digit; the yes/no column: "t";
    // dates: "+"), a click (the year, whose 2000 takes no fifth digit, steps
    // up), or an entry of the dictionary chosen in the picker.
    enum class TEdycja { Cyfra, Klik, Tak, Data, Wybor };
    // Column k of record r edited so; the cell's text changes with it.
    static void Edytuj(Tffvreluniwer* lista, int k, int32_t r, TEdycja edycja) {
        // The position is worked out once, so the text before and after is read from the same
        // cell. An edit that moved the record to another row would make the final comparison look
        // at a different record.
        const int x = X(lista, k), y = Y(lista, r);
        auto tekst = [&] {
            Celledi::TTekstOczka o;
            // Asks the list's own cell handler for the text, so the comparison is made on what the
            // user sees rather than on the field of the record.
            lista->CellEdi1Oczko(lista->CellEdi1, x, y, o);
            return o.DajTekst(0);
        };
        const std::string przed = tekst();
        Kursor(lista, x, y);
        switch (edycja) {
            case TEdycja::Cyfra: Klawisz(lista->CellEdi1, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")); break;
            case TEdycja::Klik: Klik(lista, x, y); break;
            case TEdycja::Tak: Klawisz(lista->CellEdi1, Qt::Key_T, Qt::NoModifier, QStringLiteral("t")); break;
            case TEdycja::Data: Klawisz(lista->CellEdi1, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+")); break;
            case TEdycja::Wybor:
                // The click does not return until the picker closes, so the keys for the picker go
                // in the second function, which runs while it is open. Button1 comes before Return
                // here; the case that keeps the same author presses Return alone.
                EXPECT_TRUE(WModalnym([&] { Klik(lista, x, y); }, [] {
                    Wykonaj(ffvrelmultilist, "Button1");
                    Klawisz(ffvrelmultilist->CellEdi1, Qt::Key_Return);
                }));
                EXPECT_FALSE(ffvrelmultilist->isVisible());
                break;
        }
        // Proves that the edit took effect. Without it, a handler that set the flag but left the
        // cell as it was would still satisfy the case that expects the question.
        EXPECT_NE(tekst(), przed);
    }
    // The cell copied with Ctrl+C and pasted back with Ctrl+V.
    static void KopiujIWklej(Tffvreluniwer* lista, int k, int32_t r) {
        Kursor(lista, X(lista, k), Y(lista, r));
        // Clearing first makes the next check meaningful: text found afterwards must come from
        // this Ctrl+C, not from an earlier paste. A blank cell fails that check, so the column has
        // to be filled before this helper runs on it.
        QGuiApplication::clipboard()->clear();
        Klawisz(lista->CellEdi1, Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(QGuiApplication::clipboard()->text().trimmed().isEmpty());
        Klawisz(lista->CellEdi1, Qt::Key_V, Qt::ControlModifier);
    }
    static void Klik(Tffvreluniwer* lista, int x, int y) {
        // The event goes to the viewport, which is the widget that receives the mouse in a Qt
        // scroll area. CellRect counts one further than the display position in both directions,
        // so cell (0, 0) is CellRect(1, 1).
        QTest::mouseClick(lista->CellEdi1->viewport(), Qt::LeftButton, {},
                          lista->CellEdi1->CellRect(x + 1, y + 1).center());
    }
    static void Wklej(Tffvreluniwer* lista, const char* tekst) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(tekst));
        Klawisz(lista->CellEdi1, Qt::Key_V, Qt::ControlModifier);
    }
    // The colour dialog answers with kolor from now on.
    static void OdpowiedzKoloru(uint32_t kolor) {
        // The colour is captured by value because the answer outlives this call and is used when a
        // dialog is opened later. Returning true stands for a dialog accepted with that colour.
        plat::UstawWyborKoloru([kolor](QColor& k) {
            k = plat::QKolor(kolor);
            return true;
        });
    }
    static void Kolor(Tffvreluniwer* lista, uint32_t kolor) {
        OdpowiedzKoloru(kolor);
        QTest::mouseClick(lista->Shape2, Qt::LeftButton);
    }
    // The grid appearance dialog of the list.
    static void Wyglad(Tffvreluniwer* lista, const std::function<void()>& akcja) { Lada::Wyglad(lista->CellEdi1, akcja); }
    // The cell-text window of the list's current cell: opened by F2, the
    // keys typed into it, closed by F2.
    static void WOkienku(Tffvreluniwer* lista, const std::function<void()>& klawisze) {
        Klawisz(lista->CellEdi1, Qt::Key_F2);
        // A failed ASSERT leaves only this helper, so the keys are not typed into a window that
        // never opened, and the test carries on with the next case.
        ASSERT_TRUE(ffvrelmikrookienko->isVisible());
        // Moving to the end makes typed letters append whatever position the window opened with:
        // \"y\" on \"Lalka\" gives \"Lalkay\", which the checks at the end of the test rely on.
        ffvrelmikrookienko->Memo1->moveCursor(QTextCursor::End);
        klawisze();
        Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_F2);
        EXPECT_FALSE(ffvrelmikrookienko->isVisible());
    }
    // A modal window opened by otworz, akcja run inside it, then closed.
    static void WModalnymOknie(QWidget* okno, const std::function<void()>& otworz, const std::function<void()>& akcja) {
        // Opening blocks until the window closes, so the action and the close both run from inside
        // the modal loop. Without the close at the end, the call that opened the window would not
        // return.
        EXPECT_TRUE(WModalnym(otworz, [&] {
            akcja();
            okno->close();
        }));
        EXPECT_FALSE(okno->isVisible());
    }
    // Reader 1 reminded from the card: "Odnotuj" in the reminder window,
    // the print dialog cancelled.
    static void Upomnij() {
        ffvrelwypozczyt->Pokaz(1);
        EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelwypozczyt, "Button3"); }, [] {
            // The rejection is queued before \"Odnotuj\" is triggered, since a dialog opened by
            // that command would hold the call until something dismissed it. The cast makes it do
            // nothing when no modal dialog is active.
            WPetli([] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            });
            Wyzwol(ffvrelupomn, "Odnotuj");
            Wyzwol(ffvrelupomn, "Zamknij");
        }));
    }
    // The inventory window in a mode, with the criteria that list holding
    // 0 (revaluation) or the write-offs from od to do_ (removal).
    static void Inwentarz(int32_t tryb, double od, double do_, const std::function<void()>& akcja) {
        // The criteria are set before Pokaz so that the window lists by them as it opens. Both
        // ends of the range count: a holding entered on 2020-01-01 is found with that day as both
        // od and do_.
        ffvrelinwent->Kryteria.DataOd = od;
        ffvrelinwent->Kryteria.DataDo = do_;
        WModalnymOknie(ffvrelinwent, [tryb] { ffvrelinwent->Pokaz(tryb); }, akcja);
    }
};

// Each edit through its window, in order on one small library; after each
// the question is asked exactly when something changed, and the flag is
// cleared again (as a save would) for the next one.
TEST_F(Zmiany, ClosingAsksTheSaveQuestionExactlyAfterARealChange) {
    // Three holdings and two readers, each with its own part. Holding 0 and reader 1 take the
    // hand-written edits checked at the end, holding 1 and reader 0 take the column-by-column
    // edits, and holding 2 exists to be removed as a loss.
    Zasoby(3, 2);
    // In this mode the row colour belongs to the record, so choosing another one changes the data
    // and must bring the question.
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    // Every column shown; the first ones are those the rows below name by place.
    Kolumny(TAB_KSIAZKI, {KK_TYTUL, KK_DENOMINACJA, KK_AUTOR, KK_SERIA, KK_RODZAJ, KK_WYDAWNICTWO, KK_ROK_WYDANIA,
                          KK_TOM, KK_SYGNATURA, KK_NUMER_INW, KK_ISBN, KK_KLUCZE, KK_UKD, KK_OPIS, KK_CENA, KK_WARTOSC,
                          KK_ODPOWIADA, KK_DOWOD_NABYCIA, KK_FORMA_NABYCIA, KK_DATA_WPISU, KK_NUMER_UBYTKU,
                          KK_DOWOD_KASACJI, KK_POWOD_KASACJI, KK_DATA_KASACJI, KK_IL_WYP, KK_UWAGI});
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_NUMER_KARTY, KC_IMIE, KC_PLACOWKA, KC_POZIOM, KC_ODDZIAL, KC_TYP, KC_ADRES,
                             KC_OPIS, KC_DATA_ZAPISANIA, KC_DATA_WYPISANIA, KC_IL_WYP, KC_IL_ZALEGLOSCI, KC_UWAGI});
    // On the card, column 0 is the title, which belongs to the holding, and column 1 is the return
    // date, which belongs to the loan. The card cases use these positions directly.
    Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_ZWROTU});
    // An entry in every dictionary, for the picker to choose.
    for (TStrItemy* s : {Serie, Wydawnictwa, Klucze, Odpowiedzialni, Placowki, Poziomy, Oddzialy})
        s->Dopisz("Wpis", kKolorWpisu);
    (*Ksiazki)[0].aut = static_cast<unsigned short>(Autorzy->ZnajdzLubDodaj("Prus"));
    (*Ksiazki)[0].wart = 10;
    (*Ksiazki)[0].data_wpis = D(2020, 1, 1);
    (*Ksiazki)[2].data_kas = D(2022, 1, 1);
    (*Czytelnicy)[1].num_kart = 0;
    // The arguments are reader, holding, loan date and return date. Reader 0 has returned holding
    // 1, and reader 1 still has holding 0, which is what allows a reminder to be recorded.
    Wypozycz(0, 1, D(2024, 3, 1), D(2024, 3, 9));
    Wypozycz(1, 0, D(2024, 3, 1));  // overdue
    const std::string slownik = dom_ + "rodzaje.slo";
    // Both texts are already in the dictionary of kinds, so importing this file must add nothing
    // and leave the flag alone.
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(slownik, "Encyklopedia\r\nCzasopismo\r\n"));
    plat::UstawWyborDrukarki([](QPrinter&) { return false; });
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        w.nazwa = plat::QSciezka(slownik);
        return true;
    });
    ffvrelmain->PokazujInfo = false;
    ffvrelmain->show();

    // One step of the test: the text shown when it fails, the edit itself, and whether closing
    // must ask afterwards.
    struct Przypadek {
        std::string opis;
        std::function<void()> zmiana;
        bool pyta;
    };
    // The cases are not independent: each starts from the data the earlier ones left. The title of
    // holding 0 goes from \"t0\" to \"t0x\", \"Lalka\" and \"Lalkay\", so moving or removing a
    // case can break the ones that expect no change.
    std::vector<Przypadek> przypadki = {
        {"holdings: a letter typed on a title",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
         },
         true},
        {"holdings: \"n\" on a pre-denomination that is already no",
         [&] {
             Kursor(Ksiazki_(), 1, 0);
             Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
         },
         false},
        {"holdings: a click that switches the pre-denomination", [&] { Klik(Ksiazki_(), 1, 0); }, true},
        {"holdings: the same author chosen in the picker",
         [&] {
             Kursor(Ksiazki_(), 2, 0);
             EXPECT_TRUE(WModalnym([&] { Klik(Ksiazki_(), 2, 0); },
                                   [] { Klawisz(ffvrelmultilist->CellEdi1, Qt::Key_Return); }));
             EXPECT_FALSE(ffvrelmultilist->isVisible());
         },
         false},
        {"holdings: the picker's choice taken out, then the picker left by Esc",
         [&] {
             Kursor(Ksiazki_(), 2, 0);
             EXPECT_TRUE(WModalnym([&] { Klik(Ksiazki_(), 2, 0); }, [] {
                 // Button2 changes only the picker's pending choice. Esc must drop it, so the
                 // author of the holding stays and no question comes.
                 Wykonaj(ffvrelmultilist, "Button2");
                 Klawisz(ffvrelmultilist->CellEdi1, Qt::Key_Escape);
             }));
             EXPECT_FALSE(ffvrelmultilist->isVisible());
         },
         false},
        {"holdings: the title pasted as it is",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             // Equal to the title after the first case typed \"x\" on it, so the paste writes the
             // same text and must not count as a change.
             Wklej(Ksiazki_(), "t0x");
         },
         false},
        {"holdings: another title pasted",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             Wklej(Ksiazki_(), "Lalka");
         },
         true},
        {"holdings: the row colour chosen as it is",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             Kolor(Ksiazki_(), 0xC0C0C0);
         },
         false},
        {"holdings: another row colour",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             Kolor(Ksiazki_(), 0x123456);
         },
         true},
        {"holdings: the grid's look touched and set back",
         [&] {
             Wyglad(Ksiazki_(), [] {
                 // Each setting is moved and then returned: the size goes up a step and back, and
                 // the radio buttons go to 2 and then to 0. The flag must therefore depend on the
                 // final look, not on the controls having been touched.
                 Klawisz(ffopcje->UpDown3, Qt::Key_PageUp);  // 110 %
                 Klawisz(ffopcje->UpDown3, Qt::Key_PageDown);
                 for (int j : {2, 0}) {  // on the button's circle
                     QRadioButton* b = ffopcje->RadioGroup1->Przycisk(j);
                     QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                 }
                 // The dialog answers with the colour the cells already have, so pressing Shape3
                 // goes through the whole colour choice without changing the result.
                 OdpowiedzKoloru(ffvrelksiazka->CellEdi1->OczkoKolor());
                 QTest::mousePress(ffopcje->Shape3, Qt::LeftButton);
             });
         },
         false},
        {"holdings: the cells made wider",
         [&] { Wyglad(Ksiazki_(), [] { Klawisz(ffopcje->UpDown3, Qt::Key_PageUp); }); }, true},
        {"holdings: the cell-text window closed with its text as it was",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             WOkienku(Ksiazki_(), [] {
                 // The letter is typed and erased again, so the text is equal when the window
                 // closes. Counting key presses instead of comparing texts would wrongly ask the
                 // question here.
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Backspace);
             });
         },
         false},
        {"holdings: a letter typed into the cell-text window",
         [&] {
             Kursor(Ksiazki_(), 0, 0);
             WOkienku(Ksiazki_(), [] {
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
             });
         },
         true},
        {"readers: Delete on a card number that is already empty",
         [&] {
             Kursor(Czytelnicy_(), 1, 1);
             Klawisz(ffvrelczytelnik->CellEdi1, Qt::Key_Delete);
         },
         false},
        {"readers: a letter typed on a surname",
         [&] {
             Kursor(Czytelnicy_(), 0, 1);
             Klawisz(ffvrelczytelnik->CellEdi1, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
         },
         true},
        {"readers: the surname pasted as it is",
         [&] {
             Kursor(Czytelnicy_(), 0, 1);
             Wklej(Czytelnicy_(), "Nowak1x");
         },
         false},
        {"readers: the row colour chosen as it is",
         [&] {
             Kursor(Czytelnicy_(), 0, 1);
             Kolor(Czytelnicy_(), 0xC0C0C0);
         },
         false},
        {"readers: the cell-text window closed with its text as it was",
         [&] {
             Kursor(Czytelnicy_(), 0, 1);
             WOkienku(Czytelnicy_(), [] {
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Backspace);
             });
         },
         false},
        {"readers: a letter typed into the cell-text window",
         [&] {
             Kursor(Czytelnicy_(), 0, 1);
             WOkienku(Czytelnicy_(), [] {
                 Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
             });
         },
         true},
        {"card: the return date pasted as it is",
         [&] {
             Kursor(Karta(), 1, 0);
             // The same day that the loan was set up with, so parsing the pasted text must give
             // back the stored return date.
             Wklej(Karta(), "2024-03-09");
         },
         false},
        {"card: a title pasted into a holding's column",
         [&] {
             Kursor(Karta(), 0, 0);
             // The card shows the title but does not edit it, so the paste must be ignored and the
             // holding left unchanged.
             Wklej(Karta(), "inny");
         },
         false},
        {"card: another return date pasted",
         [&] {
             Kursor(Karta(), 1, 0);
             Wklej(Karta(), "2024-03-10");
         },
         true},
        {"card: the return recorded", [&] { Wyzwol(Karta(), "Button2"); }, true},
        {"card: the return recorded again the same day", [&] { Wyzwol(Karta(), "Button2"); }, false},
        {"card: \"d\" on a return date that is already today",
         [&] {
             Kursor(Karta(), 1, 0);
             // The two cases before this one have already set the return date to today, so the key
             // writes the same date again.
             Klawisz(Karta()->CellEdi1, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
         },
         false},
        {"reminders: recorded", [&] { Upomnij(); }, true},
        {"reminders: recorded again the same day", [&] { Upomnij(); }, false},
        {"dictionary editor: an import of texts it holds",
         [&] {
             WModalnymOknie(ffvrelstringedit, [] { Wykonaj(ffvrelmain, "Rodzajewydawnictw2"); },
                            [] { Wykonaj(ffvrelstringedit, "SpeedButton9"); });
         },
         false},
        {"dictionary editor: a letter typed on an entry",
         [&] {
             WModalnymOknie(ffvrelstringedit, [] { Wykonaj(ffvrelmain, "Rodzajewydawnictw2"); }, [] {
                 ffvrelstringedit->CellEdi1->UstawKursor(0, 0);
                 Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
             });
         },
         true},
        {"dictionary editor: a letter typed into the cell-text window",
         [&] {
             WModalnymOknie(ffvrelstringedit, [] { Wykonaj(ffvrelmain, "Rodzajewydawnictw2"); }, [] {
                 // Row 1, because row 0 got its \"x\" in the previous case. Using different
                 // entries lets the final check tell the two ways of editing apart by their last
                 // letters.
                 ffvrelstringedit->CellEdi1->UstawKursor(0, 1);
                 WOkienku(ffvrelstringedit, [] {
                     Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
                 });
             });
         },
         true},
        {"revaluation by 0 %",
         [&] {
             Inwentarz(TRYB_PRZESZACOWANIE, D(2020, 1, 1), D(2020, 1, 1),
                       [] { QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton); });
         },
         false},
        {"revaluation by 10 %",
         [&] {
             Inwentarz(TRYB_PRZESZACOWANIE, D(2020, 1, 1), D(2020, 1, 1), [] {
                 // The percentage is typed into the window's second grid, with the cursor first
                 // put at position 2. The digits \"1\" and \"0\" make 10 %, which raises the value
                 // of holding 0 from 10 to 11.
                 Celledi::TCellEdi* p = ffvrelinwent->CellEdi2;
                 p->setFocus();
                 p->SetKurx(2);
                 Klawisz(p, Qt::Key_1, {}, QStringLiteral("1"));
                 Klawisz(p, Qt::Key_0, {}, QStringLiteral("0"));
                 QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
             });
         },
         true},
        {"loss removal with no loss listed",
         [&] {
             // The only write-off date set up is 2022-01-01, so a range of one day in 2019 lists
             // nothing and the button has nothing to remove.
             Inwentarz(TRYB_USUWANIE_UBYTKOW, D(2019, 1, 1), D(2019, 1, 1),
                       [] { QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton); });
         },
         false},
        {"loss removal of a written-off holding",
         [&] {
             // The range takes in 2022-01-01, so holding 2 is removed. It is the last record, so
             // holdings 0 and 1 keep their indexes for the column cases that follow.
             Inwentarz(TRYB_USUWANIE_UBYTKOW, D(2021, 1, 1), D(2023, 1, 1),
                       [] { QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton); });
         },
         true},
    };
    // Every column that a list edits, on holding 1 and reader 0: changed
    // once, then copied and pasted back as it shows.
    const std::pair<int, TEdycja> ksiazki[] = {
        {KK_TYTUL, TEdycja::Cyfra},          {KK_SERIA, TEdycja::Wybor},         {KK_AUTOR, TEdycja::Wybor},
        {KK_RODZAJ, TEdycja::Wybor},         {KK_WYDAWNICTWO, TEdycja::Wybor},   {KK_ROK_WYDANIA, TEdycja::Klik},
        {KK_TOM, TEdycja::Cyfra},            {KK_SYGNATURA, TEdycja::Cyfra},     {KK_NUMER_INW, TEdycja::Cyfra},
        {KK_ISBN, TEdycja::Cyfra},           {KK_KLUCZE, TEdycja::Wybor},        {KK_UKD, TEdycja::Cyfra},
        {KK_OPIS, TEdycja::Cyfra},           {KK_CENA, TEdycja::Cyfra},          {KK_WARTOSC, TEdycja::Cyfra},
        {KK_DENOMINACJA, TEdycja::Tak},      {KK_ODPOWIADA, TEdycja::Wybor},     {KK_DOWOD_NABYCIA, TEdycja::Cyfra},
        {KK_FORMA_NABYCIA, TEdycja::Wybor},  {KK_DATA_WPISU, TEdycja::Data},     {KK_NUMER_UBYTKU, TEdycja::Cyfra},
        {KK_DOWOD_KASACJI, TEdycja::Cyfra},  {KK_POWOD_KASACJI, TEdycja::Wybor}, {KK_DATA_KASACJI, TEdycja::Data},
        {KK_UWAGI, TEdycja::Cyfra},
    };
    // Adds two cases for each column, and their order matters: the edit fills the cell, then the
    // copy needs a cell that is not blank. The loan count is shown in the list but is not in the
    // table, as it is not edited there.
    for (const auto& [k, edycja] : ksiazki) {
        // Column headings are kept in code page 1250 and converted to UTF-8 so that the trace of a
        // failed case is readable. The column id doubles as the index into the options.
        const std::string opis = "holdings: " + plat::Cp1250DoUtf8(Opcje->Ksiazki[static_cast<size_t>(k)].Naglowek);
        // The column and the kind of edit are captured by value, because the function runs long
        // after this loop has ended.
        przypadki.push_back({opis, [k, edycja] { Edytuj(Ksiazki_(), k, 1, edycja); }, true});
        przypadki.push_back({opis + ", copied and pasted back", [k] { KopiujIWklej(Ksiazki_(), k, 1); }, false});
    }
    const std::pair<int, TEdycja> czytelnicy[] = {
        {KC_NAZWISKO, TEdycja::Cyfra},       {KC_IMIE, TEdycja::Cyfra},          {KC_NUMER_KARTY, TEdycja::Cyfra},
        {KC_PLACOWKA, TEdycja::Wybor},       {KC_POZIOM, TEdycja::Wybor},        {KC_ODDZIAL, TEdycja::Wybor},
        {KC_TYP, TEdycja::Wybor},            {KC_ADRES, TEdycja::Cyfra},         {KC_OPIS, TEdycja::Cyfra},
        {KC_DATA_ZAPISANIA, TEdycja::Data},  {KC_DATA_WYPISANIA, TEdycja::Data}, {KC_UWAGI, TEdycja::Cyfra},
    };
    for (const auto& [k, edycja] : czytelnicy) {
        const std::string opis = "readers: " + plat::Cp1250DoUtf8(Opcje->Czytelnicy[static_cast<size_t>(k)].Naglowek);
        przypadki.push_back({opis, [k, edycja] { Edytuj(Czytelnicy_(), k, 0, edycja); }, true});
        przypadki.push_back({opis + ", copied and pasted back", [k] { KopiujIWklej(Czytelnicy_(), k, 0); }, false});
    }
    // Setting up the library may itself have set the flag, so it is cleared to let the first case
    // be judged on its own edit.
    Ogolne->Zmieniony = false;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.zmiana();
        EXPECT_EQ(PytaOZapis(), p.pyta);
        // Cancel leaves the flag set, so without this reset every later case that expects no
        // question would fail after one real change.
        Ogolne->Zmieniony = false;
    }
    // the edits that changed something did change it
    EXPECT_EQ((*Ksiazki)[0].tyt, "Lalkay");
    EXPECT_EQ((*Ksiazki)[0].denom, 1);
    EXPECT_EQ((*Ksiazki)[0].kolor, 0x123456u);
    EXPECT_EQ((*Czytelnicy)[1].nazw, "Nowak1xy");
    std::string konce;
    // Takes the last letter of each entry, which is where typed letters land. Sorting then makes
    // the comparison independent of the order of the dictionary; the entry that was not edited
    // supplies the \"a\".
    for (size_t i = 0; i < Rodzaje->size(); ++i) konce += std::string_view((*Rodzaje)[i].Tekst).back();
    std::sort(konce.begin(), konce.end());
    EXPECT_EQ(konce, "axy");  // one entry typed on, another changed in the cell-text window
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].data_zwrotu, dzis_);
    // the loans of the holding and the reader edited are all there
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia.size(), 1u);
    // Fatal, unlike the checks around it, because the next line reads the first loan and must not
    // run on an empty list.
    ASSERT_EQ((*Czytelnicy)[1].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[1].wypozyczenia[0].data_upomnienia, dzis_);
    EXPECT_DOUBLE_EQ((*Ksiazki)[0].wart, 11);
    // Three holdings at the start, less the one written off: the removal that listed no loss took
    // nothing away.
    EXPECT_EQ(Ksiazki->size(), 2u);
}

}  // namespace
