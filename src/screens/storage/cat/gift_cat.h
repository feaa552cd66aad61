#pragma once

#include "data/general_resource_data.h"

/// What the cat says and finds through the day. It all lives in the saved GiftCatData.
namespace ct::GiftCat {

constexpr size_t MAX_ROW_CHAT = 30;

/// Creates the chats that were missed since the last one, and answers the seconds until the next.
int64_t ProcessGiftCat();
void CreateNewChat(int64_t time);
/// Days away: each day beyond the first fills the basket with every find's daily cap, and the log and the
/// day's counts start afresh.
void CollectOfflineReward(int32_t days);

/// Reads a saved resource code, which may be in braces.
GeneralResourceData ReadReward(std::string& code);
/// Hands the basket over as far as the merge board has room, and answers what was taken from it.
std::vector<GeneralResourceData> CollectGiftCatRewardToStorage();

} // namespace ct::GiftCat
