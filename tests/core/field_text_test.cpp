// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "field_text.h"

namespace korvane {
namespace {

// The two kinds of stored integer, written here rather than taken from the
// field table: an unsigned byte and a signed little-endian word.
constexpr SaveStateField kByte{"byte", 1, 1, false, kBeansMinimum, 255};
constexpr SaveStateField kWord{"word", 1, 2, true, kHitPointsMinimum, 32767};

TEST(ParseFieldText, ReadsTheNumberAtTheStartOfTheText) {
    const std::string many_nines(400, '9');
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"12abc", 12},
        {" 42", 42},
        {"1 2", 12},
        {"\t7\n", 7},
        {"- 5", -5},
        {"-5", -5},
        {"+3", 3},
        {"--5", 0},
        {"1.5", 1.5},
        {".25", 0.25},
        {"1.", 1},
        {"1,9", 1},
        {"1.2.3", 1.2},
        {"007", 7},
        {"1e3", 1},
        {"0x1F", 0},
        // Every white-space character is skipped as the blank is: a
        // carriage return pasted with the text, the spaces of other
        // scripts, the ideographic space of a Japanese input method.
        {"\r5", 5},
        {"4\r2", 42},
        {"\v1\f2\r\n", 12},
        {"1\u00A02", 12},
        {"１\u30002", 12},
        {"1\u0085\u1680\u2000\u200A\u2028\u2029\u202F\u205F2", 12},
        {"-\u30005", -5},
        // The full-width period and signs are the ASCII ones; the ideographic
        // full stop and the full-width comma are no separators.
        {"１．５", 1.5},
        {"．２５", 0.25},
        {"１．２．３", 1.2},
        {"－５", -5},
        {"＋３", 3},
        {"－-5", 0},
        {"１。５", 1},
        {"１，９", 1},
        // Bytes that are not UTF-8 end the number, also the overlong forms
        // of a blank and of a digit.
        {"\xC0\xA0"
         "5",
         0},
        {"\xC0\xB5", 0},
        {"1\xEF\xBC", 1},
        {"1\xE3\x80"
         "2",
         1},
        {"7\xFF", 7},
        {"32767.5", 32767.5},
        {"-32768", -32768},
        {many_nines, infinity},
        {"-" + many_nines, -infinity},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ParseFieldText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseFieldText, IgnoresTheUsersDecimalSeparator) {
    struct RestoreLocale {
        std::string saved = std::setlocale(LC_ALL, nullptr);
        ~RestoreLocale() { std::setlocale(LC_ALL, saved.c_str()); }
    } restore;
    const char *chosen = nullptr;
    // The first names as glibc spells them, the last as Windows does.
    for (const char *name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "German_Germany.1252"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << chosen;
    EXPECT_EQ(ParseFieldText("1.5"), 1.5);
    EXPECT_EQ(ParseFieldText("1,9"), 1);
    EXPECT_EQ(ParseFieldText("2,5"), 2);
}

TEST(ParseFieldText, RandomTextNeverGivesNaN) {
    // NaN would pass both range tests of a field rule unchanged.
    const std::string alphabet = "0123456789.-+ \t\n\r,eE xX&Hh\x01\xff";
    std::mt19937 random(20261222);
    for (int i = 0; i < 50000; ++i) {
        std::string text(random() % 40, ' ');
        for (char &c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        EXPECT_FALSE(std::isnan(ParseFieldText(text))) << '"' << text << '"';
    }
}

TEST(FormatFieldValue, GivesTheShortestDecimalText) {
    EXPECT_EQ(FormatFieldValue(0), "0");
    EXPECT_EQ(FormatFieldValue(7), "7");
    EXPECT_EQ(FormatFieldValue(255), "255");
    EXPECT_EQ(FormatFieldValue(-1), "-1");
    EXPECT_EQ(FormatFieldValue(32767), "32767");
    EXPECT_EQ(FormatFieldValue(-32768), "-32768");
}

TEST(FormatFieldValue, EveryStoredValueReadsBackAsItself) {
    for (int value = -32768; value <= 32767; ++value) {
        const std::string text = FormatFieldValue(value);
        ASSERT_EQ(ParseFieldText(text), value) << text;
        ASSERT_EQ(ToFieldValue(kWord, ParseFieldText(text)), value) << text;
        if (value >= 0 && value <= 255) {
            ASSERT_LE(text.size(), 3u);
            ASSERT_EQ(ToFieldValue(kByte, ParseFieldText(text)), value) << text;
        }
    }
}

TEST(StoredValueConversion, RoundsHalfToEven) {
    struct Case {
        double number;
        int expected;
    };
    const Case cases[] = {
        {0.5, 0},  {1.5, 2},     {2.5, 2},     {3.5, 4},  {0.49, 0},
        {0.51, 1}, {254.5, 254}, {255.4, 255}, {-0.4, 0}, {1.0, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ToFieldValue(kByte, c.number), c.expected) << c.number;
        EXPECT_EQ(ToFieldValue(kWord, c.number), c.expected) << c.number;
    }
    EXPECT_EQ(ToFieldValue(kWord, -1.5), -2);
    EXPECT_EQ(ToFieldValue(kWord, -2.5), -2);
    EXPECT_EQ(ToFieldValue(kWord, 32766.5), 32766);
    EXPECT_EQ(ToFieldValue(kWord, -32768.5), -32768);
}

TEST(StoredValueConversion, OutOfRangeIsAnOverflowNeverAWrappedValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double number : {255.5, 256.0, -0.6, -1.0, 1e300, nan, infinity, -infinity}) {
        EXPECT_THROW(ToFieldValue(kByte, number), FieldValueOverflow) << number;
    }
    for (const double number :
         {32767.5, 32768.0, -32768.6, -32769.0, 1e300, -1e300, nan, infinity, -infinity}) {
        EXPECT_THROW(ToFieldValue(kWord, number), FieldValueOverflow) << number;
    }
}

}  // namespace
}  // namespace korvane
