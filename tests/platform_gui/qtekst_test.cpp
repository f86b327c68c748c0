/*
 * Checks the conversions between code page 1250 texts, paths and colour numbers and their Qt
 * types.
 */
#include "qtekst.h"

#include <gtest/gtest.h>

namespace {

TEST(QTekst, TextsAndColoursAtTheWidgetEdge) {
    const std::string cp = "\xA3\xF3" "d\x9F";  // Łódź
    EXPECT_EQ(plat::QTekst(cp), QString::fromUtf8("Łódź"));
    EXPECT_EQ(plat::ZQTekstu(QString::fromUtf8("Łódź 漢")), cp + " ?");
    EXPECT_EQ(plat::ZQSciezki(plat::QSciezka("/dom/ala/żółw.skv")), "/dom/ala/żółw.skv");
    // Red is the low byte: 0x00336699 gives red 0x99, blue 0x33.
    EXPECT_EQ(plat::QKolor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(plat::ZQKoloru(QColor(0x99, 0x66, 0x33)), 0x00336699u);
}

}  // namespace
