#pragma once

#include "engine/base/run_static.h"
#include "engine/scene/component.h"
#include "framework/text/language.h"

namespace ct {

/// An entry of the language list, which is ticked while its language is the saved one.
class LanguageElement : public Component {
public:
    LANGUAGE Language = LANGUAGE::NONE;
    Ref<Node> ObjChose;
    FIELDS(Language, ObjChose)

private:
    void OnEnabled() override;
};

/// Shows some objects only in English, and others only in the other languages.
class LanguageObjectTrigger : public Component, public SingleInstance<LanguageObjectTrigger> {
public:
    std::vector<Ref<Node>> EnglishGOList;
    std::vector<Ref<Node>> OthersGOList;
    FIELDS(EnglishGOList, OthersGOList)

    /// The hub installs it: `*LanguageObjectTrigger::GetCurrentLanguage = ...`.
    static inline RunStatic<std::function<std::string()>> GetCurrentLanguage;

    static void LanguageChange();

private:
    void OnCreated() override { BecomeInstance(); }
    void OnEnabled() override { Apply(); }
    void Apply() const;
};

} // namespace ct
