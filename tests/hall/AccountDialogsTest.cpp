/*
 * Drives the lobby's profile, avatar, settings and promotion controls through real frames, touches
 * and callbacks, with local peers answering the web requests and picture transfers. AccountTest
 * logs a guest in, loads a known record and enters the lobby; the tests then act on dialogs
 * fetched from HallDialogManager and check labels, stored data and the commands that were sent.
 * Many changes are shown before the server has answered, so tests check the screen at once and
 * then pump frames until the reply has confirmed or undone the change. Models, managers, local
 * settings and the picture peer are shared by all tests, which is why set-up and tear-down put
 * them back in a fixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/NotificationDialog.h"
#include "common/OnOffBtn.h"
#include "common/ProgressBar.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "gamedialog/SimplePokerNode.h"
#include "hall/BestHandNode.h"
#include "hall/HallLayer.h"
#include "hall/HeadSelectDialog.h"
#include "hall/PromotionNode.h"
#include "hall/SettingDialog.h"
#include "hall/UserInfoDialog.h"
#include "jni/TestJvm.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "net/UploadManager.h"
#include "peer/ClosedPort.h"
#include "peer/PicturePeer.h"
#include "resources/Messages.h"
#include "support/FramePump.h"
#include "support/PhoneWindow.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"

using namespace nettest;

namespace {

// The time step of one frame: frames(60) is one second of animation and frames(20) a third of a
// second.
constexpr float kFrame = 1.0f / 60;

// Opened as binary so that picture bytes arrive unchanged. A file that can't be opened gives an
// empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Created on first use and then kept for the whole run, so replies and recorded requests would
// carry over if TearDown did not reset it.
peer::PicturePeer& picturePeer()
{
    static peer::PicturePeer instance;
    return instance;
}

// A logged-in guest on the lobby screen, its dialogs made by the lobby, the web service and the
// picture host on loopback and the test Java side in a real VM.
class AccountTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        testjvm::loadJavaSide();
        testjvm::reset();
        // Other tests store login type 2 or switch the sound off. Both values are put back before
        // the lobby makes its dialogs, because the settings dialog takes its rows and switch state
        // from them when it is created.
        LocalDataManager::getInstance()->saveLoginType(1);
        LocalDataManager::getInstance()->saveSoundEnable(true);
        director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);
        // Every run starts at the logo; screens kept by earlier tests are forgotten the system's way.
        HallManager::getInstance()->quit();
        VespraManager::getInstance()->startLogoAct();
        loginAsGuest(501, "acct-session");
        // The login entered a lobby of its own; these tests build theirs on the record below, without
        // the first guest login's name tip (the tests that want it ask for it).
        HallManager::getInstance()->quit();
        // The figures the tests below count on. The best hand is a flat list of 13 pairs, suit
        // first and then rank, so its 26 numbers fill the whole board.
        UserModel::getInstance()->responseLoadUserInfo(
            {{"name", "Alice"}, {"icon", 4}, {"idcode", "QX42"}, {"level", 7}, {"exp", 250}, {"exp2next", 1000},
             {"win", 2}, {"hand", 3}, {"fantasy", 5}, {"biggestwin", 12345}, {"guide1", 1}, {"guide2", 1},
             {"besthand", {0, 12, 1, 12, 3, 12, 2, 2, 2, 5, 2, 7, 2, 9, 2, 11, 1, 10, 0, 11, 3, 12, 1, 13, 3, 14}}});
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_REPLACE);
        hall = HallManager::getInstance()->getHallLayer();
        ASSERT_NE(hall, nullptr);
        // Entering the lobby is an animated switch. The wait ends only when the animation is over
        // and the lobby hangs in the running scene; a touch sent earlier could meet a
        // half-switched screen.
        ASSERT_TRUE(framesUntil([this] { return switchesDone() && hall->getParent() == director->getRunningScene(); }));
        // Read after the wait, because the switch changes which scene is running.
        scene = director->getRunningScene();
        LayoutUtil::layoutParentCenter(hall);
        frames(2);
    }
    void TearDown() override
    {
        // Lets a switch still in progress finish before its screens are taken down. The result is
        // ignored so that the rest of the clean-up runs in any case.
        framesUntil(switchesDone);
        HallManager::getInstance()->quit();
        director->purge();
        ::unsetenv("http_proxy");
        ::unsetenv("no_proxy");
        // Replies and uploads of this test must not be seen by the next one, which uses the same
        // peer.
        picturePeer().reset();
        NetTest::TearDown();
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    // Advances the director and the updater list by the same step. Tests that wait for a reply
    // need both, and the function is static so that it can be handed to pumpUntil as it is.
    static void frame()
    {
        engine::Director::getInstance()->mainLoop(kFrame);
        UpdaterManager::getInstance()->update(kFrame);
    }
    static bool switchesDone() { return !LayerSwitchManager::getInstance()->onAnimation(); }
    // Pumps frames until the condition holds. The tests assert the result, so a reply that does
    // not come fails there and not in a later check.
    static bool framesUntil(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil(frame, done);
    }
    void tap(const engine::Vec2& at) { touch(at, at); }
    // Sends a press and a release with the same touch id, with no move and no frame between them.
    // Different points stand for a drag; tap() uses one point for both.
    void touch(const engine::Vec2& from, const engine::Vec2& to)
    {
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchEnded(1, to);
    }
    // Half the content size is the centre in the node's own coordinates, (100, 50) for a node of
    // 200 by 100; the conversion then gives the screen point that touches use.
    static engine::Vec2 centreOf(const engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static UserInfoDialog* info() { return HallDialogManager::getInstance()->getUserInfoDialog(); }
    // Asks the manager each time instead of keeping a pointer. The cast gives null if the dialog
    // is missing or of another class.
    static HeadSelectDialog* heads()
    {
        return dynamic_cast<HeadSelectDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_HEAD_SELECT));
    }
    static SettingDialog* settings()
    {
        return dynamic_cast<SettingDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_SETTING));
    }
    static User* user() { return UserModel::getInstance()->getUser(); }
    // The arguments of every command of that method the web service received.
    static std::vector<Json> sent(const std::string& method)
    {
        std::vector<Json> out;
        // Goes through the requests in the order they are listed, so element 0 of the result is
        // the earliest match. Requests whose body is no JSON object or holds no commands are
        // passed over.
        for (const auto& request : webPeer().received()) {
            if (request.json.is_object() && request.json["args"].contains("commands")) {
                // One request can carry several commands, so each is looked at on its own.
                for (const auto& command : request.json["args"]["commands"]) {
                    if (command.value("method", "") == method) {
                        out.push_back(command["args"]);
                    }
                }
            }
        }
        return out;
    }
    // The head icon shows that built-in avatar.
    static bool showsBuiltIn(const HeadIconNode* head, int id)
    {
        const engine::Sprite* picture = head->getHeadIconPoint()->getPictureSprite();
        // Compares texture pointers, which relies on the cache returning the same texture for the
        // same path. A head without a picture counts as not showing the avatar.
        return picture != nullptr && picture->getTexture() ==
                                         engine::TextureCache::getInstance()->addImage(
                                             "image/en/head/head_" + std::to_string(id) + ".jpg");
    }
    // Goes the way a player does: open the edit box, replace its text, press return. The name is
    // accepted or refused inside pressReturn, so callers can check the label straight away.
    void rename(const std::string& typed)
    {
        info()->editNameCallback();
        engine::EditBox* box = info()->getNameEditBox();
        box->setText(typed);
        box->pressReturn();
    }

    // Borrowed pointers that SetUp fills in for each test; the fixture does not delete them.
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    HallLayer* hall = nullptr;
};

TEST_F(AccountTest, TheProfileShowsTheRecordAndTheBestHandBoard)
{
    UserInfoDialog* dialog = info();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Alice");
    EXPECT_EQ(dialog->getIdLabel()->getString(), "ID:QX42");
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "Lv.7");
    EXPECT_EQ(dialog->getExpBar()->getInfo()->getString(), "250/1000");
    // 250 of 1000 points is 25 percent.
    EXPECT_FLOAT_EQ(dialog->getExpPercentShown(), 25);
    EXPECT_EQ(dialog->getHandsLabel()->getString(), "Hands:3");
    // 2 wins in 3 hands is 66.67 percent, cut to 66 and not rounded up.
    EXPECT_EQ(dialog->getWinLabel()->getString(), "Win:2(66%)");
    EXPECT_EQ(dialog->getFantasyLabel()->getString(), "Fantasy:5");
    EXPECT_EQ(dialog->getBiggestWinLabel()->getString(), "Biggest win:$12.3K");
    EXPECT_TRUE(dialog->getBestHandNode()->isVisible());
    EXPECT_FALSE(dialog->getNoBestHandLabel()->isVisible());
    // The last pair of the record has rank 14, the ace, which the card node reports as rank 1.
    EXPECT_EQ(dialog->getBestHandNode()->getPokerNode(12)->getRank(), 1);

    // Changes only the fields it names. The open dialog is not expected to follow by itself, so
    // refreshUserInfo comes next.
    UserModel::getInstance()->responseAfterDeskUserInfo({{"besthand", Json::array()}, {"hand", 0}, {"win", 0}});
    dialog->refreshUserInfo();
    EXPECT_FALSE(dialog->getBestHandNode()->isVisible());
    EXPECT_TRUE(dialog->getNoBestHandLabel()->isVisible());
    EXPECT_EQ(dialog->getNoBestHandLabel()->getString(), "No Best Hand now.");
    // With no hands played the rate is 0 instead of a division by zero.
    EXPECT_EQ(dialog->getWinLabel()->getString(), "Win:0(0%)");
}

// The table changes the record without a lobby refresh; the panel must not open on the old figures.
TEST_F(AccountTest, TheProfileOpensOnTheRecordAsItIsNow)
{
    ASSERT_TRUE(info()->getBestHandNode()->isVisible());
    // Writes the record directly: 2 wins, 4 hands, 5 fantasies, the same biggest win and an empty
    // best hand. No refresh is called, so the new figures can reach the panel only through
    // showDialog.
    user()->setUserInfoDetail(user()->getCoin(), 2, 4, 5, 12345, {});
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    EXPECT_EQ(info()->getHandsLabel()->getString(), "Hands:4");
    EXPECT_FALSE(info()->getBestHandNode()->isVisible());
    EXPECT_TRUE(info()->getNoBestHandLabel()->isVisible());
}

// Static helpers, so no lobby is needed. A total of zero or below gives 0, a negative share gives
// 0, and a share above the total is held at 100: 9 wins in 3 hands would be 300.
TEST(ProfileFigures, RatesAndExperienceStayInRange)
{
    EXPECT_EQ(UserInfoDialog::winRate(2, 3), 66);
    EXPECT_EQ(UserInfoDialog::winRate(0, 0), 0);
    EXPECT_EQ(UserInfoDialog::winRate(5, -2), 0);
    EXPECT_EQ(UserInfoDialog::winRate(9, 3), 100);
    EXPECT_FLOAT_EQ(UserInfoDialog::expPercent(0, 1000), 0);
    EXPECT_FLOAT_EQ(UserInfoDialog::expPercent(500, 0), 0);
    EXPECT_FLOAT_EQ(UserInfoDialog::expPercent(500, -3), 0);
    EXPECT_FLOAT_EQ(UserInfoDialog::expPercent(-5, 100), 0);
    EXPECT_FLOAT_EQ(UserInfoDialog::expPercent(1500, 1000), 100);
}

TEST_F(AccountTest, AcceptedNamesAreTrimmedShownPostedAndSent)
{
    std::vector<std::string> posted;
    // Only its address matters: it is the key under which the observer is added and later removed.
    int tag = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &tag, [&posted](const engine::NotificationCenter::Payload& p) { posted.push_back(std::get<std::string>(p)); },
        Messages::CHANGE_USER_NAME);
    // The reply has to be in place before the rename, which sends the command.
    webPeer().setResult("User", "changeName", {{"errorcode", 0}});
    rename("  Bob  ");
    EXPECT_EQ(info()->getNameLabel()->getString(), "Bob");
    EXPECT_FALSE(info()->getNameEditBox()->isVisible());
    // The label changed at once, but the record takes the new name only when the server's answer
    // has been handled.
    ASSERT_TRUE(framesUntil([] { return user()->getUserName() == "Bob"; }));
    EXPECT_EQ(sent("changeName"), (std::vector<Json>{{{"name", "Bob"}}}));
    EXPECT_EQ(posted, (std::vector<std::string>{"Bob"}));

    // Refused: nothing is sent for the same text, spaces only, an empty text or more than 16 bytes.
    const std::string five = "\xe5\xbc\xa0\xe4\xb8\x89\xe6\x9d\x8e\xe5\x9b\x9b\xe7\x8e\x8b";
    // The last text is 15 bytes plus one more three-byte character, 18 in all and so above 16. The
    // first is refused because it equals the current name.
    for (const std::string& typed : {std::string("Bob"), std::string("   "), std::string(""), five + "\xe4\xba\x94"}) {
        rename(typed);
        EXPECT_EQ(info()->getNameLabel()->getString(), "Bob") << typed;
    }
    rename(five); // five three-byte characters are 15 bytes
    // One post for Bob and one for this name; the four refused texts added none. The post goes out
    // on acceptance, with no frame run in between.
    EXPECT_EQ(posted.size(), 2u);
    // The observer holds a reference to the local list, so it has to be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(&tag);
}

TEST_F(AccountTest, ARefusedRenameShowsTheOldNameAgain)
{
    webPeer().setResult("User", "changeName", {{"errorcode", 7}});
    rename("Mallory");
    // The typed name shows while the request is still on its way. The error code then brings the
    // old name back, and the record keeps Alice.
    EXPECT_EQ(info()->getNameLabel()->getString(), "Mallory");
    ASSERT_TRUE(framesUntil([] { return info()->getNameLabel()->getString() == "Alice"; }));
    EXPECT_EQ(user()->getUserName(), "Alice");
}

TEST_F(AccountTest, ARefusedAvatarChangeShowsTheOldAvatarAgain)
{
    webPeer().setResult("User", "changeIcon", {{"errorcode", 9}});
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    frames(20);
    // The dialog starts on the avatar of the record, icon 4.
    EXPECT_EQ(heads()->getSelectedIndex(), 4);
    heads()->headSelectCallback(3);
    heads()->okCallback();
    EXPECT_TRUE(showsBuiltIn(info()->getHeadIcon(), 3)); // shown at once
    // Waiting for the command first proves that the change was really sent, so the return to
    // avatar 4 below is the answer to a refusal.
    ASSERT_TRUE(framesUntil([] { return !sent("changeIcon").empty(); }));
    EXPECT_EQ(sent("changeIcon")[0], (Json{{"icon", 3}}));
    ASSERT_TRUE(framesUntil([] { return showsBuiltIn(info()->getHeadIcon(), 4); }));
    EXPECT_EQ(user()->getIcon(), "4");
}

TEST_F(AccountTest, ChoosingTheStoredAvatarSendsNothingAndClosesTheDialog)
{
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    frames(20);
    heads()->okCallback();
    frames(20);
    EXPECT_FALSE(heads()->isVisible());
    // A few more frames give a command time to go out, so that finding none means something.
    frames(5);
    EXPECT_TRUE(sent("changeIcon").empty());
    // Touching the photo cell opens the picker but selects nothing by itself.
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    frames(20);
    heads()->headSelectCallback(HeadSelectDialog::PHOTO_CELL);
    EXPECT_EQ(heads()->getSelectedIndex(), 4);
    // The call recorded on the Java side shows that the picker was asked for, while the selection
    // stayed at 4.
    EXPECT_FALSE(testjvm::takeCalls().empty());
}

TEST_F(AccountTest, AFirstGuestLoginUploadsAPickedPhotoAndThenEditsTheName)
{
    // The second element is the id of the stored photo. It becomes the user's icon and, with the
    // address from the config and .jpg added, the path /icon/1234.jpg.
    picturePeer().setUploadReply(R"([0,"1234"])");
    ConfigModel::getInstance()->responseLoadConfigs(
        {{"dataversion", 1}, {"constants", {{"url", {{"usericon", picturePeer().url("/icon/")}}}}}});
    // The upload address is the web host's: the picture host stands in for it as its proxy.
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(picturePeer().port())).c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    testjvm::answer("photoPath", HeadSelectDialog::customIconPath());
    // Removes a photo left by an earlier run, so that the file found further down was written by
    // this pick.
    std::filesystem::remove(HeadSelectDialog::customIconPath());

    // Setting the flag and running the check opens the profile with the avatar dialog above it,
    // the start of the chain that ends in name editing.
    HallManager::getInstance()->setNeedTipEditUserInfo(true);
    HallManager::getInstance()->checkNeedTipEditUserInfo();
    // A dialog is visible while it is still sliding in, so the wait also needs isShowing to be
    // false before the cell's position is used for a tap.
    ASSERT_TRUE(framesUntil([] { return heads()->isVisible() && !heads()->isShowing(); }));
    EXPECT_TRUE(info()->isVisible());

    tap(centreOf(heads()->getCellButton(HeadSelectDialog::PHOTO_CELL)));
    ASSERT_TRUE(framesUntil([] { return heads()->getPhotoPicked(); }));
    EXPECT_EQ(heads()->getSelectedIndex(), HeadSelectDialog::PHOTO_CELL);
    EXPECT_TRUE(std::filesystem::exists(HeadSelectDialog::customIconPath()));

    peer::PicturePeer::Reply avatar;
    avatar.body = readFile(HeadSelectDialog::customIconPath());
    // The reply is registered before OK is pressed, because the new avatar is fetched as soon as
    // the upload has given its id. The host serves back the very photo that was picked.
    picturePeer().setReply("/icon/1234.jpg", avatar);
    heads()->okCallback();
    EXPECT_TRUE(hall->isPlayNowLoadingVisible());
    ASSERT_TRUE(framesUntil([] { return !heads()->isVisible(); }));
    const auto uploads = picturePeer().uploads();
    ASSERT_EQ(uploads.size(), 1u);
    // Collects the form parts by name. A part that was not sent reads as an empty string, so its
    // check fails with a clear message.
    std::map<std::string, std::string> fields;
    for (const auto& part : uploads[0]) {
        fields[part.name] = part.content;
    }
    EXPECT_EQ(fields["userid"], "501");
    EXPECT_EQ(fields["sessionid"], "acct-session");
    EXPECT_EQ(fields["client"], "1");
    EXPECT_EQ(fields["version"], "7");
    EXPECT_FALSE(fields["file"].empty());
    EXPECT_EQ(user()->getIcon(), "1234");
    EXPECT_FALSE(hall->isPlayNowLoadingVisible());
    // The new avatar comes from the picture host.
    ASSERT_TRUE(framesUntil([] { return !showsBuiltIn(info()->getHeadIcon(), 4); }));
    const auto paths = picturePeer().requestedPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/icon/1234.jpg"), paths.end());
    // The chain ends in name editing, once.
    EXPECT_TRUE(info()->getNameEditBox()->isVisible());
    EXPECT_FALSE(HallManager::getInstance()->getNeedTipEditUserInfo());
}

TEST_F(AccountTest, AFailedUploadKeepsTheDialogWithTheNetworkNotice)
{
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(peer::closedLocalPort())).c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    frames(20);
    // Puts a photo in place and marks it as picked without going through the picker; okCallback
    // then has something to upload.
    heads()->saveCustomIcon();
    heads()->okCallback();
    // Nothing listens on the proxy port, so the connection fails and the notice appears. Dialog,
    // picked photo and old icon all stay, and the player can press OK again.
    ASSERT_TRUE(framesUntil([this] { return hall->notificationIsVisible(); }));
    EXPECT_FALSE(hall->isPlayNowLoadingVisible());
    EXPECT_TRUE(heads()->isVisible());
    EXPECT_TRUE(heads()->getPhotoPicked());
    EXPECT_EQ(user()->getIcon(), "4");
}

TEST_F(AccountTest, TheProfilePanelClosesOnlyOnATapOutsideIt)
{
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    // The panel must have finished opening before its reaction to touches is tested.
    ASSERT_TRUE(framesUntil([] { return info()->isVisible() && !info()->isShowing(); }));
    const engine::Vec2 inside(100, 300);
    const engine::Vec2 outside(800, 300);
    // Pressed on the panel and released beside it. A drag like this must not count as a tap
    // outside.
    touch(inside, outside);
    frames(20);
    EXPECT_TRUE(info()->isVisible());
    // The back key leaves it while the avatar dialog is open, and closes only that one.
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_HEAD_SELECT);
    frames(20);
    // With two dialogs open, the key goes to the avatar dialog on top and leaves the profile below
    // it open.
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    frames(20);
    EXPECT_FALSE(heads()->isVisible());
    EXPECT_TRUE(info()->isVisible());
    tap(outside);
    frames(20);
    EXPECT_FALSE(info()->isVisible());
}

TEST_F(AccountTest, AFacebookUserHasNoEditControls)
{
    // Stored after the lobby was built, so the profile has to look at the login type again when it
    // is shown.
    LocalDataManager::getInstance()->saveLoginType(2);
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    frames(20);
    EXPECT_FALSE(info()->getEditMark()->isVisible());
    EXPECT_FALSE(info()->getEditNameBtn()->isVisible());
    EXPECT_FALSE(info()->getHeadBtn()->isEnabled());
}

TEST_F(AccountTest, SettingsRowsFollowTheLoginTypeAndSwitchesAreStoredAtOnce)
{
    SettingDialog* guest = settings();
    ASSERT_NE(guest, nullptr);
    EXPECT_FALSE(guest->getLogoutBtn()->isVisible());
    EXPECT_FALSE(guest->getAccountCaption()->isVisible());

    ASSERT_TRUE(guest->getSoundBtn()->getState());
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_SETTING);
    ASSERT_TRUE(framesUntil([guest] { return guest->isVisible() && !guest->isShowing(); }));
    // The sound is on, so its On button is the one to touch. The stored value is checked without
    // running a frame, which proves that it is saved by the touch itself and not when the dialog
    // closes.
    tap(centreOf(guest->getSoundBtn()->getOnButton()));
    EXPECT_FALSE(guest->getSoundBtn()->getState());
    EXPECT_FALSE(LocalDataManager::getInstance()->readSoundEnable());

    LocalDataManager::getInstance()->saveLoginType(2);
    // A second dialog is made because the first was built for a guest. The new one starts with the
    // sound off, as the tap stored it, and with the account rows visible.
    SettingDialog* facebook = SettingDialog::create();
    ASSERT_NE(facebook, nullptr);
    EXPECT_FALSE(facebook->getSoundBtn()->getState());
    EXPECT_TRUE(facebook->getLogoutBtn()->isVisible());
    EXPECT_TRUE(facebook->getAccountCaption()->isVisible());

    // Logout asks first; a drag from inside out leaves the panel, a tap outside closes it.
    facebook->logoutCallback();
    // The callback only raises the question; no logout has happened yet.
    EXPECT_TRUE(hall->notificationIsVisible());
    // Starts on the guest's panel and ends left of it, so the panel stays.
    touch(centreOf(guest->getSoundBtn()), engine::Vec2(50, 300));
    frames(20);
    EXPECT_TRUE(guest->isVisible());
    LocalDataManager::getInstance()->saveSoundEnable(true);
}

TEST_F(AccountTest, RulesAndTutorialCloseTheSettingsFirst)
{
    SettingDialog* dialog = settings();
    // Runs the same steps for both member functions. The dialog is opened again each time, because
    // the callback before has closed it.
    for (auto action : {&SettingDialog::rulesCallback, &SettingDialog::tutorialCallback}) {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_SETTING);
        ASSERT_TRUE(framesUntil([dialog] { return dialog->isVisible() && !dialog->isShowing(); }));
        (dialog->*action)();
        ASSERT_TRUE(framesUntil([dialog] { return !dialog->isVisible(); }));
    }
}

} // namespace

namespace {

// Each dialog as a player sees it, saved to be looked at.
TEST_F(AccountTest, TheDialogsRenderOverTheLobby)
{
    const struct {
        int id;
        const char* file;
    } shots[] = {{HALL_DIALOG_USER_INFO, "user_info.png"},
                 {HALL_DIALOG_HEAD_SELECT, "head_select.png"},
                 {HALL_DIALOG_SETTING, "setting.png"}};
    for (const auto& shot : shots) {
        BaseDialog* dialog = HallDialogManager::getInstance()->getDialog(shot.id);
        // Shown directly on the dialog, then given a second after its opening so that other
        // animations can settle before the picture is taken.
        dialog->show();
        ASSERT_TRUE(framesUntil([dialog] { return !dialog->isShowing(); }));
        frames(60);
        // Checks only that the file could be written to the test's temporary directory; what it
        // shows is left to the eye.
        EXPECT_TRUE(director->renderToImage().saveToPNG(::testing::TempDir() + shot.file));
        // Hidden without an animation, so that this dialog is not in the next picture.
        dialog->hideImmediately();
    }
}

} // namespace

namespace {

class PromotionTest : public AccountTest {
protected:
    // The store model asks for the promoted offer as the login batch does, and the reply is handled.
    void promote(const Json& reply, int type)
    {
        // The reply has to be set before the command is queued. The wait then ends when the model
        // has taken the type from it.
        webPeer().setResult("User", "loadPackShow", reply);
        RequestController::getInstance()->addCommand(StoreModel::getInstance(), "User", "loadPackShow",
                                                     Json{{"lasttype", -1}});
        ASSERT_TRUE(framesUntil([type] { return StoreModel::getInstance()->getPromotionType() == type; }));
    }
    PromotionNode* button() const { return hall->getPromotionNode(); }
    static bool shown(int id) { return HallDialogManager::getInstance()->getDialog(id)->getIsShow(); }
};

TEST_F(PromotionTest, EachPromotedTypeShowsItsButtonAndOthersHideTheNode)
{
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isVisible());
    // No type follows itself in this list, so the wait in promote() cannot be met by the value of
    // the case before. An empty reply gives type -1.
    const struct {
        Json reply;
        int type;
    } cases[] = {{{{"type", 5}}, 5}, {{{"type", 4}}, 4}, {{{"type", 6}}, 6}, {{{"type", 7}}, 7}, {Json::object(), -1}};
    for (const auto& c : cases) {
        promote(c.reply, c.type);
        // Types 4 to 6 have a button. Type 7 is stored by the model as well, but the node stays
        // hidden.
        const bool known = c.type >= 4 && c.type <= 6;
        EXPECT_EQ(button()->isVisible(), known) << c.type;
        EXPECT_EQ(button()->getNewPackBtn()->isVisible(), c.type == 5);
        EXPECT_EQ(button()->getDailyOfferBtn()->isVisible(), c.type == 4);
        EXPECT_EQ(button()->getMonthBtn()->isVisible(), c.type == 6);
        // The light turns only while the node is shown. Hiding has to stop the action, and showing
        // another type must not add a second one.
        EXPECT_EQ(button()->getLight()->getNumberOfRunningActions(), known ? 1u : 0u);
    }
}

TEST_F(PromotionTest, ARepeatedPromotionKeepsOneTurnEveryEightSeconds)
{
    button()->showPromotion(4);
    // Lets the light turn for a second before the same type is promoted again, so that the second
    // call meets a running action.
    frames(60);
    button()->showPromotion(4);
    const float from = button()->getLight()->getRotation();
    frames(120); // two seconds
    EXPECT_EQ(button()->getLight()->getNumberOfRunningActions(), 1u);
    // A turn of 360 degrees in eight seconds is 45 a second, 90 in two. Two actions at once would
    // give 180; the tolerance of one degree allows for frame steps.
    EXPECT_NEAR(button()->getLight()->getRotation() - from, 90, 1);
}

TEST_F(PromotionTest, EachButtonOpensWhatItPromotes)
{
    StoreModel::getInstance()->setNewGiftPackageEnable(true);
    button()->showPromotion(5);
    tap(centreOf(button()->getNewPackBtn()));
    EXPECT_TRUE(shown(HALL_DIALOG_NEW_PACK));
    EXPECT_FALSE(shown(HALL_DIALOG_STORE));
    // Closed at once, so that the next tap reaches the button on the lobby and not this dialog.
    HallDialogManager::getInstance()->getDialog(HALL_DIALOG_NEW_PACK)->hideImmediately();

    // Bought already: the store instead.
    StoreModel::getInstance()->setNewGiftPackageEnable(false);
    // The pack button is still the one on show; only the enable flag decides where it leads.
    tap(centreOf(button()->getNewPackBtn()));
    EXPECT_TRUE(shown(HALL_DIALOG_STORE));
    HallDialogManager::getInstance()->getDialog(HALL_DIALOG_STORE)->hideImmediately();

    button()->showPromotion(6);
    tap(centreOf(button()->getMonthBtn()));
    EXPECT_TRUE(shown(HALL_DIALOG_MONTHLY_OFFER));
    HallDialogManager::getInstance()->getDialog(HALL_DIALOG_MONTHLY_OFFER)->hideImmediately();

    button()->showPromotion(4);
    // The daily offer has no dialog of its own here: its button opens the store.
    tap(centreOf(button()->getDailyOfferBtn()));
    EXPECT_TRUE(shown(HALL_DIALOG_STORE));
    HallDialogManager::getInstance()->getDialog(HALL_DIALOG_STORE)->hideImmediately();

    // Guide mode: the visible button takes no touch.
    button()->setTouchEnable(false);
    tap(centreOf(button()->getDailyOfferBtn()));
    EXPECT_FALSE(shown(HALL_DIALOG_STORE));
}

} // namespace
