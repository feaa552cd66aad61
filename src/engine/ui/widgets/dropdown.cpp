/*
 * Keeps a chosen index and its caption in step, and builds the list of rows anew at each
 * unfolding.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Dropdown, Component)

void Dropdown::SetOptions(const std::vector<std::string>& texts)
{
    options.clear();
    for (const std::string& text : texts)
        options.push_back({text});
    Show();
}

void Dropdown::SetValue(int index)
{
    const int former = std::exchange(value, index);
    Show();
    // Compared after Show has clamped it: with three options and 2 chosen, SetValue(9) ends at 2
    // and tells no one.
    if (value != former)
        OnChange.Invoke(std::to_string(value));
}

void Dropdown::Show()
{
    // The outer max comes last, so an empty list gives 0 and not -1.
    value = std::max(std::min(value, OptionCount() - 1), 0);
    chosen->SetCaption(options.empty() ? Caption{} : options[static_cast<size_t>(value)]);
    Fold();
}

void Dropdown::Unfold()
{
    // Old rows go here and not when one is chosen, so a row is not destroyed during its own click.
    for (const Ref<Node>& row : std::exchange(rows, {}))
        row->DestroyImmediately();
    for (int index = 0; index < OptionCount(); ++index) {
        const Ref<Button> row = Clone(option, option->GetNode()->Parent());
        rows.push_back(row->GetNode());
        rows.back()->Name = fmt::format("Option{}", index);
        rows.back()->GetInChildren<Label>()->SetCaption(options[static_cast<size_t>(index)]);
        row->OnClick.Add(this, [this, index] { SetValue(index); });
        row->SetActive(true);
    }
    unfolded->SetActive(true);
}

} // namespace ct
