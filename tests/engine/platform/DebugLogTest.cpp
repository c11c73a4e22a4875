#include "engine/platform/DebugLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/TempFolder.h"

namespace wd {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DebugLog, LinesReachTheFileAtOnceAndAreAppended) {
  const test::TempFolder folder;
  const auto file = folder / "debug.log";
  std::ofstream(file) << "from the last launch\n";
  DebugLog log(file);
  log.SetEchoToStderr(false);
  log.Write("limit1:(-2.8, -5)");
  EXPECT_EQ(ReadAll(file), "from the last launch\nlimit1:(-2.8, -5)\n") << "flushed before Write returns";
  log.Write("DataVersion:1, FirstLaunchDate:2024/05/01 10:00:00");
  EXPECT_EQ(ReadAll(file),
            "from the last launch\nlimit1:(-2.8, -5)\nDataVersion:1, FirstLaunchDate:2024/05/01 10:00:00\n");
}

TEST(DebugLog, ListenerSeesLinesAndStderrCanBeSilenced) {
  DebugLog log;
  std::vector<std::string> lines;
  log.SetListener([&](const std::string& line) { lines.push_back(line); });
  log.SetEchoToStderr(false);
  ::testing::internal::CaptureStderr();
  log.Write("quiet");
  log.SetEchoToStderr(true);
  log.Write("loud");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "loud\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"quiet", "loud"}));
}

TEST(DebugLog, AFileThatCannotOpenLeavesStderr) {
  const test::TempFolder folder;
  ::testing::internal::CaptureStderr();
  DebugLog log(folder / "no-such-folder" / "debug.log");
  log.Write("still here");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no-such-folder/debug.log"), std::string::npos) << err;
  EXPECT_NE(err.find("still here\n"), std::string::npos) << err;
}

// A stored value echoed into the log is one short line whatever it holds.
TEST(DebugLog, ExcerptsAreQuotedEscapedAndBounded) {
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"neko,0.5,1", "\"neko,0.5,1\""},
      {std::string("a\nb\0\"\\\xe3", 7), "\"a\\x0ab\\x00\\x22\\x5c\\xe3\""},
      {std::string(10'000'000, 'x'), "\"" + std::string(64, 'x') + "\"... (10000000 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DebugLog::Excerpt(c.text), c.excerpt);
}

}  // namespace
}  // namespace wd
