#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ct::platform {

/// Holds the stand-ins' answers back for a frame, as a real service would.
class AnswerQueue {
public:
    void Post(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    /// What these answers post waits for the next call, and so does the rest of them if one throws.
    void Deliver()
    {
        for (size_t due = waiting.size(); due > 0; --due) {
            const auto answer = std::move(waiting.front());
            waiting.erase(waiting.begin());
            answer();
        }
    }

private:
    std::vector<std::function<void()>> waiting;
};

} // namespace ct::platform
