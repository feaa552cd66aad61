// The saved game as it is read back at a start: any text gives a root or nothing, and a root written out reads
// back the same, so that the next save keeps what this one read.
#include "data/user_data.h"
#include "fuzz.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ct;
    fuzz::Prepare();
    static const auto machine = platform::Platform::Simulate(); // for the dates, which read the local time zone
    UserData holder;
    const std::any root = holder.Parse(fuzz::Text(data, size));
    if (!root.has_value())
        return 0;
    holder.SetInstance(root);
    const std::string saved = holder.ToText();
    const std::any again = holder.Parse(saved);
    fuzz::Require(again.has_value(), "a saved game reads back");
    holder.SetInstance(again);
    fuzz::Require(holder.ToText() == saved, "a saved game reads back the same");
    return 0;
}
