// Synthesises the game's sound effects and music into the content root, with a manifest of them.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tools/soundgen/effect_library.h"
#include "tools/soundgen/music_composer.h"
#include "tools/soundgen/music_library.h"
#include "tools/soundgen/music_renderer.h"
#include "tools/soundgen/ogg_writer.h"

namespace {

using soundgen::EffectLibrary;
using soundgen::EffectRecipe;
using soundgen::MusicLibrary;
using soundgen::MusicStyle;

constexpr int kRate = 44100;
constexpr double kEffectQuality = 0.6;
constexpr double kMusicQuality = 0.5;

// One file to make. The run function fills entry and returns the value main stores in ok; a worker
// touches only the Job it has claimed, so the fields need no lock.
struct Job {
    std::string name;
    std::string path;  // relative to the content root
    std::function<bool(const std::filesystem::path& root, nlohmann::json& entry)> run;
    nlohmann::json entry;
    bool ok = false;
};

// The sample count covers all channels together, so 441000 stereo samples are 220500 frames, 5
// seconds at 44100.
nlohmann::json file_entry(const std::string& path, int channels, size_t samples, bool loop) {
    return {{"path", path},
            {"channels", channels},
            {"sample_rate", kRate},
            {"frames", samples / static_cast<size_t>(channels)},
            {"loop", loop}};
}

// The root is a MIDI note number and must not be negative, because its remainder indexes the
// table: 57 % 12 = 9, so a minor style on 57 reads "A minor".
std::string key_name(const MusicStyle& style) {
    static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const char* mode = style.scale == MusicStyle::Scale::major   ? "major"
                       : style.scale == MusicStyle::Scale::minor ? "minor"
                                                                 : "dorian";
    return std::string(names[style.root % 12]) + " " + mode;
}

Job effect_job(const EffectRecipe& recipe) {
    Job job;
    job.name = recipe.name;
    job.path = "assets/sounds/" + recipe.name + ".ogg";
    // Recipe and path are captured by value, because the function runs later on a worker thread,
    // when this local job is gone; the path has to be set before it is copied here.
    job.run = [recipe, path = job.path](const std::filesystem::path& root, nlohmann::json& entry) {
        const std::vector<float> samples = EffectLibrary::render(recipe, kRate);
        if (!soundgen::OggWriter::write((root / path).string(), samples, 1, kRate, kEffectQuality))
            return false;
        // Written only once the file is, so a failed job keeps a null entry.
        entry = file_entry(path, 1, samples.size(), false);
        return true;
    };
    return job;
}

Job music_job(const MusicStyle& style) {
    Job job;
    job.name = style.file;
    job.path = "assets/music/" + MusicLibrary::expansion() + "/" + style.file + ".ogg";
    job.run = [style, path = job.path](const std::filesystem::path& root, nlohmann::json& entry) {
        // Composing uses up the generator's state and moves the melody's position, so each run
        // builds its own composer and no track depends on which worker takes it or when.
        soundgen::MusicComposer composer(style);
        const soundgen::Score score = composer.compose();
        const std::vector<float> samples = soundgen::MusicRenderer(style, kRate).render(score);
        if (!soundgen::OggWriter::write((root / path).string(), samples, 2, kRate, kMusicQuality))
            return false;
        entry = file_entry(path, 2, samples.size(), true);
        entry["mood"] = style.mood;
        entry["key"] = key_name(style);
        entry["bpm"] = style.bpm;
        entry["bars"] = score.bars;
        return true;
    };
    return job;
}

// Sorts the finished entries by role and by music list. Jobs dropped by --only have no entry and
// are left out, so after such a run the manifest names just the chosen files.
nlohmann::json manifest(const std::vector<EffectRecipe>& effects, const std::vector<MusicStyle>& music,
                        const std::vector<Job>& jobs) {
    auto entry_of = [&](const std::string& name) -> const nlohmann::json* {
        for (const Job& j : jobs) {
            if (j.name == name && j.ok) return &j.entry;
        }
        return nullptr;
    };
    nlohmann::json sounds = nlohmann::json::object();
    nlohmann::json play = {{"found", nlohmann::json::array()}};
    for (const EffectRecipe& r : effects) {
        const nlohmann::json* e = entry_of(r.name);
        if (!e) continue;
        if (r.role == "key") {
            sounds[r.name] = *e;
        } else if (r.role == "found") {
            play["found"].push_back(*e);
        } else {
            // These roles hold a single entry, so a second recipe with the same role would replace
            // the first, while found collects an array.
            play[r.role] = *e;
        }
    }
    nlohmann::json lists = nlohmann::json::object();
    for (const std::string& list : MusicLibrary::lists()) {
        // A list without finished tracks still appears, as an empty array.
        lists[list] = nlohmann::json::array();
        for (const MusicStyle& s : music) {
            if (s.list != list) continue;
            if (const nlohmann::json* e = entry_of(s.file)) lists[list].push_back(*e);
        }
    }
    return {{"sounds", sounds}, {"play_sounds", play}, {"music", {{MusicLibrary::expansion(), lists}}}};
}

}  // namespace

// Returns 0 when everything was made, 1 for a failure while making it and 2 for an unknown --only
// name, besides CLI11's own codes for bad arguments. Names are checked before any folder or file
// is touched.
int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sound effects and music"};
    std::string out_dir;
    std::vector<std::string> only;
    // The library may report 0 threads when the count is unknown, so at least one worker is kept;
    // 16 threads give 8.
    int jobs_count = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    app.add_option("--out", out_dir, "Content root to write assets/ into")->required();
    app.add_option("--only", only, "Make only these files (base names, comma separated)")->delimiter(',');
    app.add_option("--jobs", jobs_count, "Files made at once")->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    const std::vector<EffectRecipe> effects = EffectLibrary::recipes();
    const std::vector<MusicStyle> music = MusicLibrary::tracks();
    std::vector<Job> jobs;
    for (const EffectRecipe& r : effects) jobs.push_back(effect_job(r));
    for (const MusicStyle& s : music) jobs.push_back(music_job(s));
    if (!only.empty()) {
        const std::set<std::string> wanted(only.begin(), only.end());
        for (const std::string& name : wanted) {
            if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.name == name; })) {
                eng::logf("soundgen: --only names '{}', which is no sound or track of the game", name);
                return 2;
            }
        }
        std::erase_if(jobs, [&](const Job& j) { return !wanted.count(j.name); });
    }

    const std::filesystem::path root(out_dir);
    std::error_code error;
    for (const char* dir : {"assets/sounds", "assets/music"})
        std::filesystem::create_directories(root / dir, error);
    std::filesystem::create_directories(root / "assets/music" / MusicLibrary::expansion(), error);
    if (error) {
        eng::logf("soundgen: cannot make folders under '{}': {}", out_dir, error.message());
        return 1;
    }

    // The longest jobs (the music) go first, so the effects fill the gaps at the end.
    std::vector<size_t> order(jobs.size());
    // Only the positions are reversed, so jobs keeps its own order for the failure messages: of 20
    // jobs, number 19 is claimed first and 0 last.
    for (size_t i = 0; i < order.size(); ++i) order[i] = jobs.size() - 1 - i;
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs_count; ++w) {
        workers.emplace_back([&] {
            // The atomic increment hands out each position once even when workers race. A worker
            // leaves at the first position past the end, so having more workers than jobs does no
            // harm.
            for (size_t k = next++; k < order.size(); k = next++) {
                Job& job = jobs[order[k]];
                job.ok = job.run(root, job.entry);
            }
        });
    }
    // Joining makes the workers' writes to ok and entry visible here, so no result may be read
    // before this.
    for (std::thread& t : workers) t.join();

    bool all_ok = true;
    for (const Job& j : jobs) {
        if (!j.ok) {
            eng::logf("soundgen: '{}' was not made", j.path);
            all_ok = false;
        }
    }
    // Leaving here keeps the manifest of an earlier run untouched when a file failed.
    if (!all_ok) return 1;

    const std::filesystem::path manifest_path = root / "assets/sound_manifest.json";
    std::ofstream out(manifest_path, std::ios::trunc);
    out << manifest(effects, music, jobs).dump(2) << "\n";
    if (!out) {
        eng::logf("soundgen: cannot write '{}'", manifest_path.string());
        return 1;
    }
    return 0;
}
