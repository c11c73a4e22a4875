#pragma once
// A component that writes every lifecycle step it receives into a shared log, and can run
// a piece of test code at any step: the eyes of the engine core's tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wd::test {

using Log = std::vector<std::string>;

class Probe : public Component {
public:
    using Hook = std::function<void(Probe&)>;
    Probe(Log& log, std::string tag, int order = 0)
        : log_(log), tag_(std::move(tag)), order_(order) {}

    Hook onPrepare, onSetup, onTick;

    void Prepare() override { Step("Prepare", onPrepare); }
    void OnShown() override { Step("OnShown", {}); }
    void OnHidden() override { Step("OnHidden", {}); }
    void Setup() override { Step("Setup", onSetup); }
    void Tick() override {
        ++ticks;
        Step("Tick", onTick);
    }
    void OnDestroy() override { Step("OnDestroy", {}); }
    int ExecutionOrder() const override { return order_; }

    int ticks = 0;

private:
    void Step(const char* step, const Hook& hook) {
        log_.push_back(tag_ + ":" + step);
        if (hook) hook(*this);
    }
    Log& log_;
    std::string tag_;
    int order_;
};

/// The entries of `log` that end with ":<step>", in order, as their tags.
inline std::vector<std::string> TagsOf(const Log& log, const std::string& step) {
    std::vector<std::string> tags;
    const std::string suffix = ":" + step;
    for (const std::string& line : log)
        if (line.size() > suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            tags.push_back(line.substr(0, line.size() - suffix.size()));
    return tags;
}

}  // namespace wd::test
