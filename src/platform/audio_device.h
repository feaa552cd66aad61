#pragma once

#include <cstdint>
#include <filesystem>

namespace ct::platform {

/// One playing of a sound; 0 is none. A voice that has ended is ignored wherever it is passed.
using Voice = uint64_t;

/// Makes the noise and keeps no time: whether something still plays is for the caller's clock to say.
/// Volumes run from 0 to 1, pans from -1 (left) to 1 (right). This base is the device of a machine without sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Decodes a sound ahead of its first playing. False if the file is unusable.
    virtual bool Load(const std::filesystem::path& file) { return std::filesystem::exists(file); }
    virtual Voice Play(const std::filesystem::path& /*file*/, float /*volume*/, float /*pan*/, bool /*loop*/ = false)
    {
        return 0;
    }
    virtual void SetVoice(Voice, float /*volume*/, float /*pan*/) { }
    virtual void Stop(Voice) { }

    /// Streams one track, in place of the one before.
    virtual void PlayMusic(const std::filesystem::path& /*file*/, bool /*loop*/) { }
    virtual void SetMusicVolume(float) { }
    virtual void StopMusic() { }

    /// Holds sounds and music where they are, as while the window is minimised.
    virtual void SetPaused(bool) { }
};

} // namespace ct::platform
