#pragma once
// The primitive encodings of score files: bytes, 16-bit shorts in sign and
// magnitude, 16-bit words and 32-bit longs, all big-endian, and texts ended
// by a 0 byte. Texts are converted between UTF-8 and Windows-1252.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TSchreibpuffer {
  public:
    void Byte(int wert) { daten_ += static_cast<char>(wert & 0xFF); }
    // −32767..32767; values beyond are saturated (the form has no room for them).
    void Short(int32_t wert);
    void Word(uint32_t wert);
    void Long(int32_t wert);
    void Text(std::string_view utf8);
    void Kennung(uint8_t tag) { Byte(tag); }
    // Tagged items: the tag followed by its payload; a flag is the tag alone
    // and is written only when set.
    void ByteItem(uint8_t tag, int wert) {
        Kennung(tag);
        Byte(wert);
    }
    void ShortItem(uint8_t tag, int32_t wert) {
        Kennung(tag);
        Short(wert);
    }
    void TextItem(uint8_t tag, std::string_view utf8) {
        Kennung(tag);
        Text(utf8);
    }
    void Flag(uint8_t tag, bool gesetzt) {
        if (gesetzt) Kennung(tag);
    }

    const std::string& Daten() const { return daten_; }
    std::string& Daten() { return daten_; }
    // Characters written as "?" because Windows-1252 cannot hold them.
    int ErsetzteZeichen() const { return ersetzt_; }

  private:
    std::string daten_;
    int ersetzt_ = 0;
};

// Reading past the end answers 0 bytes; Ende() tells the record loops to
// stop, since the end of the file ends every open record.
class TLesepuffer {
  public:
    explicit TLesepuffer(std::span<const uint8_t> daten) : daten_(daten) {}

    bool Ende() const { return pos_ >= daten_.size(); }
    uint8_t Byte() { return Ende() ? 0 : daten_[pos_++]; }
    int8_t SByte() { return static_cast<int8_t>(Byte()); }
    int32_t Short();
    uint32_t Word();
    int32_t Long();
    std::string Text();
    void Ueberspringe(size_t n) { pos_ = n >= daten_.size() - pos_ ? daten_.size() : pos_ + n; }
    size_t Position() const { return pos_; }

  private:
    std::span<const uint8_t> daten_;
    size_t pos_ = 0;
};
