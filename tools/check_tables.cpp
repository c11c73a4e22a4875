// check_tables CATALOGUE MESSAGES: checks the shipped tables against the folders' templates
// and patterns and prints each fault as "file:line:column: message", the way a compiler does,
// so that an editor jumps to it. Exits 1 when there is any fault, 2 when a file cannot be read.
#include <cstdio>
#include <vector>

#include "content/Roster.h"
#include "engine/platform/TextAsset.h"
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CATALOGUE.csv MESSAGES.csv\n", argv[0]);
        return 2;
    }
    try {
        const wd::TextAsset catalogue = wd::TextAsset::Load(argv[1]);
        const wd::TextAsset messages = wd::TextAsset::Load(argv[2]);
        int faults = Report(CatalogueChecker::CheckCatalogue(
            argv[1], catalogue.Text(), wd::content::roster::CheckerFolders()));
        faults += Report(CatalogueChecker::CheckMessages(argv[2], messages.Text()));
        return faults == 0 ? 0 : 1;
    } catch (const wd::TextAsset::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
