#include "engine/render/RowShrinker.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>

namespace wd {
namespace {

/// Of the span [from, from + length) the part [start, end) overlaps.
long long Overlap(long long from, long long length, long long start, long long end) {
    return std::max(0LL, std::min(from + length, end) - std::max(from, start));
}

}  // namespace

RowShrinker::RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight, int channels)
    : fromW_(fromWidth),
      fromH_(fromHeight),
      toW_(toWidth),
      toH_(toHeight),
      channels_(channels),
      spread_(static_cast<std::size_t>(toWidth) * channels),
      row_(spread_.size()),
      out_(static_cast<std::uint8_t*>(
               std::malloc(static_cast<std::size_t>(toWidth) * toHeight * channels)),
           std::free) {
    assert(toWidth <= fromWidth && toHeight <= fromHeight && toWidth > 0 && toHeight > 0);
    if (!out_) throw std::bad_alloc();
    // In whole numbers: image texel x spans [x * toW, (x + 1) * toW), result texel x spans
    // [x * fromW, (x + 1) * fromW); so with rows.
    taps_.resize(static_cast<std::size_t>(toWidth));
    for (int x = 0; x < toWidth; ++x) {
        const long long start = static_cast<long long>(x) * fromW_, end = start + fromW_;
        Tap& tap = taps_[static_cast<std::size_t>(x)];
        tap.first = static_cast<int>(start / toW_);
        for (int sx = tap.first; sx < fromW_ && static_cast<long long>(sx) * toW_ < end; ++sx) {
            weights_.push_back(
                static_cast<float>(Overlap(static_cast<long long>(sx) * toW_, toW_, start, end)) /
                static_cast<float>(fromW_));
            ++tap.count;
        }
    }
}

void RowShrinker::Spread(const std::uint8_t* row) {
    const float* weight = weights_.data();
    for (int x = 0; x < toW_; ++x) {
        const Tap& tap = taps_[static_cast<std::size_t>(x)];
        float* sum = spread_.data() + static_cast<std::size_t>(x) * channels_;
        std::fill(sum, sum + channels_, 0.0f);
        const std::uint8_t* texel = row + static_cast<std::size_t>(tap.first) * channels_;
        for (int i = 0; i < tap.count; ++i, ++weight, texel += channels_)
            for (int c = 0; c < channels_; ++c) sum[c] += *weight * texel[c];
    }
}

void RowShrinker::Accumulate(float weight) {
    for (std::size_t i = 0; i < row_.size(); ++i) row_[i] += weight * spread_[i];
}

void RowShrinker::FinishRow() {
    std::uint8_t* out = out_.get() + static_cast<std::size_t>(rowsOut_) * row_.size();
    for (std::size_t i = 0; i < row_.size(); ++i)
        out[i] = static_cast<std::uint8_t>(std::min(255.0f, row_[i] + 0.5f));
    std::fill(row_.begin(), row_.end(), 0.0f);
    ++rowsOut_;
}

void RowShrinker::Add(const std::uint8_t* row) {
    assert(rowsIn_ < fromH_);
    if (fromW_ == toW_ && fromH_ == toH_) {
        std::memcpy(out_.get() + static_cast<std::size_t>(rowsIn_++) * row_.size(), row,
                    row_.size());
        return;
    }
    Spread(row);
    // This row spans [y * toH, (y + 1) * toH) and a result row [r * fromH, (r + 1) * fromH):
    // it reaches into at most two result rows, as the result is no taller.
    const long long start = static_cast<long long>(rowsIn_) * toH_, end = start + toH_;
    ++rowsIn_;
    while (rowsOut_ < toH_) {
        const long long rowStart = static_cast<long long>(rowsOut_) * fromH_;
        const long long rowEnd = rowStart + fromH_;
        Accumulate(static_cast<float>(Overlap(start, toH_, rowStart, rowEnd)) /
                   static_cast<float>(fromH_));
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
