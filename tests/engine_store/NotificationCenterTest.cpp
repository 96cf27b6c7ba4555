/*
 * Checks that a posted notification reaches the observers registered under its name, in order of
 * registration and with the payload unchanged. An observer is known by its target's address
 * together with the name, so adding the same pair twice keeps the first. Callbacks may add or
 * remove observers during a post: a removal takes effect at once, an addition from the next post.
 * The fixture has a center of its own, so its tests share no observers.
 */
#include "engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    std::vector<std::string> heard;
    // Only their addresses matter, as targets.
    int a = 0, b = 0, c = 0;

    // Copies the name into the callback, which outlives the argument.
    NotificationCenter::Callback record(const std::string& who) {
        return [this, who](const NotificationCenter::Payload&) { heard.push_back(who); };
    }
};

TEST_F(NotificationCenterTest, ObserversOfTheNameRunInOrderWithThePayload) {
    std::vector<NotificationCenter::Payload> got;
    center.addObserver(&a, [&](const NotificationCenter::Payload& p) { got.push_back(p); }, "submit poker");
    center.addObserver(&b, record("b"), "submit poker");
    // Contains the posted name, so a match on part of a name would be heard below.
    center.addObserver(&c, record("other"), "auto_submit poker");

    center.postNotification("submit poker");
    center.postNotification("submit poker", 7);
    center.postNotification("submit poker", std::string("hello"));
    // Index is a type of its own, so the receiver can tell this 3 from a plain int.
    center.postNotification("submit poker", NotificationCenter::Index{3});

    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(got[0]));
    EXPECT_EQ(std::get<int>(got[1]), 7);
    EXPECT_EQ(std::get<std::string>(got[2]), "hello");
    EXPECT_EQ(std::get<NotificationCenter::Index>(got[3]).value, 3u);
    EXPECT_EQ(heard, std::vector<std::string>(4, "b"));
}

TEST_F(NotificationCenterTest, SecondAddForTheSameTargetAndNameIsIgnored) {
    center.addObserver(&a, record("first"), "n");
    center.addObserver(&a, record("second"), "n");
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfAndALaterOneDuringAPost) {
    center.addObserver(&a, [&](const NotificationCenter::Payload&) {
        heard.push_back("a");
        center.removeObserver(&a, "n");
        // c is registered but not yet reached, so it must stay silent even in this first post.
        center.removeAllObservers(&c);
    }, "n");
    center.addObserver(&b, record("b"), "n");
    center.addObserver(&c, record("c"), "n");

    center.postNotification("n");
    center.postNotification("n");

    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostHearsOnlyTheNextOne) {
    center.addObserver(&a, [&](const NotificationCenter::Payload&) {
        heard.push_back("a");
        center.addObserver(&b, record("b"), "n");
    }, "n");
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    // This post tries to add b again, which is ignored as a duplicate, so b is heard once.
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, RemoveAllObserversTakesEveryNameOfThatTargetOnly) {
    center.addObserver(&a, record("a1"), "one");
    center.addObserver(&a, record("a2"), "two");
    center.addObserver(&b, record("b"), "one");
    center.removeAllObservers(&a);

    center.postNotification("one");
    center.postNotification("two");

    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(center.hasObserver(&a, "one"));
    EXPECT_TRUE(center.hasObserver(&b, "one"));
}

TEST_F(NotificationCenterTest, SingletonIsOneInstance) {
    EXPECT_EQ(NotificationCenter::getInstance(), NotificationCenter::getInstance());
}

} // namespace
