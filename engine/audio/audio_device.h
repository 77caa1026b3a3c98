// The one OpenAL output of the process: a real device, or a silent stand-in when there is none.
#pragma once

#include <AL/alc.h>

#include <string>

namespace eng {

class AudioDevice {
  public:
    enum class Kind { none, device, silent_loopback };

    // Opens the output on first use. Never fails: at worst the game runs with no output at all.
    static AudioDevice& get();

    // True between the output's opening and the end of the process; asks nothing of OpenAL, so
    // objects released during shutdown can call it safely.
    static bool is_open() { return open_; }

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Kind kind() const { return kind_; }
    // True when OpenAL objects (buffers, sources) can be made.
    bool has_output() const { return kind_ != Kind::none; }
    // What was opened, for the one log line and for tests.
    const std::string& name() const { return name_; }

  private:
    AudioDevice();
    ~AudioDevice();
    bool open_default();
    bool open_loopback();

    static inline bool open_ = false;
    Kind kind_ = Kind::none;
    std::string name_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace eng
