#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace eng {

AudioDevice& AudioDevice::get() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    if (open_default()) {
        open_ = true;
        return;
    }
    // OpenAL Soft picks its backend once per process, so setting ALSOFT_DRIVERS=null now would
    // change nothing; its loopback device is the same mixer with no backend behind it.
    if (open_loopback()) {
        log("audio: no sound device could be opened; the game runs silent");
        open_ = true;
        return;
    }
    log("audio: no sound device and no silent stand-in could be opened; the game runs without audio output");
}

AudioDevice::~AudioDevice() {
    open_ = false;
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

namespace {

// Stderr goes to /dev/null while alive. Opening the default device with no sound card makes the sound
// libraries print a screenful of their own errors; the game says it in one line of its own.
class StderrMuted {
  public:
    StderrMuted() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~StderrMuted() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    StderrMuted(const StderrMuted&) = delete;
    StderrMuted& operator=(const StderrMuted&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

bool AudioDevice::open_default() {
    {
        StderrMuted quiet;
        device_ = alcOpenDevice(nullptr);
    }
    if (!device_) return false;
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
        return false;
    }
    const char* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "";
    kind_ = Kind::device;
    return true;
}

bool AudioDevice::open_loopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return false;
    device_ = open(nullptr);
    if (!device_) return false;
    // A loopback context must be told its format up front.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 44100,
                                 0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
        return false;
    }
    name_ = "silent loopback";
    kind_ = Kind::silent_loopback;
    return true;
}

}  // namespace eng
