/*
 * Tests the JSON value type, the conversion between JSON text and structs, and the map that keeps
 * insertion order. Json itself is lenient when read through its As methods, whereas FromJsonText
 * refuses values that do not fit a field. Jar has a field for each kind of value the conversion is
 * tested with, and the order in its field list is the order in which it is written.
 */
#include "engine/base/ordered_map.h"
#include "engine/json/convert.h"

#include <gtest/gtest.h>

#include <map>

namespace ct {
namespace {

ENUM(Spice, Mild, Hot = 10);

// Most defaults are not zero, so a test can tell a field that was left alone from one that was set
// to zero.
struct Jar {
    std::string Label = "jam";
    int32_t Spoons = 3;
    int64_t Seeds = 0;
    float Weight = 0.1f;
    bool Sealed = true;
    Spice Taste = Spice::Hot;
    std::optional<int> Shelf;
    std::vector<int> Batches{1};
    OrderedMap<std::string, double> Prices;
    std::map<int, std::string> Notes;
    FIELDS(Label, Spoons, Seeds, Weight, Sealed, Taste, Shelf, Batches, Prices, Notes)
};

TEST(Json, WritesWhatItRead)
{
    // Includes both ends of the 64-bit range, an empty key, escaped characters and keys out of
    // alphabetical order.
    const std::string text
        = R"({"z":[9223372036854775807,-9223372036854775808,0.1,1e+300],"":null,"a":{"é \"\\\n\u0001":false}})";
    EXPECT_EQ(Json::Parse(text).value().Dump(), text);
    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(Json::Parse(R"( {"a": 1, "b": 2, "a": 3} )").value().Dump(), R"({"a":3,"b":2})");
}

TEST(Json, RefusesWhatIsBrokenOrTooDeep)
{
    // Builds lists within lists. 200,000 levels must be refused without using up the stack, while
    // kMaxDepth itself is still accepted.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const std::string& text :
        std::vector<std::string>{"", "{", R"({"a":1)", "[1,]", "1 2", "1e999", nested(200'000)})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)));
}

TEST(Json, WhateverIsWrittenCanBeRead)
{
    // A byte that is not valid UTF-8 becomes U+FFFD, and NAN, for which JSON has no number,
    // becomes null. The float is written as 0.1 and not with the digits it gains as a double.
    EXPECT_EQ(Json::Array({"a\xFF", NAN, 0.1f, true}).Dump(), "[\"a\uFFFD\",null,0.1,true]");
    EXPECT_EQ(Json::Parse("\"a\xC3\"").value().AsText(), "a\uFFFD");
}

TEST(Json, ReadersForgiveTheWrongShape)
{
    // Texts are read as numbers, 2.9 is cut to 2 and 1e30 stops at INT32_MAX. Looking inside
    // something that is not a container gives an empty value, so a chain of lookups ends in the
    // fallback.
    const Json reply = Json::Object({{"code", "12"}, {"big", 1e30}, {"list", Json::Array({2.9, "True"})}});
    EXPECT_EQ(reply["code"].AsInt(), 12);
    EXPECT_EQ(reply["big"].AsInt(), INT32_MAX);
    EXPECT_EQ(reply["list"][0].AsInt(), 2);
    EXPECT_TRUE(reply["list"][1].AsBool());
    EXPECT_EQ(reply["code"]["none"][4].AsText("gone"), "gone");
}

TEST(JsonConvert, StructsTravelInDeclarationOrder)
{
    const std::string text = R"({"Label":"fig","Spoons":-4,"Seeds":9007199254740993,"Weight":0.3,"Sealed":false,)"
                             R"("Taste":10,"Shelf":2,"Batches":[5,6],"Prices":{"z":1.5,"a":2},"Notes":{"7":"x"}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Jar>(text).value()), text);
}

TEST(JsonConvert, TakesNullsNamesAndNumbersInTexts)
{
    // Null turns Spoons and Sealed into 0 and false instead of their defaults, yet leaves Batches
    // at its default. Missing fields such as Weight keep theirs, and the unknown "Other" is passed
    // over.
    const Jar jar = FromJsonText<Jar>(
        R"({"Label":12,"Spoons":null,"Seeds":"77","Sealed":null,"Taste":"mild","Batches":null,"Other":{}})")
                        .value();
    EXPECT_EQ(ToJsonText(jar),
        R"({"Label":"12","Spoons":0,"Seeds":77,"Weight":0.1,"Sealed":false,"Taste":0,"Shelf":null,"Batches":[1],)"
        R"("Prices":{},"Notes":{}})");
}

TEST(JsonConvert, RefusesWhatDoesNotFit)
{
    // 2147483648 is one more than an int32_t holds. Here it is an error, unlike in AsInt, which
    // would stop at the maximum.
    for (const char* text : {"null", "[]", R"({"Label":{}})", R"({"Spoons":2147483648})", R"({"Spoons":1.5})",
             R"({"Seeds":9223372036854775808})", R"({"Seeds":"x"})", R"({"Sealed":1})", R"({"Taste":"Sour"})",
             R"({"Batches":{}})", R"({"Batches":[[]]})", R"({"Prices":[]})", R"({"Notes":{"x":""}})"})
        EXPECT_FALSE(FromJsonText<Jar>(text)) << text;
}

TEST(OrderedMap, KeepsItsOrderThroughChanges)
{
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}, {"e", 4}};
    // Kept across the hundred additions below to show that growing the map does not move its
    // values.
    int* first = map.Find("c");
    EXPECT_EQ(map.Find("d"), nullptr);
    EXPECT_THROW(map.At("d"), FaultError);
    for (int filler = 100; filler < 200; ++filler)
        map.Set(std::to_string(filler), filler);
    EXPECT_EQ(first, map.Find("c"));

    map.RemoveIf([](const std::string&, int value) { return value >= 100; });
    map.Remove("a");
    // Setting an existing key keeps its place, while "a" was removed and so returns at the end,
    // starting from 0. TryAdd leaves "b" at 3. Multiplied by ten, the values are 50, 30, 40 and
    // 60.
    map.Set("c", 5);
    EXPECT_FALSE(map.TryAdd("b", 9));
    map.GetOrAdd("a") += 6;
    for (auto& [key, value] : map)
        value *= 10;
    EXPECT_EQ(ToJsonText(map), R"({"c":50,"b":30,"e":40,"a":60})");
}

} // namespace
} // namespace ct
