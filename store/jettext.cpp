/*
 * Turns the code units that JetTextUnits yields from stored Jet text into UTF-8. JetTextDecoder
 * gathers units in a 65536-unit buffer and converts each full buffer through QStringView, holding
 * back a trailing high surrogate for the next one. decodeJetShortText encodes each unit itself.
 * Call add for every piece, then finish once.
 */
#include "store/jettext.h"

#include <QString>

namespace kelvane {

namespace {

// Units are converted to UTF-8 this many at a time.
constexpr qsizetype Piece = 1 << 16;

} // namespace

JetTextDecoder::JetTextDecoder(qsizetype expectedBytes)
    : buffer_(Piece) {
    utf8_.reserve(expectedBytes);
}

void JetTextDecoder::add(const char* piece, qsizetype size) {
    units_.add(piece, size, [this](char16_t unit) {
        // A full buffer is flushed at once, so used_ is always below Piece before the next write.
        buffer_[static_cast<std::size_t>(used_++)] = unit;
        if (used_ == Piece)
            flush(false);
    });
}

void JetTextDecoder::flush(bool whole) {
    // A high surrogate at the end waits for its low half in the next piece.
    const bool open = !whole && used_ > 0 && QChar::isHighSurrogate(buffer_[used_ - 1]);
    utf8_ += QStringView(buffer_.data(), open ? used_ - 1 : used_).toUtf8();
    if (open)
        buffer_[0] = buffer_[static_cast<std::size_t>(used_ - 1)];
    used_ = open ? 1 : 0;
}

QByteArray JetTextDecoder::finish() {
    flush(true);
    return std::move(utf8_);
}

void decodeJetShortText(const char* stored, qsizetype size, std::string& utf8) {
    utf8.clear();
    bool ended = false;
    JetTextUnits().add(stored, size, [&](char16_t unit) {
        // After the first NUL every later unit is dropped, even valid ones.
        if (unit == 0)
            ended = true;
        if (ended)
            return;
        if (unit < 0x80) {
            utf8 += static_cast<char>(unit);
        } else if (unit < 0x800) {
            // Two bytes for U+0080..U+07FF: é (0xE9) gives 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | unit >> 6);
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (QChar::isSurrogate(unit)) {
            utf8 += '?';
        } else {
            utf8 += static_cast<char>(0xE0 | unit >> 12);
            utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        }
    });
}

} // namespace kelvane
