#pragma once

namespace ct {

/// The picture that covers a restart, asked through Port<RestartCover>. It outlives the restart, and attaches itself
/// anew once the statics are reset. The body is what happens while there is none.
class RestartCover {
public:
    virtual ~RestartCover() = default;
    virtual void SetCovered(bool /*covered*/) { }
};

} // namespace ct
