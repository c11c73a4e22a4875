/* stb's implementations for the browser build. On the desktop Debian's libstb provides them;
 * here they are compiled into the wasm once, for the engine's images, fonts, screenshots and
 * the web mixer's Ogg Vorbis decoding. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#include <stb/stb_vorbis.h>
