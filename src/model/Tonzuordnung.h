#pragma once
// Percussion tone assignment of a voice: which MIDI key sounds for a notated
// key and head form. Ten rows, created on demand, copied with the voice.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct TTonRelation {
    int16_t Anzeigeton = 60; // notated key
    int16_t MidiTon = 60;    // key that sounds
    uint8_t Kopfform = 0;    // note-head form
    std::string Name = "?";

    TTonRelation Copy() const { return *this; }
};

class TTonzuordnung {
  public:
    static constexpr int AnzZeilen = 10;

    // Rows are numbered 1..10.
    TTonRelation& Zeile(int nr) { return zeilen_.at(static_cast<size_t>(nr - 1)); }
    const TTonRelation& Zeile(int nr) const { return zeilen_.at(static_cast<size_t>(nr - 1)); }

    // The MIDI key of the first row matching notated key and head form; the
    // notated key itself when no row matches.
    int getMidiTon(int anzeigeton, int kopfform) const;

    std::unique_ptr<TTonzuordnung> Copy() const { return std::make_unique<TTonzuordnung>(*this); }

  private:
    std::array<TTonRelation, AnzZeilen> zeilen_{};
};
