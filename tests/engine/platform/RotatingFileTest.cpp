/*
 * Runs a size-capped append file against real files in a temporary folder. Each test opens a
 * RotatingFile on a path, appends lines and reads back both the current file and its older
 * generation. They cover when a rotation happens, what is left after it, and that neither opening
 * nor rotating writes through a link into another file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/platform/RotatingFile.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

// A file that can't be opened reads as an empty text, the same as an empty file, so the callers
// compare against contents they expect to be there.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RotatingFile, AWriteThatWouldPassTheCapStartsAFreshFileAndKeepsOneOlder) {
    const test::TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    std::ofstream(file) << "aaaa\n";  // from an earlier launch: counted against the cap
    // With a cap of 10, the 5 bytes on disk and 5 more make exactly 10 and stay together. The next
    // 3 would make 13, so they go to a fresh file.
    RotatingFile out(file, 10);
    ASSERT_TRUE(out.isOpen()) << out.error();
    EXPECT_TRUE(out.Append("bbbb\n"));
    EXPECT_EQ(ReadAll(file), "aaaa\nbbbb\n") << "exactly at the cap still fits";
    EXPECT_TRUE(out.Append("cc\n"));
    EXPECT_EQ(ReadAll(file), "cc\n");
    EXPECT_EQ(ReadAll(RotatingFile::OlderGeneration(file)), "aaaa\nbbbb\n");
    EXPECT_TRUE(out.Append("dddddddd\n"));
    EXPECT_EQ(ReadAll(file), "dddddddd\n");
    EXPECT_EQ(ReadAll(RotatingFile::OlderGeneration(file)), "cc\n")
        << "the oldest generation is dropped";
    EXPECT_TRUE(out.Append("a line longer than the whole cap\n"));
    EXPECT_EQ(ReadAll(file), "a line longer than the whole cap\n") << "a long line is kept whole";
}

TEST(RotatingFile, WhatIsNoPlainFileOfItsOwnIsNotWritten) {
    const test::TempFolder folder;
    const auto victim = folder / "elsewhere.txt";
    std::ofstream(victim) << "keep me\n";
    std::filesystem::create_symlink(victim, folder / "linked.log");
    // Opening a FIFO for writing normally waits until a reader turns up, and none does here, so an
    // open that waits would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo.log").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.log");
    for (const char* name : {"linked.log", "fifo.log", "folder.log"}) {
        RotatingFile out(folder / name, 1000);
        EXPECT_FALSE(out.isOpen()) << name;
        EXPECT_FALSE(out.error().empty()) << name;
        EXPECT_FALSE(out.Append("x\n")) << name;
    }
    EXPECT_EQ(ReadAll(victim), "keep me\n");
}

TEST(RotatingFile, RotationReplacesALinkInTheOlderGenerationsPlace) {
    const test::TempFolder folder;
    const auto file = folder / "debug.log";
    const auto victim = folder / "elsewhere.txt";
    std::ofstream(victim) << "keep me\n";
    std::filesystem::create_symlink(victim, RotatingFile::OlderGeneration(file));
    // The first line fills the cap of 4 exactly, so the second must rotate onto the name the link
    // holds.
    RotatingFile out(file, 4);
    ASSERT_TRUE(out.Append("one\n"));
    ASSERT_TRUE(out.Append("two\n"));
    EXPECT_EQ(ReadAll(victim), "keep me\n");
    // is_symlink looks at the name itself and does not follow it, so this tells a replaced link
    // from one that was written through.
    EXPECT_FALSE(std::filesystem::is_symlink(RotatingFile::OlderGeneration(file)));
    EXPECT_EQ(ReadAll(RotatingFile::OlderGeneration(file)), "one\n");
}

}  // namespace
}  // namespace wd
