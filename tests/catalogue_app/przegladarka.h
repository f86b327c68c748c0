// The viewer for its window tests: a home folder of its own with a
// documents folder and a program folder, the windows created in their
// order, errors and the download's messages recorded instead of shown, and
// no information page at activation.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "blad.h"
#include "dialogi.h"
#include "files.h"
#include "fkatmain.h"
#include "folder_testowy.h"
#include "ogolne.h"

class Przegladarka : public ::testing::Test {
protected:
    void SetUp() override {
        dom_ = tymczasowy_.Sciezka();
        std::filesystem::create_directories(Dokumenty());
        std::filesystem::create_directories(Program());
        ::setenv("HOME", dom_.c_str(), 1);
    }
    void TearDown() override {
        UsunOknaKatalogu();
        plat::UsunOdpowiedzi();
        UstawZglaszanieBledu(nullptr);
    }
    void Uruchom() {
        UtworzOknaKatalogu();
        Ogolne->Parametry.FolderProgramu = Program();
        Ogolne->Parametry.FolderDokumentow = Dokumenty();
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        ffkatmain->PokazujInfo = false;
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat& k) {
            komunikaty_.push_back(k.tekst);
            return QMessageBox::Ok;
        });
        ffkatmain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ffkatmain));
    }
    std::string Program() const { return dom_ + "program/"; }
    std::string Dokumenty() const { return dom_ + "Documents/"; }
    void Zapisz(const std::string& sciezka, const std::string& dane) const {
        std::ofstream(sciezka, std::ios::binary) << dane;
    }
    std::string Czytaj(const std::string& sciezka) const {
        std::string dane;
        plat::CzytajCalyPlik(sciezka, dane);
        return dane;
    }

    TFolderTestowy tymczasowy_{"viewer"};
    std::string dom_;
    std::vector<int> bledy_;
    std::vector<QString> komunikaty_;
};
