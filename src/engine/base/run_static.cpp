/*
 * Chains each RunStatic at construction, so that one walk resets them all.
 */
#include "engine/base/run_static.h"

#include <utility>

namespace ct {

// Initialised at compile time, before any static's constructor can link itself.
static constinit RunStaticBase* newest = nullptr;

RunStaticBase::RunStaticBase()
    : next(std::exchange(newest, this))
{
}

void ResetRunStatics()
{
    for (RunStaticBase* entry = newest; entry; entry = entry->next)
        entry->Reset();
}

} // namespace ct
