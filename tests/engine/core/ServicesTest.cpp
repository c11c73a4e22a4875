// Program-wide services: found by type, replaced in place, shut down last-registered first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Services.h"

namespace wd::test {
namespace {

// Collects names as services are destroyed, so one list shows both an in-place replacement and the
// teardown order. It is declared before the container in the test because each Store writes to it
// from its destructor, also while the container leaves its scope.
struct Shutdowns {
    std::vector<std::string> order;
};
struct Store {
    Store(Shutdowns& s, std::string n) : log(s), name(std::move(n)) {}
    ~Store() { log.order.push_back(name); }
    Shutdowns& log;
    std::string name;
};
struct Mixer : Store {
    using Store::Store;
};

TEST(Services, ReplacedServiceGoesAtOnceAndTheNewOneKeepsItsPlaceInShutdown) {
    Shutdowns s;
    {
        Services services;
        EXPECT_EQ(services.Find<Store>(), nullptr);
        services.Set(std::make_unique<Store>(s, "store1"));
        services.Set(std::make_unique<Mixer>(s, "mixer"));
        Store& replacement = services.Set(std::make_unique<Store>(s, "store2"));
        EXPECT_EQ(s.order, std::vector<std::string>{"store1"});
        EXPECT_EQ(services.Find<Store>(), &replacement);
        EXPECT_EQ(services.Find<Mixer>()->name, "mixer");
    }
    // store2 took over the place of store1, so it goes after mixer although it was set last.
    EXPECT_EQ(s.order, (std::vector<std::string>{"store1", "mixer", "store2"}));
}

}  // namespace
}  // namespace wd::test
