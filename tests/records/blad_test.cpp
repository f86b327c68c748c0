/*
 * Checks the fixed error texts and a help context, and that constructing an EQuendraError, thrown
 * or not, passes its code to the installed handler.
 */
#include "blad.h"

#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"

namespace {

TEST(Blad, MessagesHelpContextsAndReporting) {
    EXPECT_EQ(plat::Cp1250DoUtf8(KomunikatBledu(6)), " Skaner wymaga Numeru Inwentarzowego i Numeru Karty");
    EXPECT_EQ(plat::Cp1250DoUtf8(KomunikatBledu(1)), " Odczyt danych z archiwum nie powiódł się");
    EXPECT_EQ(KomunikatBledu(4), "");
    EXPECT_EQ(KontekstPomocyBledu(6), 1060);
    std::vector<int> zgloszone;
    UstawZglaszanieBledu([&](int k) { zgloszone.push_back(k); });
    try {
        throw EQuendraError(3);
    } catch (const EQuendraError& e) {
        EXPECT_EQ(e.Kod(), 3);
    }
    EQuendraError(1);
    // Clears the handler, which refers to the local vector; code 2 then goes unrecorded.
    UstawZglaszanieBledu(nullptr);
    EQuendraError(2);
    EXPECT_EQ(zgloszone, (std::vector<int>{3, 1}));
}

}  // namespace
