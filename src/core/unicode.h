#pragma once

// The numbers that UTF-8 and UTF-16 are made of.
namespace unicode {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

constexpr int kContinuationBits = 6;
constexpr char32_t kContinuationMask = 0x3F;
constexpr char32_t kContinuationMark = 0x80;

} // namespace unicode
