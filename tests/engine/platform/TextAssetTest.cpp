/*
 * Loads small files written by the tests and compares the text, name and path that come back.
 * Contents must arrive byte for byte, apart from a byte order mark at the very start, and a failed
 * load must say which path it was.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TextAsset.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

TEST(TextAsset, ReadsTheWholeFileBytesAsTheyAre) {
    const test::TempFolder folder;
    const auto file = folder / "catalogue.csv";
    const std::string text = "id,name\r\n1,ミケ\n\n2,\"Tama, the cat\"\n";
    std::ofstream(file, std::ios::binary) << text;
    const TextAsset asset = TextAsset::Load(file);
    EXPECT_EQ(asset.Text(), text);
    EXPECT_EQ(asset.Name(), "catalogue");
    EXPECT_EQ(asset.Path(), file);
}

TEST(TextAsset, DropsALeadingByteOrderMarkOnly) {
    const test::TempFolder folder;
    const auto file = folder / "message.csv";
    // The same three bytes stand at both ends; those at the end are content and stay.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFkey,ja\n\xEF\xBB\xBF";
    EXPECT_EQ(TextAsset::Load(file).Text(), "key,ja\n\xEF\xBB\xBF");
}

TEST(TextAsset, AMissingOrUnreadableFileNamesThePath) {
    const test::TempFolder folder;
    // The folder itself is the unreadable case: on Linux a directory can be opened for reading,
    // and the error may come only with the read.
    for (const auto& path : {folder / "absent.csv", folder.Path()}) {
        SCOPED_TRACE(path);
        try {
            TextAsset::Load(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const TextAsset::Error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace wd
