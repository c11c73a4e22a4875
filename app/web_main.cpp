// whiskerdrift in the browser: the desktop's services, scenes and frame on the page's canvas,
// one frame each time the browser draws. The page (web/page.js) passes the address's
// ?lang=, ?seed= and ?skip-boot as the options of the same name, and asks the game what it shows
// through wd_query (its tests find the buttons and balloons to touch that way).
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <vector>

#include "app/AssetFolder.h"
#include "app/AutomationHost.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/audio/web/WebAudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/web/WebEvents.h"
#include "engine/platform/web/WebSave.h"
#include "engine/render/GlContext.h"

// clang-format off
// What the page hears from the game: "frame" at the first frame drawn, "title" when the
// title first shows, "failed" with the reason when the game cannot start.
EM_JS(void, wd_tell_page, (const char* event, const char* detail), {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(event), UTF8ToString(detail));
});
// Whether the files the boot logo does not show are in (WebAssets.js fetches them).
EM_JS(int, wd_play_files_arrived, (), { return Module.wdPlayFiles.arrived ? 1 : 0; });
// clang-format on

namespace wd::app {
namespace {

/// Everything the page's game holds. Made once and never destroyed: the frame loop calls
/// back into it after main has returned, until the page closes.
struct WebGame {
    explicit WebGame(const Options& o)
        : options(o),
          saveFolder(WebSave::kFolder),
          host(MakeScriptHost(engine, options, queryOutput)) {}

    Options options;
    SaveFolder saveFolder;
    std::unique_ptr<GlContext> gl = GlContext::Windowed("Whisker Drift");
    Engine engine;
    std::ostringstream queryOutput;
    ScriptHost host;
    std::unique_ptr<WebEvents> events;
    WebSave save;
    double startSeconds = emscripten_get_now() / 1000.0;
    double lastSeconds = startSeconds;
    bool drawn = false;
    bool titleShown = false;
    /// How long the last frames took on the page's thread, in milliseconds, oldest first.
    std::deque<double> frameMilliseconds;
};

/// Frames kept for "frame-time": ten seconds at the browser's usual 60 a second.
constexpr size_t kTimedFrames = 600;

WebGame* game = nullptr;

void Start(WebGame& g) {
    Engine& engine = g.engine;
    SetUpEngine(engine, g.options, g.saveFolder, FindAssetFolder(),
                [] { return wd_play_files_arrived() != 0; });
    if (std::string problem = WebSave::RestoreProblem(); !problem.empty())
        engine.services().Find<DebugLog>()->Write("save: " + problem);
    InstallDrawing(engine, g.gl.get());
    g.events = std::make_unique<WebEvents>(*engine.services().Find<Input>(),
                                           *engine.services().Find<Screen>(), [](bool visible) {
                                               WebAudioMixer::SetPageVisible(visible);
                                               if (!visible) WebSave::Flush();
                                           });
    engine.StartScene(g.options.skipBoot ? content::kPlaySceneName : content::kBootSceneName);
}

void Frame() {
    WebGame& g = *game;
    g.events->FitScreen();
    double now = emscripten_get_now() / 1000.0;
    g.engine.RunFrame(now - g.lastSeconds, now - g.startSeconds);
    g.lastSeconds = now;
    g.save.FlushIfChanged();
    g.frameMilliseconds.push_back(emscripten_get_now() - now * 1000.0);
    if (g.frameMilliseconds.size() > kTimedFrames) g.frameMilliseconds.pop_front();
    if (!g.drawn) wd_tell_page("frame", "");
    g.drawn = true;
    if (!g.titleShown && g.host.flowState() == "Title") {
        g.titleShown = true;
        wd_tell_page("title", "");
    }
}

/// The object's grip point in screen pixels from the bottom-left.
std::string ScreenPointOf(const SceneObject& obj) {
    Vec2 p = game->host.worldToScreen(GripPoint(obj));
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string Query(const std::string& command) {
    WebGame& g = *game;
    const size_t space = command.find(' ');
    const std::string verb = command.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : command.substr(space + 1);
    if (verb == "state") return g.host.flowState();
    if (verb == "language") return g.engine.services().Find<SystemLanguage>()->code;
    if (verb == "prefs") {
        std::string lines;
        for (const std::string& line : g.host.prefs()) lines += line + "\n";
        return lines;
    }
    if (verb == "scene") {
        ScriptError error;
        g.queryOutput.str("");
        ScriptRunner(g.host, *ParseScript("print-scene\n", error)).Run();
        return g.queryOutput.str();
    }
    if (verb == "frame-time") {
        std::vector<double> times(g.frameMilliseconds.begin(), g.frameMilliseconds.end());
        if (times.empty()) return "";
        std::sort(times.begin(), times.end());
        double mean =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        return std::to_string(mean) + " " + std::to_string(times[times.size() * 95 / 100]) + " " +
               std::to_string(times.size());
    }
    if (verb == "button") {
        Vec2 center;
        std::string failure = g.host.locateButton(argument, center);
        return failure.empty() ? std::to_string(center.x) + " " + std::to_string(center.y) : "";
    }
    if (verb == "children") {
        SceneObject* parent = g.engine.Find(argument);
        std::string lines;
        if (parent)
            for (Transform* child : parent->transform().children())
                if (child->object().activeInHierarchy())
                    lines += child->object().name() + " " + ScreenPointOf(child->object()) + "\n";
        return lines;
    }
    return "unknown query: " + command;
}

}  // namespace
}  // namespace wd::app

/// The page's questions: "state" (the flow's screen), "language" (the code the game plays in),
/// "scene" (the print-scene dump),
/// "prefs" (key=value lines), "button NAME" (its centre, brought into view), "children PATH"
/// (each active child's name and grip point), "frame-time" (mean and 95th percentile in ms of
/// the last frames on the page's thread, and how many). Points are screen pixels from the
/// bottom-left.
/// The answer stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wd_query(const char* command) {
    static std::string answer;
    answer = wd::app::game ? wd::app::Query(command) : "";
    return answer.c_str();
}

int main(int argc, char** argv) {
    using namespace wd::app;
    std::string error;
    std::optional<Options> options = ParseOptions(argc, argv, error);
    try {
        if (!options) throw std::runtime_error(error);
        options->saveDir = wd::WebSave::kFolder;
        game = new WebGame(*options);
        Start(*game);
    } catch (const std::exception& e) {
        wd_tell_page("failed", e.what());
        return 2;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
