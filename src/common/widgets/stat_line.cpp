/*
 * Writes a figure and, on request, the next one with its change beside it.
 */
#include "common/widgets/stat_line.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(StatLine, Component)

void StatLine::Show(std::string value)
{
    TxtValue->SetText(std::move(value));
    ObjNext->SetActive(false);
}

void StatLine::ShowNext(std::string value, std::string change)
{
    TxtNewValue->SetText(std::move(value));
    // An empty change hides its label but keeps the next value.
    TxtPlusValue->SetActive(!change.empty());
    TxtPlusValue->SetText(std::move(change));
    ObjNext->SetActive(true);
}

void StatLine::ShowGain(int64_t value, int64_t gain)
{
    // The sum stops at the limit of int64_t instead of wrapping.
    ShowNext(std::to_string(SaturatingAdd(value, gain)), Format("(+{0})", gain));
}

} // namespace ct
