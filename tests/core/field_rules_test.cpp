// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fake_text_box.h"
#include "field_rules.h"
#include "field_text.h"
#include "save_state_field.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

// The rows of the field table that the cases are written for: hit points
// cases run for both players' rows.
enum class Field { kBeans, kHitPoints };

std::vector<std::size_t> RowsOf(Field field) {
    if (field == Field::kBeans) {
        return {FieldIndex("Beans")};
    }
    return {FieldIndex("Player1HP"), FieldIndex("Player2HP")};
}

// A box wired as the main window wires its boxes: every change runs the
// rule of the field's row.
void Wire(FakeTextBox &box, std::size_t row) {
    box.on_change = [row](FakeTextBox &changed) {
        ApplyFieldRule(kSaveStateFields.at(row), changed);
    };
}

struct RuleCase {
    Field field;
    std::string typed;
    std::string shown;
    int saved;
};

const RuleCase kRuleCases[] = {
    {Field::kBeans, "", "", 0},
    {Field::kBeans, "abc", "abc", 0},
    {Field::kBeans, "-", "-", 0},
    {Field::kBeans, "-5", "0", 0},
    {Field::kBeans, "0", "0", 0},
    {Field::kBeans, "1.5", "1.5", 2},
    {Field::kBeans, "2.5", "2.5", 2},
    {Field::kBeans, "007", "007", 7},
    {Field::kBeans, "255", "255", 255},
    {Field::kBeans, "255.5", "255", 255},
    {Field::kBeans, "256", "255", 255},
    {Field::kBeans, "999", "255", 255},
    {Field::kBeans, "１．５", "１．５", 2},
    {Field::kBeans, "－５", "0", 0},
    {Field::kBeans, "１　２", "１　２", 12},
    {Field::kHitPoints, "", "1", 1},
    {Field::kHitPoints, "abc", "1", 1},
    {Field::kHitPoints, "-", "1", 1},
    {Field::kHitPoints, "-5", "1", 1},
    {Field::kHitPoints, "0", "1", 1},
    {Field::kHitPoints, "0.5", "1", 1},
    {Field::kHitPoints, "1", "1", 1},
    {Field::kHitPoints, "1.5", "1.5", 2},
    {Field::kHitPoints, "12abc", "12abc", 12},
    {Field::kHitPoints, " 42", " 42", 42},
    {Field::kHitPoints, "1,9", "1,9", 1},
    {Field::kHitPoints, "1\n2", "1\n2", 12},
    {Field::kHitPoints, "4\r2", "4\r2", 42},
    {Field::kHitPoints, "１　２", "１　２", 12},
    {Field::kHitPoints, "１．５", "１．５", 2},
    {Field::kHitPoints, "１。５", "１。５", 1},
    {Field::kHitPoints, "－５", "1", 1},
    {Field::kHitPoints, "＋３２７６８", "32767", 32767},
    {Field::kHitPoints, "32767", "32767", 32767},
    {Field::kHitPoints, "32767.5", "32767", 32767},
    {Field::kHitPoints, "32768", "32767", 32767},
    {Field::kHitPoints, "100000", "32767", 32767},
};

TEST(FieldRules, HoldEachTextInsideItsRange) {
    for (const RuleCase &c : kRuleCases) {
        for (const std::size_t row : RowsOf(c.field)) {
            SCOPED_TRACE(std::string(kSaveStateFields.at(row).name) + " \"" + c.typed + "\"");
            FakeTextBox box;
            Wire(box, row);

            box.SetText(c.typed);

            EXPECT_EQ(box.Text(), c.shown);
            EXPECT_EQ(ToFieldValue(kSaveStateFields.at(row), ParseFieldText(box.Text())), c.saved);
            // One rewrite at most, by a rule nested one level inside the change.
            const bool rewritten = c.shown != c.typed;
            EXPECT_EQ(box.changes, rewritten ? 2 : 1);
            EXPECT_EQ(box.deepest, rewritten ? 2 : 1);
        }
    }
}

TEST(FieldRules, ABoundIsNeverRewritten) {
    for (const auto &[field, text] : {std::pair{Field::kBeans, "0"},
                                      {Field::kBeans, "255"},
                                      {Field::kHitPoints, "1"},
                                      {Field::kHitPoints, "32767"}}) {
        for (const std::size_t row : RowsOf(field)) {
            FakeTextBox box;
            Wire(box, row);
            box.SetText(text);
            EXPECT_EQ(box.written, std::vector<std::string>{text});
        }
    }
}

// The range that the text of `field` is held in, typed from the far ends.
void ExpectHeldBetween(const SaveStateField &field, int minimum, int maximum) {
    FakeTextBox box;
    box.on_change = [&field](FakeTextBox &changed) { ApplyFieldRule(field, changed); };
    for (const auto &[typed, shown] :
         {std::pair{"-99999", minimum}, {"99999", maximum}, {"0", std::max(0, minimum)}}) {
        box.SetText(typed);
        EXPECT_EQ(box.Text(), std::to_string(shown)) << typed;
    }
    // The bounds themselves stand as typed.
    box.written.clear();
    box.SetText(std::to_string(minimum));
    box.SetText(std::to_string(maximum));
    EXPECT_EQ(box.written,
              (std::vector<std::string>{std::to_string(minimum), std::to_string(maximum)}));
}

// Every field of the table keeps the range that the tests' own table
// (save_state_fixture.h) gives it.
TEST(FieldRules, EachFieldKeepsItsOwnRange) {
    for (const SaveStateField &field : kSaveStateFields) {
        SCOPED_TRACE(std::string(field.name));
        const TestField *expected = FindTestField(field.name);
        ASSERT_NE(expected, nullptr) << "the tests' table has no row for this field";
        ExpectHeldBetween(field, expected->minimum, expected->maximum);
    }
}

// A row of its own range needs no rule of its own.
TEST(FieldRules, ARowOfAnotherRangeIsHeldInIt) {
    ExpectHeldBetween({"Counter", 268300, 1, false, 5, 99}, 5, 99);
    ExpectHeldBetween({"Signed", 268300, 2, true, -100, 100}, -100, 100);
}

TEST(FieldRules, RuleWithoutChangeNotificationStillEndsInRange) {
    // Each test reads the box afresh, so the result holds even where setting
    // the text does not notify.
    FakeTextBox box;
    box.SetText("-40000");
    ApplyFieldRule(kSaveStateFields[FieldIndex("Player1HP")], box);
    EXPECT_EQ(box.Text(), "1");
    box.SetText("40000");
    ApplyFieldRule(kSaveStateFields[FieldIndex("Beans")], box);
    EXPECT_EQ(box.Text(), "255");
}

TEST(FieldRules, RandomTextsEndInRange) {
    const std::string alphabet = "0123456789.-+ \t\nabc,";
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 12, ' ');
        for (char &c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        FakeTextBox beans;
        FakeTextBox hit_points;
        Wire(beans, FieldIndex("Beans"));
        Wire(hit_points, FieldIndex("Player1HP"));
        beans.SetText(text);
        hit_points.SetText(text);
        const double beans_value = ParseFieldText(beans.Text());
        const double hp_value = ParseFieldText(hit_points.Text());
        ASSERT_TRUE(beans_value >= 0 && beans_value <= 255) << '"' << text << '"';
        ASSERT_TRUE(hp_value >= 1 && hp_value <= 32767) << '"' << text << '"';
        ASSERT_LE(beans.deepest, 2);
        ASSERT_LE(hit_points.deepest, 2);
    }
}

}  // namespace
}  // namespace korvane::testing
