#pragma once
// One functional reading of a chord (`TFunktion`): the scale degree of its
// root in a key, with the scale that fits it there.
#include <cstdint>

class TFunktion {
  public:
    static constexpr uint8_t KeinTon = 12; // pitch class "none"
    static constexpr int16_t GroessteSkala = 48;

    // The user's explicit scale when one is chosen, else the analysed one.
    int16_t GetWirksameSkala() const { return ExpliziteSkala > 0 ? ExpliziteSkala : (Skala > 0 ? Skala : 0); }

    uint8_t Stufe = KeinTon;     // root relative to the tonic, 0..11
    uint8_t Tonika = KeinTon;    // tonic pitch class of the key
    uint8_t Tongeschlecht = 0;   // 0 major, 1 minor
    int32_t Vorzeichenzahl = 0;  // signature count of the key
    uint8_t Tonartwechsel = 0;   // this reading starts a new key
    uint8_t NichtBeruecksichtigt = 0; // switched off by the user
    int32_t Bewertung = 0;       // rating given by the analysis
    int16_t Skala = 0;           // found by the analysis, 0..48
    int16_t ExpliziteSkala = 0;  // chosen by the user, 0..48
};
