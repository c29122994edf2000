#pragma once
// Part record: a section of the score beginning at a bar, with its name, key,
// tempo and numbering options. Auxiliary parts only carry a key or tempo change.
#include <cstdint>
#include <memory>
#include <string>

#include "model/Zeit.h"

class TTeilInfo {
  public:
    explicit TTeilInfo(bool hilfsteil = false) : Hilfsteil(hilfsteil ? 1 : 0) {}

    // A new record with the same values; the name gets a "'" and the
    // auxiliary flag is kept.
    std::unique_ptr<TTeilInfo> Copy() const;

    bool isBehilfsteil() const { return Hilfsteil != 0; }
    void SetHilfsteil(bool an) { Hilfsteil = an ? 1 : 0; }
    int GetMaxVorz(bool amZeilenanfang) const {
        return amZeilenanfang ? MaxVorzAmZeilenanfang : MaxVorz;
    }
    void SetMaxVorz(int n) { MaxVorz = static_cast<int16_t>(n); }
    void SetMaxVorzAmZeilenanfang(int n) { MaxVorzAmZeilenanfang = static_cast<int16_t>(n); }

    // Pitch class of the key's tonic from the signature alone.
    int GetTonartGrundton() const;

    std::string Name;
    uint8_t Grundton = 0;      // 0..12, 12 = none
    uint8_t Tongeschlecht = 0; // 0 major, 1 minor
    uint8_t AnzeigeArt = 0;
    int32_t Vorzeichen = 0; // > 0 sharps, < 0 flats
    int32_t Einstellung1 = 1;
    int32_t Einstellung2 = 90;
    int32_t Tempo = 120;
    int32_t TempoBezug = Ticks::Viertel;
    int16_t Stil = 0; // 0 straight, 1 swung
    uint8_t TaktnummerNeu = 0;
    int32_t Taktnummer = 1;
    uint8_t TonartImmer = 0;
    uint8_t KeineAufloesung = 0;
    uint8_t KeinZeilenendvorzeichen = 0;
    int16_t Teilwert = 0;
    int16_t MaxVorz = 0;
    int16_t MaxVorzAmZeilenanfang = 0;
    uint8_t Hilfsteil = 0;
};
