#pragma once
// How the game's components reach the program-wide services they use, as the app registers
// them with the engine: the preference store, the debug log, the analytics sink and the
// system language.
// A service that is missing is a start-up fault of the app and ends the run with its name.
namespace wd {
class AnalyticsSink;
class DebugLog;
class Engine;
class PreferenceStore;
struct SystemLanguage;
}  // namespace wd

namespace wd::game {

class GameServices {
public:
    static PreferenceStore& Prefs(Engine& engine);
    static DebugLog& Log(Engine& engine);
    static AnalyticsSink& Analytics(Engine& engine);
    static const SystemLanguage& Language(Engine& engine);
};

}  // namespace wd::game
