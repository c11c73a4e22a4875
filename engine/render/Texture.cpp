/*
 * Holds images as GL textures whose texels arrive late: loading a file checks it and reads its
 * size, and the first Handle() or Preload() creates the GL object, decodes and uploads. Decoding
 * can instead be started early with DecodeAhead(), or its result handed in by bands through
 * FinishDecodingRows(). Two conditions call for a decoding: pending_, and a sheet held at a
 * smaller scale than the shared sheet scale now asks for. GL calls need the context's thread; only
 * Decoding::Run() is sent to other threads.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/render/ImageDecoder.h"
#include "engine/render/PngCheck.h"
#include "engine/render/Premultiply.h"

namespace wd {
namespace {

// Clearing the lowest set bit of a power of two leaves nothing: 8 & 7 is 0, while 6 & 5 is 4.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

GLenum GlFormat(Texture::Format format) {
    switch (format) {
        case Texture::Format::Alpha:
            return GL_ALPHA;
        case Texture::Format::LuminanceAlpha:
            return GL_LUMINANCE_ALPHA;
        default:
            return GL_RGBA;
    }
}

std::size_t BytesPerTexel(Texture::Format format) {
    switch (format) {
        case Texture::Format::Alpha:
            return 1;
        case Texture::Format::LuminanceAlpha:
            return 2;
        default:
            return 4;
    }
}

std::uint64_t NextSerial() {
    // Atomic, so textures constructed on different threads get distinct numbers; the first is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::vector<std::uint8_t> Premultiplied(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> out(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    Premultiply(out.data(), out.size() / 4);
    return out;
}

// Rounds to the nearest texel but never to an empty side: 5 at 0.5 gives 3, and 1 at 0.125 gives
// 1.
int Scaled(int size, double scale) { return std::max(1, static_cast<int>(size * scale + 0.5)); }

/// Sheet scales are kept to eighths: a window dragged larger decodes its sheets again a few
/// times, not at every pixel it grows.
float ScaleStep(float scale) {
    // Written as a negation so that NaN also falls to full scale, along with zero and negative
    // values.
    if (!(scale > 0) || scale >= 1) return 1;
    // Rounds up, so a sheet is not coarser than asked: 0.3 gives 2.4, then 3, hence 0.375. The
    // smallest step is 0.125.
    return std::max(1.0f, std::ceil(scale * 8)) / 8;
}

std::atomic<float>& CurrentSheetScale() {
    static std::atomic<float> scale{1};
    return scale;
}

void ApplySampling(Texture::Sampling sampling) {
    const GLint filter = sampling == Texture::Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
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
        // Shared by the whole process: at most three decodings hold a turn at once and further
        // threads wait. Deferred decodings and direct calls to Run() take no turn.
        static std::counting_semaphore<> places(3);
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
    // OpenGL ES 2 treats a repeating texture of another size as incomplete and samples it as
    // black, so it is refused here.
    if (wrap == Wrap::Repeat && !(IsPowerOfTwo(width) && IsPowerOfTwo(height))) {
        throw std::runtime_error("a repeating texture must be power-of-two sized, got " +
                                 std::to_string(width) + "x" + std::to_string(height));
    }
}

Texture::~Texture() {
    if (handle_ != 0) glDeleteTextures(1, &handle_);
}

void Texture::SetSampling(Sampling sampling) {
    if (sampling == sampling_) return;
    sampling_ = sampling;
    // With no GL object yet, storing the value is enough, since Create() applies it.
    if (handle_ == 0) return;
    glBindTexture(GL_TEXTURE_2D, handle_);
    ApplySampling(sampling);
}

void Texture::Create() const {
    const GLint glWrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Overwrites handle_, so callers check that it is 0 first.
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    ApplySampling(sampling_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
    // A file's texels are allocated when they arrive, at the size they decode to.
    if (path_.empty()) Allocate(width_, height_, nullptr);
}

void Texture::Allocate(int width, int height, const std::uint8_t* premultiplied) const {
    const GLenum format = GlFormat(format_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // Rows are tightly packed. GL's default alignment of 4 would misread rows such as three alpha
    // texels, which take 3 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, premultiplied);
    // The size GL really holds, which can differ from width_ and height_ for a scaled sheet or a
    // failed file. Put() compares against it to choose between reallocating and overwriting.
    texelWidth_ = width;
    texelHeight_ = height;
}

Texture::Decoded Texture::Decoding::Run() const {
    return {DecodeImage(*this), width, height, scale};
}

// Decodes nothing itself: each sheet compares its held scale with this one when it is next used.
void Texture::SetSheetScale(float scale) { CurrentSheetScale() = ScaleStep(scale); }

float Texture::SheetScale() { return CurrentSheetScale(); }

// Only a growing scale makes a sheet stale: one held at 0.5 is coarse at 0.75 but is kept at 0.25.
bool Texture::Coarse() const { return scaled_ && heldScale_ < SheetScale(); }

std::optional<Texture::Decoding> Texture::PendingDecoding() const {
    if (!pending_ && !Coarse()) return std::nullopt;
    const bool alphaOnly = format_ == Format::Alpha;
    if (!scaled_) return Decoding{path_, fileWidth_, fileHeight_, width_, height_, 1, alphaOnly};
    // Read once, so that both sides and the recorded scale agree even if the shared scale changes
    // meanwhile. A 1000 by 600 sheet at 0.375 decodes to 375 by 225, while width_ and height_ stay
    // unchanged.
    const float scale = SheetScale();
    return Decoding{path_, fileWidth_, fileHeight_, Scaled(width_, scale), Scaled(height_, scale),
                    scale, alphaOnly};
}

// Bands must start at row 0 and follow in order: reaching the last row is what marks the texture
// complete, without checking that earlier rows came.
void Texture::FinishDecodingRows(const Decoded& decoded, int firstRow, int rows) const {
    // Drawn, and so uploaded, while it was decoded; or finer texels arrived meanwhile.
    if (!pending_ && !(scaled_ && heldScale_ < decoded.scale)) return;
    // The last band may be short: with 100 rows in bands of 32, the one starting at 96 has 4.
    rows = std::min(rows, decoded.height - firstRow);
    if (rows <= 0) return;
    // Until the last band is in, the texture stays pending (or coarse): a draw meanwhile
    // uploads it whole and is never shown the rows not yet sent.
    Put(decoded, firstRow, rows);
    if (firstRow + rows == decoded.height) pending_ = false;
}

std::future<Texture::Decoded> Texture::Decoding::RunAside() const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A thread would never start: the browser build has none.
    return std::async(std::launch::deferred, [d = *this] { return d.Run(); });
#else
    try {
        // The lambda holds its own copy of the Decoding, so the worker does not touch the Texture.
        // Destroying the returned future waits for a run already started.
        return std::async(std::launch::async, [d = *this] {
            const DecoderTurn turn;
            return d.Run();
        });
    } catch (const std::system_error&) {
        // No thread could be started, so the decoding runs on whichever thread first asks for the
        // result.
        return std::async(std::launch::deferred, [d = *this] { return d.Run(); });
    }
#endif
}

void Texture::DecodeAhead() const {
    // One decoding at a time: an earlier one is kept even if the scale has grown since, and
    // Decode() judges it when it is taken.
    if (ahead_.valid()) return;
    if (const std::optional<Decoding> decoding = PendingDecoding()) ahead_ = decoding->RunAside();
}

void Texture::Upload() const {
    // Dereferenced unchecked: call this only while pending or coarse, as Preload() does.
    const Decoding decoding = *PendingDecoding();
    // A file that does not decode is reported once, not every frame: it keeps what it holds,
    // or a single clear texel, and a sheet is not decoded again for this scale.
    pending_ = false;
    heldScale_ = std::max(heldScale_, decoding.scale);
    try {
        const Decoded decoded = Decode(decoding);
        Put(decoded, 0, decoded.height);
    } catch (const std::runtime_error&) {
        const std::uint8_t clear[4] = {};
        // Zero means nothing was ever allocated; a sheet already showing coarser texels keeps
        // them. Four zero bytes are enough for one texel of each format.
        if (texelWidth_ == 0) Allocate(1, 1, clear);
        throw;
    }
}

void Texture::Put(const Decoded& decoded, int firstRow, int rows) const {
    if (handle_ == 0) Create();
    const bool whole = firstRow == 0 && rows == decoded.height;
    // Recorded only with the last row, so a sheet filled by bands still counts as coarse until
    // then.
    if (firstRow + rows == decoded.height) heldScale_ = decoded.scale;
    // The first band of a new size allocates the storage; later bands find the size equal and
    // overwrite just their rows.
    if (decoded.width != texelWidth_ || decoded.height != texelHeight_) {
        // A new size: allocated with the texels when they are all here, else empty for bands.
        Allocate(decoded.width, decoded.height, whole ? decoded.texels.get() : nullptr);
        if (whole) return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Used to find the band in the source: in an RGBA image 100 wide, row 32 starts at byte 12800.
    const std::size_t rowBytes = static_cast<std::size_t>(decoded.width) * BytesPerTexel(format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, decoded.width, rows, GlFormat(format_),
                    GL_UNSIGNED_BYTE,
                    decoded.texels.get() + rowBytes * static_cast<std::size_t>(firstRow));
}

// Lets a decoding error reach the caller, whereas Handle() prints it and carries on.
void Texture::Preload() const {
    if (handle_ == 0) Create();
    if (pending_ || Coarse()) Upload();
}

Texture::Decoded Texture::Decode(const Decoding& decoding) const {
    // Waits if the decoding is still running, and rethrows here whatever it threw, so Upload()
    // handles both routes alike.
    Decoded decoded = ahead_.valid() ? ahead_.get() : Decoded{};
    // Decoded ahead for a smaller scale than now: those texels would only be replaced.
    if (!decoded.texels || decoded.scale < decoding.scale) decoded = decoding.Run();
    return decoded;
}

// Touches no GL and leaves pending_ set: unless the result comes back through
// FinishDecodingRows(), the next Handle() decodes again.
std::optional<Texture::Decoded> Texture::TakeTexels() const {
    const std::optional<Decoding> decoding = PendingDecoding();
    if (!decoding) return std::nullopt;
    return Decode(*decoding);
}

unsigned int Texture::Handle() const {
    if (handle_ != 0 && !pending_ && !Coarse()) return handle_;
    try {
        Preload();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // Preload() creates the GL object before decoding, so after a failed decoding this still names
    // a texture, holding its earlier texels or the clear one.
    return handle_;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, Wrap wrap) {
    // A repeating pattern is copied texel for texel into the pattern atlas: it keeps them all.
    return FromFile(path, wrap, wrap == Wrap::Clamp);
}

std::shared_ptr<Texture> Texture::LoadWhole(const std::string& path) {
    return FromFile(path, Wrap::Clamp, false);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, Wrap wrap, bool scaled) {
    if (const std::string damage = PngDamage(path); !damage.empty())
        throw std::runtime_error("image " + path + " is damaged: " + damage);
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        throw std::runtime_error("cannot load image " + path + ": " + stbi_failure_reason());
    }
    try {
        // Blank() throws when the size does not suit the wrap mode; the catch below adds the path
        // to that message.
        std::shared_ptr<Texture> texture = Blank(width, height, wrap);
        texture->path_ = path;
        texture->pending_ = true;
        texture->fileWidth_ = width;
        texture->fileHeight_ = height;
        texture->scaled_ = scaled;
        return texture;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot use image " + path + ": " + error.what());
    }
}

std::shared_ptr<Texture> Texture::LoadAlpha(const std::string& path) {
    std::shared_ptr<Texture> texture = Load(path);
    // Must come before the first use: the format decides how the file is decoded and how GL
    // storage is allocated, and Load() has done neither yet.
    texture->format_ = Format::Alpha;
    return texture;
}

std::shared_ptr<Texture> Texture::LoadShrunk(const std::string& path, int maxWidth, int maxHeight) {
    std::shared_ptr<Texture> file = LoadWhole(path);
    // The smaller ratio keeps the proportions and 1.0 prevents enlarging: 2000 by 1000 within 500
    // by 500 gives 0.25, hence 500 by 250.
    const double scale = std::min({1.0, static_cast<double>(maxWidth) / file->width_,
                                   static_cast<double>(maxHeight) / file->height_});
    if (scale >= 1.0) return file;
    std::shared_ptr<Texture> texture =
        Blank(Scaled(file->width_, scale), Scaled(file->height_, scale));
    texture->path_ = path;
    texture->pending_ = true;
    texture->fileWidth_ = file->width_;
    texture->fileHeight_ = file->height_;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba,
                                             Wrap wrap) {
    std::shared_ptr<Texture> texture = Blank(width, height, wrap);
    const std::vector<std::uint8_t> premultiplied = Premultiplied(width, height, rgba);
    // Creates the GL object at once through Handle(), so the context must already be current.
    texture->Update(0, 0, width, height, premultiplied.data());
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, Wrap wrap, Format format) {
    std::shared_ptr<Texture> texture(new Texture(width, height, wrap));
    texture->format_ = format;
    return texture;
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* premultiplied) {
    // Handle() first uploads a file still pending; otherwise that later upload would overwrite
    // this patch.
    glBindTexture(GL_TEXTURE_2D, Handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GlFormat(format_), GL_UNSIGNED_BYTE,
                    premultiplied);
}

}  // namespace wd
