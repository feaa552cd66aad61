#include "engine/base/fault.h"

#include <cstdio>
#include <utility>

namespace ct::Faults {
namespace {

std::function<void(const std::string&)> currentListener;
Ref<const Object> currentPlace;
int count = 0;

// A fault in an update comes back every frame; the first few tell all there is to know.
constexpr int kMostPrinted = 200;

} // namespace

void SetListener(std::function<void(const std::string&)> listener)
{
    currentListener = std::move(listener);
}

int Count()
{
    return count;
}

void ReportText(const std::string& message)
{
    ++count;
    const std::string path = currentPlace ? currentPlace->Path() : "";
    const std::string line = path.empty() ? message : path + ": " + message;
    if (currentListener)
        currentListener(line);
    else if (count <= kMostPrinted)
        fmt::print(stderr, "fault: {}\n", line);
}

Place::Place(const Object* object)
    : outer(currentPlace)
{
    if (object)
        currentPlace = object;
}

Place::~Place()
{
    currentPlace = outer;
}

} // namespace ct::Faults
