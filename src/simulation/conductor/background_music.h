#pragma once

#include "engine/base/object.h"
#include "engine/reflect/enum.h"

namespace ct {

/// A member's name is the track's.
ENUM(AudioLibraryMusic, bgm_pizza_01, bgm_pizza_02, bgm_pizza_03, bgm_halloween, bgm_xmas, bgm_venice,
    bgm_lunar_newyear);

/// Plays one restaurant's music: a track fades in, fades out before its end, and the next is drawn.
class BackgroundMusic : public Object {
public:
    BackgroundMusic();

    void UpdateBGM();
    /// Only its own track, as the next restaurant's may be playing already.
    void Stop() const;

    /// For a change of map. The player's own settings come back afterwards.
    static void MuteAll();
    static void RestoreAll();

private:
    static constexpr float AudioFadeInOutSeconds = 3;

    AudioLibraryMusic CalculateBGM();
    std::vector<AudioLibraryMusic> GetAudioLibraryMusics();

    AudioLibraryMusic audioLibraryMusic = AudioLibraryMusic::bgm_pizza_01;
    float musicPlayingLength = 0;
    bool firstPlayMusic = true;
    bool hasPlayed = false;
};

} // namespace ct
