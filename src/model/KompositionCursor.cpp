// The composition's cursor: the cursor slice, the current voice,
// the current staff line, the mark.
#include <cstdlib>

#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"

namespace {
// Unmarks a chord tone marked in the entry of the voice at s; answers
// whether one was marked.
bool LoescheAkkordtonmarkierung(T_PS* s, int stimme) {
    TNotenPlatz* eintrag = s ? s->GetPlatz(stimme) : nullptr;
    if (!eintrag || !eintrag->GetMarkiertesAkkordFragment()) return false;
    eintrag->FuerAkkord([](TNotenPlatz& ton) { ton.Markiere_ATon(false); });
    return true;
}
} // namespace

// The current voice is always a usable voice index: 0 (never chosen) and
// values a damaged file may carry read as the first present voice.
int TKomposition::GetAktStimme() {
    if (AktStimme < 1 || AktStimme > Stimmzahl) AktStimme = 1;
    if (!StimmeExistiert(AktStimme) && AnzStimmen() > 0) AktStimme = ErsteStimme();
    return AktStimme;
}

bool TKomposition::SetAktStimme(int v) {
    if (Aufnahme || v < 1 || v > Stimmzahl || !StimmeExistiert(v)) return false;
    const int alt = GetAktStimme();
    LoescheAkkordtonmarkierung(AktPlatz, alt);
    VorigeStimme = alt;
    AktStimme = v;
    return true;
}

T_PS* TKomposition::GetAktPlatz() {
    if (!AktPlatz && ErsterPlatz) {
        AktPlatz = ErsterPlatz.get();
        Sperren(AktPlatz);
        AktTaktbeginn = GetTaktanfang(AktPlatz);
    }
    return AktPlatz;
}

bool TKomposition::SetAktPlatz(T_PS* s) {
    Neuzeichnen = true;
    if (Aufnahme || !s) return false;
    const int stimme = GetAktStimme();
    if (s == AktPlatz && AktTaktbeginn && Akkordtonmodus) {
        if (TNote* note = s->GetNote(stimme)) {
            note->Markiere_Folge_ATon();
            return true;
        }
    }
    const bool entmarkiert = LoescheAkkordtonmarkierung(AktPlatz, stimme);
    T_PS* alt = AktPlatz;
    Entsperren(alt);
    if (s != alt || !AktTaktbeginn) AktTaktbeginn = GetTaktanfang(s);
    AktPlatz = s;
    Sperren(s);
    return entmarkiert;
}

void TKomposition::GibCursorFrei() {
    Entsperren(AktPlatz);
    AktPlatz = nullptr;
    AktTaktbeginn = nullptr;
}

int TKomposition::GetAktSystemNr() {
    const T_PS* anfang = GetTaktanfang(GetAktPlatz());
    if (!anfang) return 0;
    return std::abs(anfang->TaktInfo->GetSysNr(GetEinzelstimmenmodus()));
}

TNotenSystem* TKomposition::GetAktSystem() {
    if (GetEinzelstimmenmodus()) return GetEinzelstimmenLayout(GetAktStimme()).System.get();
    const T_PS* anfang = GetTaktanfang(GetAktPlatz());
    return anfang ? anfang->TaktInfo->Get_AktSystem() : nullptr;
}

TNotenZeile* TKomposition::GetAktZeile(int& nummer) {
    nummer = 0;
    TNotenSystem* system = GetAktSystem();
    if (!system) return nullptr;
    TNotenZeile* zeile = system->GetAktzeile(GetAktStimme(), nummer);
    if (!zeile) nummer = 0;
    return zeile;
}

bool TKomposition::SetAktZeile(int n) {
    if (Aufnahme) return false;
    TNotenSystem* system = GetAktSystem();
    if (!system || n < 1 || n > system->GetAnzZeilen()) return false;
    const TNotenZeile* zeile = system->WelcheZeile(n);
    if (!zeile) return false;
    if (zeile->HatSpur(GetAktStimme())) return true;
    // An empty line answers -1 as its first track: refused.
    const int erste = zeile->SpurAnStelle(1);
    if (erste < 1) return false;
    return SetAktStimme(erste);
}

void TKomposition::SetMarkierung(T_PS* s, int zeile) {
    Entsperren(Markierung);
    Sperren(s);
    Markierung = s;
    MarkierungZeile = static_cast<int16_t>(zeile);
}

T_PS* TKomposition::GetMarkierung(int& zeile) {
    if (Markierung)
        zeile = MarkierungZeile;
    else
        GetAktZeile(zeile);
    return Markierung;
}
