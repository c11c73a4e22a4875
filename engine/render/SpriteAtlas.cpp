#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <stdexcept>

#include "engine/render/SpriteManifest.h"

namespace wd {
namespace {

struct Sheet {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> mask;
};

std::string MaskPathFor(const std::filesystem::path& sheet) {
    std::filesystem::path mask = sheet;
    mask.replace_extension(".mask" + sheet.extension().string());
    return mask.string();
}

Sheet LoadSheet(const std::filesystem::path& path) {
    Sheet sheet{Texture::Load(path.string()), nullptr};
    const std::string maskPath = MaskPathFor(path);
    if (std::filesystem::exists(maskPath)) {
        sheet.mask = Texture::LoadAlpha(maskPath);
        if (sheet.mask->Width() != sheet.texture->Width() ||
            sheet.mask->Height() != sheet.texture->Height()) {
            throw std::runtime_error("fur mask " + maskPath + " is not the size of its sheet");
        }
    }
    return sheet;
}

}  // namespace

SpriteAtlas SpriteAtlas::Load(const std::string& manifestPath) {
    const SpriteManifest manifest = SpriteManifest::Read(manifestPath);
    const std::filesystem::path folder = std::filesystem::path(manifestPath).parent_path();
    std::map<std::string, Sheet> sheets;
    SpriteAtlas atlas;
    for (const SpriteManifest::Entry& e : manifest.Entries()) {
        const std::string where = manifestPath + ":" + std::to_string(e.line);
        auto found = sheets.find(e.sheet);
        if (found == sheets.end()) {
            try {
                found = sheets.emplace(e.sheet, LoadSheet(folder / e.sheet)).first;
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(where + ": " + error.what());
            }
        }
        const Sheet& sheet = found->second;
        if (e.rect.x + e.rect.width > sheet.texture->Width() ||
            e.rect.y + e.rect.height > sheet.texture->Height()) {
            throw std::runtime_error(where + ": rect of '" + e.name + "' lies outside " + e.sheet +
                                     " (" + std::to_string(sheet.texture->Width()) + "x" +
                                     std::to_string(sheet.texture->Height()) + ")");
        }
        atlas.sprites_.emplace(
            e.name, Sprite(sheet.texture, e.rect, e.pivot, e.pixelsPerUnit, sheet.mask, e.trim));
    }
    atlas.sheetCount_ = static_cast<int>(sheets.size());
    return atlas;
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
