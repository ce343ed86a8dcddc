/*
 * Checks that at most one level controller is registered at a time, and when it comes and goes. A
 * controller registers on activation and gives up its place on deactivation or destruction, while
 * a second one removes its own level. Destroyed objects last until the end of the frame, so the
 * tests run one frame before they check that something is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/LevelFixture.h"

namespace leveltest {
namespace {

class LevelInstanceTest : public LevelFixture {
protected:
    // Four cards at Match2 need exactly the two pictures given here. The level is returned
    // inactive, leaving the moment of activation to the test.
    LevelManager* ValidLevel() {
        LevelManager* manager = MakeLevel(selectMainType::ClassicZintra, selectGameType::Match2, 4);
        manager->deck = MakePictureDeck("P", 2);
        return manager;
    }
};

TEST_F(LevelInstanceTest, FirstControllerRegisters) {
    LevelManager* manager = ValidLevel();
    // Adding the component alone must not register it.
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    manager->gameObject().SetActive(true);
    EXPECT_EQ(LevelManager::Instance(), manager);
}

TEST_F(LevelInstanceTest, SecondControllerDestroysItsOwnLevel) {
    LevelManager* first = ValidLevel();
    first->gameObject().SetActive(true);
    LevelManager* second = ValidLevel();
    // The handle turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Handle<GameObject> secondLevel(&second->gameObject());
    secondLevel->SetName("Second");
    secondLevel->SetActive(true);

    EXPECT_TRUE(log_.HasDebug("Selfdestruct LevelController..."));
    // Has to be read before Frames(1), while the second controller still exists.
    EXPECT_FALSE(second->cardsAreValid) << "it stops before the validity check";
    Frames(1);
    EXPECT_FALSE(secondLevel) << "destroyed at the end of the frame";
    EXPECT_EQ(LevelManager::Instance(), first) << "the live controller stays registered";
}

TEST_F(LevelInstanceTest, DeactivatedLevelRemovesItsController) {
    LevelManager* manager = ValidLevel();
    GameObject& level = manager->gameObject();
    level.SetActive(true);
    // Set by hand, so that the false below can only come from the deactivation.
    manager->levelStarted = true;
    engine::Handle<LevelManager> controller(manager);

    level.SetActive(false);
    EXPECT_FALSE(manager->levelStarted);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    Frames(1);
    EXPECT_FALSE(controller) << "the controller component is destroyed";
    // The level object itself survives; just its controller is gone.
    EXPECT_EQ(level.GetComponent<LevelManager>(), nullptr);
}

TEST_F(LevelInstanceTest, NextLevelRegistersOnceThePreviousIsDestroyed) {
    LevelManager* first = ValidLevel();
    first->gameObject().SetActive(true);
    Engine().Destroy(&first->gameObject());
    // Without this frame the first controller would still be registered and the next level would
    // destroy itself.
    Frames(1);
    EXPECT_EQ(LevelManager::Instance(), nullptr);

    LevelManager* next = ValidLevel();
    next->gameObject().SetActive(true);
    EXPECT_EQ(LevelManager::Instance(), next);
    EXPECT_TRUE(next->cardsAreValid);
    EXPECT_FALSE(log_.HasDebug("Selfdestruct LevelController..."));
}

}  // namespace
}  // namespace leveltest
