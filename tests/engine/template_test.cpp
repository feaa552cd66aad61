/*
 * Checks that templates fill the fields of components, that clones are wired to themselves, and
 * that mistakes are reported. Two small components, a jar and a larder that refers to jars, are
 * registered so that the templates can name them. Their handlers write to a list, which shows
 * whose handler ran and in which order.
 */
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "support/engine_test.h"
#include "support/faults.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TestJar : Component {
    std::string Label;
    int Grams = 0;
    // A plain Ref has to be filled: a jar left without its lid is reported as a fault.
    Ref<Node> Lid;
    OptionalRef<Node> Spoon;
    Handlers OnOpen;
    FIELDS(Label, Grams, Lid, Spoon, OnOpen)
};

struct TestLarder : Component {
    struct Shelf {
        float Height = 0;
        Ref<TestJar> Holds;
        FIELDS(Height, Holds)
    };
    std::vector<Ref<TestJar>> Jars;
    Ref<TestJar> Favourite;
    std::vector<Shelf> Shelves;
    FIELDS(Jars, Favourite, Shelves)

    void Taste(Ref<TestJar> jar) { calls.push_back(jar->Label); }
    void Count(int index) { calls.push_back(std::to_string(index)); }
    // What a template may call by name. The list of calls below stays out of FIELDS, being a
    // record of the test and not template data.
    HANDLERS(Taste, Count)

    std::vector<std::string> calls;
};

REGISTER_COMPONENT(TestJar, Component)
REGISTER_COMPONENT(TestLarder, Component)

using TemplateTest = EngineTest;

TEST_F(TemplateTest, PiecesStylesAndIdsFillTheFields)
{
    const auto larder = Templates::Instantiate("TestLarder", nullptr)->Get<TestLarder>();
    ASSERT_EQ(larder->Jars.size(), 2u);
    const Ref<TestJar> pear = larder->Jars[1];
    EXPECT_EQ(pear->Label, "pear jam");
    EXPECT_EQ(pear->Grams, 900);
    EXPECT_EQ(pear->Spoon->Path(), "TestLarder/pear/Spoon");
    EXPECT_FALSE(pear->GetNode()->Find("Never"));
    EXPECT_EQ(larder->Favourite, larder->Jars[0]);
    EXPECT_EQ(larder->Shelves.at(0).Holds, pear);
}

TEST_F(TemplateTest, ACloneRefersToItsOwnPartsAndCallsItsOwnHandlers)
{
    const auto larder = Templates::Instantiate("TestLarder", nullptr)->Get<TestLarder>();
    const Ref<TestLarder> copy = Clone(larder, nullptr);
    // The clone's lid must lie in the clone's own tree, not in the original's.
    EXPECT_TRUE(copy->Shelves.at(0).Holds->Lid->IsInside(copy->GetNode()));

    copy->Jars[1]->OnOpen.Add(copy, [&] { copy->calls.push_back("added"); });
    copy->Jars[1]->OnOpen.Invoke();
    // The template's handlers come first, Taste with the jar and Count with 1, then the one added
    // in code. The original's list stays empty, so none of them reached back to it.
    EXPECT_THAT(copy->calls, ElementsAre("pear jam", "1", "added"));
    EXPECT_THAT(larder->calls, ElementsAre());
}

TEST_F(TemplateTest, MistakesAreReportedWithTheirLine)
{
    // Collects the faults that follow, so that their texts can be compared.
    ExpectedFaults faults;
    Templates::Instantiate("TestJarWithoutLid", nullptr);
    EXPECT_THAT(faults.Messages,
        ElementsAre(HasSubstr("larder.xml:18: <node> cannot take Colour"), HasSubstr("Lid is missing")));
    EXPECT_THROW(Templates::Instantiate("../../etc/passwd", nullptr), FaultError);
}

} // namespace
} // namespace ct
