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
    /// `channels` bytes a texel, premultiplied if they have alpha; the result is no larger
    /// than the image either way.
    RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight, int channels);

    /// The next row of the image, `fromWidth` texels.
    void Add(const std::uint8_t* row);
    /// The result, once every row was added.
    Texture::Pixels Take();

private:
    struct Tap {
        int first = 0;  ///< the first image texel a result texel covers
        int count = 0;
    };
    void Spread(const std::uint8_t* row);
    void Accumulate(float weight);
    void FinishRow();

    int fromW_, fromH_, toW_, toH_, channels_;
    std::vector<Tap> taps_;
    std::vector<float> weights_;  ///< each tap's share of the image texels it covers, in order
    std::vector<float> spread_;   ///< the current row shrunk across
    std::vector<float> row_;      ///< the result row being summed
    int rowsIn_ = 0, rowsOut_ = 0;
    Texture::Pixels out_;
};

}  // namespace wd
