#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/render/PngCheck.h"

namespace wd {
namespace {

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Premultiply(std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned a = rgba[i + 3];
        // Most texels of a sheet are wholly solid or wholly clear: those need no arithmetic.
        if (a == 255) continue;
        if (a == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

std::vector<std::uint8_t> Premultiplied(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> out(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    Premultiply(out.data(), out.size() / 4);
    return out;
}

Texture::Pixels Allocated(std::size_t bytes) {
    Texture::Pixels pixels(static_cast<std::uint8_t*>(std::malloc(bytes)), std::free);
    if (!pixels) throw std::bad_alloc();
    return pixels;
}

/// Each texel of the `toW` x `toH` result is the mean of the texels of `rgba` it covers.
Texture::Pixels Shrunk(const std::uint8_t* rgba, int fromW, int fromH, int toW, int toH) {
    Texture::Pixels out = Allocated(static_cast<std::size_t>(toW) * toH * 4);
    for (int y = 0; y < toH; ++y) {
        const int y0 = y * fromH / toH, y1 = std::max(y0 + 1, (y + 1) * fromH / toH);
        for (int x = 0; x < toW; ++x) {
            const int x0 = x * fromW / toW, x1 = std::max(x0 + 1, (x + 1) * fromW / toW);
            unsigned sum[4] = {};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = rgba + (static_cast<std::size_t>(sy) * fromW + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* q = out.get() + (static_cast<std::size_t>(y) * toW + x) * 4;
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

/// One of the few places where a file may be decoding: held for a decoding's whole run.
class DecoderTurn {
public:
    DecoderTurn() { Places().acquire(); }
    ~DecoderTurn() { Places().release(); }
    DecoderTurn(const DecoderTurn&) = delete;
    DecoderTurn& operator=(const DecoderTurn&) = delete;

private:
    static std::counting_semaphore<>& Places() {
        static std::counting_semaphore<> places(2);
        return places;
    }
};

}  // namespace

Texture::Texture(int width, int height, Wrap wrap)
    : width_(width), height_(height), wrap_(wrap), serial_(NextSerial()) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("texture size must be positive, got " + std::to_string(width) +
                                 "x" + std::to_string(height));
    }
    if (wrap == Wrap::Repeat && !(IsPowerOfTwo(width) && IsPowerOfTwo(height))) {
        throw std::runtime_error("a repeating texture must be power-of-two sized, got " +
                                 std::to_string(width) + "x" + std::to_string(height));
    }
}

Texture::~Texture() {
    if (handle_ != 0) glDeleteTextures(1, &handle_);
}

void Texture::Create() const {
    const GLint glWrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
    const GLenum format = alphaOnly_ ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
}

Texture::Pixels Texture::Decoding::Run() const {
    int width = 0, height = 0, channels = 0;
    Pixels pixels(stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels)
        throw std::runtime_error("cannot decode image " + path + ": " + stbi_failure_reason());
    if (width != fileWidth || height != fileHeight)
        throw std::runtime_error("image " + path + " changed size while the game ran");
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (alphaOnly) {
        // A buffer of its own, a quarter of the decoder's, is what waits for the upload.
        Pixels alpha = Allocated(count);
        for (std::size_t i = 0; i < count; ++i) alpha.get()[i] = pixels.get()[i * 4 + 3];
        return alpha;
    }
    Premultiply(pixels.get(), count);
    // Averaged after premultiplying, so a see-through texel lends no colour to its neighbours.
    if (width != this->width || height != this->height)
        return Shrunk(pixels.get(), width, height, this->width, this->height);
    return pixels;
}

std::optional<Texture::Decoding> Texture::PendingDecoding() const {
    if (pendingPath_.empty()) return std::nullopt;
    return Decoding{pendingPath_, fileWidth_, fileHeight_, width_, height_, alphaOnly_};
}

void Texture::FinishDecoding(Pixels premultiplied) const {
    FinishDecodingRows(premultiplied, 0, height_);
}

void Texture::FinishDecodingRows(const Pixels& premultiplied, int firstRow, int rows) const {
    if (pendingPath_.empty()) return;  // drawn, and so uploaded, while it was decoded
    rows = std::min(rows, height_ - firstRow);
    if (rows <= 0) return;
    Put(premultiplied.get(), firstRow, rows);
    if (firstRow + rows == height_) pendingPath_.clear();
}

std::future<Texture::Pixels> Texture::Decoding::RunAside() const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A thread would never start: the browser build has none.
    return std::async(std::launch::deferred, [d = *this] { return d.Run(); });
#else
    try {
        return std::async(std::launch::async, [d = *this] {
            const DecoderTurn turn;
            return d.Run();
        });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, [d = *this] { return d.Run(); });
    }
#endif
}

void Texture::DecodeAhead() const {
    if (ahead_.valid()) return;
    if (const std::optional<Decoding> decoding = PendingDecoding()) ahead_ = decoding->RunAside();
}

void Texture::Upload() const {
    const Decoding decoding = *PendingDecoding();
    pendingPath_.clear();  // a file that does not decode is reported once, not every frame
    Put((ahead_.valid() ? ahead_.get() : decoding.Run()).get(), 0, height_);
}

void Texture::Put(const std::uint8_t* premultiplied, int firstRow, int rows) const {
    if (handle_ == 0) Create();
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * (alphaOnly_ ? 1 : 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, rows, alphaOnly_ ? GL_ALPHA : GL_RGBA,
                    GL_UNSIGNED_BYTE,
                    premultiplied + rowBytes * static_cast<std::size_t>(firstRow));
}

void Texture::Preload() const {
    if (handle_ == 0) Create();
    if (!pendingPath_.empty()) Upload();
}

unsigned int Texture::Handle() const {
    if (handle_ != 0 && pendingPath_.empty()) return handle_;
    try {
        Preload();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return handle_;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, Wrap wrap) {
    if (const std::string damage = PngDamage(path); !damage.empty())
        throw std::runtime_error("image " + path + " is damaged: " + damage);
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        throw std::runtime_error("cannot load image " + path + ": " + stbi_failure_reason());
    }
    try {
        std::shared_ptr<Texture> texture = Blank(width, height, wrap);
        texture->pendingPath_ = path;
        texture->fileWidth_ = width;
        texture->fileHeight_ = height;
        return texture;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot use image " + path + ": " + error.what());
    }
}

std::shared_ptr<Texture> Texture::LoadAlpha(const std::string& path) {
    std::shared_ptr<Texture> texture = Load(path);
    texture->alphaOnly_ = true;
    return texture;
}

std::shared_ptr<Texture> Texture::LoadShrunk(const std::string& path, int maxWidth, int maxHeight) {
    std::shared_ptr<Texture> file = Load(path);
    const double scale = std::min({1.0, static_cast<double>(maxWidth) / file->width_,
                                   static_cast<double>(maxHeight) / file->height_});
    if (scale >= 1.0) return file;
    const auto shrink = [scale](int size) {
        return std::max(1, static_cast<int>(size * scale + 0.5));
    };
    std::shared_ptr<Texture> texture = Blank(shrink(file->width_), shrink(file->height_));
    texture->pendingPath_ = path;
    texture->fileWidth_ = file->width_;
    texture->fileHeight_ = file->height_;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba,
                                             Wrap wrap) {
    std::shared_ptr<Texture> texture = Blank(width, height, wrap);
    const std::vector<std::uint8_t> premultiplied = Premultiplied(width, height, rgba);
    texture->Update(0, 0, width, height, premultiplied.data());
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, Wrap wrap) {
    return std::shared_ptr<Texture>(new Texture(width, height, wrap));
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* premultipliedRgba) {
    assert(!alphaOnly_ && "an alpha-only texture is filled from its file");
    glBindTexture(GL_TEXTURE_2D, Handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultipliedRgba);
}

}  // namespace wd
