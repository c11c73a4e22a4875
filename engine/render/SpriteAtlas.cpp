/*
 * Builds the name-to-sprite map from a manifest, loading a sheet at the first entry that names it
 * and sharing its textures among that sheet's sprites. Both ways of loading and the later top-up
 * run through AddSheets, which passes over sheets already in and so can run again on the same
 * atlas. Sheets loaded in one run wait in a local map until its end, while sprites go in entry by
 * entry.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <stdexcept>

#include "engine/render/SpriteManifest.h"

namespace wd {
namespace {

std::string MaskPathFor(const std::filesystem::path& sheet) {
    std::filesystem::path mask = sheet;
    mask.replace_extension(".mask" + sheet.extension().string());
    return mask.string();
}

}  // namespace

SpriteAtlas::Sheet SpriteAtlas::LoadSheet(const std::string& path) {
    Sheet sheet{Texture::Load(path), nullptr};
    const std::string maskPath = MaskPathFor(path);
    if (std::filesystem::exists(maskPath)) {
        sheet.mask = Texture::LoadAlpha(maskPath);
        // A sprite has one rect for both textures, so a mask of another size could not line up
        // with its sheet.
        if (sheet.mask->Width() != sheet.texture->Width() ||
            sheet.mask->Height() != sheet.texture->Height()) {
            throw std::runtime_error("fur mask " + maskPath + " is not the size of its sheet");
        }
    }
    return sheet;
}

SpriteAtlas SpriteAtlas::Load(const std::string& manifestPath) {
    SpriteAtlas atlas(manifestPath);
    atlas.AddSheets(false);
    return atlas;
}

SpriteAtlas SpriteAtlas::LoadSheetsPresent(const std::string& manifestPath) {
    SpriteAtlas atlas(manifestPath);
    atlas.AddSheets(true);
    return atlas;
}

void SpriteAtlas::AddSheetsLeftOut() { AddSheets(false); }

void SpriteAtlas::AddSheets(bool onlyPresent) {
    const SpriteManifest manifest = SpriteManifest::Read(manifestPath_);
    const std::filesystem::path folder = std::filesystem::path(manifestPath_).parent_path();
    std::map<std::string, Sheet> added;
    for (const SpriteManifest::Entry& e : manifest.Entries()) {
        // Tests sheets_ and not `added`: a sheet loaded earlier in this run must still let its
        // further entries through to get their sprites. That is why the merge waits until after
        // the loop.
        if (sheets_.count(e.sheet)) continue;
        const std::filesystem::path file = folder / e.sheet;
        if (onlyPresent && !std::filesystem::exists(file)) continue;
        const std::string where = manifestPath_ + ":" + std::to_string(e.line);
        auto found = added.find(e.sheet);
        if (found == added.end()) {
            try {
                found = added.emplace(e.sheet, LoadSheet(file.string())).first;
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(where + ": " + error.what());
            }
        }
        const Sheet& sheet = found->second;
        // The manifest parser has refused negative corners and empty rects, so only the far edges
        // are left: on a sheet 128 wide, x 96 with width 32 fits and x 97 does not.
        if (e.rect.x + e.rect.width > sheet.texture->Width() ||
            e.rect.y + e.rect.height > sheet.texture->Height()) {
            throw std::runtime_error(where + ": rect of '" + e.name + "' lies outside " + e.sheet +
                                     " (" + std::to_string(sheet.texture->Width()) + "x" +
                                     std::to_string(sheet.texture->Height()) + ")");
        }
        // Inserting into a std::map moves no existing node, so pointers handed out by Find stay
        // good when later sheets bring more sprites.
        sprites_.emplace(
            e.name, Sprite(sheet.texture, e.rect, e.pivot, e.pixelsPerUnit, sheet.mask, e.trim));
    }
    sheets_.merge(added);
}

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& entry : sprites_) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace wd
