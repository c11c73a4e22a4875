#pragma once
// A GL texture holding premultiplied-alpha texels (RGBA, or less where less is read),
// filtered linearly unless drawn texel for pixel. Everything the engine draws is
// premultiplied, so blending is always (ONE, ONE_MINUS_SRC_ALPHA).

#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace wd {

class Texture {
public:
    /// Clamp for sprite sheets and glyphs; Repeat for tiling patterns (needs power-of-two
    /// sizes, which WebGL requires for repeat).
    enum class Wrap { Clamp, Repeat, Max };

    /// What the GPU holds a texel as, and so what Update is handed. Rgba: premultiplied
    /// colour, 4 bytes. Alpha: the alpha alone, 1 byte, read with colour 0 (a fur mask).
    /// LuminanceAlpha: a grey level and an alpha, 2 bytes, read as (L, L, L, A): premultiplied
    /// white (glyphs) in half the memory of Rgba.
    enum class Format { Rgba, Alpha, LuminanceAlpha, Max };

    /// An image file (PNG or anything stb_image reads). Only its header is read now, so
    /// sprites know their size without GL (tests, the table checker); the pixels are decoded,
    /// premultiplied and uploaded at the first Handle() or Preload(). A sheet (Clamp) is
    /// decoded at SheetScale(); Width() and Height() stay the file's, so rectangles and
    /// texture coordinates never change. Throws std::runtime_error naming the file when it is
    /// missing, not an image, or a damaged PNG.
    static std::shared_ptr<Texture> Load(const std::string& path, Wrap wrap = Wrap::Clamp);
    /// As Load, but every texel of the file is kept whatever the screen: for a picture drawn
    /// larger than the sheets' art.
    static std::shared_ptr<Texture> LoadWhole(const std::string& path);

    /// Only the alpha of an image file, a quarter of the memory: for a fur mask, which
    /// shaders read by its alpha (their colour channels read 0). Otherwise as Load.
    static std::shared_ptr<Texture> LoadAlpha(const std::string& path);

    /// The share of a sheet's texels, across and down, that the screen can show: its pixels
    /// per world unit over the art's texels per unit, at most 1. Sheets decoded from now on
    /// keep that many; one uploaded coarser than a new, larger scale (a window grown, a
    /// phone turned) decodes again at its next use. 1 (every texel) until set.
    static void SetSheetScale(float scale);
    static float SheetScale();

    /// An image file drawn no larger than `maxWidth` x `maxHeight` pixels (a picture that
    /// fills the screen): a larger image keeps its proportions and is shrunk, averaging the
    /// texels each new one covers, when it is decoded. Width() and Height() give the size it
    /// will have. Otherwise as Load.
    static std::shared_ptr<Texture> LoadShrunk(const std::string& path, int maxWidth,
                                               int maxHeight);

    /// From straight-alpha RGBA pixels, rows top-down (as in a PNG); premultiplied on upload.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba,
                                               Wrap wrap = Wrap::Clamp);

    /// A texture of undefined contents, to be drawn into (render targets, Rgba only) or
    /// filled by Update.
    static std::shared_ptr<Texture> Blank(int width, int height, Wrap wrap = Wrap::Clamp,
                                          Format format = Format::Rgba);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// How a draw reads between texel centres. Linear unless told: Nearest is for a picture
    /// drawn texel for pixel, where it gives the same colours from one texel instead of four.
    enum class Sampling { Linear, Nearest };
    void SetSampling(Sampling sampling);
    Sampling GetSampling() const { return sampling_; }
    Format GetFormat() const { return format_; }

    /// Replaces a region with already premultiplied rows (top-down) in the texture's Format.
    void Update(int x, int y, int width, int height, const std::uint8_t* premultiplied);

    /// Decoded texels in the buffer they were decoded into: a sheet is never copied out of
    /// its decoder's memory, so it is never held twice.
    using Pixels = std::unique_ptr<std::uint8_t, void (*)(void*)>;
    /// Texels with the size they have, which a sheet's scale decides when it is decoded.
    struct Decoded {
        Pixels texels{nullptr, std::free};
        int width = 0, height = 0;
        float scale = 1;  ///< the sheet scale they were decoded for
    };

    /// The work of decoding a loaded file, apart from the texture so that another thread may
    /// do it: Run needs no GL and touches nothing shared.
    struct Decoding {
        std::string path;
        int fileWidth = 0, fileHeight = 0;  ///< the file's size
        int width = 0, height = 0;          ///< the texels' (smaller when shrunk or scaled)
        float scale = 1;                    ///< the sheet scale it decodes for
        bool alphaOnly = false;
        /// Premultiplied RGBA rows at the texels' size (one alpha byte a texel when
        /// alphaOnly). Throws std::runtime_error naming the file when it does not decode.
        Decoded Run() const;
        /// Run on another thread; where threads cannot start (a browser build without
        /// them), run when the result is first asked for. At most three files decode at once,
        /// however many are asked for: read a row at a time, each holds little beyond its
        /// result, and the first frame's files are the wait before play shows; more would
        /// only crowd a weak phone's few cores.
        std::future<Decoded> RunAside() const;
    };
    /// The decoding a loaded file still waits for, at the sheet scale of now; none once it
    /// is uploaded (and not coarser than that scale).
    std::optional<Decoding> PendingDecoding() const;
    /// Uploads rows [firstRow, firstRow + rows) of what a Decoding produced (GL needed),
    /// unless the file was uploaded meanwhile, so that a large sheet can reach the GPU over
    /// several frames. The texture stays pending until its last row is in: a draw before then
    /// decodes and uploads it whole, and later bands do nothing.
    void FinishDecodingRows(const Decoded& decoded, int firstRow, int rows) const;

    /// Starts decoding a loaded file on another thread (inline where threads cannot start);
    /// its first use then waits for that instead of decoding on its own. For the files the
    /// next frame is known to draw: they decode side by side instead of one after another.
    void DecodeAhead() const;

    /// Decodes and uploads a loaded file now (GL needed): start-up code calls it so that a
    /// file that does not decode is an error with its name before the first frame.
    void Preload() const;
    /// A loaded file's texels, decoded now or taken from its decoding ahead, for a caller
    /// that copies them elsewhere (a pattern into its atlas): none reach this texture's own
    /// GPU copy, which stays as it was. Nothing for a texture not loaded from a file, or one
    /// already uploaded; throws std::runtime_error for a file that does not decode.
    std::optional<Decoded> TakeTexels() const;

    /// The GL texture, created (and a loaded file uploaded) on first use. A file that fails
    /// to decode here is reported on stderr once and draws as an empty texture.
    unsigned int Handle() const;
    /// The size rectangles on it are measured in (a file's own, or a shrunk picture's).
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The texels the GPU holds, across and down; 0 until uploaded.
    int TexelWidth() const { return texelWidth_; }
    int TexelHeight() const { return texelHeight_; }
    Wrap WrapMode() const { return wrap_; }
    /// Never shared by two textures of one run, unlike an address once the first is gone:
    /// what caches a copy of a texture's pixels keys on this.
    std::uint64_t Serial() const { return serial_; }

private:
    Texture(int width, int height, Wrap wrap);
    static std::shared_ptr<Texture> FromFile(const std::string& path, Wrap wrap, bool scaled);
    void Create() const;
    /// Allocates the GPU's texels at that size, filled from `premultiplied` (or undefined).
    void Allocate(int width, int height, const std::uint8_t* premultiplied) const;
    void Upload() const;
    /// The texels `decoding` gives: those decoded ahead, unless they are coarser.
    Decoded Decode(const Decoding& decoding) const;
    /// A scaled sheet uploaded with fewer texels than the sheet scale now asks for.
    bool Coarse() const;
    /// Rows [firstRow, firstRow + rows) of decoded texels to the GPU; the last row in makes
    /// their scale the one the texture holds.
    void Put(const Decoded& decoded, int firstRow, int rows) const;

    mutable unsigned int handle_ = 0;
    std::string path_;                    ///< the file it is loaded from, if any
    mutable bool pending_ = false;        ///< that file not yet uploaded
    mutable std::future<Decoded> ahead_;  ///< its decoding, when started ahead
    int width_ = 0;
    int height_ = 0;
    int fileWidth_ = 0;  ///< the loaded file's own size, which a shrunk texture differs from
    int fileHeight_ = 0;
    mutable int texelWidth_ = 0;
    mutable int texelHeight_ = 0;
    bool scaled_ = false;          ///< follows the sheet scale
    mutable float heldScale_ = 1;  ///< the sheet scale its texels were decoded for
    Format format_ = Format::Rgba;
    Wrap wrap_ = Wrap::Clamp;
    Sampling sampling_ = Sampling::Linear;
    std::uint64_t serial_ = 0;
};

}  // namespace wd
