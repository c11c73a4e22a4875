// check_tables CATALOGUE MESSAGES FONT...: checks the shipped tables against the folders'
// templates and patterns, and their characters against the game's fonts, and prints each fault
// as "file:line:column: message", the way a compiler does, so that an editor jumps to it.
// Exits 1 when there is any fault, 2 when a file cannot be read.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "content/Roster.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Font.h"
#include "game/data/CatalogueChecker.h"

namespace {

using wd::game::CatalogueChecker;

int Report(const std::vector<CatalogueChecker::Issue>& issues) {
    for (const CatalogueChecker::Issue& issue : issues)
        std::fprintf(stderr, "%s\n", issue.ToString().c_str());
    return static_cast<int>(issues.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s CATALOGUE.csv MESSAGES.csv FONT...\n", argv[0]);
        return 2;
    }
    try {
        const wd::TextAsset catalogue = wd::TextAsset::Load(argv[1]);
        const wd::TextAsset messages = wd::TextAsset::Load(argv[2]);
        int faults = Report(CatalogueChecker::CheckCatalogue(
            argv[1], catalogue.Text(), wd::content::roster::CheckerFolders()));
        faults += Report(CatalogueChecker::CheckMessages(argv[2], messages.Text()));
        for (int i = 3; i < argc; ++i) {
            const std::unique_ptr<wd::Font> font = wd::Font::Load(argv[i]);
            const std::string name = std::filesystem::path(argv[i]).filename().string();
            const auto drawable = [&](char32_t c) { return font->HasGlyph(c); };
            faults +=
                Report(CatalogueChecker::CheckGlyphs(argv[1], catalogue.Text(), name, drawable));
            faults +=
                Report(CatalogueChecker::CheckGlyphs(argv[2], messages.Text(), name, drawable));
        }
        return faults == 0 ? 0 : 1;
    } catch (const std::runtime_error& e) {  // a table or a font that cannot be read
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
