/*
 * Edits text at a cursor counted in bytes. Typing, pasting, deleting and SetText end in Replace,
 * which filters, limits and inserts, moves the cursor, updates the label and only then invokes
 * OnChange. Moving the cursor drops the cached caret, and Draw finds it again among the label's
 * carets. The cursor must stand at the start of a character or at the end of the text.
 */
#include "engine/ui/widgets/text_input.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(TextInput, Graphic)

constexpr float kCursorWidth = 4;
constexpr double kBlinkSeconds = 0.5;

void TextInput::SetText(std::string_view newText)
{
    Replace(0, text.size(), newText);
}

void TextInput::Focus()
{
    Input::Focus(this);
    MoveCursor(text.size());
}

bool TextInput::IsFocused() const
{
    return Input::Focused() == this;
}

void TextInput::OnDisabled()
{
    if (IsFocused())
        Input::Focus(nullptr);
}

void TextInput::OnTap(const Pointer& pointer)
{
    if (!Interactable)
        return;
    // The first tap only focuses, with the cursor at the end; a tap while focused moves it to the
    // caret whose middle is nearest.
    const bool wasFocused = IsFocused();
    Focus();
    if (!wasFocused)
        return;
    const Vec2 point = content->Get<Box>()->FromScreen(pointer.Position);
    const auto distance
        = [point](const platform::Caret& at) { return Distance(at.top - Vec2{0, at.height / 2}, point); };
    MoveCursor(std::ranges::min(content->Carets(), {}, distance).byte);
}

void TextInput::OnText(std::string_view typed)
{
    Replace(cursor, cursor, typed);
}

void TextInput::OnKey(platform::Key key)
{
    using enum platform::Key;
    switch (key) {
    case Backspace: return Replace(Neighbour(-1), cursor, "");
    case Delete: return Replace(cursor, Neighbour(1), "");
    case Left: return MoveCursor(Neighbour(-1));
    case Right: return MoveCursor(Neighbour(1));
    case Home: return MoveCursor(0);
    case End: return MoveCursor(text.size());
    case Paste: return OnText(platform::Current().system->Clipboard());
    case Enter:
    case Escape: return Input::Focus(nullptr);
    }
}

void TextInput::Replace(size_t begin, size_t end, std::string_view with)
{
    std::string added = platform::RepairUtf8(with);
    // Line breaks go too. The unsigned type keeps bytes from 0x80 up, which belong to longer
    // characters.
    std::erase_if(added, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    const std::string former = text;
    text.erase(begin, end - begin);
    // The replaced range is already gone, so it makes room. With a limit of 10 and 8 characters
    // kept, "abcd" becomes "ab"; the min stops the subtraction from wrapping when the text is over
    // the limit.
    if (const auto limit = static_cast<size_t>(MaxLength); MaxLength > 0)
        added.resize(platform::FirstCharacters(added, limit - std::min(limit, platform::CountCharacters(text))).size());
    text.insert(begin, added);
    MoveCursor(begin + added.size());
    Show();
    if (text != former)
        OnChange.Invoke(text);
}

/// The start of the character before or after the cursor.
size_t TextInput::Neighbour(int direction) const
{
    // Bytes of the form 10xxxxxx continue a character: from the end of "aé", byte 3, a step left
    // passes 2 and stops at 1. At the limit the cursor's own place is returned, so Backspace at
    // the start erases nothing.
    const size_t limit = direction < 0 ? 0 : text.size();
    size_t byte = cursor;
    while (byte != limit) {
        byte += static_cast<size_t>(direction);
        if ((text[byte] & 0xC0) != 0x80)
            break;
    }
    return byte;
}

void TextInput::MoveCursor(size_t byte)
{
    cursor = byte;
    caret.reset();
    // Restarts the blink, so that the cursor shows for the first half second after a move.
    movedAt = Time::UnscaledNow();
}

void TextInput::Show()
{
    content->SetText(text);
    if (hint)
        hint->SetActive(text.empty());
}

void TextInput::Draw(DrawList& list, const Affine& world, Color tint)
{
    if (!IsFocused() || std::fmod(Time::UnscaledNow() - movedAt, 2 * kBlinkSeconds) > kBlinkSeconds)
        return;
    if (!caret) {
        const auto distance
            = [this](const platform::Caret& at) { return std::max(at.byte, cursor) - std::min(at.byte, cursor); };
        caret = std::ranges::min(content->Carets(), {}, distance);
    }
    const Rect bar = Rect::FromSize(caret->top - Vec2{kCursorWidth / 2, caret->height}, {kCursorWidth, caret->height});
    // The carets are in the units of the label's node, so its transform is applied as well.
    list.AddSolid(bar, world * content->GetNode()->LocalTransform(), {tint * content->GetColor()});
}

} // namespace ct
