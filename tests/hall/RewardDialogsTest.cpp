// The lobby's reward and poster dialogs made and driven on their own, against the loopback web
// service and picture host: the login reward and its claim, the level-up rewards in turn, the
// bankruptcy relief, the poster with its picture cache, and the order of the lobby's pop-up queue.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/ShadowSprite.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "hall/BankRuptcyCoinNode.h"
#include "hall/BankRuptcyDialog.h"
#include "hall/HallLayer.h"
#include "hall/LevelUpRewardDialog.h"
#include "hall/LevelUpRewardNode.h"
#include "hall/LoginRewardDialog.h"
#include "hall/LoginRewardItem.h"
#include "hall/PostDialog.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/DownLoadManager.h"
#include "net/DynamicImage.h"
#include "net/RequestController.h"
#include "net/RequestControllerObserver.h"
#include "peer/PicturePeer.h"
#include "peer/WebServicePeer.h"
#include "resources/Constants.h"
#include "support/FramePump.h"
#include "table/TableFixture.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// One service for the whole process, created on the first call. SetUp clears its script and its
// record of requests, so a test sees just its own traffic.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

peer::PicturePeer& pictures()
{
    static peer::PicturePeer instance;
    return instance;
}

// The picture goes through a file because saveToPNG writes to a path, while the reply body has to
// be a string of bytes. The scratch file is left behind and overwritten by the next call with the
// same path. Reading in binary mode keeps the bytes unchanged.
std::string pngBytes(int width, int height, const std::string& scratch)
{
    engine::Image image;
    image.initWithSize(width, height, engine::Color4B(40, 120, 200, 255));
    EXPECT_TRUE(image.saveToPNG(scratch));
    std::ifstream in(scratch, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

peer::PicturePeer::Reply picture(const std::string& bytes)
{
    peer::PicturePeer::Reply reply;
    reply.body = bytes;
    return reply;
}

// A command queued after others: once it is answered, so are they.
struct Sentinel : RequestControllerObserver {
    // An answer and a failure both set the flag, since what counts is that the command's turn has
    // come.
    void requestResponsed(const Command*, const nlohmann::ordered_json&, int, int) override { answered = true; }
    void requestFailed(const Command*) override { answered = true; }
    bool answered = false;
};

// Fixture for dialogs that work through process-wide singletons. SetUp puts the model, request
// controller, peers, notices and poster folder into a known state, and frame() then moves network
// replies and game time forward together. Tests that wait on the network use frame() through
// pumpUntil or framesFor.
class RewardDialogsTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The sink holds a pointer to this fixture, so TearDown replaces it with an empty one
        // before the fixture goes away. The lock is the one loggedLine takes when reading.
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logged.push_back(line);
        });
        RequestController::TransferSettings settings;
        // A test that stalls the service has to release it within the ten-second transfer timeout,
        // or the claim ends as a failed transfer.
        settings.url = web().url();
        settings.connectTimeoutSeconds = 2;
        settings.transferTimeoutMs = 10000;
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        web().resetScript();
        web().clearReceived();
        pictures().reset();
        // An empty poster folder means a picture has to come from the picture host rather than
        // from a file an earlier test left.
        std::filesystem::remove_all(postFolder());
        std::filesystem::create_directories(postFolder());
        model = GameModel::getInstance();
        model->clearData();
        // The starting balance that the coin checks below count from.
        user()->setCoin(5000);
        hall = HallManager::getInstance();
        drainNotices();
    }
    void TearDown() override {
        hall->quit();
        drainNotices();
        model->clearData();
        RequestController::getInstance()->reset();
        engine::Log::setSink({});
        TableFixture::TearDown();
    }

    static User* user() { return UserModel::getInstance()->getUser(); }
    static std::string postFolder() { return VespraUtil::getExternalPath() + Constants::FOLDER_POST; }
    // The value -1 marks an empty queue. The notices live in a singleton, so they are drained both
    // before and after a test.
    void drainNotices() {
        while (hall->getFrontNotification() != -1) {
            hall->frontNotificationProceed();
        }
    }
    // The dialog on the stage, as the lobby holds it.
    template <typename T>
    T* onStage(T* dialog) {
        // The helper is a template so that a create() call can be wrapped in place and still give
        // back the concrete dialog type.
        EXPECT_NE(dialog, nullptr);
        layer->addChild(dialog, 1);
        LayoutUtil::layoutParentCenter(dialog);
        return dialog;
    }
    // Replies are handled before commands are sent, so a command queued by a reply's handler can
    // go out in the same turn. Finished downloads are handed over next, and the game then advances
    // by one fixed frame.
    void frame() {
        RequestController::getInstance()->handleResponsesInGLThread();
        RequestController::getInstance()->sendCommandsAsync();
        DownLoadManager::getInstance()->handleResponseInGLThread();
        director->mainLoop(tabletest::kFrame);
    }
    // The limit is a ceiling for failing runs; waiting ends as soon as the condition holds. The
    // result tells whether it did, so callers assert on it.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        return testsupport::pumpUntil([this] { frame(); }, done, limit);
    }
    // Frames for a span of game time, the time the dialogs' actions run on.
    void framesFor(float seconds) {
        // The half frame rounds the span to the nearest whole number of frames, so summing floats
        // cannot add a stray one. A span of 2.4 frames runs two and one of 2.6 runs three.
        for (float done = 0; done + tabletest::kFrame / 2 < seconds; done += tabletest::kFrame) {
            frame();
        }
    }
    // Counts commands rather than requests, as one request can carry several in its list. Commands
    // of classes other than User are left out.
    int sentCount(const std::string& method) const {
        int count = 0;
        for (const auto& request : web().received()) {
            // The type is tested first, because looking up a key in JSON that is not an object is
            // an error.
            if (!request.json.is_object() || !request.json["args"].contains("commands")) {
                continue;
            }
            for (const auto& command : request.json["args"]["commands"]) {
                // The comparison adds 0 or 1. A command lacking either field falls back to an
                // empty string and does not count.
                count += command.value("method", "") == method && command.value("class", "") == "User";
            }
        }
        return count;
    }
    // Searches every line logged since SetUp, by substring. Nothing clears the list during a test,
    // so a check that a line is absent has to come before the step that logs it.
    bool loggedLine(const std::string& text) {
        std::lock_guard<std::mutex> lock(logMutex);
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The dialog lays out its cards from these values while it is being created, so this has to be
    // called before LoginRewardDialog::create().
    static void loginData(int days, std::vector<int> rewards, bool received = false) {
        GameModel* game = GameModel::getInstance();
        game->setLoginDays(days);
        game->setLoginRewards(rewards);
        game->setHasReveiveLoginReward(received);
    }
    // QUINTARA_LOOK_DIR names a folder to keep rendered frames in, to be looked at by eye.
    void keep(const std::string& name) {
        // With the variable unset nothing is rendered, and the tests run the same.
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(director->renderToImage().saveToPNG(std::string(folder) + "/" + name));
        }
    }

    GameModel* model = nullptr;
    HallManager* hall = nullptr;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

// Login reward --------------------------------------------------------------------------------

TEST_F(RewardDialogsTest, LoginRewardCardsFollowTheDayReached)
{
    struct Case {
        int days;
        std::vector<int> rewards;
        int today;            // 1-based card lit as today
        bool fifthHidden;     // day 5 shows the hidden-amount picture
        std::string fifthAmount;
    };
    // Days 1, 3 and 5 are ordinary. The second case has three rewards for five cards, so day five
    // falls back to 0. Days 0 and 9 lie outside the range and are pulled to 1 and 5.
    for (const Case& c : {Case{1, {100, 200, 300, 400, 500}, 1, true, ":500"},
                          Case{3, {100, 200, 1000000}, 3, true, ":0"},
                          Case{5, {100, 200, 300, 400, 2500}, 5, false, ":2;500"},
                          Case{0, {100, 200, 300, 400, 500}, 1, true, ":500"},
                          Case{9, {100, 200, 300, 400, 500}, 5, false, ":500"}}) {
        SCOPED_TRACE(c.days);
        loginData(c.days, c.rewards);
        LoginRewardDialog* dialog = LoginRewardDialog::create();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->getItems().size(), 5u);
        for (LoginRewardItem* item : dialog->getItems()) {
            const int day = item->getDay();
            // State 0 is a day gone by, 1 is today and 2 is still to come. With today at 3, the
            // cards run 0, 0, 1, 2, 2.
            const int state = day < c.today ? 0 : day == c.today ? 1 : 2;
            SCOPED_TRACE(day);
            EXPECT_EQ(item->getState(), state);
            EXPECT_EQ(item->getFinish()->isVisible(), state == 0);
            EXPECT_EQ(item->getToday()->isVisible(), state == 1);
            EXPECT_EQ(item->getCardTop()->isVisible(), state != 1);
            EXPECT_EQ(item->getLight()->isVisible(), state != 0);
        }
        LoginRewardItem* fifth = dialog->getItems()[4];
        // The fifth amount stays hidden until day five is reached, but its label already carries
        // the text, so the string can be checked in every case.
        EXPECT_EQ(fifth->getCoinHide()->isVisible(), c.fifthHidden);
        EXPECT_EQ(fifth->getAmountLabel()->isVisible(), !c.fifthHidden);
        EXPECT_EQ(fifth->getAmountLabel()->getString(), c.fifthAmount);
        // Days count from 1 and the item list from 0.
        EXPECT_EQ(dialog->getTodayItem(), dialog->getItems()[static_cast<size_t>(c.today - 1)]);
    }
    EXPECT_TRUE(loggedLine("login day 0 outside 1..5"));
    EXPECT_TRUE(loggedLine("login day 9 outside 1..5"));
    // Groups after the first keep their leading zeros, so 1005 becomes 1;005 and not 1;5.
    EXPECT_EQ(LoginRewardItem::getCoinStr(1000000), ":1;000;000");
    EXPECT_EQ(LoginRewardItem::getCoinStr(1005), ":1;005");
}

TEST_F(RewardDialogsTest, LoginRewardAlreadyTakenNeverShows)
{
    loginData(2, {100, 200, 300, 400, 500}, true);
    LoginRewardDialog* dialog = onStage(LoginRewardDialog::create());
    dialog->show();
    // Half a second of game time passes first, so an opening that was merely delayed would also be
    // caught.
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RewardDialogsTest, LoginRewardClaimMarksAndClosesOnlyOnceGranted)
{
    loginData(3, {100, 200, 300, 400, 500});
    web().setResult("User", "getDailyReward", Json{{"errorcode", 0}, {"allcoin", 5300}});
    // A stalled service holds the reply until release(), which opens a window for checking the
    // dialog between the claim and the grant.
    web().setMode(peer::WebServicePeer::Mode::Stall);
    LoginRewardDialog* dialog = onStage(LoginRewardDialog::create());
    EXPECT_EQ(dialog->getShadow()->getMaxOpacity(), 127);
    dialog->show();
    step(1.2f);
    keep("login_reward.png");
    LoginRewardItem* today = dialog->getTodayItem();
    dialog->okCallback();
    // The second press must send nothing; the count of one request at the end of the test confirms
    // it.
    dialog->okCallback();
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
    // The request has to have arrived before the checks below mean anything. Otherwise a missing
    // mark could simply mean that nothing had been sent yet.
    ASSERT_TRUE(pumpUntil([] { return !web().received().empty(); }));
    // Waiting on the server: no mark yet, still open.
    EXPECT_FALSE(today->getFinish()->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    web().release();
    ASSERT_TRUE(pumpUntil([&] { return model->getHasReveiveLoginReward(); }));
    // The reply carries the new total, not an amount to add: 5000 becomes 5300.
    EXPECT_EQ(user()->getCoin(), 5300);
    EXPECT_TRUE(today->getFinish()->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isVisible(); }, 3s));
    EXPECT_EQ(sentCount("getDailyReward"), 1);
}

TEST_F(RewardDialogsTest, RefusedOrLostLoginRewardClaimCanBeTriedAgain)
{
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "transport failure" : "refused");
        // Both kinds of failure run inside one test, so the second pass repeats the resets that
        // SetUp did for the first.
        web().resetScript();
        web().clearReceived();
        RequestController::getInstance()->reset();
        drainNotices();
        loginData(3, {100, 200, 300, 400, 500});
        // Here the connection gives no usable reply at all, while the other branch gets a proper
        // reply with a non-zero error code. Both must leave the dialog open for another try.
        if (lost) {
            web().setMode(peer::WebServicePeer::Mode::Drop);
        } else {
            web().setResult("User", "getDailyReward", Json{{"errorcode", 1}});
        }
        LoginRewardDialog* dialog = onStage(LoginRewardDialog::create());
        dialog->show();
        step(0.5f);
        dialog->okCallback();
        // The button coming back to life is the sign that the failure has been handled.
        ASSERT_TRUE(pumpUntil([&] { return dialog->getOkButton()->isEnabled(); }));
        // Past the delay a granted claim would close after.
        framesFor(2.5f);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->getTodayItem()->getFinish()->isVisible());
        EXPECT_FALSE(model->getHasReveiveLoginReward());
        EXPECT_EQ(user()->getCoin(), 5000);
        // The refusal also queues a notice, numbered 0, which differs from the -1 of an empty
        // queue.
        if (!lost) {
            EXPECT_EQ(hall->getFrontNotification(), 0);
        }
        // A second try goes out.
        web().setMode(peer::WebServicePeer::Mode::Normal);
        web().setResult("User", "getDailyReward", Json{{"errorcode", 0}, {"allcoin", 5300}});
        dialog->okCallback();
        ASSERT_TRUE(pumpUntil([&] { return model->getHasReveiveLoginReward(); }));
        EXPECT_EQ(user()->getCoin(), 5300);
        // The next pass expects to start from 5000 again and brings its own dialog.
        user()->setCoin(5000);
        dialog->removeFromParent();
    }
}

// Level-up reward -----------------------------------------------------------------------------

TEST_F(RewardDialogsTest, LevelUpAmountText)
{
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Up to 100000 the amount is written in full, with > between groups; 100001 is already cut to
    // thousands. Larger amounts move on to millions and billions, each with its own end sign. The
    // rest is dropped, not rounded: 1500000 gives 1 and 999999999 gives 999. Past billions there
    // is no further unit, so 7000 billions stay 7000.
    for (const Case& c : {Case{0, "=0"}, Case{100000, "=100>000"}, Case{100001, "=100:"}, Case{250000, "=250:"},
                          Case{1500000, "=1;"}, Case{999999999, "=999;"}, Case{2500000000LL, "=2<"},
                          Case{7000000000000LL, "=7000<"}}) {
        EXPECT_EQ(LevelUpRewardNode::getCoinStr(c.amount), c.text) << c.amount;
    }
}

TEST_F(RewardDialogsTest, LevelRewardsAfterATableComeOneAfterTheOtherAndAddTheirChips)
{
    // The lobby's own level-up dialog, with the lobby on the stage.
    layer->addChild(hall->getHallLayer());
    auto* dialog =
        dynamic_cast<LevelUpRewardDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_LEVEL_UP_REWARD));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShadow()->getMaxOpacity(), 153);
    // Of the four records two are usable. One has no reward, logged as -1, and one has level 0.
    // The skipped record for level 5 does not stand in the way of the later valid one for the same
    // level.
    web().setResult("User", "loadAfterDesk",
                    Json{{"errorcode", 0},
                         {"userinfo", Json{{"coin", 5000}}},
                         {"levelreward",
                          Json::array({Json{{"level", 4}, {"reward", 2000}}, Json{{"level", 5}},
                                       Json{{"level", 0}, {"reward", 900}}, Json{{"level", 5}, {"reward", 250000}}})}});
    model->loadAfterDesk();
    ASSERT_TRUE(pumpUntil([&] { return dialog->isVisible(); }));
    // The reward on display is still counted; the number drops when it is claimed.
    EXPECT_EQ(model->getLevelUpCount(), 2u);
    EXPECT_TRUE(loggedLine("level reward skipped (level 5, reward -1)"));
    EXPECT_TRUE(loggedLine("level reward skipped (level 0, reward 900)"));
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "4");
    EXPECT_EQ(dialog->getRewardNode()->getAmountLabel()->getString(), "=2>000");
    step(1.2f);
    keep("level_up_reward.png");

    // The back key does not close it.
    dialog->onKeyReleased(engine::KeyCode::BACK);
    step(0.5f);
    EXPECT_TRUE(dialog->isVisible());

    dialog->claimCallback();
    // The second press must not pay again. The coins go from 5000 to 7000 once, and one record is
    // left.
    dialog->claimCallback();
    EXPECT_FALSE(dialog->getClaimButton()->isEnabled());
    EXPECT_EQ(user()->getCoin(), 7000);
    EXPECT_EQ(model->getLevelUpCount(), 1u);
    // This stops just short of the 1.5 seconds after which the dialog hides, so it must still be
    // showing the first reward.
    step(1.4f);
    EXPECT_TRUE(dialog->isVisible());
    // Hides at 1.5 s, and the next record opens once the hide has finished.
    step(0.5f);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "5");
    EXPECT_EQ(dialog->getRewardNode()->getAmountLabel()->getString(), "=250:");
    EXPECT_TRUE(dialog->getClaimButton()->isEnabled());
    dialog->claimCallback();
    // 7000 + 250000, added on top of the first claim.
    EXPECT_EQ(user()->getCoin(), 257000);
    step(2.5f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model->getLevelUpCount(), 0u);
    EXPECT_EQ(sentCount("loadAfterDesk"), 1);
    // The claims send nothing themselves: the chips are added on the client, and the load after
    // the table remains the one request of the test.
    EXPECT_EQ(web().received().size(), 1u);
}

// Bankruptcy relief ---------------------------------------------------------------------------

TEST_F(RewardDialogsTest, BankruptcyOfferShowsTheChancesAndGivesTheRelief)
{
    BankRuptcyDialog* dialog = onStage(BankRuptcyDialog::create());
    EXPECT_EQ(dialog->getShadow()->getMaxOpacity(), 127);
    // With no chances left, show() leaves the dialog closed.
    user()->setBankruptcyLeftCount(0);
    user()->setBankruptcyReward(5000);
    dialog->show();
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());

    // The same dialog is shown again and now opens with the new numbers, so the count and the
    // reward are read when it is shown, not when it is created.
    user()->setBankruptcyLeftCount(1);
    dialog->show();
    step(1.2f);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getInfoLabel()->getString(),
              "You have 1 chance(s) left to get bankruptcy protection today. Now, use it to receive");
    EXPECT_EQ(dialog->getCoinNode()->getAmountLabel()->getString(), "=5>000");
    keep("bankruptcy.png");

    // The total of 5100 is the 100 coins set below plus the relief of 5000. The reply says nothing
    // about chances, so the drop from 1 to 0 is made on the client.
    web().setResult("User", "bankruptcyProtect", Json{{"errorcode", 0}, {"allcoin", 5100}});
    user()->setCoin(100);
    dialog->yesCallback();
    // Waits for the spent chance and the closed dialog together, as the two need not happen in the
    // same frame.
    ASSERT_TRUE(pumpUntil([&] { return user()->getBankruptcyLeftCount() == 0 && !dialog->isVisible(); }));
    EXPECT_EQ(user()->getCoin(), 5100);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(sentCount("bankruptcyProtect"), 1);
    EXPECT_EQ(BankRuptcyCoinNode::getCoinStr(0), "=0");
}

TEST_F(RewardDialogsTest, RefusedBankruptcyReliefChangesNothing)
{
    user()->setBankruptcyLeftCount(2);
    user()->setCoin(100);
    // The refusal carries a tempting total on purpose: with a non-zero error code it must be
    // ignored.
    web().setResult("User", "bankruptcyProtect", Json{{"errorcode", 3}, {"allcoin", 99999}});
    BankRuptcyDialog* dialog = onStage(BankRuptcyDialog::create());
    dialog->show();
    step(0.5f);
    dialog->yesCallback();
    // Replies are handled in the order their commands were queued.
    Sentinel after;
    // A refusal changes nothing that could be waited for. This later command gives the test
    // something to wait on, and its answer means the refusal has been dealt with too.
    RequestController::getInstance()->addCommand(&after, "User", "loadUserCoin", Json::object());
    ASSERT_TRUE(pumpUntil([&] { return after.answered; }));
    EXPECT_EQ(sentCount("bankruptcyProtect"), 1);
    EXPECT_EQ(user()->getCoin(), 100);
    EXPECT_EQ(user()->getBankruptcyLeftCount(), 2);
}

// Posters ---------------------------------------------------------------------------------------

TEST_F(RewardDialogsTest, PosterRecordDefaultsAndCopies)
{
    const PosterData empty;
    EXPECT_EQ(empty.getType(), 0);
    EXPECT_EQ(empty.getInterval(), 0);
    EXPECT_EQ(empty.getUrl(), "");
    EXPECT_EQ(empty.getPriority(), 0);
    const PosterData source(3, 86400, "http://host/a.png", 2);
    PosterData copy(source);
    // Changing the copy must leave the source as it was, so the address may not be shared between
    // them.
    copy.setUrl("http://host/b.png");
    PosterData assigned;
    // Declared first and assigned afterwards, so that the assignment operator is exercised and not
    // the copy constructor.
    assigned = source;
    EXPECT_EQ(source.getUrl(), "http://host/a.png");
    EXPECT_EQ(assigned.getUrl(), "http://host/a.png");
    EXPECT_EQ(assigned.getInterval(), 86400);
    EXPECT_EQ(assigned.getPriority(), 2);
}

TEST_F(RewardDialogsTest, PosterShownWithinADayIsNotAdmittedAgain)
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    // A show time of 0 is further back than any interval, so both posters are admitted whatever
    // was stored before.
    settings->savePosterShowTime(0, POSTER_TYPE_NORMAL_POST);
    settings->savePosterShowTime(0, POSTER_TYPE_CHIP_DISCOUNT);
    model->addPosterInfo(new PosterData(POSTER_TYPE_NORMAL_POST, 86400, "http://host/n.png", 5));
    model->addPosterInfo(new PosterData(POSTER_TYPE_CHIP_DISCOUNT, 86400, "http://host/d.png", 2));
    ASSERT_EQ(model->getPosterCount(), 2u);
    // Shown a moment ago, and again a day and a minute ago.
    settings->savePosterShowTime(CurrentTimeMillis::get() - 1000, POSTER_TYPE_NORMAL_POST);
    model->addPosterInfo(new PosterData(POSTER_TYPE_NORMAL_POST, 86400, "http://host/n.png", 1));
    EXPECT_EQ(model->getPosterCount(), 2u);
    settings->savePosterShowTime(CurrentTimeMillis::get() - 86460000LL, POSTER_TYPE_NORMAL_POST);
    model->addPosterInfo(new PosterData(POSTER_TYPE_NORMAL_POST, 86400, "http://host/n.png", 1));
    EXPECT_EQ(model->getPosterCount(), 3u);
}

TEST_F(RewardDialogsTest, PosterPictureComesFromTheHostAndSizesTheDialog)
{
    const std::string url = pictures().url("/poster/notice.png");
    // The scratch picture lies one level above the poster folder, which keeps it out of the cached
    // files.
    pictures().setReply("/poster/notice.png", picture(pngBytes(600, 400, postFolder() + "../scratch.png")));
    // A daily-offer picture of another address; it stays, being of another kind.
    std::ofstream(postFolder() + "post_dailyoffer_" + md5("http://old/offer.png")) << "old";
    PostDialog* dialog = onStage(PostDialog::create());
    EXPECT_EQ(dialog->getShadow()->getMaxOpacity(), 153);
    dialog->setPosterData(PosterData(POSTER_TYPE_NORMAL_POST, 86400, url, 1));
    // The poster joins the queue once its picture has arrived, not when its data is set, so
    // nothing is queued yet.
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());
    ASSERT_TRUE(pumpUntil([] { return !HallAutoShowManager::getInstance()->getAutoShowTasks().empty(); }));
    EXPECT_EQ(HallAutoShowManager::getInstance()->getAutoShowTasks().front(), HALL_DIALOG_POST);
    EXPECT_TRUE(std::filesystem::exists(VespraUtil::getPostPicFullPath(url, POSTER_TYPE_NORMAL_POST)));
    EXPECT_TRUE(std::filesystem::exists(postFolder() + "post_dailyoffer_" + md5("http://old/offer.png")));

    engine::Node* content = dialog->getAnimationNode();
    // The content takes the picture's size. The button covers 80 percent of it, 480 by 320,
    // centred at (300, 200), and the close button touches the top right corner.
    EXPECT_EQ(content->getContentSize(), engine::Size(600, 400));
    EXPECT_EQ(dialog->getActionButton()->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(dialog->getActionButton()->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(dialog->getCloseButton()->getBoundingBox().getMaxX(), 600);
    EXPECT_EQ(dialog->getCloseButton()->getBoundingBox().getMaxY(), 400);
    dialog->show();
    step(1.2f);
    keep("poster.png");
    dialog->closeCallback();
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RewardDialogsTest, NewDailyOfferPosterDropsTheOtherOfferPicturesAndBuysWhenOnSale)
{
    // The names follow the cache's own pattern of kind and hashed address, since cleaning up goes
    // by kind: the old offer has to go and the notice has to stay.
    const std::string stale = postFolder() + "post_dailyoffer_" + md5("http://old/offer.png");
    const std::string notice = postFolder() + "post_normal_" + md5("http://old/notice.png");
    std::ofstream(stale) << "old";
    std::ofstream(notice) << "old";
    const std::string url = pictures().url("/poster/offer.png");
    pictures().setReply("/poster/offer.png", picture(pngBytes(300, 200, postFolder() + "../scratch.png")));
    PostDialog* dialog = onStage(PostDialog::create());
    dialog->setPosterData(PosterData(POSTER_TYPE_DAILY_OFFER, 0, url, 1));
    // The old offer picture is gone as soon as the data is set, before the new one has been
    // fetched.
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(notice));
    ASSERT_TRUE(pumpUntil([] { return !HallAutoShowManager::getInstance()->getAutoShowTasks().empty(); }));
    EXPECT_EQ(pictures().requestedPaths(), std::vector<std::string>{"/poster/offer.png"});

    StoreModel* store = StoreModel::getInstance();
    store->setDailySpecialOfferData(DailySpecialOfferData("offer.daily.1", 199, 50000, 499, ""));
    // Offer data is present but marked as not on sale, so pressing the picture must not start a
    // purchase.
    store->setHaveDailySpecialOffer(false);
    dialog->show();
    step(0.5f);
    dialog->insideCallback();
    // This must come before the purchase below, because the log keeps its lines for the whole
    // test.
    EXPECT_FALSE(loggedLine("buy item: offer.daily.1"));
    step(0.5f);
    store->setHaveDailySpecialOffer(true);
    dialog->show();
    step(0.5f);
    dialog->insideCallback();
    EXPECT_TRUE(loggedLine("buy item: offer.daily.1, userId: 1000"));
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());
    // StoreModel is a singleton that this fixture's TearDown does not clear, so the offer is
    // removed here.
    store->clearData();
}

// The pop-up queue --------------------------------------------------------------------------------

TEST_F(RewardDialogsTest, LoginPopUpsOpenOneAtATimeInTheirOrder)
{
    HallAutoShowManager* queue = HallAutoShowManager::getInstance();
    loginData(3, {100, 200, 300, 400, 500});
    user()->setBankruptcyLeftCount(1);
    LoginRewardDialog* reward = onStage(LoginRewardDialog::create());
    PostDialog* poster = onStage(PostDialog::create());
    BankRuptcyDialog* bankruptcy = onStage(BankRuptcyDialog::create());
    LevelUpRewardDialog* other = onStage(LevelUpRewardDialog::create()); // not registered
    queue->registToAutoShow(HALL_DIALOG_LOGIN_REWARD, reward);
    queue->registToAutoShow(HALL_DIALOG_POST, poster);
    queue->registToAutoShow(HALL_DIALOG_POST, bankruptcy); // the first registration stays
    queue->registToAutoShow(HALL_DIALOG_BANKRUPTCY, bankruptcy);
    EXPECT_EQ(queue->getDialog(HALL_DIALOG_POST), poster);

    const std::string url = pictures().url("/poster/first.png");
    pictures().setReply("/poster/first.png", picture(pngBytes(320, 240, postFolder() + "../scratch.png")));
    web().setResult("User", "getDailyReward", Json{{"errorcode", 0}, {"allcoin", 5300}});
    // Before the lobby slides in: the offer wall and the login reward.
    queue->addAutoShowTask(AUTO_SHOW_OFFER_WALL);
    queue->addAutoShowTask(HALL_DIALOG_LOGIN_REWARD);
    // The lobby has appeared: the poster's picture is fetched, the relief is due.
    poster->setPosterData(PosterData(POSTER_TYPE_NORMAL_POST, 86400, url, 1));
    queue->addAutoShowTask(HALL_DIALOG_BANKRUPTCY);

    // Lists the open dialogs among the three registered ones, in a fixed order, so that comparing
    // with a single entry also proves the others closed. The casts give the braced list one common
    // type.
    const auto visible = [&] {
        std::vector<BaseDialog*> shown;
        for (BaseDialog* dialog : {static_cast<BaseDialog*>(reward), static_cast<BaseDialog*>(poster),
                                   static_cast<BaseDialog*>(bankruptcy)}) {
            if (dialog->isVisible()) {
                shown.push_back(dialog);
            }
        }
        return shown;
    };
    // One update takes one task at most: the offer wall leaves the queue here, and the login
    // reward waits for the next call.
    queue->update(); // the offer wall: no lobby dialog
    EXPECT_TRUE(visible().empty());
    EXPECT_EQ(queue->getAutoShowTasks().front(), HALL_DIALOG_LOGIN_REWARD);
    queue->update();
    EXPECT_EQ(visible(), std::vector<BaseDialog*>{reward});

    // An unregistered dialog does not hold the queue; a registered one does.
    other->setVisible(true);
    // Two waiting tasks mean that the poster's picture has arrived and joined the relief.
    ASSERT_TRUE(pumpUntil([&] { queue->update(); return queue->getAutoShowTasks().size() == 2; }));
    // Thirty more turns with the reward still open: neither waiting dialog may open over it.
    for (int i = 0; i < 30; ++i) {
        queue->update();
        frame();
    }
    EXPECT_EQ(visible(), std::vector<BaseDialog*>{reward});
    other->setVisible(false);

    reward->okCallback();
    // Pumping frames does not run the queue in this test, so the condition calls update() itself
    // on each turn. The relief can open once the granted reward has closed.
    ASSERT_TRUE(pumpUntil([&] { queue->update(); return bankruptcy->isVisible(); }));
    EXPECT_EQ(visible(), std::vector<BaseDialog*>{bankruptcy});
    EXPECT_EQ(user()->getCoin(), 5300);
    EXPECT_EQ(sentCount("getDailyReward"), 1);
    // Declining closes the relief as well, which frees the queue for the poster.
    bankruptcy->noCallback();
    ASSERT_TRUE(pumpUntil([&] { queue->update(); return poster->isVisible(); }));
    EXPECT_EQ(visible(), std::vector<BaseDialog*>{poster});
    EXPECT_TRUE(queue->getAutoShowTasks().empty());
    // The queue is a singleton holding pointers to dialogs that belong to this test's stage, so
    // the registrations have to be dropped before the stage goes.
    queue->leaveHall();
    EXPECT_EQ(queue->getDialog(HALL_DIALOG_POST), nullptr);
}

} // namespace
