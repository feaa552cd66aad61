#pragma once

#include "core/notices/ui_notice_type.h"

#include <functional>
#include <vector>

namespace ct {

/// The condition behind one kind of red dot.
struct NoticeCheck {
    UINoticeType Type;
    std::function<bool()> IsMet;
    bool EvenWithoutDot = false;
};

/// A pass runs one inner list in each frame.
using NoticePass = std::vector<std::vector<NoticeCheck>>;

/// The cheap conditions, and those that change with time alone.
NoticePass MakeIntervalPass();
/// Those that walk the tables to see what the player can afford.
NoticePass MakeResourceChangePass();

} // namespace ct
