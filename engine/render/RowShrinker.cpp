#include "engine/render/RowShrinker.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace wd {
namespace {

/// Of the span [from, from + length) the part [start, end) overlaps.
long long Overlap(long long from, long long length, long long start, long long end) {
    return std::max(0LL, std::min(from + length, end) - std::max(from, start));
}

/// (Pointers restricted: the bytes written could otherwise be anything read, which the
/// compiler would read again at every texel.)
/// Each result texel of a row from the summed columns: the columns it covers weighted by
/// how much of each, divided and rounded (a multiplication by `reciprocal`, 2^40 over the
/// divisor). Made for a fixed number of channels, so that the inner loops unroll: this
/// runs for every texel of every sheet.
template <int Channels>
void SpreadRow(const std::uint32_t* __restrict columns, int toW, const int* __restrict first,
               const int* __restrict count, const std::uint32_t* __restrict weight,
               std::uint64_t half, std::uint64_t reciprocal, std::uint8_t* __restrict out) {
    for (int x = 0; x < toW; ++x, out += Channels) {
        const std::uint32_t* texel = columns + static_cast<std::size_t>(first[x]) * Channels;
        std::uint32_t sum[Channels] = {};
        for (int i = 0; i < count[x]; ++i, ++weight, texel += Channels)
            for (int c = 0; c < Channels; ++c) sum[c] += *weight * texel[c];
        for (int c = 0; c < Channels; ++c)
            out[c] = static_cast<std::uint8_t>(((sum[c] + half) * reciprocal) >> 40);
    }
}

}  // namespace

RowShrinker::RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight, int channels)
    : fromW_(fromWidth),
      fromH_(fromHeight),
      toW_(toWidth),
      toH_(toHeight),
      channels_(channels),
      tapFirst_(static_cast<std::size_t>(toWidth)),
      tapCount_(static_cast<std::size_t>(toWidth)),
      columns_(static_cast<std::size_t>(fromWidth) * channels),
      out_(static_cast<std::uint8_t*>(
               std::malloc(static_cast<std::size_t>(toWidth) * toHeight * channels)),
           std::free) {
    assert(toWidth <= fromWidth && toHeight <= fromHeight && toWidth > 0 && toHeight > 0);
    assert(channels == 1 || channels == 4);
    // A result texel's sum, 255 at most times fromW * fromH, must fit in 32 bits.
    if (static_cast<long long>(fromWidth) * fromHeight > 0xffffffffLL / 255)
        throw std::runtime_error("an image of " + std::to_string(fromWidth) + "x" +
                                 std::to_string(fromHeight) + " texels is too large to shrink");
    if (!out_) throw std::bad_alloc();
    // In whole numbers: image texel x spans [x * toW, (x + 1) * toW), result texel x spans
    // [x * fromW, (x + 1) * fromW); so with rows.
    for (int x = 0; x < toWidth; ++x) {
        const long long start = static_cast<long long>(x) * fromW_, end = start + fromW_;
        const auto i = static_cast<std::size_t>(x);
        tapFirst_[i] = static_cast<int>(start / toW_);
        for (int sx = tapFirst_[i]; sx < fromW_ && static_cast<long long>(sx) * toW_ < end; ++sx) {
            weights_.push_back(static_cast<std::uint32_t>(
                Overlap(static_cast<long long>(sx) * toW_, toW_, start, end)));
            ++tapCount_[i];
        }
    }
}

void RowShrinker::Accumulate(const std::uint8_t* row, std::uint32_t weight) {
    // Restricted: a byte could otherwise be any of the sums, and the loop would not vectorise.
    const std::uint8_t* __restrict from = row;
    std::uint32_t* __restrict sums = columns_.data();
    const std::size_t n = columns_.size();
    for (std::size_t i = 0; i < n; ++i) sums[i] += weight * from[i];
}

void RowShrinker::FinishRow() {
    const std::uint64_t divisor = static_cast<std::uint64_t>(fromW_) * fromH_;
    const std::uint64_t reciprocal = ((std::uint64_t{1} << 40) + divisor / 2) / divisor;
    std::uint8_t* out = out_.get() + static_cast<std::size_t>(rowsOut_) *
                                         static_cast<std::size_t>(toW_) * channels_;
    (channels_ == 4 ? SpreadRow<4> : SpreadRow<1>)(columns_.data(), toW_, tapFirst_.data(),
                                                   tapCount_.data(), weights_.data(), divisor / 2,
                                                   reciprocal, out);
    std::fill(columns_.begin(), columns_.end(), 0);
    ++rowsOut_;
}

void RowShrinker::Add(const std::uint8_t* row) {
    assert(rowsIn_ < fromH_);
    if (fromW_ == toW_ && fromH_ == toH_) {
        std::memcpy(out_.get() + static_cast<std::size_t>(rowsIn_++) * columns_.size(), row,
                    columns_.size());
        return;
    }
    // This row spans [y * toH, (y + 1) * toH) and a result row [r * fromH, (r + 1) * fromH):
    // it reaches into at most two result rows, as the result is no taller.
    const long long start = static_cast<long long>(rowsIn_) * toH_, end = start + toH_;
    ++rowsIn_;
    while (rowsOut_ < toH_) {
        const long long rowStart = static_cast<long long>(rowsOut_) * fromH_;
        const long long rowEnd = rowStart + fromH_;
        Accumulate(row, static_cast<std::uint32_t>(Overlap(start, toH_, rowStart, rowEnd)));
        if (end < rowEnd) break;
        FinishRow();
        if (end == rowEnd) break;
    }
}

Texture::Pixels RowShrinker::Take() {
    assert(rowsIn_ == fromH_);
    return std::move(out_);
}

}  // namespace wd
