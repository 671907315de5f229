/*
 * Runs DiffContactPairs on a table of previous and current contact lists and compares the pairs it
 * reports as entered and exited. A pair in both lists must appear in neither result. A separate
 * test checks that ContactPair::Of puts the smaller id first, so that a pair compares equal
 * whichever side is named first.
 */
#include <gtest/gtest.h>

#include "platform/physics/ContactDiff.h"

namespace sprint {
namespace {

using Pairs = std::vector<ContactPair>;

// The name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores. Lists are compared element by element, so order matters in the expected ones.
struct DiffCase {
  const char* name;
  Pairs previous, current, entered, exited;
};

class ContactDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ContactDiffTest, ReportsWhoStartedAndStoppedTouching) {
  const DiffCase& c = GetParam();
  ContactDiff diff = DiffContactPairs(c.previous, c.current);
  EXPECT_EQ(diff.entered, c.entered);
  EXPECT_EQ(diff.exited, c.exited);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContactDiffTest,
    ::testing::Values(
        DiffCase{"nothing", {}, {}, {}, {}}, DiffCase{"first_touch", {}, {{1, 2}}, {{1, 2}}, {}},
        DiffCase{"still_touching", {{1, 2}}, {{1, 2}}, {}, {}},
        DiffCase{"left", {{1, 2}}, {}, {}, {{1, 2}}},
        DiffCase{"one_swapped_for_another", {{1, 2}, {1, 3}}, {{1, 3}, {2, 3}}, {{2, 3}}, {{1, 2}}},
        DiffCase{"same_first_different_second", {{4, 5}}, {{4, 6}}, {{4, 6}}, {{4, 5}}},
        DiffCase{"many_kept_one_new",
                 {{1, 2}, {3, 4}, {5, 6}},
                 {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
                 {{7, 8}},
                 {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ContactPairTest, OnePairHasOneSpelling) {
  EXPECT_EQ(ContactPair::Of(9, 3), ContactPair::Of(3, 9));
  EXPECT_EQ(ContactPair::Of(9, 3).first, 3u);
}

}  // namespace
}  // namespace sprint
