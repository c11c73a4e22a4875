#pragma once
// Shrinks an image handed over a row at a time, top row first, as a decoder produces it: each
// texel of the result is the mean of the area of the image it covers (the parts of texels it
// covers count by how much), so no edge moves and nothing is lost or doubled whatever the
// ratio, and the image is never held whole at its own size.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace wd {

class RowShrinker {
public:
    /// `channels` (1 or 4) bytes a texel, premultiplied if they have alpha; the result is no
    /// larger than the image either way. Throws std::runtime_error for an image of more than
    /// 16.8 million texels (4096 x 4096), whose sums would not fit.
    RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight, int channels);

    /// The next row of the image, `fromWidth` texels.
    void Add(const std::uint8_t* row);
    /// The result, once every row was added.
    Texture::Pixels Take();

private:
    void Accumulate(const std::uint8_t* row, std::uint32_t weight);
    void FinishRow();

    int fromW_, fromH_, toW_, toH_, channels_;
    std::vector<int> tapFirst_;  ///< of each result texel, the first image texel it covers
    std::vector<int> tapCount_;  ///< and how many
    /// How much of each image texel each tap covers, in order: in whole numbers, a result
    /// texel's add up to fromW, a result row's to fromH.
    std::vector<std::uint32_t> weights_;
    /// The image rows under the result row being made, summed down each column by weight.
    std::vector<std::uint32_t> columns_;
    int rowsIn_ = 0, rowsOut_ = 0;
    Texture::Pixels out_;
};

}  // namespace wd
