#pragma once
// The tone of a note just entered: it sounds on the output port and channel
// the voice plays through, and is switched off again after a short time by
// whoever keeps the clock. A port that is closed or fails leaves the entry
// silent; entering never stops for the sound.
#include <cstdint>
#include <optional>

class TAusgabeports;
class TMidiOutput;
class TStimmInfo;

class TEingabeton {
  public:
    static constexpr int DauerMs = 400;
    static constexpr uint8_t Anschlag = 100;

    // The tone of key `taste` in the voice; none when its port is not open
    // or the key is no MIDI key.
    static std::optional<TEingabeton> Fuer(TAusgabeports& ports, const TStimmInfo& stimme,
                                           int taste);

    void An() const;
    void Aus() const;

    uint8_t Kanal() const { return kanal_; }
    uint8_t Taste() const { return taste_; }

  private:
    TEingabeton(TMidiOutput& ausgang, uint8_t kanal, uint8_t taste)
        : ausgang_(&ausgang), kanal_(kanal), taste_(taste) {}
    void Sende(uint8_t status, uint8_t staerke) const;

    TMidiOutput* ausgang_;
    uint8_t kanal_; // 0..15
    uint8_t taste_;
};
