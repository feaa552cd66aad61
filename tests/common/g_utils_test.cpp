/*
 * Pins down the edge behaviour of the shared helpers: what they return for empty, excluded,
 * oversized or malformed input, as well as their ordinary results. The tests are independent of
 * each other. Napkin exists to give the cloning test a component with a field whose value can be
 * followed from copy to copy.
 */
#include "common/g_utils.h"
#include "common/g_utils_scene.h"
#include "common/helper.h"
#include "engine/templates/component_type.h"
#include "support/engine_test.h"

namespace ct {
namespace {

struct Napkin : Component {
    int Folds = 0;
    FIELDS(Folds)
};

REGISTER_COMPONENT(Napkin, Component)

using Utilities = EngineTest;
using Weights = OrderedMap<std::string, float>;

TEST_F(Utilities, WeightedPicksFollowTheWeightsAndExceptions)
{
    const Weights weights{{"A", 1}, {"Never", 0}, {"B", 3}};
    std::map<std::string, int> picks;
    for (int round = 0; round < 2000; ++round)
        ++picks[GUtils::GetIDWithWeight(weights)];
    // B holds 3 of 4 parts, so 1500 of 2000 picks are expected. One standard deviation is about
    // 19, which makes 80 a margin of roughly four.
    EXPECT_NEAR(picks["B"], 1500, 80);
    EXPECT_EQ(picks["Never"], 0);

    EXPECT_EQ(GUtils::GetIDWithWeight(weights, {"A", "Never"}), "B");
    // When nothing can be picked, the first entry is returned, even an excluded or weightless one.
    // An empty map gives a default key.
    EXPECT_EQ(GUtils::GetIDWithWeight(weights, {"B", "A", "Never"}), "A");
    EXPECT_EQ(GUtils::GetIDWithWeight(Weights{{"A", 0}, {"B", 0}}), "A");
    EXPECT_EQ(GUtils::GetIDWithWeight(OrderedMap<int, float>()), 0);
}

TEST_F(Utilities, CombinesResourcesInOrderOfFirstAppearance)
{
    using enum RESOURCE_CONSUMABLES;
    using List = std::vector<GeneralResourceData>;
    // Cash adds up to 150, while the diamonds stop at the largest value instead of wrapping round.
    EXPECT_EQ(GUtils::CombineResourceList({{Cash, 100}, {Diamond, 5}, {Cash, 50}, {Diamond, INT64_MAX}}),
        (List{{Cash, 150}, {Diamond, INT64_MAX}}));
}

TEST_F(Utilities, WritesAndJudgesTexts)
{
    // Minutes run past 59 when no hours are shown, negative times become zero, and an unknown
    // currency loses its symbol but keeps its decimals.
    const std::pair<std::string, const char*> cases[] = {
        {GUtils::GetStringMinuteAndSec(3600), "60:00"},
        {GUtils::GetStringMinuteAndSec(-3), "00:00"},
        {GUtils::GetStringHourAndMinuteAndSec(3661), "01:01:01"},
        {GUtils::GetLevelOptByLevel(10), "X"},
        {GUtils::GetLevelOptByLevel(11), "11"},
        {GUtils::FormatCurrency(1.5, "usd"), "$1.50"},
        {GUtils::FormatCurrency(1.5, "nope"), "1.50"},
        {Helper::ULongToBase62(61), "z"},
        {Helper::ULongToBase62(62), "10"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);

    // Only the outer braces count: {x} passes although it is not JSON.
    EXPECT_TRUE(GUtils::IsJsonValid("  {x}  "));
    EXPECT_FALSE(GUtils::IsJsonValid("{"));
    EXPECT_TRUE(GUtils::IsAlphaNum("Zoë7"));
    EXPECT_FALSE(GUtils::IsAlphaNum("a b"));
    EXPECT_EQ(Helper::Base62ToULong(Helper::ULongToBase62(UINT64_MAX)), UINT64_MAX);
    // Twelve digits reach 62^12 - 1, far beyond 64 bits, so there is no result.
    EXPECT_FALSE(Helper::Base62ToULong("zzzzzzzzzzzz"));
    EXPECT_FALSE(Helper::Base62ToULong("a-b"));
}

TEST_F(Utilities, TheCipherNeedsItsPassPhrase)
{
    // Must run before the pass phrase is set, as it checks that there is no result without one.
    EXPECT_FALSE(Helper::Encypt("crème"));
    machine->settings.Set("cipher.pass_phrase", "open sesame");
    const std::string hidden = Helper::Encypt("crème").value();
    EXPECT_NE(hidden, "crème");
    EXPECT_EQ(Helper::Decypt(hidden), "crème");
    EXPECT_FALSE(Helper::Decypt("?"));
}

TEST_F(Utilities, CopiesListEntriesAndComponents)
{
    const Ref<Node> root = Node::Create("Root");
    const Ref<Napkin> sample = Node::Create("Sample", Node::Create("List", root), false)->Add<Napkin>();
    sample->Folds = 3;
    sample->GetNode()->Position = {4, 5};

    const Ref<Napkin> entry = GUtils::CloneItem(sample, "Entry");
    EXPECT_TRUE(entry->IsActiveInHierarchy());
    // The copy starts at the origin, not at the sample's (4, 5).
    EXPECT_EQ(entry->GetNode()->Position, Vec2{});
    EXPECT_EQ(GUtils::GetHierarchyPath(entry->GetNode(), root), "List/Entry");
    EXPECT_EQ(GUtils::CopyComponent(entry, *root)->Folds, 3);
}

TEST_F(Utilities, TurnsTheShortWay)
{
    EXPECT_FLOAT_EQ(GUtils::GetSignedAngle({0, 2}, {1, 0}), -90);
    EXPECT_EQ(GUtils::GetSignedAngle({}, {-1, 0}), 0);
    // 270 degrees is 90 the other way; half of that is -45, within the limit of 60, while the
    // whole is cut to -60.
    EXPECT_FLOAT_EQ(GUtils::RotationFragment(270, 0.5f, 60), -45);
    EXPECT_FLOAT_EQ(GUtils::RotationFragment(270, 1, 60), -60);
}

} // namespace
} // namespace ct
