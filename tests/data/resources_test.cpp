/*
 * Checks how a resource code written as three parts split by bars is read, and how the icon asset
 * finds and gathers pictures. The first test needs no engine. The second loads the assets of one
 * folder through the fixture and works on the icon manager among them.
 */
#include "data/general_resource_data.h"
#include "data/icon_resources.h"
#include "framework/data_asset.h"
#include "support/engine_test.h"

namespace ct {
namespace {

TEST(ResourceCode, NeedsThreePartsAndAWholeNumber)
{
    // Each row holds the code, what is written back, and the 32-bit and 64-bit values. Without
    // exactly three parts the whole code becomes empty, while a bad number only makes the value 0.
    // 3000000000 exceeds INT32_MAX, so just the wide reading keeps it.
    const std::tuple<const char*, const char*, int32_t, int64_t> cases[] = {
        {"Consumables|Cash|500", "Consumables|Cash|500", 500, 500},
        {"Consumables|Cash", "||", 0, 0},
        {"a|b|1|2", "||", 0, 0},
        {"General||", "General||", 0, 0},
        {"a|b| +7 ", "a|b| +7 ", 7, 7},
        {"a|b|12abc", "a|b|12abc", 0, 0},
        {"a|b|1.5", "a|b|1.5", 0, 0},
        {"a|b|3000000000", "a|b|3000000000", 0, 3'000'000'000},
    };
    for (const auto& [code, written, narrow, wide] : cases) {
        const GeneralResourceData resource(code);
        EXPECT_EQ(resource.ConvertResourceCode(), written);
        EXPECT_EQ(resource.ValueInt(), narrow) << code;
        EXPECT_EQ(resource.ValueLong(), wide) << code;
    }
}

using IconCatalogue = EngineTest;

TEST_F(IconCatalogue, TakesPicturesByPrefixAndTheLastAddIn)
{
    std::shared_ptr<IconResourceAllManager> icons;
    for (const std::shared_ptr<Object>& asset : DataAssets::LoadFolder("general/"))
        icons = icons ? icons : std::dynamic_pointer_cast<IconResourceAllManager>(asset);
    ASSERT_TRUE(icons);
    const Sprite cash = FindIcon(icons->ConsumablesList, "Cash");
    const Sprite pizza = FindIcon(icons->PizzaSpriteList, "Pizza_01");
    EXPECT_EQ(cash.Name(), "resource/Cash");
    EXPECT_EQ(pizza.Name(), "dish/Pizza_01");
    EXPECT_FALSE(FindIcon(icons->SaladSpriteList, "Pizza_01"));

    // Both entries use one key, so the later picture must replace the earlier.
    icons->AddSpriteList({{"Prize", cash}, {"Prize", pizza}});
    EXPECT_EQ(icons->AddInRuntimeSpriteDict.At("Prize").Sprite, pizza);
}

} // namespace
} // namespace ct
