// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// The tests' own table of the fields against the code's. Every other test
// makes its states from the tests' table, so a field that has no row there
// fails them all, each only with a state it can't use; this test names the
// field, and CTest runs it before them (core.test_fields).

#include <gtest/gtest.h>

#include <string>

#include "save_state_fixture.h"

namespace korvane::testing {
namespace {

TEST(TestFields, EachFieldOfTheCodeHasARowInTheTestsTable) {
    for (const SaveStateField &field : kSaveStateFields) {
        EXPECT_NE(FindTestField(field.name), nullptr)
            << "The field " << field.name << " has no row in the tests' table: add one to "
            << "kTestFields in tests/support/save_state_fixture.h (docs/DEVELOPING.md, "
            << "\"Adding a field\").";
    }
    for (const TestField &row : kTestFields) {
        EXPECT_LT(FieldIndex(row.name), kFieldCount)
            << "The tests' table has a row for " << row.name
            << ", which is no field of the code's table (core/save_state_field.h).";
    }
}

}  // namespace
}  // namespace korvane::testing
