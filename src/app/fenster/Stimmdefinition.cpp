/*
 * Copies one voice's settings between the composition's voice descriptor and a plain definition
 * struct, and writes them back as one edit. Both directions look the voice up by number through
 * GetStimmInfo, and a missing voice is refused before anything else. Each value is checked against
 * the range its stored field can hold, and writing happens only after the check returns empty. The
 * narrowing casts in the edit therefore only receive values that fit.
 */
#include "app/fenster/Stimmdefinition.h"

#include <cstdint>

#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"

namespace {
constexpr int MaxTransposition = 48;

// Inclusive at both ends.
bool Zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

std::string Bereichsfehler(const char* was, int von, int bis) {
    return std::string(was) + " muss zwischen " + std::to_string(von) + " und " +
           std::to_string(bis) + " liegen";
}
} // namespace

bool LiesStimmdefinition(const TKomposition& k, int stimme, TStimmdefinition& d) {
    const TStimmInfo* info = k.GetStimmInfo(stimme);
    if (!info) return false;
    d.Name = info->Name;
    d.Abkuerzung = info->Abkuerzung;
    d.MidiKanal = info->MidiKanal;
    d.Programm = info->Programm;
    d.Ausgang = info->Ausgang;
    d.Lautstaerke = info->Lautstaerke;
    // Indices 0 to 2 run in the same order in both structs.
    for (size_t i = 0; i < 3; ++i) {
        d.Schluessel[i] = info->Schluessel[i];
        d.Transposition[i] = info->Transposition[i];
    }
    return true;
}

std::string PruefeStimmdefinition(const TStimmdefinition& d) {
    // Checks run in field order and only the first failure is reported: MidiKanal 0 together with
    // Programm 200 reports only the channel.
    if (d.Name.empty()) return "Die Stimme braucht einen Namen";
    if (!Zwischen(d.MidiKanal, 1, 16)) return Bereichsfehler("Der MIDI-Kanal", 1, 16);
    if (!Zwischen(d.Programm, 0, 127)) return Bereichsfehler("Das Programm", 0, 127);
    if (!Zwischen(d.Ausgang, 0, 15)) return Bereichsfehler("Der Ausgang", 0, 15);
    if (!Zwischen(d.Lautstaerke, 0, 127)) return Bereichsfehler("Die Lautstärke", 0, 127);
    // Clef codes are stored as int8_t, so any value from -128 to 127 passes; what a code means is
    // not checked here.
    for (int code : d.Schluessel)
        if (!Zwischen(code, INT8_MIN, INT8_MAX))
            return Bereichsfehler("Der Schlüssel", INT8_MIN, INT8_MAX);
    for (int halbtoene : d.Transposition)
        if (!Zwischen(halbtoene, -MaxTransposition, MaxTransposition))
            return Bereichsfehler("Die Transposition", -MaxTransposition, MaxTransposition);
    return {};
}

std::string SetzeStimmdefinition(TNotenfenster& fenster, int stimme, const TStimmdefinition& d) {
    TKomposition* k = fenster.GetKomposition();
    // A missing composition and a missing voice give the same message.
    if (!k || !k->GetStimmInfo(stimme))
        return "Stimme " + std::to_string(stimme) + " gibt es nicht";
    if (std::string fehler = PruefeStimmdefinition(d); !fehler.empty()) return fehler;
    // The voice is looked up again in the composition handed to the edit rather than through the
    // pointer checked above.
    fenster.Bearbeite({"Stimmdefinition"}, [&](TKomposition& komposition) {
        TStimmInfo& info = *komposition.GetStimmInfo(stimme);
        info.Name = d.Name;
        info.Abkuerzung = d.Abkuerzung;
        info.MidiKanal = static_cast<int16_t>(d.MidiKanal);
        info.Programm = static_cast<int16_t>(d.Programm);
        info.Ausgang = static_cast<uint8_t>(d.Ausgang);
        info.Lautstaerke = static_cast<uint8_t>(d.Lautstaerke);
        for (size_t i = 0; i < 3; ++i) {
            info.Schluessel[i] = static_cast<int8_t>(d.Schluessel[i]);
            info.Transposition[i] = static_cast<int8_t>(d.Transposition[i]);
        }
    });
    return {};
}
