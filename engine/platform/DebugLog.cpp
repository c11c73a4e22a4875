#include "engine/platform/DebugLog.h"

#include <iostream>

namespace wd {

DebugLog::DebugLog(const std::filesystem::path& file) : file_(file, std::ios::app | std::ios::binary) {
  if (!file_) {
    std::cerr << "debug log: cannot open " << file.string() << "; logging to stderr only\n";
  }
}

std::string DebugLog::Excerpt(std::string_view text, size_t most) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < most; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
      out += static_cast<char>(byte);
    } else {
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    }
  }
  out += '"';
  if (text.size() > most) {
    out += "... (" + std::to_string(text.size()) + " bytes)";
  }
  return out;
}

void DebugLog::Write(const std::string& line) {
  if (echoToStderr_) {
    std::cerr << line << '\n';
  }
  if (file_.is_open()) {
    file_ << line << '\n' << std::flush;
  }
  if (listener_) {
    listener_(line);
  }
}

}  // namespace wd
