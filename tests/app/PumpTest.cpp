/*
 * Checks the pump that UpdaterManager runs each frame: replies first, then outgoing commands,
 * socket messages, connection errors and the screen switch. Handlers write a name and the current
 * frame number into one shared list, which the tests compare with the exact order and timing they
 * expect. Commands go to a web-service peer that answers in its own time, so tests wait for a
 * reply by condition, whereas socket messages are pushed directly and checked frame by frame.
 * Queued work stays untouched until start is called.
 */
#include "app/AppFixture.h"

#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "common/MainLayer.h"
#include "engine/NotificationCenter.h"
#include "net/RequestController.h"
#include "net/RequestControllerObserver.h"
#include "peer/WebServicePeer.h"
#include "resources/Messages.h"
#include "socket/BaseResponse.h"
#include "socket/SocketResponseManager.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using apptest::AppFixture;

namespace {

struct Event {
    std::string what;
    unsigned long long frame;
    bool operator==(const Event& other) const { return what == other.what && frame == other.frame; }
};

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// Event. A failed comparison then prints entries such as message@12.
void PrintTo(const Event& event, std::ostream* out)
{
    *out << event.what << "@" << event.frame;
}

// Shared by messages, observers and callbacks that have no access to the fixture. The list
// outlives a test, so SetUp has to clear it.
std::vector<Event>& events()
{
    static std::vector<Event> list;
    return list;
}

// Events of one frame get the same number, so their order within it shows only in their position
// in the list.
void record(const std::string& what)
{
    events().push_back({what, engine::Director::getInstance()->getTotalFrames()});
}

// Leaves its trace when the pump handles it. It is pushed ready-made, so read has nothing to
// parse.
class RecordedMessage : public BaseResponse {
public:
    explicit RecordedMessage(std::string name) : name_(std::move(name)) {}
    void dealInGLThread() override { record(name_); }
    void read(int, mina::IOBuffer*) override {}
    std::string toString() override { return name_; }

private:
    std::string name_;
};

class Observer : public RequestControllerObserver {
public:
    std::function<void()> onReply;
    void requestResponsed(const Command*, const nlohmann::ordered_json&, int, int) override
    {
        // Recorded before the callback runs, so the reply stands ahead of anything the callback
        // sets off.
        record("reply");
        if (onReply) {
            onReply();
        }
    }
    void requestFailed(const Command*) override { record("failed"); }
};

class TestScreen : public MainLayer {
public:
    static TestScreen* create()
    {
        auto* layer = new TestScreen();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

class PumpTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        events().clear();
        peer.resetScript();
        peer.clearReceived();
        // The current settings are read, given the peer's address and written back, which leaves
        // their other values as they were.
        RequestController::TransferSettings settings = RequestController::getInstance()->getTransferSettings();
        settings.url = peer.url();
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        // Makes a connection failure visible in the list: the pump reports it as this message and
        // the observer records it as "error".
        engine::NotificationCenter::getInstance()->addObserver(
            this, [](const engine::NotificationCenter::Payload&) { record("error"); }, Messages::MINA_CONNECT_ERROR);
    }
    void TearDown() override
    {
        // The notification centre is a singleton that outlives the fixture, so an observer left
        // behind would go on recording errors during later tests.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        AppFixture::TearDown();
    }
    // Frames until the condition holds (the web-service worker answers in its own time).
    bool framesUntil(const std::function<bool()>& done)
    {
        return AppFixture::framesUntil(done, std::chrono::seconds(5), std::chrono::milliseconds(10));
    }
    bool seen(const std::string& what) const
    {
        for (const Event& event : events()) {
            if (event.what == what) {
                return true;
            }
        }
        return false;
    }

    // One peer serves all the tests here, which is why SetUp resets its script and its received
    // requests.
    static peer::WebServicePeer peer;
    Observer observer;
};

peer::WebServicePeer PumpTest::peer;

TEST_F(PumpTest, NothingIsDrainedBeforeStartAndQueuedWorkRunsOnTheFirstFrameAfter)
{
    RequestController::getInstance()->addCommand(&observer, "User", "loadUserCoin", nlohmann::ordered_json::object());
    SocketResponseManager::getInstance()->pushResponse(new RecordedMessage("message"));
    SocketResponseManager::getInstance()->onConnectionFailed();
    frames(20);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(peer.received().empty()) << "no batch leaves before the pump runs";

    UpdaterManager::getInstance()->start();
    // Read before the frame runs. The events are expected to carry this same number, so the
    // counter must not move on until the pump has done its work.
    const unsigned long long frame = director->getTotalFrames();
    frames(1);
    // The reply cannot be here yet: replies are taken before sending, so a command that leaves in
    // this frame is answered in a later one at the earliest.
    EXPECT_EQ((std::vector<Event>{{"message", frame}, {"error", frame}}), events());
    ASSERT_TRUE(framesUntil([this] { return seen("reply"); }));
}

TEST_F(PumpTest, OneFrameRunsRepliesThenSendingThenMessagesThenErrorsThenTheSwitcher)
{
    observer.onReply = [&] {
        TestScreen* next = TestScreen::create();
        // Queued by a reply handler: each of these is taken later in the same frame.
        SocketResponseManager::getInstance()->pushResponse(new RecordedMessage("message"));
        SocketResponseManager::getInstance()->onConnectionFailed();
        LayerSwitchManager::getInstance()->forceSwitchToLayer(next, [] { record("switch"); });
        RequestController::getInstance()->addCommand(&observer, "User", "changeName",
                                                     nlohmann::ordered_json{{"name", "x"}});
        // The queued changeName uses this observer too, so its reply would otherwise queue another
        // round. It comes last because it drops the lambda that is running, captures included.
        observer.onReply = nullptr;
    };
    UpdaterManager::getInstance()->start();
    RequestController::getInstance()->addCommand(&observer, "User", "loadUserCoin", nlohmann::ordered_json::object());
    ASSERT_TRUE(framesUntil([this] { return seen("reply"); }));

    // Fatal because the next line reads the first entry. The wait stops after the frame that
    // brought the reply, so the answer to changeName is not in the list.
    ASSERT_EQ(4u, events().size());
    const unsigned long long frame = events()[0].frame;
    EXPECT_EQ((std::vector<Event>{{"reply", frame}, {"message", frame}, {"error", frame}, {"switch", frame}}), events());
    // The command queued by the reply left in that frame's batch: the worker posts it with no
    // further frame.
    EXPECT_TRUE(peer.waitForRequests(2, 5000));
}

TEST_F(PumpTest, MessagesTakeAtMostTheFrameBudgetAndTheRestFollowInOrderBeforeTheFailure)
{
    using std::chrono::microseconds;
    struct Case {
        microseconds perMessage; // what each look at the clock advances it by
        unsigned messages;
        // Messages taken in each successive frame; the entries have to add up to the number of
        // messages.
        std::vector<unsigned> perFrame;
    };
    // The cases are built from the real constant, so they keep their meaning when the budget
    // changes.
    const microseconds budget = SocketResponseManager::kFrameBudget;
    // A clock that stands still lets all 10 through at once. With steps of a quarter, four looks
    // after the starting one use up the budget, so 12 messages need three frames of four.
    const std::vector<Case> cases = {
        {microseconds(0), 10, {10}},
        {budget / 4, 12, {4, 4, 4}},
        {budget + microseconds(1), 3, {1, 1, 1}}, // a slow message still lets one through per frame
    };
    UpdaterManager::getInstance()->start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perMessage.count());
        events().clear();
        auto now = std::chrono::steady_clock::time_point();
        // The lambda refers to now and c, so the clock has to be taken away again before this pass
        // of the loop ends.
        SocketResponseManager::getInstance()->setClock([&] { return now += c.perMessage; });
        for (unsigned i = 0; i < c.messages; ++i) {
            SocketResponseManager::getInstance()->pushResponse(new RecordedMessage(std::to_string(i)));
        }
        SocketResponseManager::getInstance()->onConnectionFailed();
        const unsigned long long first = director->getTotalFrames();
        // One frame more than needed, so that an event arriving late is recorded and breaks the
        // comparison.
        frames(static_cast<int>(c.perFrame.size()) + 1);
        SocketResponseManager::getInstance()->setClock(nullptr);

        std::vector<Event> expected;
        unsigned next = 0;
        // For the quarter steps this gives 0 to 3 in the first frame, 4 to 7 in the second and 8
        // to 11 in the third, with the error at first + 3 - 1, also the third.
        for (size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            for (unsigned i = 0; i < c.perFrame[frame]; ++i) {
                expected.push_back({std::to_string(next++), first + frame});
            }
        }
        // The failure came after every message: it is shown in the frame of the last one.
        expected.push_back({"error", first + c.perFrame.size() - 1});
        EXPECT_EQ(expected, events());
    }
}

TEST_F(PumpTest, ItTicksOutsideEveryScene)
{
    UpdaterManager* pump = UpdaterManager::getInstance();
    UpdaterManager::getInstance()->start();
    // Without a parent the pump does not enter or leave with a scene, so start itself must
    // register it with the scheduler and leave it unpaused.
    EXPECT_EQ(nullptr, pump->getParent());
    EXPECT_TRUE(director->getScheduler()->isScheduledUpdate(pump));
    EXPECT_FALSE(director->getScheduler()->isTargetPaused(pump));
    pump->stop();
    EXPECT_FALSE(director->getScheduler()->isScheduledUpdate(pump));
}

} // namespace
