#pragma once

#include "engine/scene/handlers.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// A line that the player can type into. As a graphic, it draws the cursor.
class TextInput : public Graphic, public PressTarget, public KeyTarget {
public:
    Handlers OnChange; ///< These get the text.
    Handlers OnEndEdit;
    int MaxLength = 0; ///< In characters; 0 is no limit.
    bool Interactable = true;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    Ref<Label> Placeholder() const { return hint; }

    void Focus();
    bool IsFocused() const;

    void OnTap(const Pointer& pointer) override;
    void OnText(std::string_view typed) override;
    void OnKey(platform::Key key) override;
    void OnFocusLost() override { OnEndEdit.Invoke(text); }
    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    void OnCreated() override { Show(); }
    void OnDisabled() override;

    void Replace(size_t begin, size_t end, std::string_view with);
    size_t Neighbour(int direction) const;
    void MoveCursor(size_t byte);
    void Show();

    std::string text;
    Ref<Label> content;
    OptionalRef<Label> hint;
    FIELDS(OnChange, OnEndEdit, MaxLength, Interactable, text, content, hint)

    size_t cursor = 0;
    std::optional<platform::Caret> caret;
    double movedAt = 0;
};

} // namespace ct
