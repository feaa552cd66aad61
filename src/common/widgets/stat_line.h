#pragma once

#include "engine/ui/widgets/label.h"

namespace ct {

/// A figure and, beside it, what the next level makes of it.
class StatLine : public Component {
public:
    Ref<Label> TxtName;
    Ref<Label> TxtValue;
    Ref<Node> ObjNext;
    Ref<Label> TxtNewValue;
    Ref<Label> TxtPlusValue;
    FIELDS(TxtName, TxtValue, ObjNext, TxtNewValue, TxtPlusValue)

    /// Takes the next value away.
    void Show(std::string value);
    void ShowNext(std::string value, std::string change);
    /// "12" becomes "15 (+3)".
    void ShowGain(int64_t value, int64_t gain);
};

} // namespace ct
