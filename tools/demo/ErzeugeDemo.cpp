// Writes the demo score: a four-part chorale for soprano, alto, tenor and
// bass on four staves, sixteen bars in G major turning to D major, with the
// first four bars repeated. Notes go in through note entry, signs through the
// symbol lists, as a user would place them.
//   velmor_demo OUT.vlm
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "files/Partiturdatei.h"
#include "model/Komposition.h"
#include "model/Konsistenz.h"
#include "model/Navigation.h"
#include "model/NeueKomposition.h"
#include "model/NoteEinfuegen.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolListenOperationen.h"

namespace {
constexpr int32_t V = Ticks::Viertel;
constexpr int32_t A = V / 2;
constexpr int32_t H = 2 * V;
constexpr int32_t PV = V + A; // dotted quarter
constexpr int32_t G = 4 * V;
constexpr int Takte = 16;
constexpr int Modulationstakt = 9;

struct TTon {
    int Tonhoehe;
    int32_t Wert;
    bool Gebunden = false; // tied to the note before
};
using TStimme = std::vector<TTon>;

// Bars 1–8 in G major, 9–16 in D major; one line per bar.
const TStimme Sopran = {
    {71, V}, {71, V}, {69, V}, {67, V},     {69, PV}, {71, A}, {72, H},
    {71, V}, {69, V}, {67, V}, {66, V},     {69, H}, {67, H},
    {74, V}, {74, V}, {76, V}, {74, V},     {72, V}, {71, V}, {69, H},
    {69, V, true}, {71, V}, {69, V}, {67, V}, {69, H}, {67, H},
    {66, V}, {69, V}, {71, V}, {69, V},     {71, PV}, {73, A}, {74, H},
    {74, V}, {73, V}, {71, V}, {69, V},     {71, H}, {69, H},
    {69, V}, {71, V}, {69, V}, {67, V},     {64, V}, {66, V}, {67, H},
    {69, V}, {71, V}, {69, H},              {66, G}};
const TStimme Alt = {
    {67, V}, {67, V}, {66, V}, {64, V},     {66, V}, {67, V}, {67, H},
    {67, V}, {66, V}, {64, V}, {62, V},     {66, H}, {62, H},
    {71, V}, {71, V}, {72, V}, {71, V},     {69, V}, {67, V}, {66, H},
    {66, V, true}, {67, V}, {66, V}, {64, V}, {64, H}, {64, H},
    {62, V}, {66, V}, {67, V}, {66, V},     {67, V}, {64, V}, {66, H},
    {69, V}, {69, V}, {66, V}, {64, V},     {67, H}, {66, H},
    {66, V}, {64, V}, {64, V}, {62, V},     {61, V}, {62, V}, {62, H},
    {66, V}, {67, V}, {64, H},              {62, G}};
const TStimme Tenor = {
    {62, V}, {62, V}, {62, V}, {59, V},     {62, V}, {62, V}, {64, H},
    {62, V}, {62, V}, {59, V}, {57, V},     {62, H}, {59, H},
    {67, V}, {67, V}, {67, V}, {67, V},     {64, V}, {62, V}, {62, H},
    {62, V, true}, {62, V}, {62, V}, {59, V}, {61, H}, {61, H},
    {57, V}, {62, V}, {62, V}, {62, V},     {64, V}, {61, V}, {62, H},
    {62, V}, {64, V}, {62, V}, {61, V},     {62, H}, {62, H},
    {64, V}, {61, V}, {59, V}, {57, V},     {57, V}, {57, V}, {59, H},
    {62, V}, {62, V}, {61, H},              {57, G}};
const TStimme Bass = {
    {55, V}, {55, V}, {50, V}, {52, V},     {50, V}, {55, V}, {48, H},
    {43, V}, {50, V}, {52, V}, {50, V},     {50, H}, {43, H},
    {55, V}, {43, V}, {48, V}, {47, V},     {45, V}, {43, V}, {50, H},
    {54, V}, {55, V}, {50, V}, {52, V},     {45, H}, {45, H},
    {50, V}, {50, V}, {55, V}, {54, V},     {52, V}, {45, V}, {50, H},
    {54, V}, {57, V}, {59, V}, {57, V},     {55, H}, {50, H},
    {52, V}, {57, V}, {52, V}, {50, V},     {45, V}, {50, V}, {43, H},
    {50, V}, {55, V}, {45, H},              {50, G}};

void Fehler(const std::string& text) {
    std::fprintf(stderr, "velmor_demo: %s\n", text.c_str());
    std::exit(1);
}

T_PS* Taktanfang(const TKomposition& k, int takt, bool muss = true) {
    int nummer = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && ++nummer == takt) return s;
    if (muss) Fehler("no bar " + std::to_string(takt));
    return nullptr;
}

void TrageEin(TKomposition& k, int stimme, const TStimme& toene) {
    k.SetAktStimme(stimme);
    k.SetAktPlatz(Taktanfang(k, 1));
    for (const TTon& ton : toene) {
        TNoteR r;
        r.SetTonhoehe(ton.Tonhoehe);
        r.SetNotenwert(ton.Wert);
        if (ton.Gebunden) r.SetBindung(1);
        if (NoteEinfuegen(k, r, 0, false, 1) < 0)
            Fehler("note entry refused pitch " + std::to_string(ton.Tonhoehe) + " in voice " +
                   std::to_string(stimme));
    }
}

// A symbol `versatz` ticks into bar `takt`; voice 0 for one of all voices.
TSymbolListe* Zeichen(TKomposition& k, int takt, int32_t versatz, uint8_t art, int stimme,
                      int32_t laenge = 0) {
    T_PS* platz = Vorruecken(Taktanfang(k, takt), versatz);
    TSymbolListe* symbol = platz ? SymbolAnhaengen(platz, art, stimme, 0) : nullptr;
    if (!symbol) Fehler("cannot place symbol " + std::to_string(art));
    if (laenge > 0) symbol->Laenge = laenge;
    return symbol;
}

constexpr uint8_t Piano = 8, Mezzoforte = 10, Forte = 11;

void SetzeZeichen(TKomposition& k) {
    Zeichen(k, 1, 0, Symbolart::WiederholungAuf, -1);
    Zeichen(k, 4, 0, Symbolart::WiederholungZu, -1);
    Zeichen(k, 1, 0, Piano, 1);
    Zeichen(k, 2, 0, Symbolart::Bogen, 1, H); // over the dotted quarter and its eighth
    Zeichen(k, 4, H, Symbolart::Fermate, 1);
    Zeichen(k, 5, 0, Mezzoforte, 1);
    Zeichen(k, 7, 0, Symbolart::Crescendo, 1, 3 * V);
    Zeichen(k, 9, 0, Forte, 1);
    Zeichen(k, 14, 0, Symbolart::Decrescendo, 1, 3 * V);
    Zeichen(k, 16, 0, Piano, 1);
    Zeichen(k, 16, 0, Symbolart::Fermate, 1);
}

// From bar 9 on the key is D major: an auxiliary part carries the change.
void WechsleTonart(TKomposition& k) {
    T_PS* anfang = Taktanfang(k, Modulationstakt);
    auto teil = std::make_unique<TTeilInfo>(true);
    teil->Vorzeichen = 2;
    anfang->TaktInfo->Teil = std::move(teil);
    k.TeilindexAktualisieren();
}

// Note entry keeps an empty bar behind the last note for the cursor; the
// finished piece ends with its last note.
void SchneideLeereTakteAb(TKomposition& k) {
    k.SetAktPlatz(Taktanfang(k, 1));
    T_PS* ueberzaehlig = Taktanfang(k, Takte + 1, false);
    if (!ueberzaehlig) return;
    ueberzaehlig->Vorgaenger()->TrenneNachfolger();
    k.TeilindexAktualisieren();
    if (const auto fehler = PruefeKonsistenz(k)) Fehler("after cutting the spare bar: " + *fehler);
}

void Besetze(TNeueKompositionsVorgabe& vorgabe) {
    const char* namen[] = {"Sopran", "Alt", "Tenor", "Bass"};
    for (int i = 0; i < 4; ++i) {
        vorgabe.Stimmen[i].Info.Name = namen[i];
        const int8_t schluessel = i >= 2 ? 1 : 0; // tenor and bass in the bass clef
        vorgabe.Stimmen[i].Info.Schluessel = {schluessel, schluessel, schluessel};
    }
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmor_demo OUT.vlm\n");
        return 2;
    }
    try {
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
        Besetze(vorgabe);
        vorgabe.Takte = Takte;
        vorgabe.Vorzeichen = 1;
        vorgabe.Tempo = 72;
        auto k = ErzeugeNeueKomposition(vorgabe);
        k->Titel = TTextblock{"Choral in G"};
        k->Komponist = TTextblock{"Velmor"};
        TrageEin(*k, 1, Sopran);
        TrageEin(*k, 2, Alt);
        TrageEin(*k, 3, Tenor);
        TrageEin(*k, 4, Bass);
        SchneideLeereTakteAb(*k);
        WechsleTonart(*k);
        SetzeZeichen(*k);
        SpeichereKomposition(argv[1], *k);
    } catch (const std::exception& e) {
        Fehler(e.what());
    }
    return 0;
}
