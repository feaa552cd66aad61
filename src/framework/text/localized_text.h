#pragma once

#include "engine/scene/component.h"
#include "framework/key_name.h"

namespace ct {

/// Keeps the label on its node showing the text of a key. A label whose text never changes needs only text="@Key".
class LocalizedText : public Component {
public:
    std::string Key;
    bool ForceEN = false;
    /// The first of these four that is set applies.
    bool UpperCase = false;
    bool LowerCase = false;
    bool UpperFirstWordCase = false;
    bool UpperFirstSenceCase = false;
    /// Appended to the text before the values are filled in.
    std::string AddVal;
    FIELDS(Key, ForceEN, UpperCase, LowerCase, UpperFirstWordCase, UpperFirstSenceCase, AddVal)

    void SetKey(KeyName id, std::string_view value1 = "", std::string_view value2 = "");
    void LoadText(std::string_view value1 = "", std::string_view value2 = "");

    /// "a BIG pie" becomes "A Big Pie", in English; the other languages keep the text as it stands.
    static std::string FirstWordToUpper(std::string_view text);
    /// "a BIG pie" becomes "A big pie".
    static std::string FirstSenceToUpper(std::string_view text);

private:
    void OnEnabled() override;
    std::string ApplyCase(const std::string& text) const;
    static std::string TitleCase(std::string_view text);
};

} // namespace ct
