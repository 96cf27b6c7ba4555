/*
 * Checks how a relative or absolute name is turned into the path of an existing file, and how
 * files are read whole. A test gets a fresh temporary folder as asset root, and lookups run
 * against the files it writes there. A name that leads to no file gives an empty string, for paths
 * and for contents alike.
 */
#include "engine/FileUtils.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setAssetRoot(root);
    }

    void write(const std::string& relative, const std::string& bytes) {
        // The stream would not create missing folders. It closes at the end of its statement, so
        // the bytes can be read at once.
        fs::create_directories(fs::path(root + relative).parent_path());
        std::ofstream(root + relative, std::ios::binary) << bytes;
    }

    testsupport::TemporaryFolder folder{"fileutils"};
    // Must follow folder, from which it is initialised; names are appended directly, so it ends
    // with a slash.
    std::string root = folder.path();
    FileUtils files;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderBelowTheAssetRoot) {
    write("hd/image/en/a.png", "hd");
    write("image/en/a.png", "base");
    write("image/en/b.png", "base");
    // The empty entry is the asset root itself, tried after hd.
    files.setSearchPaths({"hd", ""});

    EXPECT_EQ(files.fullPathForFilename("image/en/a.png"), root + "hd/image/en/a.png");
    EXPECT_EQ(files.fullPathForFilename("image/en/b.png"), root + "image/en/b.png");
    EXPECT_EQ(files.fullPathForFilename("image/tw/a.png"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_EQ(files.fullPathForFilename("image/en"), "") << "a folder is not a file";
    EXPECT_TRUE(files.isFileExist("image/en/b.png"));
    EXPECT_FALSE(files.isFileExist("image/en/c.png"));

    files.addSearchPath(root + "image", true);
    EXPECT_EQ(files.fullPathForFilename("en/a.png"), root + "image/en/a.png") << "absolute search path";
}

TEST_F(FileUtilsTest, AbsoluteNamesAreCheckedAsTheyAre) {
    write("x.txt", "x");
    EXPECT_EQ(files.fullPathForFilename(root + "x.txt"), root + "x.txt");
    EXPECT_EQ(files.fullPathForFilename(root + "y.txt"), "");
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte) {
    // The explicit length keeps the embedded NULs: 4 leading bytes, 7 of text, the written NUL and
    // the literal's own terminator make 13.
    const std::string bytes("\x05\x00\x00\x00{\"a\":1}\x00", 13);
    write("global_cfg_local", bytes);
    EXPECT_EQ(files.getStringFromFile("global_cfg_local"), bytes);
    EXPECT_EQ(files.getStringFromFile("missing"), "");
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithASlash) {
    files.setWritablePath("/tmp/quintara-writable");
    EXPECT_EQ(files.getWritablePath(), "/tmp/quintara-writable/");
    files.setWritablePath("/tmp/other/");
    EXPECT_EQ(files.getWritablePath(), "/tmp/other/");
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath().back(), '/');
}

} // namespace
