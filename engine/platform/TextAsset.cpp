/*
 * Reads a whole file into memory, turning each failure it detects into an Error, and hands the
 * text over without its byte-order mark.
 */
#include "engine/platform/TextAsset.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace wd {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TextAsset::TextAsset(std::filesystem::path path, std::string text)
    : path_(std::move(path)), text_(std::move(text)) {}

TextAsset TextAsset::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With `error` passed, a missing path yields false instead of throwing; the open below reports
    // it.
    if (std::filesystem::is_directory(file, error)) {
        throw Error("text asset " + file.string() + ": is a folder, not a file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Error("text asset " + file.string() + ": cannot open: " + std::strerror(errno));
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw Error("text asset " + file.string() + ": read failed: " + std::strerror(errno));
    }
    // Searching back from 0 matches only at the very start; later marks stay.
    if (text.rfind(kByteOrderMark, 0) == 0) {
        text.erase(0, std::strlen(kByteOrderMark));
    }
    return TextAsset(file, std::move(text));
}

}  // namespace wd
