/*
 * Splits Windows-1251 component text into tokens for the parser, either over one buffer or over
 * pieces pulled on demand. For pieces, consumed bytes are dropped and held_ is refilled to at
 * least WindowSize bytes. loadWindow then sets limit_ just after a newline, so no token is cut by
 * a refill; every scan stops at limit_. next() classifies and bounds the current token, and the
 * value accessors convert it only when asked. readBinary consumes a '{...}' hex block directly and
 * then reads the next token.
 */
#include "store/treetext/texttokenizer.h"

#include "store/error.h"
#include "store/treetext/cp1251.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kelvane {

namespace {

constexpr qsizetype WindowSize = 4096;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentChar(char c) {
    return isIdentStart(c) || isDigit(c);
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isFloatChar(char c) {
    return isDigit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

// Maps each byte to its hex digit value or -1. readBinary ORs two lookups together, so one
// negative test rejects a pair in which either byte is not a hex digit.
struct HexTable {
    signed char value[256];
    HexTable() {
        for (int i = 0; i < 256; ++i)
            value[i] = -1;
        for (int i = 0; i < 10; ++i)
            value['0' + i] = static_cast<signed char>(i);
        for (int i = 0; i < 6; ++i) {
            value['A' + i] = static_cast<signed char>(10 + i);
            value['a' + i] = static_cast<signed char>(10 + i);
        }
    }
};
const HexTable hexTable;

} // namespace

TextTokenizer::TextTokenizer(const QByteArray& text)
    : data_(text.constData())
    , size_(text.size()) {
    loadWindow();
    next();
}

// data_ starts at the empty held_, and loadWindow's refill points it at real bytes before the
// first token is read.
TextTokenizer::TextTokenizer(TextPieces pieces, qsizetype size)
    : pieces_(std::move(pieces))
    , sizeBound_(size)
    , data_(held_.constData())
    , size_(0) {
    loadWindow();
    next();
}

void TextTokenizer::readPieces() {
    // A refill happens only for piece input, and only when fewer than WindowSize bytes remain
    // after pos_. The consumed bytes are dropped, and heldFrom_ counts them so remainingSize can
    // still use the size bound.
    if (!pieces_ || size_ - pos_ >= WindowSize)
        return;
    held_.remove(0, pos_);
    heldFrom_ += pos_;
    pos_ = 0;
    limit_ = 0;
    while (held_.size() < WindowSize)
        if (!pieces_(held_)) {
            // Clearing pieces_ marks the end of input: later refills return at once, and
            // remainingSize falls back to what is held.
            pieces_ = {};
            break;
        }
    // Appending may reallocate held_, so data_ is taken again afterwards.
    data_ = held_.constData();
    size_ = held_.size();
}

qsizetype TextTokenizer::remainingSize() const {
    // While pieces remain, the bound minus what was consumed estimates the rest, but never less
    // than what is held. With bound 100, heldFrom_ 60, pos_ 10 and 20 bytes held, the estimate is
    // max(30, 10) = 30.
    return pieces_ ? std::max(sizeBound_ - heldFrom_ - pos_, size_ - pos_) : size_ - pos_;
}

void TextTokenizer::fail(const QString& message) const {
    throw Error(QStringLiteral("%1 on line %2").arg(message).arg(line_));
}

void TextTokenizer::loadWindow() {
    readPieces();
    // Near the end of input, the whole rest forms one window. Otherwise the window ends just after
    // the last newline among the WindowSize - 2 bytes after pos_, and a line without a newline
    // there fails.
    if (size_ - pos_ < WindowSize) {
        limit_ = size_;
        return;
    }
    const void* lf = memrchr(data_ + pos_ + 1, '\n', WindowSize - 2);
    if (lf == nullptr)
        fail(QStringLiteral("Line too long"));
    limit_ = static_cast<const char*>(lf) - data_ + 1;
}

bool TextTokenizer::skipBlanks() {
    for (;;) {
        // At limit_, either the input is over or the next window is loaded and skipping continues.
        // A NUL byte also ends the text.
        if (pos_ == limit_) {
            if (limit_ == size_)
                return false;
            loadWindow();
            continue;
        }
        const auto c = static_cast<unsigned char>(data_[pos_]);
        if (c == 0)
            return false;
        // The byte is read as unsigned, so Windows-1251 letters above 127 count as token starts
        // and not as blanks.
        if (c > 32)
            return true;
        if (c == '\n')
            ++line_;
        ++pos_;
    }
}

TextTokenizer::Token TextTokenizer::next() {
    hex_ = false;
    floatKind_ = PropertyValue::FloatKind::Plain;
    if (!skipBlanks()) {
        start_ = pos_;
        length_ = 0;
        return token_ = Token::End;
    }
    start_ = pos_;
    const char c = data_[pos_];
    // The first byte picks the token kind. A quote or '#' starts a string, '$' a hex integer, '-'
    // or a digit a number, and a letter or '_' an identifier; any other byte is a one-character
    // token.
    if (c == '\'' || c == '#') {
        scanString();
        token_ = Token::String;
    } else if (c == '$') {
        ++pos_;
        while (pos_ < limit_ && isHexDigit(data_[pos_]))
            ++pos_;
        // integerValue reads hex_ tokens in base 16 after the '$'. A bare '$' is rejected there
        // because its length is 1.
        hex_ = true;
        token_ = Token::Integer;
    } else if (c == '-' || isDigit(c)) {
        scanNumber();
    } else if (isIdentStart(c)) {
        ++pos_;
        while (pos_ < limit_ && isIdentChar(data_[pos_]))
            ++pos_;
        token_ = Token::Identifier;
    } else {
        ++pos_;
        token_ = Token::Char;
    }
    length_ = pos_ - start_;
    return token_;
}

// A string is a run of quoted parts and #code parts with nothing between them, as in
// 'ab'#13#10'c'. Inside quotes, a doubled quote stands for one quote. Each byte is kept as one
// unit and decoded later.
void TextTokenizer::scanString() {
    units_.clear();
    wide_ = false;
    for (;;) {
        if (pos_ >= limit_)
            return;
        const char c = data_[pos_];
        if (c == '\'') {
            ++pos_;
            for (;;) {
                if (pos_ >= limit_)
                    fail(QStringLiteral("Invalid string constant"));
                const char q = data_[pos_];
                if (q == '\r' || q == '\n' || q == '\0')
                    fail(QStringLiteral("Invalid string constant"));
                ++pos_;
                if (q == '\'') {
                    if (pos_ < limit_ && data_[pos_] == '\'') {
                        ++pos_;
                    } else {
                        break;
                    }
                }
                units_.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(q))));
            }
        } else if (c == '#') {
            ++pos_;
            // For #65601, low keeps 65601 mod 65536 = 65. value grows 6, 65, 656 and stops once
            // above 127, which is enough to mark the string wide.
            std::uint32_t low = 0;   // the code modulo 65536
            std::uint32_t value = 0; // stops growing past 127; only compared with it
            while (pos_ < limit_ && isDigit(data_[pos_])) {
                const auto digit = static_cast<std::uint32_t>(data_[pos_] - '0');
                low = (low * 10 + digit) & 0xFFFF;
                if (value <= 127)
                    value = value * 10 + digit;
                ++pos_;
            }
            // One code above 127 makes the whole string wide. Its units are then returned as
            // UTF-16 codes; otherwise stringValue decodes each unit as a Windows-1251 byte.
            wide_ = wide_ || value > 127;
            units_.append(QChar(static_cast<char16_t>(low)));
        } else {
            return;
        }
    }
}

// Digits after the first '-' or digit give an Integer. Any following digit, sign, dot or E makes
// it a Float, as in 1.5E+3. A trailing C, D or S marks currency, date or single and forces Float,
// as in 12C. The suffix stays inside the token, and the value accessors drop it.
void TextTokenizer::scanNumber() {
    ++pos_;
    while (pos_ < limit_ && isDigit(data_[pos_]))
        ++pos_;
    token_ = Token::Integer;
    if (pos_ < limit_ && isFloatChar(data_[pos_])) {
        while (pos_ < limit_ && isFloatChar(data_[pos_]))
            ++pos_;
        token_ = Token::Float;
    }
    if (pos_ < limit_) {
        switch (data_[pos_]) {
        case 'C':
        case 'c':
            floatKind_ = PropertyValue::FloatKind::Currency;
            break;
        case 'D':
        case 'd':
            floatKind_ = PropertyValue::FloatKind::Date;
            break;
        case 'S':
        case 's':
            floatKind_ = PropertyValue::FloatKind::Single;
            break;
        default:
            return;
        }
        ++pos_;
        token_ = Token::Float;
    }
}

// Matches only a whole Identifier token, ignoring case, so "END" matches "end" but "endx" does
// not.
bool TextTokenizer::isSymbol(const char* keyword) const {
    const auto size = static_cast<qsizetype>(std::strlen(keyword));
    return token_ == Token::Identifier && length_ == size &&
           QByteArrayView(data_ + start_, size)
                   .compare(QByteArrayView(keyword, size), Qt::CaseInsensitive) == 0;
}

QString TextTokenizer::tokenText() const {
    qsizetype length = length_;
    // The kind suffix letter is left out of the text.
    if (token_ == Token::Float && floatKind_ != PropertyValue::FloatKind::Plain)
        --length;
    // A string token gives its decoded value, not its quoted source.
    if (token_ == Token::String)
        return stringValue();
    return QString::fromLatin1(data_ + start_, length);
}

QString TextTokenizer::stringValue() const {
    if (wide_)
        return units_;
    QString text(units_.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < units_.size(); ++i)
        text[i] = cp1251::toUnicode(static_cast<unsigned char>(units_[i].unicode()));
    return text;
}

// from_chars must consume the whole token, so trailing characters or an overflow of 64 bits throw.
// Hex is read as unsigned and converted to signed, so $FFFFFFFFFFFFFFFF gives -1.
std::int64_t TextTokenizer::integerValue() const {
    const char* begin = data_ + start_;
    const char* end = begin + length_;
    std::int64_t value = 0;
    bool valid = false;
    if (hex_) {
        std::uint64_t unsignedValue = 0;
        const auto result = std::from_chars(begin + 1, end, unsignedValue, 16);
        valid = length_ > 1 && result.ec == std::errc() && result.ptr == end;
        value = static_cast<std::int64_t>(unsignedValue);
    } else {
        const auto result = std::from_chars(begin, end, value);
        valid = result.ec == std::errc() && result.ptr == end;
    }
    if (!valid)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(tokenText()));
    return value;
}

// The suffix letter is excluded before parsing, and a currency value is scaled down: 15000C gives
// 1.5.
long double TextTokenizer::floatValue() const {
    const char* begin = data_ + start_;
    const char* end = begin + length_;
    if (floatKind_ != PropertyValue::FloatKind::Plain)
        --end;
    long double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(tokenText()));
    if (floatKind_ == PropertyValue::FloatKind::Currency)
        value /= 10000;
    return value;
}

// Widens the current Identifier over '.part' sequences, so 'a.b.c' becomes one token. A dot not
// followed by an identifier start fails.
void TextTokenizer::extendDottedIdentifier() {
    while (pos_ < limit_ && data_[pos_] == '.') {
        ++pos_;
        if (pos_ >= limit_ || !isIdentStart(data_[pos_]))
            fail(QStringLiteral("Identifier expected"));
        while (pos_ < limit_ && isIdentChar(data_[pos_]))
            ++pos_;
    }
    length_ = pos_ - start_;
}

// Called with '{' as the current token, so pos_ is already past it. The output is sized once to
// half the remaining bytes, the most hex pairs that can follow, and trimmed at the end. Runs of
// pairs separated by blanks, including newlines, are decoded window by window.
QByteArray TextTokenizer::readBinary() {
    QByteArray bytes(remainingSize() / 2, Qt::Uninitialized);
    qsizetype written = 0;
    for (;;) {
        if (!skipBlanks())
            fail(QStringLiteral("Invalid binary value"));
        if (data_[pos_] == '}') {
            ++pos_;
            break;
        }
        // Only a size bound that was wrong leaves too little room.
        if (bytes.size() - written < (limit_ - pos_) / 2)
            bytes.resize(written + (limit_ - pos_) / 2);
        char* out = bytes.data() + written;
        const auto* p = reinterpret_cast<const unsigned char*>(data_ + pos_);
        const auto* end = reinterpret_cast<const unsigned char*>(data_ + limit_);
        const auto* first = p;
        while (end - p >= 2) {
            const int high = hexTable.value[p[0]];
            const int low = hexTable.value[p[1]];
            if ((high | low) < 0)
                break;
            *out++ = static_cast<char>((high << 4) | low);
            p += 2;
        }
        // A run with no whole pair fails, for example a single leftover digit before a blank.
        if (p == first)
            fail(QStringLiteral("Invalid binary value"));
        pos_ += p - first;
        written = out - bytes.constData();
    }
    bytes.truncate(written);
    // Reading the next token leaves the parser after the value, as every other value case does.
    next();
    return bytes;
}

} // namespace kelvane
