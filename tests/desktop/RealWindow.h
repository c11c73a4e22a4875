#pragma once
// The installed game in a real X window: a private Xvfb display with a window manager, the
// game started on it, and xdotool to find, size and play its window as a person would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/desktop/InstalledGame.h"

namespace wd::desktop {

using namespace std::chrono_literals;

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

class RealWindow : public InstalledGame {
protected:
    void SetUp() override {
        InstalledGame::SetUp();
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xmessage", "sqlite3"})
            if (!OnPath(tool))
                GTEST_SKIP() << tool << " is not installed (.ci/packages.txt has it)";
        // -displayfd picks a free display, so parallel tests never share one.
        xvfb_ = std::make_unique<Process>(ProcessSpec{
            {"Xvfb", "-displayfd", "1", "-screen", "0", displaySize_ + "x24", "-nolisten", "tcp"},
            {},
            {},
            work_ / "display",
            {}});
        for (int i = 0; i < 500 && display_.empty(); ++i) {
            const std::string text = ReadFile(work_ / "display");
            if (!text.empty() && text.back() == '\n')
                display_ = ":" + text.substr(0, text.size() - 1);
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
        windowManager_ =
            std::make_unique<Process>(ProcessSpec{{"openbox", "--sm-disable"}, Env(), {}, {}, {}});
        std::this_thread::sleep_for(1s);
    }

    std::map<std::string, std::optional<std::string>> Env() const {
        auto env = DesktopEnv();
        env["DISPLAY"] = display_;
        return env;
    }

    /// The installed game on the display, from the title, with any further options and
    /// environment settings.
    std::unique_ptr<Process> StartGame(
        const std::vector<std::string>& options = {},
        const std::map<std::string, std::optional<std::string>>& settings = {}) const {
        std::vector<std::string> argv = {Binary().string(), "--save-dir", save_.string(),
                                         "--skip-boot",     "--seed",     "3"};
        argv.insert(argv.end(), options.begin(), options.end());
        auto env = Env();
        for (const auto& [name, value] : settings) env[name] = value;
        return std::make_unique<Process>(
            ProcessSpec{argv, env, work_.Path(), work_ / "out.txt", work_ / "err.txt"});
    }

    std::string Xdotool(std::vector<std::string> args, double seconds = 15) const {
        args.insert(args.begin(), "xdotool");
        return RunProcess({args, Env(), {}, {}, {}}, seconds).out;
    }

    /// The windows titled as the game (its own, and the quit question's once asked).
    std::vector<std::string> GameWindows() const {
        std::istringstream found(
            Xdotool({"search", "--onlyvisible", "--name", "^Whisker Drift$"}, 5));
        std::vector<std::string> ids;
        for (std::string id; std::getline(found, id);) ids.push_back(id);
        return ids;
    }

    /// Waits (at most 20 s) until `count` game windows are on the screen; the newest one.
    std::string FindWindow(size_t count = 1) const {
        for (int i = 0; i < 100; ++i) {
            const std::vector<std::string> ids = GameWindows();
            if (ids.size() >= count) return ids.back();
            std::this_thread::sleep_for(200ms);
        }
        return {};
    }

    /// Waits (at most 10 s) for the window to take that size.
    Geometry WaitForSize(const std::string& window, int w, int h) const {
        Geometry g;
        for (int i = 0; i < 50; ++i) {
            g = GeometryOf(window);
            if (g.w == w && g.h == h) break;
            std::this_thread::sleep_for(200ms);
        }
        return g;
    }

    Geometry GeometryOf(const std::string& window) const {
        const std::string text = Xdotool({"getwindowgeometry", window});
        std::smatch m;
        Geometry g;
        if (std::regex_search(
                text, m, std::regex(R"(Position: (-?\d+),(-?\d+)[\s\S]*Geometry: (\d+)x(\d+))"))) {
            g = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        }
        return g;
    }

    /// Presses at a point of the game's 540x960 layout, holds, lets go.
    void Press(const std::string& window, const Geometry& g, int x, int y,
               const char* hold = "0.25") const {
        Xdotool({"mousemove", "--window", window, std::to_string(x * g.w / 540),
                 std::to_string(y * g.h / 960), "mousedown", "1", "sleep", hold, "mouseup", "1"});
    }

    /// The processor time a process has used so far (user and system).
    static double CpuSeconds(pid_t pid) {
        std::istringstream stat(ReadFile("/proc/" + std::to_string(pid) + "/stat"));
        std::string field;
        // The name in parentheses may hold spaces; the counts follow the closing one.
        std::getline(stat, field, ')');
        std::vector<std::string> fields;
        while (stat >> field) fields.push_back(field);
        if (fields.size() < 13) return 0;
        return static_cast<double>(std::stoll(fields[11]) + std::stoll(fields[12])) /
               ::sysconf(_SC_CLK_TCK);
    }

    /// How often the game said it went into the background.
    int Pauses() const { return TimesIn(ReadFile(save_ / "debug.log"), "the game holds still"); }
    /// Waits (at most 10 s) until the game went into the background once more than `before`.
    void WaitForPause(int before) const {
        for (int i = 0; i < 50 && Pauses() <= before; ++i) std::this_thread::sleep_for(200ms);
    }

    std::string Store(const std::string& sql) const {
        return RunProcess({{"sqlite3", (save_ / "prefs.sqlite3").string(), sql}, {}, {}, {}, {}})
            .out;
    }
    int CatsSaved() const {
        const std::string n = Store("SELECT value FROM prefs WHERE key='CurrentNumberNeko';");
        return n.empty() ? 0 : std::stoi(n);
    }

    /// The display's size; a test that needs a taller one sets it before SetUp.
    std::string displaySize_ = "1280x1024";
    test::TempFolder work_;
    std::filesystem::path save_ = work_ / "save";
    std::string display_;
    std::unique_ptr<Process> xvfb_;
    std::unique_ptr<Process> windowManager_;
};

}  // namespace wd::desktop
