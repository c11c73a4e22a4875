/*
 * Looks each service up by type in the engine on every call and returns a reference, so callers
 * have no null to handle; a service that is not registered raises std::runtime_error.
 */
#include "game/data/GameServices.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"

namespace wd::game {
namespace {

// `name` serves only the error text and must be kept matching T by hand, since the lookup itself
// goes by type.
template <class T>
T& Require(Engine& engine, const char* name) {
    T* service = engine.services().Find<T>();
    if (!service)
        throw std::runtime_error(std::string("the game needs the service ") + name +
                                 ", none is registered");
    return *service;
}

}  // namespace

PreferenceStore& GameServices::Prefs(Engine& engine) {
    return Require<PreferenceStore>(engine, "PreferenceStore");
}
DebugLog& GameServices::Log(Engine& engine) { return Require<DebugLog>(engine, "DebugLog"); }
AnalyticsSink& GameServices::Analytics(Engine& engine) {
    return Require<AnalyticsSink>(engine, "AnalyticsSink");
}
const SystemLanguage& GameServices::Language(Engine& engine) {
    return Require<SystemLanguage>(engine, "SystemLanguage");
}

}  // namespace wd::game
