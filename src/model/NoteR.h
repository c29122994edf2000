#pragma once
// The note record (`TNoteR`): the 52-byte value through which notes
// are entered, copied and rewritten. It is kept as the
// 52 bytes themselves so that every byte offset the program uses ("byte 33",
// "byte 38") is addressable; the named accessors read and write the fields at
// their fixed offsets. 32-bit fields are held least significant byte
// first; several of them are not aligned (offsets 21 and 25).
#include <array>
#include <cstddef>
#include <cstdint>

class TNoteR {
  public:
    static constexpr std::size_t Groesse = 52;

    // Byte offsets of the named fields.
    static constexpr std::size_t OffTonhoehe = 0;      // 32-bit
    static constexpr std::size_t OffNotenwert = 4;     // 32-bit
    static constexpr std::size_t OffLautstaerke = 8;   // 32-bit
    static constexpr std::size_t OffMidiKuerzung = 21; // 32-bit
    static constexpr std::size_t OffNachschlag = 25;   // 32-bit
    static constexpr std::size_t OffBindung = 29;      // tie to the previous note (entry)
    static constexpr std::size_t OffArtikulation = 30;
    static constexpr std::size_t OffArtikulation2 = 31;
    static constexpr std::size_t OffKopfform = 32;
    static constexpr std::size_t OffOhneGruppenfragmentierung = 33; // flag 2048
    static constexpr std::size_t OffVorgabe4096 = 34;               // flag 4096
    static constexpr std::size_t OffTeilung = 35;
    static constexpr std::size_t OffBalken = 36;
    static constexpr std::size_t OffNotenhals = 37;
    static constexpr std::size_t OffByte38 = 38; // no note field; 26 on percussion staves
    static constexpr std::size_t OffFarbe = 40;
    static constexpr std::size_t OffArtikulationsverschiebung = 43;
    static constexpr std::size_t OffReserve44 = 44; // 32-bit, no note field

    // The empty record: pitch −1, value 1680, velocity 100, MIDI shortening 5,
    // beam setting 2, stem direction 3, byte 38 255, everything else 0.
    TNoteR();

    // Raw byte access (offset 0..51); out-of-range offsets read 0 and are not written.
    uint8_t GetByte(std::size_t offset) const;
    void SetByte(std::size_t offset, uint8_t wert);
    // A 32-bit field at any offset 0..48.
    int32_t GetLong(std::size_t offset) const;
    void SetLong(std::size_t offset, int32_t wert);

    const std::array<uint8_t, Groesse>& GetBytes() const { return daten_; }
    static TNoteR AusBytes(const std::array<uint8_t, Groesse>& bytes);

    int32_t GetTonhoehe() const { return GetLong(OffTonhoehe); }
    void SetTonhoehe(int32_t w) { SetLong(OffTonhoehe, w); }
    int32_t GetNotenwert() const { return GetLong(OffNotenwert); }
    void SetNotenwert(int32_t w) { SetLong(OffNotenwert, w); }
    int32_t GetLautstaerke() const { return GetLong(OffLautstaerke); }
    void SetLautstaerke(int32_t w) { SetLong(OffLautstaerke, w); }
    int32_t GetMidiKuerzung() const { return GetLong(OffMidiKuerzung); }
    void SetMidiKuerzung(int32_t w) { SetLong(OffMidiKuerzung, w); }
    int32_t GetNachschlag() const { return GetLong(OffNachschlag); }
    void SetNachschlag(int32_t w) { SetLong(OffNachschlag, w); }

    uint8_t GetBindung() const { return GetByte(OffBindung); }
    void SetBindung(uint8_t w) { SetByte(OffBindung, w); }
    uint8_t GetArtikulation() const { return GetByte(OffArtikulation); }
    void SetArtikulation(uint8_t w) { SetByte(OffArtikulation, w); }
    uint8_t GetArtikulation2() const { return GetByte(OffArtikulation2); }
    void SetArtikulation2(uint8_t w) { SetByte(OffArtikulation2, w); }
    uint8_t GetKopfform() const { return GetByte(OffKopfform); }
    void SetKopfform(uint8_t w) { SetByte(OffKopfform, w); }
    uint8_t GetOhneGruppenfragmentierung() const { return GetByte(OffOhneGruppenfragmentierung); }
    void SetOhneGruppenfragmentierung(uint8_t w) { SetByte(OffOhneGruppenfragmentierung, w); }
    uint8_t GetVorgabe4096() const { return GetByte(OffVorgabe4096); }
    void SetVorgabe4096(uint8_t w) { SetByte(OffVorgabe4096, w); }
    uint8_t GetTeilung() const { return GetByte(OffTeilung); }
    void SetTeilung(uint8_t w) { SetByte(OffTeilung, w); }
    uint8_t GetBalken() const { return GetByte(OffBalken); }
    void SetBalken(uint8_t w) { SetByte(OffBalken, w); }
    uint8_t GetNotenhals() const { return GetByte(OffNotenhals); }
    void SetNotenhals(uint8_t w) { SetByte(OffNotenhals, w); }
    uint8_t GetFarbe() const { return GetByte(OffFarbe); }
    void SetFarbe(uint8_t w) { SetByte(OffFarbe, w); }
    int8_t GetArtikulationsverschiebung() const {
        return static_cast<int8_t>(GetByte(OffArtikulationsverschiebung));
    }
    void SetArtikulationsverschiebung(int8_t w) {
        SetByte(OffArtikulationsverschiebung, static_cast<uint8_t>(w));
    }

    bool operator==(const TNoteR&) const = default;

  private:
    std::array<uint8_t, Groesse> daten_{};
};

static_assert(sizeof(TNoteR) == TNoteR::Groesse, "the note record is a 52-byte value");
