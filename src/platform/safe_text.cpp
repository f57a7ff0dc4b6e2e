/*
 * Copies text one UTF-8 sequence at a time and puts "?" in place of what is broken or must not be
 * shown. The lead byte gives the length, Continues confirms the remaining bytes, and only then may
 * Decode read them for Shown to judge.
 */
#include "platform/safe_text.h"

#include <algorithm>

namespace sv {
namespace {

// Length of the UTF-8 sequence starting with `lead`, 0 when `lead` cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only spell ASCII in two bytes.
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

char32_t Decode(std::string_view s, size_t at, size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(s[at]) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return c;
}

bool Continues(std::string_view s, size_t at, size_t length) {
  if (at + length > s.size()) return false;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

bool Shown(char32_t c, size_t length) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects values written longer than needed: E0 80 AF decodes to 0x2F, below the three-byte
  // minimum of 0x800.
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069)) return false;
  return c != 0xFEFF && (c & 0xFFFE) != 0xFFFE;
}

}  // namespace

std::string SafeToShow(std::string_view text, size_t maxCharacters) {
  std::string out;
  size_t shown = 0;
  for (size_t at = 0; at < text.size() && shown < maxCharacters; ++shown) {
    const size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (length && Continues(text, at, length) && Shown(Decode(text, at, length), length)) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      out += '?';
      // A whole but unwanted sequence costs one "?"; a broken one advances a single byte, so a
      // valid character right after it survives.
      at += std::max<size_t>(1, length && Continues(text, at, length) ? length : 1);
    }
  }
  return out;
}

}  // namespace sv
