#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

// The UTF-16 code units of a stored Jet 4.0 text value that comes piece by piece: UTF-16LE, or the
// compressed form that starts with FF FE (one byte per character, a 0x00 byte switching between
// one- and two-byte characters). A unit cut between two pieces is completed by the next one.
class JetTextUnits {
public:
    // Calls `unit` with each unit that the piece completes.
    template <typename Unit> void add(const char* piece, qsizetype size, Unit unit) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(piece);
        qsizetype i = 0;
        for (; i < size && form_ == Form::Unknown; ++i) {
            if (!header_) {
                header_ = bytes[i];
                continue;
            }
            if (*header_ == 0xFF && bytes[i] == 0xFE) {
                form_ = Form::Compressed;
            } else {
                form_ = Form::Plain;
                unit(static_cast<char16_t>(*header_ | bytes[i] << 8));
            }
        }
        for (; i < size; ++i) {
            const unsigned char byte = bytes[i];
            if (low_) {
                unit(static_cast<char16_t>(*low_ | byte << 8));
                low_.reset();
            } else if (form_ == Form::Compressed && byte == 0x00) {
                compressed_ = !compressed_;
            } else if (form_ == Form::Compressed && compressed_) {
                unit(char16_t{byte});
            } else {
                low_ = byte;
            }
        }
    }

private:
    enum class Form { Unknown, Plain, Compressed };
    Form form_ = Form::Unknown;
    std::optional<unsigned char> header_; // the first byte while the form is unknown
    bool compressed_ = true;
    std::optional<unsigned char> low_; // the first byte of a two-byte unit
};

// A stored text value given piece by piece, decoded to UTF-8 without holding it whole as stored
// or as UTF-16. Surrogate pairs are kept, so characters beyond U+FFFF survive.
class JetTextDecoder {
public:
    // `expectedBytes`: the stored length, if known, to reserve room for the text.
    explicit JetTextDecoder(qsizetype expectedBytes = 0);

    void add(const char* piece, qsizetype size);
    // The text decoded from every piece.
    QByteArray finish();

private:
    void flush(bool whole);

    JetTextUnits units_;
    std::vector<char16_t> buffer_;
    qsizetype used_ = 0;
    QByteArray utf8_;
};

// Decodes a stored Text value (not Memo) to UTF-8 into `utf8` as libmdb converts it, so that a
// value read from the row equals the one libmdb gives: a surrogate code unit, which its UCS-2
// conversion refuses, becomes '?', and the text ends at its first NUL.
void decodeJetShortText(const char* stored, qsizetype size, std::string& utf8);

} // namespace kelvane
