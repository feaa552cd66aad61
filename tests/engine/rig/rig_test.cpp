/*
 * Checks how skeletons, clips and skins turn into poses, from bare XML up to whole rigs on screen.
 * The skeleton tests need no engine: they parse a string and ask for a pose at a given second. The
 * others run on the engine fixture, where Play and Step move the time on and a RigPlayer, once it
 * has data, follows that time through its clips.
 */
#include "engine/rig/rig.h"
#include "engine/templates/templates.h"
#include "support/engine_test.h"

#include <set>

namespace ct {
namespace {

using RigTest = EngineTest;

TEST(SkeletonTest, PosesBonesAndSwapsPieces)
{
    const Skeleton skeleton = Skeleton::Parse(R"(<skeleton>
        <bone name="arm"><bone name="hand" at="0 -10" upright="true"/></bone>
        <build name="long"><bone name="hand" at="0 -20"/></build>
        <piece name="open" bone="hand" group="hand"/>
        <piece name="fist" bone="hand" group="hand" hidden="true"/>
        <clip name="Lift" seconds="2"><move bone="arm" turn="0 90"/><cue show="fist" during=".4 .6"/></clip>
    </skeleton>)",
        "long");

    // Second 3 lies past the end of the 2 second clip, so the end pose holds instead of starting
    // over. The "long" build puts the hand at (0, -20) in place of (0, -10), and the arm's 90
    // degree turn carries it to (20, 0).
    const Skeleton::Pose lifted = skeleton.PoseAt(skeleton.FindClip("Lift"), 3);
    EXPECT_LT(Distance(lifted.Bones[1].origin, {20, 0}), 0.001f);
    // An upright bone moves with its parent but does not turn with it.
    EXPECT_EQ(lifted.Bones[1].xAxis, (Vec2{1, 0}));
    // Bit i stands for piece i: showing the fist (bit 1) hides the open hand (bit 0), as both are
    // in one group.
    EXPECT_EQ(lifted.Shown, 0b10);
    EXPECT_EQ(skeleton.PoseAt(skeleton.FindClip("Lift"), 0).Shown, 0b01);
}

TEST(SkeletonTest, RejectsMistakes)
{
    // In order: broken XML, a piece on an unknown bone, a place with one number, a clip without
    // length, a cue for an unknown piece.
    for (const char* xml : {"<skeleton", R"(<s><piece name="a" bone="none"/></s>)", R"(<s><bone at="1"/></s>)",
             R"(<s><clip seconds="0"/></s>)", R"(<s><clip><cue show="none"/></clip></s>)"})
        EXPECT_THROW(Skeleton::Parse(xml, ""), std::runtime_error) << xml;
}

TEST_F(RigTest, PlaysOnceThenLoopsAtItsOwnPace)
{
    RigPlayer player;
    player.SetData(Rigs::Load("Dahlia"));
    const float welcome = player.Duration("Welcome");
    ASSERT_TRUE(player.PlayOnce("Welcome", "Idle"));
    Play(1);
    player.SetTimeScale(2);
    EXPECT_EQ(player.ClipName(), "Welcome");
    EXPECT_NEAR(player.ClipTime(), 1, 0.1);

    Play(1);
    EXPECT_FALSE(player.Loop("Eating")); // the skeleton has it, but she does not
    EXPECT_EQ(player.ClipName(), "Idle");
    // One second at normal pace and one at double pace make 3 seconds of clip time. What Welcome
    // did not use up is carried into Idle.
    EXPECT_NEAR(player.ClipTime(), 3 - welcome, 0.15);

    // A start beyond the clip's length wraps round, leaving the 0.25.
    player.Loop("Walk", player.Duration("Walk") + 0.25f);
    EXPECT_NEAR(player.ClipTime(), 0.25, 0.001);
}

TEST_F(RigTest, UnknownNamesChangeNothing)
{
    EXPECT_EQ(Rigs::Load("../rigs/Mile"), nullptr);
    RigPlayer player;
    // A player without data refuses the clip instead of failing.
    EXPECT_FALSE(player.Loop("Idle"));
    player.SetData(Rigs::Load("Bruno_Back"));
    EXPECT_EQ(player.SkinName(), "Bruno");
    EXPECT_TRUE(player.SetSkin("Bruno_Sunday"));
    // A refused skin leaves the one set before.
    EXPECT_FALSE(player.SetSkin("Mile_Sunday"));
    EXPECT_EQ(player.SkinName(), "Bruno_Sunday");
}

TEST_F(RigTest, EveryRigLoadsAndStaysInsideItsBounds)
{
    ASSERT_FALSE(Rigs::Names().empty());
    // A set, so a piece that strays in many samples of a clip is named once.
    std::set<std::string> strays;
    for (const std::string& name : Rigs::Names()) {
        const auto rig = Rigs::Load(name);
        ASSERT_TRUE(rig) << name;
        const Skeleton& skeleton = *rig->Bones;
        for (const Skeleton::Clip* clip : rig->Clips)
            for (float seconds = 0; seconds < clip->Duration; seconds += 0.1f) {
                const Skeleton::Pose pose = skeleton.PoseAt(clip, seconds);
                // A piece is inside when joining its moved frame to the bounds leaves them as they
                // were. Hidden pieces and those the skin has no picture for are passed over.
                for (const RigData::Skin& skin : rig->Skins)
                    for (size_t i = 0; i < skin.Pieces.size(); ++i)
                        if (pose.Shown[i] && skin.Pieces[i]
                            && skeleton.Bounds.Union(pose.Bones[skeleton.Pieces[i].Bone] * skin.Pieces[i].Frame())
                                != skeleton.Bounds)
                            strays.insert(clip->Name + " " + skin.Pieces[i].Name());
            }
    }
    EXPECT_THAT(strays, testing::IsEmpty());
}

TEST_F(RigTest, ACrowdFromATemplateIsOneDrawCall)
{
    const auto rigs = Templates::Instantiate("LineUp", nullptr)->GetAllInChildren<Rig>();
    Step(15);
    EXPECT_EQ(machine->renderer->DrawCalls(), 1);
    // Stops here on a wrong count, since rigs 3 and 4 are read next.
    ASSERT_EQ(rigs.size(), 6u);
    EXPECT_TRUE(rigs[3]->IsMirrored());
    EXPECT_EQ(rigs[4]->SkinName(), "Bruno_Halloween24");
    EXPECT_EQ(rigs[4]->ClipName(), "Cook_Back");
}

} // namespace
} // namespace ct
