/*
 * Tests small building blocks of the engine: named enumerations, field lists, number parsing,
 * signals and ports. Signals and ports share one concern, which is that a listener or owner may be
 * destroyed while still registered. The tests destroy such objects on purpose and check that they
 * are no longer called.
 */
#include "engine/base/numbers.h"
#include "engine/base/port.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

#include <gmock/gmock.h>

namespace ct {
namespace {

using testing::ElementsAre;

// Roof follows Attic and is therefore 11, and the values 2 to 9 have no name. That is why 2 is
// printed as a number below.
ENUM(Shelf, Low, High, Attic = 10, Roof);

struct Jar {
    MEMBER_ENUM(Lid, Cork, Tin);
    std::string Label;
    int Grams = 0;
    FIELDS(Label, Grams)
};

TEST(Reflect, EnumerationsTravelByName)
{
    EXPECT_EQ(fmt::format("{} {} {}", Shelf::Roof, Jar::Lid::Tin, static_cast<Shelf>(2)), "Roof Tin 2");
    EXPECT_EQ(FindEnum<Shelf>("aTTic"), Shelf::Attic);
    EXPECT_EQ(FindEnum<Shelf>(" Attic"), std::nullopt);
}

TEST(Reflect, FieldsArePairedByPosition)
{
    Jar copy;
    std::vector<std::string_view> names;
    // Fields are matched by their place in the list, and the source may be a temporary.
    ForEachFieldPair(copy, Jar{"plums", 400}, [&](std::string_view name, auto& to, const auto& from) {
        names.push_back(name);
        to = from;
    });
    EXPECT_THAT(names, ElementsAre("Label", "Grams"));
    EXPECT_EQ(copy.Grams, 400);
}

TEST(Numbers, ParseStrictlyAndSaturate)
{
    // Parsing takes the whole text or nothing, with one sign at most, and refuses 2147483648 as
    // too large for an int32_t.
    for (const char* text : {"", "12abc", "1.5", "+-1", "2147483648"})
        EXPECT_EQ(ParseNumber<int32_t>(text), std::nullopt) << text;
    EXPECT_EQ(ParseNumber<int32_t>(" +12 "), 12);
    EXPECT_EQ(Saturate<int32_t>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Saturate<int32_t>(int64_t{-5'000'000'000}), INT32_MIN);
    // The true product is -4294967294, so it stops at INT32_MIN.
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(Signal, ListenersMayComeAndGoWhileItIsCalled)
{
    Signal<> signal;
    Object first, late;
    auto second = std::make_unique<Object>();
    std::string calls;
    // The first listener destroys the second before its turn, removes itself and adds a third. The
    // call under way reaches neither the second nor the newcomer, so it writes "1", and the next
    // call reaches just the newcomer.
    signal.Connect(first, [&] {
        calls += "1";
        second.reset();
        signal.Disconnect(&first);
        signal.Connect(late, [&] { calls += "3"; });
    });
    signal.Connect(*second, [&] { calls += "2"; });

    signal.Emit();
    EXPECT_EQ(calls, "1");
    signal.Emit();
    EXPECT_EQ(calls, "13");
}

// Can be created as it is, because a port with no owner answers with a default Price, hence 0.
struct Price {
    virtual ~Price() = default;
    virtual int Of() const { return 0; }
};

struct Shop : Object, Price {
    explicit Shop(int price)
        : price(price)
    {
    }
    int Of() const override { return price; }
    int price;
};

TEST(Port, TheLatestLiveOwnerAnswersAndNobodyMeansTheDefault)
{
    EXPECT_FALSE(Port<Price>::Exists());
    EXPECT_EQ(Port<Price>::Ask().Of(), 0);

    Shop first(1);
    auto second = std::make_unique<Shop>(2);
    // The first argument is the owner whose life counts, the second the object that answers.
    Port<Price>::Attach(&first, &first);
    Port<Price>::Attach(second.get(), second.get());
    // Detaching an owner that has been replaced changes nothing, so the second shop still answers.
    Port<Price>::Detach(&first); // no longer the one attached
    EXPECT_EQ(Port<Price>::Ask().Of(), 2);

    // Destroying the attached owner empties the port. It does not go back to the first shop,
    // although that one is alive.
    second.reset();
    EXPECT_FALSE(Port<Price>::Exists());
    EXPECT_EQ(Port<Price>::Ask().Of(), 0);

    Port<Price>::Attach(&first, &first);
    // Detaching the current owner also leaves the port empty, as it was at the start of the test.
    Port<Price>::Detach(&first);
    EXPECT_EQ(Port<Price>::Ask().Of(), 0);
}

} // namespace
} // namespace ct
