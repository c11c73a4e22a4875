#pragma once
// A real engine with UI touch routing, a 540 x 960 screen, a main camera (5 units half
// height) and a root canvas; tests build UI under it and touch it through Input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace wd::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine.services().Set(std::make_unique<Screen>()).Resize(540, 960);
        input = &InstallInput(engine, true);
        ui = engine.services().Find<UiInput>();
        SortingLayers::Of(engine).SetLayers(
            {"Background", "Default", "UI", "Collection", "Dialog"});
        engine.scenes().Register("T", [this](Scene& s) {
            s.CreateObject("Main Camera").AddComponent<Camera>().SetMain(true);
            canvas = &AddCanvas(s, "Canvas", "UI");
        });
        scene = &engine.StartScene("T");
    }

    Canvas& AddCanvas(Scene& s, const std::string& name, const std::string& layer,
                      SceneObject* parent = nullptr) {
        SceneObject& obj = s.CreateObject(name, parent);
        obj.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
        Canvas& c = obj.AddComponent<Canvas>();
        c.SetSortingLayerName(layer);
        return c;
    }

    /// A UI object under `parent` with a rect of `size` canvas units centred at `center`
    /// (canvas units from the parent's centre).
    RectTransform& AddRect(const std::string& name, SceneObject& parent, Vec2 center, Vec2 size) {
        SceneObject& obj = scene->CreateObject(name, &parent);
        RectTransform& rt = obj.AddComponent<RectTransform>();
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, center - size * 0.5f, center + size * 0.5f);
        return rt;
    }

    Button& AddButton(const std::string& name, SceneObject& parent, Vec2 center, Vec2 size,
                      int* clicks) {
        RectTransform& rt = AddRect(name, parent, center, size);
        rt.object().AddComponent<Image>();
        Button& b = rt.object().AddComponent<Button>();
        b.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Touch(int finger, Touch::Phase phase, Vec2 at) {
        input->QueueTouch(finger, phase, at);
        engine.RunFixedFrame();
    }
    void Tap(Vec2 at) {
        Touch(0, Touch::Phase::Began, at);
        Touch(0, Touch::Phase::Ended, at);
    }

    Engine engine;
    Input* input = nullptr;
    UiInput* ui = nullptr;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace wd::test
