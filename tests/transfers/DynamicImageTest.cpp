/*
 * Tests DynamicImage nodes inside a running scene: which file they wait for, when they swap the
 * placeholder for the picture, and how the picture is cropped and scaled. A setter either shows a
 * cached file in the same call or queues a job, and the job's result comes back through the
 * managers' frame step to the node whose id and awaited path match. Placeholders are 100 by 100
 * unless a test asks otherwise, so a changed texture size shows that a picture was taken. The
 * nodes made by shownImage() share one callback counter, so the expected counts are running totals
 * for the test.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "model/ConfigModel.h"
#include "net/DownLoadManager.h"
#include "net/DownLoadTask.h"
#include "net/DynamicImage.h"
#include "net/RedirectManager.h"
#include "net/RedirectTask.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "transfers/TransferTestSupport.h"
#include "utils/MD5.h"
#include "support/PhoneWindow.h"

namespace transfertest {
namespace {

using Mode = peer::PicturePeer::Mode;

// A running scene on the stepped clock; pictures are real files on the temporary storage.
class DynamicImageTest : public TransferTest {
protected:
    // The base fixture comes first because the server and the empty cache folders must be ready.
    // The scene is running, with one frame of zero length done, before a test adds nodes to it.
    void SetUp() override
    {
        TransferTest::SetUp();
        director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0);
        ConfigModel::getInstance()->clearData();
        // Avatar addresses are built from this base, so the id 4711 leads to "/graph/4711/picture"
        // on the local server.
        DynamicImage::setFacebookPictureBaseUrl(picturePeer().url("/graph/"));
    }

    // The scene and its nodes go first, then the pictures they used. Cached textures and
    // configuration are emptied too, because tests reuse the same file names and some expect no
    // configuration at the start.
    void TearDown() override
    {
        director->purge();
        engine::AutoreleasePool::getInstance()->clear();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ConfigModel::getInstance()->clearData();
        TransferTest::TearDown();
    }

    // A node in the running scene showing a square placeholder of `side` pixels at `scale`.
    DynamicImage* shownImage(int side = 100, float scale = 1.0f)
    {
        // The side is part of the file name, so placeholders of different sizes do not overwrite
        // each other.
        const std::string placeholder = picture("placeholder_" + std::to_string(side), side, side);
        DynamicImage* image = DynamicImage::createDynamicImage(placeholder.c_str(), scale);
        EXPECT_NE(image, nullptr);
        image->setDownloadSuccessCallback([this] { ++callbacks; });
        scene->addChild(image);
        return image;
    }

    std::string picture(const std::string& name, int w, int h)
    {
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name + ".png";
        writeFile(path, pngBytes(w, h));
        return path;
    }

    // Gives the size of the part of the texture in use, before scaling. After an avatar crop this
    // is the cropped square, not the whole picture.
    static engine::Size textureSize(DynamicImage* image)
    {
        return image->getPictureSprite()->getTextureRect().size;
    }

    // Frames of the pump's transfer steps and the director until done.
    bool runUntil(const std::function<bool()>& done)
    {
        // The director is stepped inside the condition, so each check of done() also advances the
        // scene by a sixtieth of a second.
        return framesUntil([&] {
            director->mainLoop(1.0f / 60);
            return done();
        });
    }

    // Fills the URL record that gift and custom avatar addresses are built from. Without it those
    // setters queue nothing, which two tests check before calling this.
    static void configureUrls(const std::string& giftBase, const std::string& iconBase)
    {
        ConfigModel::getInstance()->responseLoadConfigs(
            {{"constants", {{"url", {{"gift", giftBase}, {"usericon", iconBase}}}}}});
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    int callbacks = 0;
};

TEST_F(DynamicImageTest, AMissionIconIsShownAtOnceWhenCachedAndAfterItsDownloadOtherwise)
{
    const std::string url = picturePeer().url("/mission/icon.png");
    picturePeer().setReply("/mission/icon.png", {200, pngBytes(30, 20), "", Mode::Normal});
    // A mission icon is cached under the hash of its address, so the same address finds the same
    // file from any node.
    const std::string cached = externalPath() + Constants::FOLDER_TASKICON + md5(url);

    DynamicImage* waiting = shownImage();
    waiting->setMissionImgData(url);
    EXPECT_EQ(waiting->getCurTaskPath(), cached);
    EXPECT_EQ(textureSize(waiting), engine::Size(100, 100)) << "the placeholder stays until the file is there";
    ASSERT_TRUE(runUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(textureSize(waiting), engine::Size(30, 20));
    EXPECT_EQ(waiting->getContentSize(), engine::Size(30, 20));
    // The awaited path is cleared once the picture is shown, so a repeated result would no longer
    // match.
    EXPECT_EQ(waiting->getCurTaskPath(), "");

    DynamicImage* second = shownImage();
    second->setMissionImgData(url);
    EXPECT_EQ(callbacks, 2) << "a cached file is shown in the same call";
    EXPECT_EQ(textureSize(second), engine::Size(30, 20));
    // One request for two nodes: the second was served from the file the first had fetched.
    EXPECT_EQ(picturePeer().requestedPaths().size(), 1u);
}

TEST_F(DynamicImageTest, OnlyResultsForTheNodesIdAndCurrentWishAreTaken)
{
    const std::string oldPicture = picture("old", 10, 10);
    const std::string newPicture = picture("new", 20, 20);
    DynamicImage* image = shownImage();
    DynamicImage* other = shownImage();
    image->setCurTaskPath(newPicture); // a reused cell now waits for its second picture
    DownLoadManager* manager = DownLoadManager::getInstance();

    // The tasks are handed straight to dealResult(), with no worker or network. The first has the
    // right id but the old path, the second the right path but another node's id, the third the
    // right path but id -1. Only the fourth matches in both.
    DownLoadTask stale(picturePeer().url("/old"), oldPicture, DynamicImage::KIND_MISSION, image->getImageId());
    manager->dealResult(&stale);
    DownLoadTask foreign(picturePeer().url("/new"), newPicture, DynamicImage::KIND_MISSION, other->getImageId());
    manager->dealResult(&foreign);
    DownLoadTask preDownload(picturePeer().url("/new"), newPicture, DynamicImage::KIND_PREDOWNLOAD, -1);
    manager->dealResult(&preDownload);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(textureSize(image), engine::Size(100, 100));

    DownLoadTask wanted(picturePeer().url("/new"), newPicture, DynamicImage::KIND_MISSION, image->getImageId());
    manager->dealResult(&wanted);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(textureSize(image), engine::Size(20, 20));
    EXPECT_EQ(textureSize(other), engine::Size(100, 100));
}

TEST_F(DynamicImageTest, ANodeOutOfTheRunningSceneHearsNothingAndTheFileStaysCached)
{
    const std::string url = picturePeer().url("/mission/late.png");
    picturePeer().setReply("/mission/late.png", {200, pngBytes(16, 16), "", Mode::Normal});
    DynamicImage* leaving = shownImage();
    // Leaving the scene drops the parent's hold on the node. The extra reference keeps it alive so
    // it can still be inspected, and is given back below.
    leaving->retain();
    leaving->setMissionImgData(url);
    // The download is already queued here and is not cancelled: the file arrives, but this node
    // does not react.
    leaving->removeFromParent();

    settleDownloads();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(textureSize(leaving), engine::Size(100, 100));
    leaving->release();

    DynamicImage* next = shownImage();
    next->setMissionImgData(url);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(textureSize(next), engine::Size(16, 16));
}

TEST_F(DynamicImageTest, AFacebookAvatarResolvesItsRedirectThenDownloadsAndCrops)
{
    const std::string target = picturePeer().url("/cdn/face.jpg");
    // Scripted without the "?type=" part, since the server records and matches the path alone.
    picturePeer().setReply("/graph/4711/picture", {302, "", target, Mode::Normal});
    picturePeer().setReply("/cdn/face.jpg", {200, pngBytes(80, 40), "", Mode::Normal});

    DynamicImage* image = shownImage(50, 2.0f);
    image->setFBImgData("4711", 1);
    EXPECT_EQ(image->getUrlToRedirect(), picturePeer().url("/graph/4711/picture?type=normal"));
    // Asking again replaces the address the node waits for. Both redirects are still requested,
    // but only the second leads to a download, hence three requests below.
    image->setFBImgData("4711", 0);
    EXPECT_EQ(image->getUrlToRedirect(), picturePeer().url("/graph/4711/picture?type=small"));
    ASSERT_TRUE(runUntil([&] { return callbacks == 1; }));
    // The first redirect's result no longer matches what the node waits for.
    EXPECT_EQ(picturePeer().requestedPaths(),
              (std::vector<std::string>{"/graph/4711/picture", "/graph/4711/picture", "/cdn/face.jpg"}));
    EXPECT_TRUE(fileExists(externalPath() + Constants::FOLDER_FB + md5(target)));
    // The crop is the centred square of the shorter side: for 80 by 40 the side is 40 and x is (80
    // - 40) / 2 = 20.
    EXPECT_EQ(image->getPictureSprite()->getTextureRect(), engine::Rect(20, 0, 40, 40));
    // The placeholder showed 50 * 2 = 100 units, and the 40 pixel square is scaled up to fill the
    // same 100.
    EXPECT_EQ(image->getContentSize(), engine::Size(100, 100));

    // A cached avatar is shown only once the redirect is resolved again.
    DynamicImage* again = shownImage();
    again->setFBImgData("4711", 0);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(runUntil([&] { return callbacks == 2; }));
    // Three requests from before plus one new redirect; the picture itself came from the cache.
    EXPECT_EQ(picturePeer().requestedPaths().size(), 4u);
}

TEST_F(DynamicImageTest, TheAvatarCropKeepsTheSizeShownOnScreen)
{
    // One picture and one placeholder with the crop and scale they must give. The crop side is the
    // shorter of w and h, and spriteScale is placeholderSide * scale divided by that side.
    struct Case {
        int w, h;
        int placeholderSide;
        float scale;
        engine::Rect rect;
        float spriteScale;
    };
    // Last row: the placeholder shows 120 * 0.5 = 60, the crop of 400 by 200 is a square of 200
    // starting at x = (400 - 200) / 2 = 100, and the scale is 60 / 200 = 0.3. In the second row
    // the spare length is vertical, so y is (300 - 100) / 2 = 100.
    const std::vector<Case> cases = {
        {200, 100, 100, 1.0f, {50, 0, 100, 100}, 1.0f},
        {100, 300, 50, 2.0f, {0, 100, 100, 100}, 1.0f},
        {64, 64, 100, 1.0f, {0, 0, 64, 64}, 100.0f / 64},
        {400, 200, 120, 0.5f, {100, 0, 200, 200}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        DynamicImage* image = shownImage(c.placeholderSide, c.scale);
        // Taken before the load, because the node must keep this size whatever the picture's own
        // size is.
        const engine::Size shown = image->getContentSize();
        // Each row writes to the same file name, so a load has to show the new bytes and not the
        // picture of the row before.
        image->loadFromLocal(picture("avatar", c.w, c.h));
        engine::Sprite* sprite = image->getPictureSprite();
        EXPECT_EQ(sprite->getTextureRect(), c.rect);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.spriteScale);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.spriteScale);
        EXPECT_NEAR(image->getContentSize().width, shown.width, 1e-3);
        EXPECT_NEAR(image->getContentSize().height, shown.height, 1e-3);
    }
}

TEST_F(DynamicImageTest, AnUnloadableAvatarIsDeletedButOtherKindsStayCached)
{
    const std::string broken = externalPath() + Constants::FOLDER_CUSTOM + "broken";
    writeFile(broken, "<html>not a picture</html>");
    DynamicImage* avatar = shownImage();
    avatar->loadFromLocal(broken);
    // With the file gone, a later request for this avatar no longer finds a broken copy in the
    // cache.
    EXPECT_FALSE(fileExists(broken));
    EXPECT_TRUE(logged("img invalid"));
    EXPECT_EQ(textureSize(avatar), engine::Size(100, 100));

    const std::string url = "http://pictures.example/mission.png";
    const std::string mission = externalPath() + Constants::FOLDER_TASKICON + md5(url);
    // Planting the file under the hashed name makes the setter take the cached path, so the
    // made-up host is not contacted.
    writeFile(mission, "<html>not a picture</html>");
    DynamicImage* icon = shownImage();
    icon->setMissionImgData(url);
    EXPECT_TRUE(fileExists(mission));
    EXPECT_EQ(textureSize(icon), engine::Size(100, 100));

    // The two callbacks counted below come from the two unreadable files above; this call adds
    // none.
    avatar->loadFromLocal(externalPath() + "missing.png");
    EXPECT_EQ(callbacks, 2) << "a missing file changes nothing";
}

TEST_F(DynamicImageTest, GiftPicturesComeFromThePackageTheCacheOrTheGiftHost)
{
    DynamicImage* packaged = shownImage();
    packaged->setGiftImgData("gift_01.png");
    EXPECT_NE(textureSize(packaged), engine::Size(100, 100));
    EXPECT_EQ(callbacks, 0) << "a packaged gift is swapped in without layout or callback";

    DynamicImage* remote = shownImage();
    remote->setGiftImgData("rose.png");
    // The name is not in the package, so an address is needed, and without one the node does not
    // start waiting.
    EXPECT_EQ(remote->getCurTaskPath(), "") << "no download without the configuration's URL record";

    configureUrls(picturePeer().url("/gifts/"), picturePeer().url("/icons/"));
    picturePeer().setReply("/gifts/rose.png", {200, pngBytes(12, 12), "", Mode::Normal});
    remote->setGiftImgData("rose.png");
    // Unlike other kinds, a gift is cached under its own name and not under a hash. That is why
    // the names below, which contain path parts or are empty, must be refused.
    EXPECT_EQ(remote->getCurTaskPath(), externalPath() + Constants::FOLDER_GIFT + "rose.png");
    ASSERT_TRUE(runUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(textureSize(remote), engine::Size(12, 12));

    for (const char* name : {"../rose.png", "..", "sub/rose.png", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        DynamicImage* refused = shownImage();
        refused->setGiftImgData(name);
        EXPECT_EQ(refused->getCurTaskPath(), "");
        EXPECT_EQ(textureSize(refused), engine::Size(100, 100));
    }
    settleDownloads();
    // Settling first gives any wrongly queued job time to show up; only the one real gift was
    // requested.
    EXPECT_EQ(picturePeer().requestedPaths(), (std::vector<std::string>{"/gifts/rose.png", "/sentinel.png"}));
}

TEST_F(DynamicImageTest, CustomAvatarsPostersAndPreDownloads)
{
    DynamicImage* avatar = shownImage();
    avatar->setCustomImgData("5551");
    EXPECT_EQ(avatar->getCurTaskPath(), "") << "no download without the configuration's URL record";
    configureUrls(picturePeer().url("/gifts/"), picturePeer().url("/icons/"));
    picturePeer().setReply("/icons/5551.jpg", {200, pngBytes(60, 90), "", Mode::Normal});
    avatar->setCustomImgData("5551");
    // The hash covers the whole address, made of the icon base, the id and ".jpg".
    EXPECT_EQ(avatar->getCurTaskPath(),
              externalPath() + Constants::FOLDER_CUSTOM + md5(picturePeer().url("/icons/5551.jpg")));
    ASSERT_TRUE(runUntil([&] { return callbacks == 1; }));
    // The 60 by 90 picture is cropped to its centred square: y is (90 - 60) / 2 = 15.
    EXPECT_EQ(avatar->getPictureSprite()->getTextureRect(), engine::Rect(0, 15, 60, 60));

    const std::string posterUrl = picturePeer().url("/posters/daily.png");
    picturePeer().setReply("/posters/daily.png", {200, pngBytes(40, 10), "", Mode::Normal});
    DynamicImage* poster = shownImage();
    poster->setPostPicData(posterUrl, 4);
    // The second argument picks the prefix of the file name; 4 gives "post_dailyoffer_".
    EXPECT_EQ(poster->getCurTaskPath(),
              externalPath() + Constants::FOLDER_POST + "post_dailyoffer_" + md5(posterUrl));
    ASSERT_TRUE(runUntil([&] { return callbacks == 2; }));
    // A poster is shown whole: 40 by 10 stays uncropped, unlike the avatar above.
    EXPECT_EQ(textureSize(poster), engine::Size(40, 10));

    const std::string offerUrl = picturePeer().url("/offers/a.png");
    picturePeer().setReply("/offers/a.png", {200, pngBytes(24, 8), "", Mode::Normal});
    DynamicImage* offer = shownImage();
    offer->setPreDownloadImg(offerUrl);
    // The result is announced, but under id -1, which matches no node, so even the node that asked
    // keeps its placeholder.
    settleDownloads();
    EXPECT_EQ(callbacks, 2) << "a pre-download is shown by no node";
    EXPECT_EQ(textureSize(offer), engine::Size(100, 100));
    DynamicImage* later = shownImage();
    // The file is in the cache by now, so the same setter shows it at once.
    later->setPreDownloadImg(offerUrl);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(textureSize(later), engine::Size(24, 8));
}

TEST_F(DynamicImageTest, EmptyArgumentsAndTheEmptyNode)
{
    configureUrls(picturePeer().url("/gifts/"), picturePeer().url("/icons/"));
    DynamicImage* image = shownImage();
    // The URL record is loaded above, so it is the empty argument, not a missing address base,
    // that keeps each setter from starting a download.
    image->setMissionImgData("");
    image->setPostPicData("", 1);
    image->setPreDownloadImg("");
    image->setCustomImgData("");
    EXPECT_EQ(image->getCurTaskPath(), "");
    EXPECT_EQ(textureSize(image), engine::Size(100, 100));

    // A node made without a placeholder has no sprite until setDefaultImage() gives it one, and
    // then takes that picture's size.
    DynamicImage* empty = DynamicImage::createDynamicImage();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPictureSprite(), nullptr);
    empty->setDefaultImage(picture("shown", 14, 6));
    ASSERT_NE(empty->getPictureSprite(), nullptr);
    EXPECT_EQ(empty->getContentSize(), engine::Size(14, 6));
    // Ids must differ because results are matched to nodes by them.
    EXPECT_NE(empty->getImageId(), image->getImageId());
}

} // namespace
} // namespace transfertest
