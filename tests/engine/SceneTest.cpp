// Scenes: loads at the end of the frame, kept objects, finding objects, prefabs.
#include <gtest/gtest.h>

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/Spy.h"

namespace {

// Marks its own object as kept as soon as it awakes, so the mark is in place before a test asks
// for another scene.
class Keeper : public vk::Behaviour {
public:
    void Awake() override { vk::dontDestroyOnLoad(&gameObject()); }
};

// Gives the prefab test a number to override and two references, one resolving inside the instance
// and one to an object of the surrounding scene.
class Holder : public vk::Behaviour {
public:
    int count = 0;
    vk::Ref<vk::GameObject> target, sign;
};

// A lambda called on the spot, so that both registrations run during static initialisation. The
// returned true just gives the constant a value.
const bool sceneTestTypesRegistered = [] {
    vk::registerComponent<Keeper>("Keeper");
    vk::registerComponent<Holder>("Holder", [](vk::TypeBuilder<Holder>& t) {
        t.field("count", &Holder::count).field("target", &Holder::target).field("sign", &Holder::sign);
    });
    return true;
}();

class Scenes : public vktest::EngineFixture {
protected:
    // The order matters: the log is emptied before TestA loads so that it covers the whole life of
    // that scene, and the test data folder is put in front of the other roots before loadScene()
    // has to find the file. Failures use EXPECT because ASSERT cannot be used in a constructor.
    Scenes() {
        vktest::clearCalls();
        engine.scenes().setBuildList({"TestA", "TestB", "TestC"});
        auto roots = vk::Resources::roots();
        roots.insert(roots.begin(), VORNIK_TEST_DATA);
        vk::Resources::setRoots(roots);
        std::string error;
        EXPECT_TRUE(engine.loadScene("TestA", error)) << error;
    }
};

TEST_F(Scenes, LoadWaitsForTheEndOfTheFrameAndTheLastRequestWins) {
    frames(1);
    vk::SceneManager::loadScene("TestB");
    vk::SceneManager::loadScene(2);  // TestC, asked last
    // Emptied after the requests, so the counts below cover just the frame in which the load takes
    // place.
    vktest::clearCalls();
    frames(1);
    EXPECT_EQ(vktest::countOf("Left.Update"), 1);  // the old scene ran its whole frame
    EXPECT_EQ(vktest::countOf("Left.OnDestroy"), 1);
    EXPECT_EQ(vk::SceneManager::activeSceneName(), "TestC");
    // Indices count from 0 in the build list, so 2 is "TestC", the same scene that loadScene(2)
    // asked for.
    EXPECT_EQ(vk::SceneManager::activeSceneIndex(), 2);
    EXPECT_NE(vk::GameObject::find("InC"), nullptr);
    EXPECT_EQ(vk::GameObject::find("InB"), nullptr);
}

TEST_F(Scenes, KeptObjectsSurviveLoadsWithTheirChildren) {
    frames(1);
    vk::SceneManager::loadScene("TestB");
    frames(1);
    EXPECT_NE(vk::GameObject::find("Keeper/Carried"), nullptr);
    EXPECT_EQ(vk::GameObject::find("Left"), nullptr);
    // The log has not been emptied since the constructor, so a second Start after the load would
    // make this 2.
    EXPECT_EQ(vktest::countOf("Carried.Start"), 1);
    vktest::clearCalls();
    frames(1);
    EXPECT_EQ(vktest::countOf("Carried.Update"), 1);
    // The scene was loaded at the end of the previous frame, and its objects start in this one.
    EXPECT_EQ(vktest::countOf("InB.Start"), 1);
}

TEST_F(Scenes, FindSeesActiveObjectsOnlyAndWalksPaths) {
    struct Case {
        const char* query;
        const char* expectedPath;  // nullptr: nothing
    };
    // A bare name is found at any depth, as "Inner" shows, while a name with slashes is followed
    // as a path. A leading slash is accepted and does not appear in the resulting path.
    const Case cases[] = {
        {"Left", "Left"},         {"Hidden", nullptr},       {"Group/Inner", "Group/Inner"},
        {"/Group/Same", "Group/Same"}, {"Same", "Group/Same"},  // first in scene order
        {"Group/Missing", nullptr}, {"Inner", "Group/Inner"}, {"Keeper/Carried", "Keeper/Carried"},
    };
    for (const Case& c : cases) {
        vk::GameObject* found = vk::GameObject::find(c.query);
        std::string path = found ? found->path() : "(nothing)";
        EXPECT_EQ(path, c.expectedPath ? c.expectedPath : "(nothing)") << c.query;
    }
    // Switching off the parent hides the child as well, both by path and by bare name, though the
    // child's own flag was not touched.
    vk::GameObject::find("Group")->setActive(false);
    EXPECT_EQ(vk::GameObject::find("Group/Inner"), nullptr);
    EXPECT_EQ(vk::GameObject::find("Inner"), nullptr);
}

TEST_F(Scenes, FindByTagGivesActiveObjectsInSceneOrder) {
    EXPECT_EQ(vk::GameObject::findWithTag("guard")->name, "Left");
    auto all = vk::GameObject::findGameObjectsWithTag("guard");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->path(), "Group/Inner");
    vk::GameObject::find("Left")->setActive(false);
    EXPECT_EQ(vk::GameObject::findWithTag("guard")->name, "Inner");
    EXPECT_EQ(vk::GameObject::findWithTag("bugs"), nullptr);
}

TEST_F(Scenes, PrefabInstancesTakeOverridesAndResolveInside) {
    vk::SceneManager::loadScene("TestB");
    frames(1);
    vk::GameObject* door = vk::GameObject::find("Door1");
    ASSERT_NE(door, nullptr);
    Holder* h = door->getComponent<Holder>();
    EXPECT_EQ(h->count, 7);
    EXPECT_EQ(door->transform().position(), (vk::Vec3{3, 0, 0}));
    ASSERT_TRUE(h->target);
    // The path starts with the instance's name, so the reference was resolved within this copy of
    // the prefab. The target is inactive, which shows that references reach objects that find()
    // would skip.
    EXPECT_EQ(h->target->path(), "Door1/Plate");
    EXPECT_FALSE(h->target->activeSelf());
    ASSERT_TRUE(h->sign);
    EXPECT_EQ(h->sign->name, "InB");
    // World position: the door's x of 3 carries over to its child.
    EXPECT_EQ(h->target->transform().position(), (vk::Vec3{3, 2, 0}));
}

TEST_F(Scenes, AnUnknownSceneStopsTheRunWithAMessage) {
    vk::SceneManager::loadScene("Nowhere");
    frames(1);
    EXPECT_TRUE(vk::Application::quitRequested());
    // The failed load leaves the current scene in place, so its name is unchanged.
    EXPECT_EQ(vk::SceneManager::activeSceneName(), "TestA");
}

}  // namespace
