/*
 * Feeds short manifest texts to SpriteManifest::Parse and checks the entries it returns or the
 * message of the error it throws. Good input is checked field by field, including the line number
 * each entry keeps. Bad input must raise a std::runtime_error that begins with the file name and
 * line, and a file that cannot be read must be named as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/SpriteManifest.h"

namespace wd {
namespace {

// The second entry separates its name with a tab and ends in a carriage return, so both must count
// as blank space and not stick to a field.
TEST(SpriteManifest, ReadsEntriesSkippingCommentsAndBlankLines) {
    const SpriteManifest m = SpriteManifest::Parse(
        "# cats\n"
        "\n"
        "neko_walk_0 cats.png 0 16 64 48 0.5 0 100  # first frame\n"
        "balloon_red\tballoons.png 8 8 32 40 0.5 0.25 64\r\n",
        "sprites.txt");
    ASSERT_EQ(m.Entries().size(), 2u);
    const SpriteManifest::Entry& neko = m.Entries()[0];
    EXPECT_EQ(neko.name, "neko_walk_0");
    EXPECT_EQ(neko.sheet, "cats.png");
    EXPECT_EQ(neko.rect.y, 16);
    EXPECT_EQ(neko.rect.height, 48);
    EXPECT_FLOAT_EQ(neko.pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(neko.pixelsPerUnit, 100.0f);
    EXPECT_EQ(neko.line, 3);
    EXPECT_EQ(m.Entries()[1].line, 4);
    EXPECT_FLOAT_EQ(m.Entries()[1].pivot.y, 0.25f);
}

TEST(SpriteManifest, TrimIsOptionalAndDefaultsToTheRect) {
    const SpriteManifest m = SpriteManifest::Parse(
        "neko cats.png 0 16 64 48 0.5 0 100 4 20 50 40\n"
        "key items.png 8 8 32 40 0.5 0.25 64\n"
        "ghost items.png 40 8 8 8 0.5 0.5 64 44 12 0 0\n",
        "sprites.txt");
    ASSERT_EQ(m.Entries().size(), 3u);
    // Trims are given in sheet texels, not relative to the rect: y 20 lies 4 below the rect's top
    // at 16.
    const PixelRect& trim = m.Entries()[0].trim;
    EXPECT_EQ(trim.x, 4);
    EXPECT_EQ(trim.y, 20);
    EXPECT_EQ(trim.width, 50);
    EXPECT_EQ(trim.height, 40);
    const PixelRect& whole = m.Entries()[1].trim;
    EXPECT_EQ(whole.x, 8);
    EXPECT_EQ(whole.y, 8);
    EXPECT_EQ(whole.width, 32);
    EXPECT_EQ(whole.height, 40);
    EXPECT_EQ(m.Entries()[2].trim.width, 0) << "a sprite with nothing to show is allowed";
}

TEST(SpriteManifest, BadLinesNameFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // The trim cases step just outside the rect, which spans 8..72 on both axes: x 7 starts one
    // texel too early, and 8 + 65 ends at 73, one too late.
    const Case cases[] = {
        {"neko cats.png 0 0 64",
         "missing H (expected NAME SHEET X Y W H PIVOT_X PIVOT_Y PPU [TRIM_X TRIM_Y TRIM_W "
         "TRIM_H])"},
        {"neko", "missing SHEET"},
        {"neko cats.png 0 0 64 sixty 0.5 0 100", "H must be a number"},
        {"neko cats.png 0 0 64 64 0.5 0 100 7", "missing TRIM_Y"},
        {"neko cats.png 0 0 64 64 0.5 0 100 0 0 64 64 7", "unexpected '7' after TRIM_H"},
        {"neko cats.png 0 0 64 64 0.5 0 100 0 0 8 eight", "TRIM_H must be a number"},
        {"neko cats.png 8 8 64 64 0.5 0 100 7 8 10 10", "trim must lie inside the rect"},
        {"neko cats.png 8 8 64 64 0.5 0 100 8 8 65 10", "trim must lie inside the rect"},
        {"neko cats.png 8 8 64 64 0.5 0 100 8 8 10 -1", "trim must lie inside the rect"},
        {"neko cats.png 0 0 0 64 0.5 0 100", "W, H > 0"},
        {"neko cats.png -1 0 64 64 0.5 0 100", "X, Y >= 0"},
        {"neko cats.png 0 0 64 64 0.5 0 0", "PPU must be positive"},
        {"neko cats.png 0 0 64 64 0.5x 0 100", "PIVOT_X must be a number"},
    };
    for (const Case& c : cases) {
        try {
            SpriteManifest::Parse(std::string("# header\n") + c.line + "\n", "art/sprites.txt");
            // Reached only if Parse did not throw. ADD_FAILURE records the failure without
            // throwing, so the loop goes on to the other cases.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 matches only at the start of the message.
            EXPECT_EQ(message.rfind("art/sprites.txt:2: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(SpriteManifest, RepeatedNameIsAnError) {
    EXPECT_THROW(
        {
            try {
                SpriteManifest::Parse(
                    "a s.png 0 0 1 1 0 0 1\nb s.png 0 0 1 1 0 0 1\na s.png 0 0 1 1 0 0 1\n",
                    "m.txt");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("m.txt:3: sprite 'a' is already defined"),
                          std::string::npos);
                throw;
            }
        },
        std::runtime_error);
}

TEST(SpriteManifest, MissingFileIsNamed) {
    try {
        SpriteManifest::Read("/nonexistent/sprites.txt");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/sprites.txt"), std::string::npos);
    }
}

}  // namespace
}  // namespace wd
