/*
 * Checks the conversions between code page 1250, UTF-8 and UTF-16, and upper-casing done on code
 * page bytes. Bytes must survive the way to Unicode and back, while characters that the code page
 * lacks are replaced.
 */
#include "cp1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, EveryByteSurvivesARoundTripThroughUnicode) {
    std::string wszystkie;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b) wszystkie += static_cast<char>(b);
    EXPECT_EQ(plat::Utf16DoCp1250(plat::Cp1250DoUtf16(wszystkie)), wszystkie);
    EXPECT_EQ(plat::Utf8DoCp1250(plat::Cp1250DoUtf8(wszystkie)), wszystkie);
}

TEST(Cp1250, PolishLettersAndUnmappedBytes) {
    // ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ in code page 1250
    const std::string male = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    const std::string wielkie = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(plat::Cp1250DoUtf8(male), "ąćęłńóśźż");
    EXPECT_EQ(plat::Cp1250DoUtf8(wielkie), "ĄĆĘŁŃÓŚŹŻ");
    // The literal is split because a hex escape would take the following d as one more digit.
    EXPECT_EQ(plat::Utf8DoCp1250("Łódź"), "\xA3\xF3" "d\x9F");
    EXPECT_EQ(plat::ZnakCp1250(0x80), u'€');
    // Bytes with no assigned character map to the same number, which lets them survive the round
    // trip.
    for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(plat::ZnakCp1250(b), b);
}

TEST(Cp1250, CharactersWithoutACodeBecomeQuestionMarks) {
    EXPECT_EQ(plat::Utf8DoCp1250("a漢b"), "a?b");
    // One question mark per character, not per UTF-8 byte or UTF-16 unit.
    EXPECT_EQ(plat::Utf8DoCp1250("x😀y"), "x?y");
    EXPECT_EQ(plat::Utf16DoCp1250(u"x😀y"), "x?y");
    EXPECT_EQ(plat::Utf8DoCp1250("a\xFF" "b"), "a?b");      // malformed UTF-8
    EXPECT_EQ(plat::Utf8DoCp1250("a\xC5"), "a?");          // cut sequence
}

TEST(Cp1250, UpperCase) {
    EXPECT_EQ(plat::WielkieLitery(plat::Utf8DoCp1250("ąę")), plat::Utf8DoCp1250("ĄĘ"));
    EXPECT_EQ(plat::WielkieLitery(plat::Utf8DoCp1250("zażółć gęślą jaźń")),
              plat::Utf8DoCp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
    EXPECT_EQ(plat::WielkieLitery("l"), "L");
    EXPECT_NE(plat::WielkieLitery("l"), plat::Utf8DoCp1250("Ł"));
    // digits, signs and letters without an upper case stay
    EXPECT_EQ(plat::WielkieLitery("a1-\xDF\xB5"), "A1-\xDF\xB5");
    EXPECT_EQ(plat::WielkaLitera(0xFF), 0xFF);
}

}  // namespace
