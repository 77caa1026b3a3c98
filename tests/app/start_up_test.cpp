// The game's own start-up lines, captured from real runs of the program with a missing display or sound
// device and with each kind of bad argument.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    std::vector<std::string> lines;
    bool exited = false;  // by itself, before it was stopped
    int status = 0;       // its exit status when it exited by itself

    bool has(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string all() const {
        std::string out;
        for (const auto& line : lines) out += line + "\n";
        return out;
    }
};

// Runs the game with exactly `env` as its environment and collects what it prints, until it exits, or
// until a line holds `wait_for` (then it is stopped), or a guard of 60 s against a hang.
GameRun run_game(const std::vector<std::string>& args, const std::vector<std::string>& env,
                 const std::string& wait_for = "") {
    int pipe_fds[2];
    EXPECT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    const std::string program = std::string(PATCHWORK_TEST_BINARY_DIR) + "/patchwork";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::dup2(pipe_fds[1], STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);

    GameRun run;
    std::string pending;
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool found = false, ended = false;
    while (!found && std::chrono::steady_clock::now() < guard) {
        pollfd in{pipe_fds[0], POLLIN, 0};
        if (::poll(&in, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (got <= 0) {  // the game closed its output: it is ending
            ended = true;
            break;
        }
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            run.lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            if (!wait_for.empty() && run.lines.back().find(wait_for) != std::string::npos) found = true;
        }
    }
    int status = 0;
    // Output closed: the game is ending, so wait for it.
    if (::waitpid(child, &status, ended ? 0 : WNOHANG) == child) {
        run.exited = true;
    } else {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(pipe_fds[0]);
    if (run.exited) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// A headless run with a home of its own, so no test touches a real save.
std::vector<std::string> headless(const test::TempFolder& home, std::vector<std::string> more = {}) {
    std::vector<std::string> env = {
        "SDL_VIDEODRIVER=offscreen",    "GALLIUM_DRIVER=llvmpipe",
        "SDL_AUDIODRIVER=dummy",        "ALSOFT_DRIVERS=null",
        "HOME=" + home.path().string(), "XDG_DATA_HOME=" + (home.path() / "data").string()};
    // The sanitizer run's settings reach the game too.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    env.insert(env.end(), more.begin(), more.end());
    return env;
}

TEST(StartUpMessages, NoDisplaySaysHowToRunHeadlessInOneLineAndFails) {
    test::TempFolder home;
    std::vector<std::string> env = headless(home);
    env.erase(env.begin());  // no SDL_VIDEODRIVER, and neither DISPLAY nor WAYLAND_DISPLAY
    const GameRun run = run_game({}, env);
    ASSERT_TRUE(run.exited) << run.all();
    EXPECT_NE(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u) << run.all();
    EXPECT_NE(run.lines[0].find("No display found"), std::string::npos) << run.lines[0];
    EXPECT_NE(run.lines[0].find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.lines[0];
}

TEST(StartUpMessages, NoSoundDeviceGivesOnlyTheGamesOwnLine) {
    test::TempFolder home;
    // OpenAL's ALSA output and a sound card that exists on no machine.
    std::vector<std::string> env = headless(home, {"ALSA_CARD=patchwork_no_such_card"});
    env[3] = "ALSOFT_DRIVERS=alsa";
    const GameRun run = run_game({}, env, "runs silent");
    EXPECT_TRUE(run.has("audio: no sound device could be opened; the game runs silent")) << run.all();
    EXPECT_FALSE(run.has("ALSA lib")) << run.all();
    EXPECT_FALSE(run.has("AL lib")) << run.all();
}

TEST(StartUpMessages, BadArgumentsAreRefusedOrNamedWithWhatIsTakenInstead) {
    const struct {
        std::vector<std::string> args;
        const char* line;
        bool refused;  // the game stops with a non-zero status; otherwise it plays on
    } cases[] = {
        {{"--expansion", "../../etc"},
         "Argument '--expansion' names '../../etc', which the content does not have "
         "(it has: zandrel)",
         true},
        {{"--expansion", "bormish"}, "which the content does not have (it has: zandrel)", true},
        {{"--lang", "xx"},
         "--lang 'xx' is not a shipped language (ar, de, en, es, fr, it, ja, ko, pt_BR, ru, tr, "
         "zh_CN); playing in en",
         false},
        {{"--lei", "1e308"},
         "--lei '1e308' is no number of inches from 1 to 1000; the screen's own size holds",
         false},
        {{"--lei", "abc"}, "--lei 'abc' is no number of inches from 1 to 1000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        test::TempFolder home;
        // A refused run ends by itself; one that plays on is stopped once it said its line.
        const GameRun run = run_game(c.args, headless(home), c.refused ? "" : c.line);
        EXPECT_TRUE(run.has(c.line)) << run.all();
        EXPECT_EQ(run.exited, c.refused) << run.all();
        if (c.refused) EXPECT_EQ(run.status, 2);
    }
}

TEST(StartUpMessages, AMissingTranslationFileOfTheLanguageInUseIsNamed) {
    // The content as built, but for one French file.
    test::TempFolder home;
    const fs::path built = fs::path(PATCHWORK_TEST_BINARY_DIR) / "content";
    const fs::path content = home.path() / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "translations")
            fs::create_symlink(entry.path(), content / entry.path().filename());
    }
    fs::copy(built / "translations", content / "translations", fs::copy_options::recursive);
    fs::remove(content / "translations/ui/play/fr.csv");

    const GameRun run = run_game({"--content", content.string(), "--lang", "fr"}, headless(home),
                                 "translations/ui/play/fr.csv");
    EXPECT_TRUE(run.has("translations/ui/play/fr.csv: missing; the texts it would hold show as their keys"))
        << run.all();
    EXPECT_FALSE(run.has("translations/ui/title/fr.csv")) << run.all();
}

}  // namespace
