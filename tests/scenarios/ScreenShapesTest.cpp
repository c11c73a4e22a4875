// The screenshots of tools/screenshots.sh at every phone and tablet shape, drawn full size in
// both languages and read back: the meadow reaches both sides (no flat bar), every text fits
// its box, every button lies wholly on the screen, and under a notch lies nothing but
// backgrounds: no cat, balloon, button or text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::scenarios {
namespace {

/// Pixels of a column closer than this to its middle one (summed over the channels) are one
/// flat colour with it.
constexpr int kBarTolerance = 6;

struct Shape {
    int width, height;
    int notch;  // pixels along the top the safe area leaves out
};

const std::filesystem::path kScripts =
    std::filesystem::path(WD_SOURCE_DIR) / "tools" / "screenshots";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One box of a print-drawn listing, in screen pixels with the origin bottom-left.
struct Drawn {
    std::string path, kind;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// What one screenshot showed: the picture, its texts as print-text listed them and what
/// print-drawn found on screen.
struct Shot {
    std::string name;
    Picture picture;
    std::vector<std::string> texts;
    std::vector<Drawn> drawn;
};

/// The script with its screenshots written into `folder`, each followed by the listings.
std::string Instrumented(const std::string& script, const std::filesystem::path& folder,
                         std::vector<std::string>& names) {
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screenshot ", 0) == 0) {
            names.push_back(line.substr(11));
            out += "screenshot " + (folder / names.back()).string() + "\nprint-text\nprint-drawn\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

/// The listings between BEGIN and END markers, one a screenshot, in order.
std::vector<std::vector<std::string>> Listings(const std::string& out, const std::string& name) {
    std::vector<std::vector<std::string>> listings;
    std::istringstream lines(out);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == name + "-begin") {
            listings.emplace_back();
            inside = true;
        } else if (line == name + "-end") {
            inside = false;
        } else if (inside) {
            listings.back().push_back(line);
        }
    }
    return listings;
}

std::vector<Drawn> ParseDrawn(const std::vector<std::string>& lines) {
    std::vector<Drawn> drawn;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        Drawn d;
        words >> d.path >> d.kind >> d.x0 >> d.y0 >> d.x1 >> d.y1;
        if (words) drawn.push_back(d);
    }
    return drawn;
}

/// Plays a tools/screenshots script at the shape and reads back every screenshot it takes.
std::vector<Shot> Play(const GameRun& game, const std::string& script, const Shape& shape,
                       const std::string& lang, const std::string& seed) {
    std::vector<std::string> names;
    const std::string text = Instrumented(ReadText(kScripts / script), game.workDir(), names);
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    std::vector<std::string> args = {"--skip-boot", "--seed",   seed, "--lang",
                                     lang,          "--screen", size};
    if (shape.notch > 0) {
        args.push_back("--safe-area");
        args.push_back("0,0," + std::to_string(shape.width) + "," +
                       std::to_string(shape.height - shape.notch));
    }
    const GameResult run = game.RunScript(text, args);
    EXPECT_EQ(run.exitCode, 0) << script << ": " << run.err;
    const auto texts = Listings(run.out, "text");
    const auto drawn = Listings(run.out, "drawn");
    std::vector<Shot> shots;
    if (texts.size() != names.size() || drawn.size() != names.size()) {
        ADD_FAILURE() << script << " did not reach every screenshot";
        return shots;
    }
    for (size_t i = 0; i < names.size(); ++i)
        shots.push_back(
            {names[i], Picture::Load(game.workDir() / names[i]), texts[i], ParseDrawn(drawn[i])});
    return shots;
}

/// Screens that are pages of their own over the whole screen, the collection's paper and the
/// video's dark screen: their edges are that page's one colour, not a bar beside the meadow.
bool APageOfItsOwn(const std::string& shot) {
    for (const char* page : {"collection.png", "detail.png", "lock.png", "video.png"})
        if (shot == page) return true;
    return false;
}

/// A box over the whole screen is a background or a backdrop that catches taps, which may
/// reach under a notch as the meadow does.
bool CoversTheScreen(const Drawn& d, const Shape& shape) {
    return d.x0 <= 0 && d.y0 <= 0 && d.x1 >= shape.width && d.y1 >= shape.height;
}

bool UnderTheNotch(const Drawn& d, const Shape& shape) {
    const float safeTop = static_cast<float>(shape.height - shape.notch);
    return d.y1 > safeTop && d.y0 < shape.height && d.x1 > 0 && d.x0 < shape.width;
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " notch " << shape.notch;
}

/// A button a player cannot reach whole: beyond an edge of the screen or under the notch. The
/// cells of a scrolled list are clipped by its viewport and scroll into reach.
bool OutOfReach(const Drawn& d, const Shape& shape) {
    constexpr float kRounding = 1;  // the boxes are printed in whole pixels
    if (d.kind != "button" || d.path.find("/Viewport/") != std::string::npos ||
        CoversTheScreen(d, shape))
        return false;
    return d.x0 < -kRounding || d.y0 < -kRounding || d.x1 > shape.width + kRounding ||
           d.y1 > shape.height - shape.notch + kRounding;
}

class ScreenShapes : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {};

TEST_P(ScreenShapes, NoBarNoTextOutOfItsBoxNoButtonOffTheScreenNothingUnderTheNotch) {
    const auto& [shape, lang] = GetParam();
    // The meadow seeded as the screenshots seed it, and a fresh first launch for the video.
    GameRun meadow, video;
    meadow.CreateStore();
    meadow.Sqlite(".read " + (kScripts / "meadow.sql").string());
    std::vector<Shot> shots = Play(meadow, "shapes.script", shape, lang, "3");
    for (Shot& shot : Play(video, "shapes-video.script", shape, lang, "8"))
        shots.push_back(std::move(shot));
    ASSERT_EQ(shots.size(), 9u);

    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        ASSERT_EQ(shot.picture.width(), shape.width);
        ASSERT_EQ(shot.picture.height(), shape.height);
        if (!APageOfItsOwn(shot.name)) {
            EXPECT_GT(shot.picture.ColumnVariety(0, kBarTolerance), 0.05)
                << "a flat bar along the left side";
            EXPECT_GT(shot.picture.ColumnVariety(shape.width - 1, kBarTolerance), 0.05)
                << "a flat bar along the right side";
        }
        for (const std::string& text : shot.texts)
            EXPECT_EQ(text.find(" overflows "), std::string::npos) << text;
        for (const Drawn& d : shot.drawn)
            EXPECT_FALSE(OutOfReach(d, shape))
                << d.path << " lies beyond the screen's safe area: (" << d.x0 << ", " << d.y0
                << ") to (" << d.x1 << ", " << d.y1 << ")";
        if (shape.notch == 0) continue;
        for (const Drawn& d : shot.drawn) {
            EXPECT_FALSE(UnderTheNotch(d, shape) && !CoversTheScreen(d, shape))
                << d.path << " (" << d.kind << ") reaches under the notch: " << d.y0 << " to "
                << d.y1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablets, ScreenShapes,
    ::testing::Combine(::testing::Values(Shape{1080, 1920, 0}, Shape{1080, 2400, 120},
                                         Shape{1170, 2532, 0}, Shape{768, 1024, 0},
                                         Shape{1536, 2048, 0}, Shape{1920, 1080, 0}),
                       ::testing::Values("en", "ja")),
    [](const ::testing::TestParamInfo<ScreenShapes::ParamType>& param) {
        const Shape& shape = std::get<0>(param.param);
        return std::to_string(shape.width) + "x" + std::to_string(shape.height) +
               (shape.notch ? "_notch_" : "_") + std::get<1>(param.param);
    });

}  // namespace
}  // namespace wd::scenarios
