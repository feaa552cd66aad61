/*
 * Tests the order in which components get their hooks, and the time, node tree, window events,
 * faults and routines around them. Witness components and the routines write a word to one shared
 * diary at each call. A test acts on nodes, steps the engine and compares the diary, so the
 * expected texts are exact records of call order. Read empties the diary, which makes each
 * comparison cover only what happened since the last one.
 */
#include "engine/scene/node_tree.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "support/engine_test.h"
#include "support/faults.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all tests here, so the LifeCycle constructor clears it.
std::string diary;

struct Witness : Component, SingleInstance<Witness> {
    std::function<void()> onUpdate;
    std::string mark;
    // Being listed as a field lets the mark travel to a clone, as the clone's "start!" shows.
    FIELDS(mark)

    void Note(std::string_view hook) { diary += GetNode()->Name + "." + std::string(hook) + " "; }
    void OnCreated() override { BecomeInstance(), Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start" + mark); }
    // A given onUpdate runs in place of the note, so that component writes no "update".
    void OnUpdate() override { onUpdate ? onUpdate() : Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnEndOfFrame() override
    {
        // Noted just for marked components, which keeps "end" out of the other tests' expected
        // texts.
        if (!mark.empty())
            Note("end");
    }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationFocus(bool has) override { Note(has ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

REGISTER_COMPONENT(Witness, Component)

Routine Say(std::string word)
{
    // The word is taken by value because the routine goes on after the caller's argument is gone.
    diary += word;
    co_await NextFrame();
    diary += ".";
}

// Writes "a" at once and the dot one frame later. "b" comes a frame after that, "c" at the end of
// the same frame, and "d" after a second of game time.
Routine Count()
{
    co_await Say("a");
    co_await NextFrame();
    diary += "b";
    co_await EndOfFrame();
    diary += "c";
    co_await Seconds(1);
    diary += "d";
}

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { diary.clear(); }
    static std::string Read() { return std::exchange(diary, ""); }
};

TEST_F(LifeCycle, HooksRunInOrderAndDestructionWaitsForTheFrameToEnd)
{
    // The node starts inactive, so adding components calls no hook until it is shown.
    const Ref<Node> a = Node::Create("a", nullptr, false);
    const auto witness = a->Add<Witness>();
    Node::Create("b", a)->Add<Witness>();
    EXPECT_EQ(Read(), "");

    // The child b is served before its parent a, and each node is created and enabled before the
    // next one.
    a->SetActive(true);
    EXPECT_EQ(Read(), "b.created b.enabled a.created a.enabled ");
    Step();
    EXPECT_EQ(Read(), "b.start a.start b.update a.update b.late a.late ");

    // Destroying the tree in the middle of an update still lets both late updates run. Then hooks
    // for disabling go child first, but those for destruction go parent first.
    witness->onUpdate = [&] { a->Destroy(); };
    Step();
    EXPECT_EQ(Read(), "b.update b.late a.late b.disabled a.disabled a.destroyed b.destroyed ");
    EXPECT_FALSE(a);
    EXPECT_FALSE(Witness::Instance);
}

TEST_F(LifeCycle, EveryShowingEnablesButCreationAndStartComeOnce)
{
    const Ref<Node> a = Node::Create("a");
    a->Add<Witness>()->mark = "!"; // set by the creator after the component was created
    EXPECT_EQ(Read(), "a.created a.enabled ");
    Step();
    EXPECT_EQ(Read(), "a.start! a.update a.late a.end ");

    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Read(), "a.disabled a.enabled ");
    // The clone is a new component, so it is created and started by itself, although the original
    // had already been through both.
    const Ref<Node> copy = a->Clone(nullptr);
    EXPECT_EQ(Read(), "a.created a.enabled ");
    EXPECT_NE(copy->InstanceId(), a->InstanceId());
    Step();
    EXPECT_EQ(Read(), "a.start! a.update a.update a.late a.late a.end a.end ");
}

TEST_F(LifeCycle, FramesCountFromOneAndOnlyGameTimeIsScaled)
{
    EXPECT_EQ(Time::Frame(), 1);
    Time::SetScale(2);
    engine.Step(0.1);
    EXPECT_EQ(Time::Frame(), 2);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.2f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    // The five seconds count as a third of a second before scaling, which at scale 2 adds 2/3 to
    // the 0.2 from the first step. The unscaled clocks take the full time.
    engine.Step(5); // a long stall counts for little game time
    EXPECT_NEAR(Time::Now(), 0.2 + 2.0 / 3, 1e-6);
    EXPECT_NEAR(Time::UnscaledNow(), 5.1, 1e-6);
    EXPECT_NEAR(Time::Real(), 5.1, 1e-6);
}

struct Tally : Component {
    int changes = 0;
    void OnChildrenChanged() override { ++changes; }
};

TEST_F(LifeCycle, ChildrenKeepTheirOrderAndHiddenOnesCanStillBeFound)
{
    const Ref<Node> shelf = Node::Create("shelf"), other = Node::Create("other");
    const auto tally = shelf->Add<Tally>();
    const Ref<Node> jar = Node::Create("jar", shelf), pot = Node::Create("pot", shelf);
    const Ref<Node> lid = Node::Create("lid", Node::Create("box", jar, false));
    // This move is the third change, after the two additions. The box and lid below jar do not
    // count, because the hook concerns direct children.
    pot->SetSiblingIndex(0);
    EXPECT_EQ(shelf->Children(), (std::vector<Node*>{pot.Get(), jar.Get()}));
    EXPECT_EQ(tally->changes, 3);

    EXPECT_EQ(shelf->Find("box/lid").Get(), lid.Get());
    EXPECT_FALSE(lid->IsActiveInHierarchy());
    EXPECT_TRUE(lid->IsActiveSelf());
    // The search covers shelf itself, so it finds one Tally while lid is hidden by its inactive
    // box, and two when hidden nodes are included.
    lid->Add<Tally>();
    EXPECT_EQ(shelf->GetAllInChildren<Tally>().size(), 1u);
    EXPECT_EQ(shelf->GetAllInChildren<Tally>(Hidden::Include).size(), 2u);

    jar->SetParent(other);
    EXPECT_EQ(tally->changes, 4);
    EXPECT_EQ(lid->Path(), "other/jar/box/lid");
}

TEST_F(LifeCycle, OnlyKeptTreesOutliveTheScene)
{
    const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
    kept->KeepAcrossScenes();
    NodeTree::DestroyScene();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(LifeCycle, ClosingTheWindowLosesFocusPausesAndQuits)
{
    Node::Create("a")->Add<Witness>();
    Step();
    Read();
    machine->window->Post(platform::MinimizeEvent{});
    // While minimized, three steps bring no update.
    Step(3);
    EXPECT_EQ(Read(), "a.blur a.pause ");
    machine->window->Post(platform::RestoreEvent{});
    Step();
    EXPECT_EQ(Read(), "a.resume a.focus a.update a.late ");

    machine->window->Post(platform::CloseEvent{});
    // Run returns once the closing is handled. Only the end of the diary is compared, since other
    // hooks may come first.
    engine.Run();
    EXPECT_THAT(Read(), testing::EndsWith("a.blur a.pause a.quit "));
}

TEST_F(LifeCycle, AFaultCostsOneCallback)
{
    ExpectedFaults faults;
    // Using an empty reference raises a fault that ends this one callback. The message names the
    // node's path, and both b's update and oven's own late update still run.
    Node::Create("oven", Node::Create("kitchen"))->Add<Witness>()->onUpdate = [] { Ref<Node>()->Destroy(); };
    Node::Create("b")->Add<Witness>();
    Step();
    EXPECT_THAT(faults.Messages, ElementsAre(HasSubstr("kitchen/oven: used an empty reference")));
    EXPECT_THAT(Read(), HasSubstr("b.update oven.late"));
}

TEST_F(LifeCycle, RoutinesStartAtOnceAndWaitInGameTime)
{
    const auto owner = Node::Create("owner")->Add<Component>();
    Step();
    const RoutineHandle routine = owner->StartRoutine(Count());
    EXPECT_EQ(diary, "a");
    Step(3);
    EXPECT_EQ(diary, "a.bc");
    // With time stopped, the two seconds played do not count towards the one that Count waits for.
    Time::SetScale(0);
    Play(2);
    EXPECT_EQ(diary, "a.bc");
    Time::SetScale(1);
    Play(1.1);
    EXPECT_EQ(diary, "a.bcd");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifeCycle, RoutinesEndWithTheirHandleOrTheirOwner)
{
    using Ending = void (*)(Node&, RoutineHandle&);
    // Three ways to end a routine: by its handle, by hiding the parent of its owner, and by
    // destroying that parent. Showing the parent again must not resume it, so the diary stays at
    // "a".
    for (const Ending end : std::initializer_list<Ending>{[](Node&, RoutineHandle& routine) { routine.Stop(); },
             [](Node& node, RoutineHandle&) { node.SetActive(false), node.SetActive(true); },
             [](Node& node, RoutineHandle&) { node.DestroyImmediately(); }}) {
        const Ref<Node> parent = Node::Create("parent");
        RoutineHandle routine = Node::Create("owner", parent)->Add<Component>()->StartRoutine(Count());
        end(*parent, routine);
        Play(2);
        EXPECT_EQ(Read(), "a");
    }
    // On a hidden node a routine does not even reach its first word.
    Node::Create("hidden", nullptr, false)->Add<Component>()->StartRoutine(Count());
    EXPECT_EQ(Read(), "");
}

} // namespace
} // namespace ct
