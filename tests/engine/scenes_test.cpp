/*
 * Checks that a gradual scene load tells its progress frame by frame and that the art of the city
 * left behind is let go. The fixture runs the load as a routine on a component that outlives the
 * scenes, steps the engine until it ends, and notes the frame of each report.
 */
#include "engine/render/atlases.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace ct {
namespace {

class ScenesTest : public EngineTest {
protected:
    ScenesTest()
        : EngineTest({.draw = true}) // or no art is ever read
    {
    }

    /// The progress that the load told, with the frame of each, and the frame in which it ended.
    std::pair<std::vector<std::pair<float, int64_t>>, int64_t> Load(std::string name)
    {
        std::vector<std::pair<float, int64_t>> told;
        RoutineHandle load = loader->StartRoutine(
            Scenes::LoadGradually(name, [&](float progress) { told.emplace_back(progress, Time::Frame()); }));
        // The cap of ten frames keeps a load that never ends from hanging the test.
        for (int frame = 0; load.IsRunning() && frame < 10; ++frame)
            Step();
        load.Stop(); // it holds on to `told`
        EXPECT_EQ(Scenes::CurrentName(), name);
        // The count has already moved past the last step, so the load ended one frame earlier.
        return {told, Time::Frame() - 1};
    }

    // The load runs on this component, so its node has to survive the change of scene that the
    // load itself brings about.
    Ref<Component> loader = [] {
        const Ref<Node> node = Node::Create("loader");
        node->KeepAcrossScenes();
        return node->Add<Component>();
    }();
};

TEST_F(ScenesTest, ALoadReadiesItsArtAFrameEachAndOnlyTheCurrentCityStays)
{
    Step();
    const auto [told, ended] = Load("TestYardParis");
    // Three reports are needed before told[1] and told[2] may be read.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_THAT(told,
        testing::ElementsAre(
            testing::Pair(0, testing::_), testing::Pair(0.5f, testing::_), testing::Pair(1, told[1].second + 1)))
        << "a frame for its art, then the scene";
    EXPECT_EQ(ended, told[2].second) << "and no frame once it has finished";
    EXPECT_TRUE(Scenes::CurrentRoot()->Find("Fountain"));
    EXPECT_TRUE(Atlases::IsLoaded("paris"));

    Load("TestYardVenice");
    // The old city's art is looked for one frame after the load has ended.
    Step();
    EXPECT_TRUE(Atlases::IsLoaded("venice"));
    EXPECT_FALSE(Atlases::IsLoaded("paris"));
    EXPECT_TRUE(loader) << "it was kept across both";
}

} // namespace
} // namespace ct
