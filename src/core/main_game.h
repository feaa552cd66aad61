#pragma once

#include "data/enums/progression.h"
#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

/// Declares the accessor of a rule object. As a template it needs the class's own header only where it is called.
#define CT_HUB_RULE(Accessor, Class)                                                                                   \
    template <class Rule = ::ct::Class>                                                                                \
    static Rule& Accessor()                                                                                            \
    {                                                                                                                  \
        return Instance->Owned<Rule>();                                                                                \
    }

namespace ct {

class MainGameChangeMapDiary;
class MainGameCheckResource;
class MainGameConfig;
class MainGameDailyQuest;
class MainGameDevices;
class MainGameEmail;
class MainGameEventLDB;
class MainGameFindResource;
class MainGameGameSettings;
class MainGameGDPRConsent;
class MainGameLoginQuest;
class MainGameProgressionQuest;
class MainGameReplaceResource;
class MainGameShopItems;
class MainGameSound;
class MainGameTrigger;
class MainGameUtils;
class MainGameView;
class MainSingleParams;
class MainSingleParamsTier;
class TutorialManager;
class UserResourceManager;

class MainGameLoading { };

struct RarityColor {
    std::string Name;
    ct::RarityType RarityType = ct::RarityType::Gray;
    Color ColorBorder;
    Color ColorGradientStart;
    Color ColorGradientEnd;
    std::string RarityTag;
    FIELDS(Name, RarityType, ColorBorder, ColorGradientStart, ColorGradientEnd, RarityTag)
};

/// The hub: it starts the game up, saves it when the player leaves, and owns the rule objects, each of which is made
/// on first use. Include a rule's own header to call it: `MainGame::Utils().SaveGame(false)`.
class MainGame : public Component, public SingleInstance<MainGame> {
public:
    CT_HUB_RULE(Utils, MainGameUtils)
    CT_HUB_RULE(View, MainGameView)
    CT_HUB_RULE(Trigger, MainGameTrigger)
    CT_HUB_RULE(Email, MainGameEmail)
    CT_HUB_RULE(Devices, MainGameDevices)
    CT_HUB_RULE(Loading, MainGameLoading)
    CT_HUB_RULE(SingleParams, MainSingleParams)
    CT_HUB_RULE(SingleParamsTier, MainSingleParamsTier)
    CT_HUB_RULE(ProgressionQuest, MainGameProgressionQuest)
    CT_HUB_RULE(DailyQuest, MainGameDailyQuest)
    CT_HUB_RULE(LoginQuest, MainGameLoginQuest)
    CT_HUB_RULE(Config, MainGameConfig)
    CT_HUB_RULE(UserResourceManager, UserResourceManager)
    CT_HUB_RULE(FindResource, MainGameFindResource)
    CT_HUB_RULE(ReplaceResource, MainGameReplaceResource)
    CT_HUB_RULE(GameSettings, MainGameGameSettings)
    CT_HUB_RULE(CheckResource, MainGameCheckResource)
    CT_HUB_RULE(EventLDB, MainGameEventLDB)
    CT_HUB_RULE(Tutorial, TutorialManager)
    CT_HUB_RULE(Sound, MainGameSound)
    CT_HUB_RULE(ShopItems, MainGameShopItems)
    CT_HUB_RULE(ChangeMapDiary, MainGameChangeMapDiary)

    OptionalRef<Node> ObjLogo;
    Color ColorGreen;
    Color ColorGreenInButtonGreen;
    Color ColorRed;
    Color ColorRedInButtonGreen;
    std::vector<RarityColor> RarityColorList;
    FIELDS(ObjLogo, ColorGreen, ColorGreenInButtonGreen, ColorRed, ColorRedInButtonGreen, RarityColorList)

    /// On the hub's own node.
    Ref<MainGameGDPRConsent> GDPRConsent;
    bool IsAlreadyInit = false;
    /// The view on the MAIN layer for the current map.
    std::string mainViewCurrent = "GameplayMainUI";

    /// Loads the restaurant or the event map behind the waiting screen.
    static void SwitchWorldMap(WorldMapType type);
    /// Ends this run in the next frame and launches the game again, without saving.
    void Restart();

private:
    static constexpr float IntervalDirty = 1;

    template <class Rule>
    Rule& Owned()
    {
        static const size_t slot = NewRuleSlot();
        if (slot >= rules.size() || !rules[slot])
            Keep(slot, std::make_shared<Rule>());
        return *static_cast<Rule*>(rules[slot].get());
    }
    static size_t NewRuleSlot();
    void Keep(size_t slot, std::shared_ptr<void> rule);

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Routine Initiation();
    Routine LoadingConfigs();
    Routine LoadingGeneral();
    Routine CoroutineLoadMap(WorldMapType type);
    Routine ProcessRestart();

    std::vector<std::shared_ptr<void>> rules;
    float counter = 0;
};

} // namespace ct

#undef CT_HUB_RULE
