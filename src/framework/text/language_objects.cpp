/*
 * Shows or hides nodes by the current language, which both components ask of the function in
 * GetCurrentLanguage. Each does so when enabled, and the trigger also whenever LanguageChange is
 * called.
 */
#include "framework/text/language_objects.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(LanguageElement, Component)
REGISTER_COMPONENT(LanguageObjectTrigger, Component)

static void SetAllActive(const std::vector<Ref<Node>>& objects, bool active)
{
    for (const Ref<Node>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

void LanguageElement::OnEnabled()
{
    const auto& savedLanguage = *LanguageObjectTrigger::GetCurrentLanguage;
    // Calling an empty std::function throws, so it is tested first; without one the node is
    // hidden.
    ObjChose->SetActive(savedLanguage && savedLanguage() == ToString(Language));
}

void LanguageObjectTrigger::LanguageChange()
{
    if (Instance)
        Instance->Apply();
}

void LanguageObjectTrigger::Apply() const
{
    // Until the function is installed, both lists stay as they are.
    if (!*GetCurrentLanguage)
        return;
    const std::string language = (*GetCurrentLanguage)();
    const bool isEnglish = language == "en" || language == "EN";
    SetAllActive(EnglishGOList, isEnglish);
    SetAllActive(OthersGOList, !isEnglish);
}

} // namespace ct
