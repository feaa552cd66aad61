/*
 * Picks a story by weight from those that suit the size of the party, then has the guests speak
 * its lines in turn as timed bubbles. The telling is a routine run by GamePlay, and a counter on
 * the group controller limits how many run together.
 */
#include "simulation/dining/guests/customer_stories.h"

#include "common/g_utils.h"
#include "config/customer_tables.h"
#include "platform/log.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/game_play.h"

namespace ct {

static constexpr float TimeDelayNextCustomerChat = 4.5f;
static constexpr int32_t kMostStoriesAtOnce = 2;

static OrderedMap<std::string, float> StoriesFor(int32_t guests)
{
    using enum CustomerStoryGroup;
    OrderedMap<std::string, float> weights;
    for (const CustomerStoryGroup group : {General, WaitForLong, HireCheff, HireServe, DevelopMore, UnlockVip}) {
        // Only these two kinds are held to the party size: a story for three is left out for a
        // couple. The other kinds are open to any number of guests.
        const bool needsCompany = group == General || group == WaitForLong;
        for (const auto* story : CustomerStoriesConfigs::Instance->Group_StoryGroup.Find(group)) {
            if (!needsCompany || story->CustomerCount <= guests)
                weights.Set(story->StoryID, static_cast<float>(story->Weight));
        }
    }
    return weights;
}

// It may outlast the group, and some of its guests.
static Routine Tell(std::vector<Ref<Customer>> tellers, std::vector<std::string> lines)
{
    // A story over the limit is dropped, not queued; the group's next timer draws afresh.
    if (GamePlay::Customers().IsActivingStoryCount >= kMostStoriesAtOnce)
        co_return;
    ++GamePlay::Customers().IsActivingStoryCount;
    // Each guest speaks at most once, so with three lines and two guests the third line goes
    // unsaid.
    for (size_t turn = 0; turn < std::min(lines.size(), tellers.size()); ++turn) {
        // A guest who is gone or cannot speak is passed over without a pause.
        if (tellers[turn] && tellers[turn]->SetBubbleData(lines[turn], TimeDelayNextCustomerChat))
            co_await Seconds(TimeDelayNextCustomerChat);
    }
    // Holds the place a little longer: two spoken lines take 4.5 + 4.5 + 4.5 = 13.5 seconds in
    // all.
    co_await Seconds(TimeDelayNextCustomerChat);
    --GamePlay::Customers().IsActivingStoryCount;
}

void TellCustomerStory(std::span<const Ref<Customer>> tellers)
{
    const OrderedMap<std::string, float> stories = StoriesFor(static_cast<int32_t>(tellers.size()));
    if (stories.empty())
        return;

    const std::string storyID = GUtils::GetIDWithWeight(stories);
    std::vector<std::string> lines;
    for (const auto* line : CustomerStoriesContentConfigs::Instance->Group_StoryID.Find(storyID))
        lines.push_back(line->LocalizedDesCode);
    if (lines.empty())
        Log::Error("[ProcessTrigerCustomerStories]: storyID: {} is not exist, please check again!", storyID);
    else
        GamePlay::Instance->StartRoutine(Tell({tellers.begin(), tellers.end()}, std::move(lines)));
}

} // namespace ct
