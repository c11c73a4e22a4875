#pragma once
// Templates: named factories that build an object tree with its authored values. Content
// code defines them; components hold them in their authored arrays and Instantiate them.
#include <functional>
#include <memory>
#include <string>

namespace wd {

class SceneObject;

struct Template {
    /// The name every instance's root object gets.
    std::string name;
    /// Fills the freshly created root object: components, values, children.
    std::function<void(SceneObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(SceneObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace wd
