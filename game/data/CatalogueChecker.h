#pragma once
// Checks the shipped tables against what the game needs: every catalogue row's kind, template
// and pattern exist in its folder, the rows the game requires are there, ids are unique, and
// every message key has a row, and the font draws every character. Each fault names file, line
// and column. Used by the tests and the build's table check.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/FolderType.h"

namespace wd::game {

class CatalogueChecker {
public:
    /// What one folder offers the catalogue's rows of its kind.
    struct FolderContents {
        /// Ordinary templates (template1Array) and big ones (template2Array).
        int templates = 0;
        int bigTemplates = 0;
        /// Pattern textures (its own or the folder's it shares them with).
        int textures = 0;
    };
    using Folders = std::map<game::FolderType, FolderContents>;

    struct Issue {
        std::string file;
        int line = 0;
        int column = 0;
        std::string message;
        /// "file:line:column: message".
        std::string ToString() const;
    };

    /// The faults of a catalogue text (two header lines, then rows) against the folders.
    static std::vector<Issue> CheckCatalogue(const std::string& file, const std::string& text,
                                             const Folders& folders);
    /// The faults of a message table text (one header line, then rows): bad rows, missing keys.
    static std::vector<Issue> CheckMessages(const std::string& file, const std::string& text);
    /// A fault for each character of a table text that the font named `fontName` cannot draw
    /// (`drawable` false): on screen it would be the font's missing-glyph box.
    static std::vector<Issue> CheckGlyphs(const std::string& file, const std::string& text,
                                          const std::string& fontName,
                                          const std::function<bool(char32_t)>& drawable);
};

}  // namespace wd::game
