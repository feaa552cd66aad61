#pragma once

#include "common/stars/curved_horizon_layout.h"
#include "engine/ui/widgets/image.h"

namespace ct {

/// A row of stars, counted from 1. Only a star with an Animator can pop.
class StarRow : public Component {
public:
    std::vector<Ref<Image>> StarList;
    std::string PopClip;
    FIELDS(StarList, PopClip)

    void Pub_SetStarActive(int32_t starID, bool isActive);
    /// The whole row for a level. A negative one is ignored.
    void SetStarWithMax(int32_t level);
    /// Lights that level's star with a pop.
    void Pub_SetStarEffect(int32_t levelEffect);
    /// Shows only `levelEvolveMax` stars.
    void Pub_SetEvolveLevelWithMaxClan(int32_t levelEvolve, int32_t levelEvolveMax);
    /// Lights the row up to that star, which pops.
    void Pub_SetEvolveEffectClan(int32_t levelEvolve);

protected:
    int32_t Count() const { return static_cast<int32_t>(StarList.size()); }

    /// False if a star has no such look, and is hidden instead.
    virtual bool Dress(Image& star, bool isLit) const = 0;
    /// Readies the row for a level, and answers how many stars that lights.
    virtual int32_t BeginLevel(int32_t level) { return level; }
    /// The same for the one star that pops.
    virtual int32_t BeginEffect(int32_t level) { return BeginLevel(level); }
    virtual void Arrange() { }

private:
    Image* Star(int32_t starID) const;
    void LightUpTo(int32_t starID);
    void StopPops();
    void Pop(int32_t starID);
};

/// Levels beyond the last star start the row again in another colour.
class StarController : public StarRow {
public:
    std::vector<Ref<Image>> BGStarList;
    Sprite StarOn;
    Sprite StarOff; ///< Without one, unlit stars are hidden.
    OptionalRef<ct::CurvedHorizonLayout> CurvedHorizonLayout;
    Color OrangeColor;
    FIELDS(BGStarList, StarOn, StarOff, CurvedHorizonLayout, OrangeColor)

    void SetBGMaxStart(int32_t star, int32_t maxStar);
    Sprite GetSpriteStar() const { return StarOn; }

private:
    bool Dress(Image& star, bool isLit) const override;
    int32_t BeginLevel(int32_t level) override;
    void Arrange() override;

    bool isOrangeStar = false;
};

/// Its stars copy the picture and colour of two hidden samples.
class StarControllerV2 : public StarRow {
public:
    Ref<Image> StarOn;
    OptionalRef<Image> StarOff;
    FIELDS(StarOn, StarOff)

private:
    static constexpr int32_t kStarsInPass = 5;

    void OnStart() override;
    bool Dress(Image& star, bool isLit) const override;
    int32_t BeginEffect(int32_t level) override { return level > kStarsInPass ? level - kStarsInPass : level; }
};

} // namespace ct
