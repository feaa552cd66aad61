#pragma once

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// One choice out of a list that unfolds.
class Dropdown : public Component {
public:
    Handlers OnChange; ///< Gets the index, whether the player or code has set it.

    void SetOptions(const std::vector<std::string>& texts);
    int OptionCount() const { return static_cast<int>(options.size()); }
    int Value() const { return value; }
    void SetValue(int index);
    /// Of the chosen option.
    const std::string& Text() const { return chosen->Text(); }

    void Unfold();
    void Fold() { unfolded->SetActive(false); }
    HANDLERS(Unfold, Fold)

private:
    void OnCreated() override { Show(); }
    void Show();

    std::vector<Caption> options;
    int value = 0;
    Ref<Label> chosen;
    Ref<Node> unfolded;
    Ref<Button> option; ///< Hidden; cloned for each.
    FIELDS(OnChange, options, value, chosen, unfolded, option)

    std::vector<Ref<Node>> rows;
};

} // namespace ct
