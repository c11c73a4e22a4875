#include "engine/render/PngCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace wd {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t Crc32(const unsigned char* bytes, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

std::string PngDamage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};  // the image reader names a missing file
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.size() < sizeof kSignature || std::memcmp(data.data(), kSignature, sizeof kSignature) != 0) return {};
    std::size_t at = sizeof kSignature;
    bool first = true;
    bool pixels = false;
    while (true) {
        // Length, type, the data, then the CRC of type and data.
        if (data.size() - at < 12) return "cut short before its end chunk";
        const std::uint32_t length = BigEndian32(&data[at]);
        const unsigned char* type = &data[at + 4];
        if (length > data.size() - at - 12) return "cut short inside a chunk";
        if (Crc32(type, length + 4) != BigEndian32(type + 4 + length)) return "a chunk does not match its CRC";
        const std::string name(type, type + 4);
        if (first && name != "IHDR") return "it does not start with its header chunk";
        first = false;
        pixels = pixels || name == "IDAT";
        at += 12 + length;
        if (name == "IEND") return pixels ? std::string() : "it holds no image data";
    }
}

}  // namespace wd
