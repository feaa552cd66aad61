/*
 * Builds small tables from a shorthand, makes one of them live, lays others over it and reads the
 * live rows back in the same shorthand. Dishes and Spell are the two ends of that trip, so whole
 * tables can be compared as plain text. The live table sits in a static Instance that outlasts a
 * test, which is why the fixture clears the run statics on both sides.
 */
#include "config/menu_tables.h"
#include "engine/base/run_static.h"
#include "framework/sheets/table_class.h"
#include "framework/sheets/table_loader.h"
#include "platform/log.h"
#include "support/faults.h"

#include <gmock/gmock.h>

#include <set>

namespace ct {
namespace {

/// "A1 B2" as two dishes, A of kind 1 and B of kind 2, in a table with an index or in one without.
BaseConfigPtr Dishes(std::string_view rows, std::string_view table = "MenuConfigs")
{
    std::string text = fmt::format("{}\nLine\tMenuName\tMenuType\nint\tstring\tstring\n", table);
    // The first column takes the length of the text so far, which grows with each row and so
    // numbers the rows differently.
    for (const std::string_view row : Words(rows))
        text += fmt::format("{}\t{}\t{}\n", text.size(), row[0], row[1]);
    return Tables::Parse(text);
}

std::string Spell(auto rows)
{
    std::vector<std::string> names;
    for (const auto* row : rows)
        names.push_back(row->MenuName + row->MenuType);
    return Join(names, " ");
}

struct TableTest : testing::Test {
    TableTest() { ResetRunStatics(); }
    ~TableTest() override { ResetRunStatics(); }
};

TEST_F(TableTest, LayersCombineByKeyAndRebuildTheLookups)
{
    // Merge lets the layer win but keeps the old position, so B2 lands where B1 stood and D2 goes
    // to the end. AddInData lets the live row win. Even an empty layer leaves one row per key: of
    // A1 and A2, Merge keeps the last and AddInData the first.
    const struct {
        void (BaseConfig::*apply)();
        const char *live, *layer, *result, *ofKindTwo;
    } cases[] = {
        {&BaseConfig::Merge, "A1 B1 C1", "B2 D2", "A1 B2 C1 D2", "B2 D2"},
        {&BaseConfig::AddInData, "A1 B1 C1", "B2 D2", "A1 B1 C1 D2", "D2"},
        {&BaseConfig::OverrideData, "A1 B1 C1", "B2 D2", "B2 D2", "B2 D2"},
        {&BaseConfig::Merge, "A1 A2", "", "A2", "A2"},
        {&BaseConfig::AddInData, "A1 A2", "", "A1", ""},
        {&BaseConfig::OverrideData, "A2", "", "", ""},
    };
    for (const auto& [apply, live, layer, result, ofKindTwo] : cases) {
        Dishes(live)->Singleton();
        (*Dishes(layer).*apply)();
        EXPECT_EQ(Spell(MenuConfigs::Instance->dataArray()), result);
        EXPECT_EQ(Spell(MenuConfigs::Instance->Index_MenuName.Values()), result);
        EXPECT_EQ(Spell(MenuConfigs::Instance->Group_MenuType.Find("2")), ofKindTwo);
    }
}

TEST_F(TableTest, WithoutAnIndexRowsAreDroppedByIdentityOnly)
{
    // Without an index, equal content is no repeat: the layer's B1 is another row and joins the
    // live B1. Laying the same table on again adds nothing, because that very row is already
    // there.
    Dishes("A1 B1", "MenuLevelConfigs")->Singleton();
    const BaseConfigPtr layer = Dishes("B1", "MenuLevelConfigs");
    layer->Merge();
    layer->AddInData();
    EXPECT_EQ(Spell(MenuLevelConfigs::Instance->dataArray()), "A1 B1 B1");
}

TEST_F(TableTest, ASnapshotRestoresTheVeryRows)
{
    Dishes("C1 A1 A2")->Singleton();
    const auto* first = MenuConfigs::Instance->Index_MenuName.Find("A");
    EXPECT_EQ(first->MenuType, "1");

    // The snapshot holds the row objects themselves, so restoring it brings back the same address,
    // and first can still be read after the statics are cleared.
    const BaseConfigPtr snapshot = MenuConfigs::Instance->CreateEmpty();
    snapshot->CloneInstanceData();
    Dishes("B2")->OverrideData();
    EXPECT_EQ(MenuConfigs::Instance->Index_MenuName.Find("A"), nullptr);
    snapshot->OverrideData();
    EXPECT_EQ(MenuConfigs::Instance->Index_MenuName.Find("A"), first);
    EXPECT_EQ(MenuConfigs::Instance->Index_MenuName.Keys(), (std::vector<std::string_view>{"C", "A"}));

    ResetRunStatics();
    EXPECT_FALSE(MenuConfigs::Instance);
    snapshot->Merge();
    EXPECT_EQ(first->MenuName, "A");
}

TEST_F(TableTest, WhatBelongsToAnotherClassChangesNothing)
{
    Dishes("A1")->Singleton();
    MenuConfigs::Instance->OverrideData(Dishes("B1", "MenuLevelConfigs").get());
    MenuConfigs::Instance->Merge(nullptr);
    const RowObject stranger{&typeid(OrderConfigLibData), std::make_shared<OrderConfigLibData>()};
    EXPECT_FALSE(MenuConfigs::Instance->SetData({&stranger, 1}));
    EXPECT_EQ(Spell(MenuConfigs::Instance->dataArray()), "A1");

    ExpectedFaults faults;
    EXPECT_EQ(Dishes("A1", "NoSuchTable"), nullptr);
    EXPECT_EQ(faults.Messages.size(), 1u);
}

TEST_F(TableTest, TellsOfARepeatedKeyAndOfASecondLiveTable)
{
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Dishes("A1 B1 A2")->Singleton();
    Dishes("C1", "MenuLevelConfigs")->Singleton();
    Dishes("B2")->Singleton();
    // The first sink refers to the local lines, so it must be replaced before they go out of
    // scope.
    Log::SetSink([](Log::Level, std::string_view) { });

    EXPECT_THAT(lines,
        testing::ElementsAre(
            testing::HasSubstr("Duplicated Value A"), testing::HasSubstr("Override singleton!!!!!!!!")));
    EXPECT_EQ(Spell(MenuConfigs::Instance->dataArray()), "B2");
}

TEST_F(TableTest, TheBaseFolderHasOneSheetForEveryClass)
{
    // Multisets keep repeats, so two sheets for one class would not equal the single class name.
    std::multiset<std::string> sheets, classes;
    for (const BaseConfigPtr& table : Tables::LoadFolder(Tables::kBaseFolder))
        sheets.insert(table->TableName());
    for (const TableClass& tableClass : TableClass::All())
        classes.insert(tableClass.Name);
    EXPECT_EQ(sheets, classes);
}

} // namespace
} // namespace ct
