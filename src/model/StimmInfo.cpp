#include "model/StimmInfo.h"

#include "model/Sprachtexte.h"

TStimmInfo::TStimmInfo() : Name(Text(2)), Gruppe(Text(3)) {}

TStimmInfo::TStimmInfo(const TStimmInfo& andere)
    : Name(andere.Name), Abkuerzung(andere.Abkuerzung), Gruppe(andere.Gruppe),
      Lagennamen(andere.Lagennamen), Schluessel(andere.Schluessel),
      KeineTonart(andere.KeineTonart), Transposition(andere.Transposition),
      Tonlage(andere.Tonlage), MidiKanal(andere.MidiKanal), Programm(andere.Programm),
      Bank(andere.Bank), Ausgang(andere.Ausgang), Ausgangsname(andere.Ausgangsname),
      Lautstaerke(andere.Lautstaerke), Stimmwert(andere.Stimmwert), Stimmflag(andere.Stimmflag),
      KeinePausenAuffuellen(andere.KeinePausenAuffuellen),
      KeineTaktautomatik(andere.KeineTaktautomatik), Zusatzwerte(andere.Zusatzwerte),
      Tonzuordnung(andere.Tonzuordnung ? andere.Tonzuordnung->Copy() : nullptr) {}

TStimmInfo& TStimmInfo::operator=(const TStimmInfo& andere) {
    if (this != &andere) {
        // The copy is made before anything is assigned, so if copying throws, *this is left
        // unchanged; the defaulted noexcept move then takes it over.
        TStimmInfo kopie(andere);
        *this = std::move(kopie);
    }
    return *this;
}

int8_t TStimmInfo::AbgeleiteteOktavePartitur() const {
    // With TieflageBis 60 and transposition 0: (60 − 12 − 0) / 12 = 4; with transposition −12 it
    // gives 60 / 12 = 5. The division truncates toward zero.
    return static_cast<int8_t>((Tonlage.TieflageBis - 12 - Transposition[Partitur]) / 12);
}

int8_t TStimmInfo::AbgeleiteteOktaveEinzelstimme() const {
    return static_cast<int8_t>((Tonlage.TieflageBis - 12 - Transposition[Einzelstimme]) / 12);
}
