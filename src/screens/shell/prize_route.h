#pragma once

#include "data/general_resource_data.h"

namespace ct {

class BaseView;

/// Opens the event or the offer that hands a prize out, or says that none does now. The view needs the actions
/// POPUP_EVENT_LDB_FAKE, POPUP_EVENT_LDB_BEGINNER and SHOW_SHOP_MAIN, and `passAction` for the beginner pass.
void LeadToPrize(BaseView& view, const GeneralResourceData& prize, const char* passAction);

} // namespace ct
