#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Shows a copy of a hidden pattern beside it, and adds it to the list.
template <class T>
T& AddCopy(std::vector<Ref<T>>& copies, const Ref<T>& pattern)
{
    copies.push_back(Clone(pattern, pattern->GetNode()->Parent().Get()));
    copies.back()->SetActive(true);
    return *copies.back();
}

/// Hides it too, so that it gives up its room before the end of the frame.
inline void DestroyCopy(Component& copy)
{
    copy.SetActive(false);
    copy.GetNode()->Destroy();
}

template <class T>
void DestroyCopies(std::vector<Ref<T>>& copies)
{
    for (const Ref<T>& copy : std::exchange(copies, {}))
        DestroyCopy(*copy);
}

} // namespace ct
