// A mapped file shows exactly the file's bytes, no more: a font reader trusts the size it is
// given.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/MappedFile.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

TEST(MappedFile, ShowsEveryByteOfTheFileAndNoMore) {
    test::TempFolder dir;
    // Empty (nothing to map), one byte, and a size that ends inside a page.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{10001}}) {
        std::vector<unsigned char> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
        const std::string path = (dir / ("file" + std::to_string(size))).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        const MappedFile file(path);
        EXPECT_EQ(std::vector<unsigned char>(file.Bytes().begin(), file.Bytes().end()), bytes)
            << size << " bytes";
    }
}

}  // namespace
}  // namespace wd
