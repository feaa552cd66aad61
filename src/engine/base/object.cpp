/*
 * Keeps the table by which a Ref tells whether its target lives. An object takes a free slot and
 * writes its new id there; retiring clears the slot, so older Refs no longer match even when the
 * slot is reused.
 */
#include "engine/base/object.h"

#include "engine/base/fault.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace ct {
namespace {

struct Slots {
    std::vector<int64_t> ids;
    std::vector<uint32_t> free;
    int64_t lastId = 0;
};

// Never destroyed: static objects may end after this file's own statics.
Slots& AllSlots()
{
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

int64_t* Object::liveIds = nullptr;

Object::Object()
{
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.ids.size()));
        slots.ids.push_back(0);
        // Growing may have moved the array.
        liveIds = slots.ids.data();
    }
    slot = slots.free.back();
    slots.free.pop_back();
    liveIds[slot] = instanceId = ++slots.lastId;
}

Object::~Object()
{
    Retire();
}

void Object::Retire()
{
    // The destructor also comes here after an early Retire, when the slot may already belong to
    // another object.
    if (!IsAlive())
        return;
    liveIds[slot] = 0;
    AllSlots().free.push_back(slot);
}

void ThrowEmptyRef(const std::type_info& pointerType)
{
    // The demangled name is allocated with malloc, hence free; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw FaultError(fmt::format("used an empty reference ({})", name ? name.get() : pointerType.name()));
}

} // namespace ct
