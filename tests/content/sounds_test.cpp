// Checks the generated sound effects and music in the content root against their manifest.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRoot = PATCHWORK_TEST_CONTENT_DIR;

// Samples are interleaved: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7. frames() gives
// 0 for a default object instead of dividing by zero channels.
struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
    int64_t frames() const { return channels ? static_cast<int64_t>(samples.size()) / channels : 0; }
    float at(int64_t frame, int channel) const {
        return samples[static_cast<size_t>(frame * channels + channel)];
    }
};

// A file that cannot be opened gives an empty result with no frames, which the tests catch by
// asserting on frames() first.
Decoded decode(const fs::path& path) {
    Decoded d;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return d;
    d.channels = info.channels;
    d.rate = info.samplerate;
    d.samples.resize(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_float(file, d.samples.data(), info.frames);
    // The header's frame count only sizes the buffer. Cutting it to what was really read lets a
    // truncated file show up as a wrong frame count; a negative result counts as 0.
    d.samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    sf_close(file);
    return d;
}

// The mean runs over the samples of all channels together, and an empty list gives 0 rather than a
// division by zero.
double rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

double peak(const std::vector<float>& s) {
    double p = 0.0;
    for (float x : s) p = std::max(p, static_cast<double>(std::abs(x)));
    return p;
}

// Measured against a full scale of 1.0, so 0.5 is about -6 dB. The floor keeps silence at -240 dB,
// where the logarithm of 0 would be minus infinity.
double db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

// How far the loop's join (last frame to first) jumps, over the median step between neighbouring
// frames around it. Renders whose notes are cut at the end instead of folded onto the start
// measure 7 to 57 here; folded ones stay below 5, Vorbis's small error at a file's edges included.
double seam_ratio(const Decoded& d) {
    const int64_t n = d.frames();
    // Wraps an index at both ends, as a loop does: with 1000 frames, 1000 reads frame 0 and -1
    // reads frame 999. There must be at least one frame.
    auto at = [&](int64_t i, int c) { return static_cast<double>(d.at((i % n + n) % n, c)); };
    std::vector<double> steps;
    for (int64_t i = n - 256; i < n + 256; ++i) {
        // The step from the last frame to the first is the join being measured, so it stays out of
        // the median. That leaves 511 steps for each channel.
        if (i == n - 1) continue;
        for (int c = 0; c < d.channels; ++c) steps.push_back(std::abs(at(i + 1, c) - at(i, c)));
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    double jump = 0.0;
    // The worst channel counts, so a click on one side alone is still found. The lower bound on
    // the median below avoids dividing by zero where the music around the join is silent.
    for (int c = 0; c < d.channels; ++c) jump = std::max(jump, std::abs(at(n, c) - at(n - 1, c)));
    return jump / std::max(steps[steps.size() / 2], 1e-5);
}

json load_manifest() {
    std::ifstream in(kRoot / "assets/sound_manifest.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which
    // SetUp() tests for.
    return json::parse(in, nullptr, false);
}

struct Entry {
    std::string label;
    json file;
    bool music;
};

// Flattens the manifest's three sections into one list, so the tests can treat each file alike and
// tell music by its flag. The manifest is const here, so a lookup cannot add a missing key: the
// named sections must be present.
std::vector<Entry> all_entries(const json& m) {
    std::vector<Entry> out;
    for (auto& [key, file] : m["sounds"].items()) out.push_back({"sound " + key, file, false});
    for (auto& file : m["play_sounds"]["found"]) out.push_back({"found", file, false});
    out.push_back({"found_final", m["play_sounds"]["found_final"], false});
    out.push_back({"miss", m["play_sounds"]["miss"], false});
    for (auto& [expansion, lists] : m["music"].items()) {
        for (auto& [list, files] : lists.items()) {
            for (auto& file : files) out.push_back({expansion + " " + list, file, true});
        }
    }
    return out;
}

class SoundContent : public testing::Test {
  protected:
    void SetUp() override {
        manifest = load_manifest();
        // A fatal failure in SetUp() keeps gtest from running the test body, so the tests can use
        // the manifest without checking it again.
        ASSERT_FALSE(manifest.is_discarded()) << "assets/sound_manifest.json is missing or not JSON";
    }
    json manifest;
};

TEST_F(SoundContent, ManifestNamesEverySoundKeyPlaySoundAndMusicList) {
    for (const char* key : {"button_hover", "button_down", "button_up", "puzzle_collect", "swish",
                            "slow_swish", "spin", "crash", "timer"}) {
        EXPECT_TRUE(manifest["sounds"].contains(key)) << key;
    }
    EXPECT_GE(manifest["play_sounds"]["found"].size(), 1u);
    EXPECT_TRUE(manifest["play_sounds"]["found_final"].is_object());
    EXPECT_TRUE(manifest["play_sounds"]["miss"].is_object());
    const json& lists = manifest["music"]["zandrel"];
    for (const char* list : {"gameplay_music", "gameplay_speed_music", "puzzle_music", "success_music",
                             "success_puzzle_music", "theme_music"}) {
        // Fatal, because `lists` is const and indexing it below needs the key to exist.
        ASSERT_TRUE(lists.contains(list)) << list;
        EXPECT_GE(lists[list].size(), 1u) << list;
        for (const json& file : lists[list]) {
            EXPECT_TRUE(file["path"].get<std::string>().starts_with("assets/music/zandrel/")) << file;
        }
    }
    for (auto& [key, file] : manifest["sounds"].items()) {
        EXPECT_EQ(file["path"], "assets/sounds/" + key + ".ogg");
    }
}

TEST_F(SoundContent, EveryFileIsAudibleUnclippedAndAsLongAsTheManifestSays) {
    for (const Entry& e : all_entries(manifest)) {
        const std::string path = e.file["path"];
        SCOPED_TRACE(e.label + ": " + path);
        const Decoded d = decode(kRoot / path);
        // Stops here when decoding failed, since the rate would then be 0 and is a divisor below.
        ASSERT_GT(d.frames(), 0);
        EXPECT_EQ(d.frames(), e.file["frames"].get<int64_t>());
        EXPECT_EQ(d.channels, e.file["channels"].get<int>());
        EXPECT_EQ(d.rate, e.file["sample_rate"].get<int>());
        EXPECT_EQ(e.file["loop"].get<bool>(), e.music);
        const double seconds = static_cast<double>(d.frames()) / d.rate;
        if (e.music) {
            EXPECT_GE(seconds, 60.0);
            EXPECT_LE(seconds, 120.0);
        } else {
            EXPECT_GE(seconds, 0.05);
            EXPECT_LE(seconds, 2.5);
        }
        // -36 dB is an amplitude of about 0.016, averaged over the whole file. The peak limit
        // below stays a little under the full scale of 1.0.
        EXPECT_GT(db(rms(d.samples)), -36.0) << "too quiet";
        EXPECT_LT(peak(d.samples), 0.98) << "clips";
    }
}

TEST_F(SoundContent, EffectsStartAndEndInSilence) {
    for (const Entry& e : all_entries(manifest)) {
        if (e.music) continue;
        SCOPED_TRACE(e.label);
        const Decoded d = decode(kRoot / e.file["path"].get<std::string>());
        ASSERT_GT(d.frames(), 0);
        // A sound cut off while still ringing ends in a click.
        const std::vector<float> tail(d.samples.end() - std::min<int64_t>(64, d.frames()), d.samples.end());
        // The tail is the last 64 samples over all channels, which is 32 frames in stereo, or the
        // whole sound if it is shorter.
        EXPECT_LT(peak(tail), 0.01);
        EXPECT_LT(std::abs(d.samples.front()), 0.01f);
    }
}

TEST_F(SoundContent, MusicLoopsWithoutASeamAtOneLoudness) {
    std::vector<double> levels;
    for (const Entry& e : all_entries(manifest)) {
        if (!e.music) continue;
        SCOPED_TRACE(e.file["path"].get<std::string>());
        const Decoded d = decode(kRoot / e.file["path"].get<std::string>());
        // seam_ratio() looks 256 frames to each side of the join, so the track must be well longer
        // than that.
        ASSERT_GT(d.frames(), 10000);
        // The limit lies between the folded and the cut renders measured at seam_ratio().
        EXPECT_LT(seam_ratio(d), 6.0);
        levels.push_back(db(rms(d.samples)));
    }
    // minmax_element() returns the end iterator for an empty list, and that must not be
    // dereferenced.
    ASSERT_FALSE(levels.empty());
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    // Compares the extremes over all tracks of all lists, so one track that is off fails the test
    // even if its neighbours agree.
    EXPECT_LT(*loudest - *quietest, 0.5) << "loudness differs between tracks";
}

TEST_F(SoundContent, EngineLoadsEffectsWholeAndStreamsMusic) {
    for (const Entry& e : all_entries(manifest)) {
        SCOPED_TRACE(e.label);
        auto stream = eng::AudioStream::load((kRoot / e.file["path"].get<std::string>()).string());
        ASSERT_NE(stream, nullptr);
        // Music must be streamed and effects held whole; the frame count has to match the manifest
        // either way.
        EXPECT_EQ(stream->streamed(), e.music);
        EXPECT_EQ(stream->frames(), e.file["frames"].get<int64_t>());
    }
}

// The generator run twice over a few files gives the same bytes as the build's own run.
TEST(SoundGenerator, OutputIsTheSameEveryRun) {
    const fs::path tool = fs::path(PATCHWORK_TEST_BINARY_DIR) / "soundgen";
    ASSERT_TRUE(fs::exists(tool));
    const char* names[] = {"swish", "found_2", "success_music_1"};
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        const fs::path out =
            fs::path(PATCHWORK_TEST_BINARY_DIR) / "scratch" / ("soundgen_" + std::to_string(run));
        // Files left by an earlier test run could otherwise pass for the output of this one.
        fs::remove_all(out);
        const std::string command =
            tool.string() + " --out " + out.string() + " --only swish,found_2,success_music_1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        runs.push_back(out.string());
    }
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const char* name : names) {
        // The "_1" ending tells music from effects for just these three names; "found_2" is an
        // effect despite its number. Another name in the list may need a different rule.
        const std::string rel = std::string(name).ends_with("_1")
                                    ? std::string("assets/music/zandrel/") + name + ".ogg"
                                    : std::string("assets/sounds/") + name + ".ogg";
        const std::string a = bytes(fs::path(runs[0]) / rel);
        // Files that cannot be read come back as empty strings and would compare equal, so the
        // first must hold something.
        ASSERT_FALSE(a.empty()) << rel;
        EXPECT_EQ(a, bytes(fs::path(runs[1]) / rel)) << rel;
        EXPECT_EQ(a, bytes(kRoot / rel)) << rel;
    }
}

TEST(SoundGenerator, UnknownNameIsRefused) {
    const fs::path tool = fs::path(PATCHWORK_TEST_BINARY_DIR) / "soundgen";
    const fs::path scratch = fs::path(PATCHWORK_TEST_BINARY_DIR) / "scratch";
    const fs::path out = scratch / "soundgen_bad";
    const fs::path log_file = scratch / "soundgen_bad.log";
    // The shell opens the log before it starts the tool, so the folder has to exist by then.
    fs::create_directories(scratch);
    const std::string command =
        tool.string() + " --out " + out.string() + " --only no_such_sound 2>" + log_file.string();
    // A tool that could not be started would fail as well, so the message checked below is what
    // shows that the name was refused.
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream log(log_file);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("'no_such_sound', which is no sound or track of the game"), std::string::npos)
        << text;
}

}  // namespace
