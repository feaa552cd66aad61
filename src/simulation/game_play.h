#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/simulation.h"
#include "engine/scene/component.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ct {

class Button;
class CustomerGroupController;
class ItemController;
class KitchenController;
class OrderController;
class PointController;
class PointStaffs;
class Rig;
class StaffController;
class TableController;
class TilemapChanger;
class Visitor;
struct VisitorQuestData;

/// Conducts one restaurant: owns its controllers, brings it up, and each frame lets guests and visitors arrive, steps
/// the groups and hands new orders to the kitchen. Tables, stations and staff step themselves.
class GamePlay : public Component, public SingleInstance<GamePlay> {
public:
    GamePlay();
    ~GamePlay() override;

    // Each is made on first use, and ends with the scene.
    static PointController& Points();
    static CustomerGroupController& Customers();
    static ItemController& Menus();
    static KitchenController& Kitchens();
    static OrderController& Orders();
    static TableController& Tables();
    static StaffController& Staffs();

    Ref<ct::PointStaffs> PointStaffs;
    /// Names of templates.
    std::string CustomerRigPrefab = "Customer";
    std::string VisitorRigPrefab = "Visitor";
    Ref<Node> CustomerTrans;
    Ref<Node> ObjBaseCat;
    OptionalRef<Node> ObjEffectCatCollect;
    Ref<Rig> MeshRendererCat;
    Ref<Button> BtnCat;
    OptionalRef<TilemapChanger> TilemapChangerFence;
    OptionalRef<TilemapChanger> TilemapChangerFlowerPot;
    FIELDS(PointStaffs, CustomerRigPrefab, VisitorRigPrefab, CustomerTrans, ObjBaseCat, ObjEffectCatCollect,
        MeshRendererCat, BtnCat, TilemapChangerFence, TilemapChangerFlowerPot)

    bool IsAlready() const { return isAlready; }
    void InitData() { RequestCheckCatCollect(); }
    /// The next group arrives at once.
    void BoostCampaignCustomerActive() { nextGenerateDeltaTime = 0; }
    /// Who is already in the group that is arriving, so that friends do not come as twins.
    std::span<const std::string> ArrivingFaces() const { return arrivingFaces; }

    // Services for the scene.
    /// The name of the template that shows a facility; empty when there is none.
    static std::string LoadDataFacility(IN_VIEW view, FACILITY_TYPE type, std::string_view facilityName);
    void ProcessCheckChangeEnvironment(int32_t id);
    void MuteAllSoundAndMusic();
    void RestoreAllSoundAndMusic();
    /// Rigs load one at a time, in the order asked for.
    void RequestProcessLoadSkeletonDataAsset(const std::string& name);
    /// Ends when the rig has loaded, or has failed to.
    Routine CoroutineLoadRigData(std::string name);

    // The gift cat.
    void RequestCheckCatCollect();
    bool CheckCatCollect(bool requireStepTutorial);
    void CheckHintCat(bool forceUpdate);
    void RemoveHintCat();
    bool IsHintCatActive() const;
    bool IsCatVisibleInCamera() const;
    void CameraFocusCat();
    void OnclickPopupGiftCat();
    bool IsShowedCatHelpingHand = false;

    // Visitors, who come one at a time and take turns.
    /// Null, or empty, while a visitor is in the restaurant.
    const VisitorQuestData* GenerateVisitorQuest();
    std::string GenerateVisitorWatchAds();
    Ref<Visitor> CheckAndGenerateVisitorQuestTutorial();
    /// A visitor of that kind is leaving.
    void ProcessVisitor(VISITOR_TYPE kind);
    /// That kind comes next.
    void SetVisitor(VISITOR_TYPE kind);
    void FreeVisitorQuest() { VisitorQuest = nullptr; }
    void FreeVisitorWatchAds() { VisitorWatchAds = nullptr; }
    std::string GetCurrentVisitorName() const;
    void CheckHintVisitorWatchAds(bool forceUpdate);
    void CameraFocusVisitor();
    /// For the developer panel: a quest visitor comes at once.
    void VisitorQuestWrenko();
    Ref<Visitor> VisitorQuest;
    Ref<Visitor> VisitorWatchAds;

    HANDLERS(InitData, BoostCampaignCustomerActive, OnclickPopupGiftCat)

private:
    static constexpr float kNever = 2147483648.0f;
    std::vector<std::string> arrivingFaces;
    static constexpr std::string_view PathUIPrefab = "UIPrefab";
    struct Parts;

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    Routine Init();
    void ConnectToRules();

    void GenerateGroupCustomer();
    void ProcessGenerateGroupCustomer();
    static int32_t CalculateNumberOfCustomer();
    void GenerateNPCPassBy(POINT_TYPE side);
    static POINT_TYPE RollSpawnSide();
    Ref<Node> Spawn(std::string_view templateName, Vec2 position);
    /// None, and logged, when the street lacks that point.
    static std::optional<Vec2> SpawnPosition(POINT_TYPE side);

    bool IsSkeletonQueued(std::string_view name) const;
    void CheckRequestLoadSkeletonData();
    Routine CoroutineLoadSkeletonData();

    void SeedVisitorCountdowns();
    bool IsVisitorFeatureOpen();
    void CheckGenerateVisitorQuest();
    void CheckGenerateVisitorWatchAds();
    Ref<Visitor> CreateVisitor();
    void CreateVisitorQuest(const std::string& codeName);

    std::unique_ptr<Parts> parts;
    bool isAlready = false;
    float nextGenerateDeltaTime = 0;
    float visitorQuestComebackSeconds = 0;
    float visitorWatchAdsComebackSeconds = kNever;
    bool isVisitorFeatureOpen = false;
    std::deque<std::string> requestLoadSkeletonData;
    RoutineHandle skeletonLoading;
};

} // namespace ct
