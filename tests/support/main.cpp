#include "engine/base/fault.h"
#include "platform/log.h"
#include "support/faults.h"

#include <gtest/gtest.h>

namespace ct {

static void FailOnFaults()
{
    Faults::SetListener([](const std::string& message) { ADD_FAILURE() << "fault: " << message; });
}

ExpectedFaults::ExpectedFaults()
{
    Faults::SetListener([this](const std::string& message) { Messages.push_back(message); });
}

ExpectedFaults::~ExpectedFaults()
{
    FailOnFaults();
}

} // namespace ct

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    ct::FailOnFaults();
    ct::Log::SetVerbose(true);
    // The log is written, so that a bad line shows up, but only printed on request.
    if (!std::getenv("CT_LOG"))
        ct::Log::SetSink([](ct::Log::Level, std::string_view) { });
    return RUN_ALL_TESTS();
}
