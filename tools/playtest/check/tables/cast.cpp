// The people of the tables and what they look like: rigs, clips, skins and pictures.
#include "engine/base/strings.h"
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/table_set.h"

#include <map>

namespace ct::check {
namespace {

constexpr std::string_view kEveryone = "Idle Walk WalkAround";
constexpr std::string_view kGuest = "Sitting Eating";
constexpr std::string_view kGuestFromBehind = "Sitting_Back Eating_Back";
constexpr std::string_view kStaff = "Startle";

/// What each duty plays, and whether from behind.
struct DutyClip {
    SERVES_TYPE Duty;
    std::string_view Clip;
    bool FromBehind = false;
};

constexpr DutyClip kDutyClips[] = {
    {SERVES_TYPE::TakeOrder, "Oder"},
    {SERVES_TYPE::CleanTable, "CleanUp"},
    {SERVES_TYPE::Cashier, "Cashier"},
    {SERVES_TYPE::ServeDishes, "CarryFood"},
    {SERVES_TYPE::Welcome, "Welcome"},
    {SERVES_TYPE::WashDishes, "DishWashing_Back", true},
};

bool IsCook(SERVES_TYPE duty)
{
    return ToString(duty).starts_with("Cook");
}

/// The rig, which must play those clips. Null when there is none.
std::shared_ptr<const RigData> ExpectRig(
    const TableSet& tables, std::string_view name, std::string_view who, std::initializer_list<std::string_view> clips)
{
    auto rig = tables.Design.RigOf(name);
    if (!tables.Expect(rig != nullptr, "{} has no rig {}", who, name))
        return nullptr;
    for (const std::string_view list : clips) {
        for (const std::string_view clip : Words(list))
            tables.Expect(rig->FindClip(clip) != nullptr, "the rig {} cannot play {}", name, clip);
    }
    return rig;
}

void CheckGuests(const TableSet& tables)
{
    for (const auto* guest : tables.Rows<CustomerConfigs>()) {
        ExpectRig(tables, guest->CustomerName, guest->CustomerName, {kEveryone, kGuest});
        if (!guest->SkeletonNameBack.empty())
            ExpectRig(tables, guest->SkeletonNameBack, guest->CustomerName, {kGuestFromBehind});
    }
}

void CheckStaff(const TableSet& tables)
{
    std::map<std::string_view, std::shared_ptr<const RigData>> front, back;
    for (const auto* member : tables.Rows<StaffConfigs>()) {
        std::string frontClips, backClips;
        for (const std::string& name : member->ServesType) {
            const auto duty = ExactMember<SERVES_TYPE>(name);
            // A cook faces the room from behind a counter or at the oven, and turns away at a stove.
            if (duty && IsCook(*duty)) {
                frontClips += " Cook";
                backClips += " Cook_Back";
            }
            for (const DutyClip& clip : kDutyClips) {
                if (duty == clip.Duty)
                    (clip.FromBehind ? backClips : frontClips) += fmt::format(" {}", clip.Clip);
            }
        }
        const std::string& name = member->StaffName;
        front[name] = ExpectRig(tables, name, name, {kEveryone, kStaff, frontClips});
        if (tables.Expect(!member->SkeletonNameBack.empty() || backClips.empty(), "{} has no rig from behind", name)
            && !member->SkeletonNameBack.empty())
            back[name] = ExpectRig(tables, member->SkeletonNameBack, name, {backClips});
    }

    for (const auto* skin : tables.Rows<SkinStaffConfigs>()) {
        const auto expectSkin = [&](const auto& rigs, const std::string& wanted) {
            const auto rig = rigs.find(skin->StaffName);
            if (rig != rigs.end() && rig->second && !wanted.empty()) {
                tables.Expect(rig->second->FindSkin(wanted) != nullptr, "{}: the rig {} has no skin {}", skin->SkinName,
                    rig->second->Name, wanted);
            }
        };
        expectSkin(front, skin->SkeletonSkinNameFront.empty() ? skin->SkinName : skin->SkeletonSkinNameFront);
        expectSkin(back, skin->SkeletonSkinNameBack);
    }
}

/// Everything that the pieces of the rig's everyday skin show.
std::string LookOf(const RigData& rig)
{
    std::string look;
    for (const Sprite& piece : rig.Skins.front().Pieces)
        look += piece.Name() + ' ';
    return look;
}

/// A picture and whom it shows.
struct Likeness {
    std::string Picture;
    std::string Of;
};

/// Reports each pair of pictures in `group` that are the same but show different things.
void ExpectUnlike(const TableSet& tables, std::string_view group, const std::vector<Likeness>& likenesses)
{
    std::map<std::string, const Likeness*> firstWith;
    for (const Likeness& likeness : likenesses) {
        const std::string content = tables.Design.PictureContent(likeness.Picture);
        if (content.empty())
            continue;
        const auto [first, isNew] = firstWith.emplace(content, &likeness);
        tables.Expect(isNew || first->second->Of == likeness.Of, "{}: {} ({}) looks the same as {} ({})", group,
            likeness.Of, likeness.Picture, first->second->Of, first->second->Picture);
    }
}

} // namespace

void CheckCast(const TableSet& tables)
{
    CheckGuests(tables);
    CheckStaff(tables);
    for (const char* guide : {"NPC_ChefAmbrel", "GiftCat"})
        ExpectRig(tables, guide, guide, {"Idle"});
}

void CheckLikenesses(const TableSet& tables)
{
    // The cloche that stands for a dish not yet known is no dish's picture.
    std::vector<Likeness> dishes{{"dish/unknown", "the unknown dish"}}, models, portraits;
    for (const auto* dish : tables.Rows<MenuConfigs>())
        dishes.push_back({"dish/" + dish->MenuName, dish->MenuName});
    // A hall table's picture is also known without the number of its kind.
    for (const auto* facility : tables.Rows<FacilityConfigs>()) {
        const std::string& name = facility->FacilityName;
        models.push_back({"facility/" + ReplaceAll(name, "HallTable1", "HallTable"), name});
    }
    for (const auto* guest : tables.Rows<CustomerConfigs>())
        portraits.push_back({"customer/" + guest->CustomerName, guest->CustomerName});
    for (const auto* member : tables.Rows<StaffConfigs>())
        portraits.push_back({"staff/" + member->StaffName, member->StaffName});
    // Skins in the same outfit look the same, and the everyday outfit is the staff member's own look.
    for (const auto* skin : tables.Rows<SkinStaffConfigs>()) {
        const std::string& outfit = skin->SkeletonSkinNameFront.empty() ? skin->SkinName : skin->SkeletonSkinNameFront;
        portraits.push_back({"skin/" + skin->SpriteSkin, outfit});
    }
    ExpectUnlike(tables, "dishes", dishes);
    ExpectUnlike(tables, "models", models);
    ExpectUnlike(tables, "characters", portraits);

    std::map<std::string, std::string> firstWith;
    const auto expectOwnLook = [&](const std::string& name) {
        const auto rig = tables.Design.RigOf(name);
        if (!rig)
            return;
        const auto [first, isNew] = firstWith.emplace(LookOf(*rig), name);
        tables.Expect(isNew || first->second == name, "the rigs {} and {} look the same", first->second, name);
    };
    for (const auto* guest : tables.Rows<CustomerConfigs>())
        expectOwnLook(guest->CustomerName);
    for (const auto* member : tables.Rows<StaffConfigs>())
        expectOwnLook(member->StaffName);
}

} // namespace ct::check
