#pragma once

#include "data/enums/simulation.h"
#include "engine/scene/component.h"

namespace ct {

class Image;
class Label;

struct SpeedUpTimeData {
    /// Where the button stands, in canvas units. One button a place.
    Ref<Node> FocusTrans;
    /// The plate or the sink.
    Ref<Component> TaskBoost;
    /// Seconds left.
    float TimeBoost = 0;
};

/// The button that finishes an order's cooking, or the washing up, for diamonds.
class SpeedUpTimePerDiamondMono : public Component {
public:
    Ref<Node> ObjWatchAds;
    Ref<Node> ObjDiamond;
    Ref<Image> ImgDiamond;
    Ref<Label> TxtDiamond;
    FIELDS(ObjWatchAds, ObjDiamond, ImgDiamond, TxtDiamond)

    void InitBoost(SpeedUpPerDiamondType type, const SpeedUpTimeData& diamondBoostData);
    void LoadUI();
    /// The price.
    int32_t GetDiamondBoostTime() const;

    void OnClickBoost();
    void OnClickBoostWatchAds();
    HANDLERS(OnClickBoost, OnClickBoostWatchAds)
    void ReceiveWatchAdsRewards() { FinishTask(); }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void FinishTask();

    SpeedUpPerDiamondType boostType = SpeedUpPerDiamondType::Unknown;
    SpeedUpTimeData boostData;
    float timeRemain = 0;
    float reloadUITime = 1;
    float timeBoostPerDiamond = 0;
};

/// Places, refreshes and removes those buttons for the plates and the sink.
class SpeedUpTimePerDiamondController : public Component, public SingleInstance<SpeedUpTimePerDiamondController> {
public:
    /// The name of a template.
    std::string DiamondTimeBoostPrefab = "SpeedUpButton";
    FIELDS(DiamondTimeBoostPrefab)

    /// Beginners are offered nothing.
    void CheckDiamondTimeBoost(SpeedUpPerDiamondType type, const SpeedUpTimeData& boostData, bool active);
    void AddOrUpdateBoost(SpeedUpPerDiamondType type, const SpeedUpTimeData& boostData);
    void RemoveBoost(SpeedUpPerDiamondType type, const Node* trans);

    /// The seconds that one diamond buys, and by how many percent the shop's ladder has raised them.
    static float GetTimeSpeedUpPerDiamond();
    static int32_t GetTimeSpeedUpPercent();

private:
    struct Placed {
        SpeedUpPerDiamondType type;
        Ref<Node> place;
        Ref<SpeedUpTimePerDiamondMono> button;
    };

    void OnCreated() override { BecomeInstance(); }
    std::vector<Placed>::iterator Find(SpeedUpPerDiamondType type, const Node* place);

    std::vector<Placed> cachedDiamondDict;
};

} // namespace ct
