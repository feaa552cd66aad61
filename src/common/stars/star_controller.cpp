/*
 * Paints a row of stars for a level and can make one of them pop. A level first becomes a star
 * number through BeginLevel or BeginEffect, then stars are painted through Dress, which the two
 * subclasses answer in their own way: one from sprites and a tint, the other from sample images.
 * The calls that show a level or an effect stop running pops first, so that no star keeps a
 * half-played look.
 */
#include "common/stars/star_controller.h"

#include "engine/motion/animator.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(StarRow, Component)
REGISTER_COMPONENT(StarController, StarRow)
REGISTER_COMPONENT(StarControllerV2, StarRow)

Image* StarRow::Star(int32_t starID) const
{
    return starID >= 1 && starID <= Count() ? StarList[static_cast<size_t>(starID - 1)].Get() : nullptr;
}

void StarRow::Pub_SetStarActive(int32_t starID, bool isActive)
{
    if (Image* star = Star(starID))
        star->SetActive(Dress(*star, isActive));
}

void StarRow::SetStarWithMax(int32_t level)
{
    if (level < 0)
        return;
    StopPops();
    // BeginLevel runs before any star is painted, because StarController's Dress reads the colour
    // flag it sets. With 5 stars, level 7 lights two in OrangeColor.
    LightUpTo(BeginLevel(level));
    Arrange();
}

void StarRow::Pub_SetStarEffect(int32_t levelEffect)
{
    StopPops();
    const int32_t starID = BeginEffect(levelEffect);
    Pub_SetStarActive(starID, true);
    Pop(starID);
    Arrange();
}

void StarRow::Pub_SetEvolveLevelWithMaxClan(int32_t levelEvolve, int32_t levelEvolveMax)
{
    StopPops();
    LightUpTo(levelEvolve);
    // Comes after LightUpTo, which may show unlit stars. A maximum of 3 in a row of 5 hides stars
    // 5 and 4.
    for (int32_t starID = Count(); starID > std::max(levelEvolveMax, 0); --starID)
        Star(starID)->SetActive(false);
}

void StarRow::Pub_SetEvolveEffectClan(int32_t levelEvolve)
{
    StopPops();
    if (!Star(levelEvolve))
        return;
    LightUpTo(levelEvolve);
    Pop(levelEvolve);
}

void StarRow::LightUpTo(int32_t starID)
{
    for (int32_t id = 1; id <= Count(); ++id)
        Pub_SetStarActive(id, id <= starID);
}

void StarRow::StopPops()
{
    for (const Ref<Image>& star : StarList) {
        if (const Ref<Animator> animator = star->Get<Animator>())
            animator->SetEnabled(false);
        // A clip stopped halfway may leave the star at another size.
        star->GetNode()->Scale = {1, 1};
    }
}

void StarRow::Pop(int32_t starID)
{
    const Image* star = Star(starID);
    if (const Ref<Animator> animator = star ? star->Get<Animator>() : nullptr) {
        animator->SetEnabled(true);
        animator->Play(PopClip);
    }
}

void StarController::SetBGMaxStart(int32_t star, int32_t maxStar)
{
    const auto count = static_cast<int32_t>(BGStarList.size());
    // With 5 backgrounds, star 7 of 8 shows 8 - 5 = 3, while star 4 of 8 shows all 5.
    const int32_t shown = count < maxStar && count < star ? maxStar - count : maxStar;
    for (int32_t i = 0; i < count; ++i)
        BGStarList[static_cast<size_t>(i)]->SetActive(i < shown);
}

bool StarController::Dress(Image& star, bool isLit) const
{
    if (!isLit && !StarOff)
        return false;
    star.SetSprite(isLit ? StarOn : StarOff);
    star.Tint = isLit && isOrangeStar ? OrangeColor : Color{};
    return true;
}

int32_t StarController::BeginLevel(int32_t level)
{
    isOrangeStar = level > Count();
    return isOrangeStar ? level - Count() : level;
}

void StarController::Arrange()
{
    if (CurvedHorizonLayout)
        CurvedHorizonLayout->Refresh();
}

void StarControllerV2::OnStart()
{
    StarOn->SetActive(false);
    if (StarOff)
        StarOff->SetActive(false);
}

bool StarControllerV2::Dress(Image& star, bool isLit) const
{
    const Image* sample = isLit ? StarOn.Get() : StarOff.Get();
    if (!sample)
        return false;
    star.SetSprite(sample->GetSprite());
    star.Tint = sample->Tint;
    return true;
}

} // namespace ct
