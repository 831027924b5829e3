// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "fake_text_box.h"
#include "field_rules.h"
#include "field_text.h"
#include "save_state_field.h"
#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

enum class Field { kBeans, kHitPoints };

// A box wired as the main window wires its boxes: every change runs the
// field's rule with its maximum.
void Wire(FakeTextBox &box, Field field) {
    box.on_change = [field](FakeTextBox &changed) {
        if (field == Field::kBeans) {
            ControlInput2(changed, 255);
        } else {
            ControlInput(changed, 32767);
        }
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

int SavedValue(Field field, const std::string &text) {
    const double number = ParseFieldText(text);
    return ToFieldValue(
        kSaveStateFields[FieldIndex(field == Field::kBeans ? "Beans" : "Player1HP")], number);
}

TEST(FieldRules, HoldEachTextInsideItsRange) {
    for (const RuleCase &c : kRuleCases) {
        SCOPED_TRACE((c.field == Field::kBeans ? "beans \"" : "hit points \"") + c.typed + "\"");
        FakeTextBox box;
        Wire(box, c.field);

        box.SetText(c.typed);

        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(SavedValue(c.field, box.Text()), c.saved);
        // One rewrite at most, by a rule nested one level inside the change.
        const bool rewritten = c.shown != c.typed;
        EXPECT_EQ(box.changes, rewritten ? 2 : 1);
        EXPECT_EQ(box.deepest, rewritten ? 2 : 1);
    }
}

TEST(FieldRules, ABoundIsNeverRewritten) {
    for (const auto &[field, text] : {std::pair{Field::kBeans, "0"},
                                      {Field::kBeans, "255"},
                                      {Field::kHitPoints, "1"},
                                      {Field::kHitPoints, "32767"}}) {
        FakeTextBox box;
        Wire(box, field);
        box.SetText(text);
        EXPECT_EQ(box.written, std::vector<std::string>{text});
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
    ControlInput(box, 32767);
    EXPECT_EQ(box.Text(), "1");
    box.SetText("40000");
    ControlInput2(box, 255);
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
        Wire(beans, Field::kBeans);
        Wire(hit_points, Field::kHitPoints);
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
