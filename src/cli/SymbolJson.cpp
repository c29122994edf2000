/*
 * Turns a slice's symbol lists and harmony records into nlohmann JSON with English keys. Linked
 * lists are walked through their next links into arrays. Per-voice data becomes an object keyed by
 * the voice number as text. Optional parts appear as keys only when their pointer is set.
 * SymboleEintragen adds these pieces to a slice's existing JSON object, and each helper in the
 * unnamed namespace builds one nested value.
 */
#include "cli/SymbolJson.h"

#include <string>

#include "model/Harmonie.h"
#include "model/Slice.h"
#include "model/SymbolArten.h"

namespace velmor::cli {

using nlohmann::json;

namespace {
// The chain starts with the given element itself, so a chain of one gives a one-element array of
// texts.
json TexteAlsJson(const TSymboldata& daten) {
    json zeilen = json::array();
    for (const TSymboldata* d = &daten; d; d = d->GetNaechste()) zeilen.push_back(d->Text);
    return zeilen;
}

// Node numbers run from 1 to GetAnzahl inclusive, and each node becomes an [X, Y] pair; a group
// with zero nodes gives [].
json KnotenAlsJson(const TKnotengruppe& gruppe) {
    json punkte = json::array();
    for (int nr = 1; nr <= gruppe.GetAnzahl(); ++nr) punkte.push_back({gruppe.GetKnoten(nr)->X, gruppe.GetKnoten(nr)->Y});
    return punkte;
}

// Voices 1..Stimmzahl without data are left out, so an empty object means no voice has a
// displacement; keys are "1", "2" and so on.
json VerschiebungenAlsJson(const TLokalList& liste) {
    json stimmen = json::object();
    for (int v = 1; v <= Stimmzahl; ++v)
        if (const TLokaleVerschiebedaten* d = liste.Get(v))
            stimmen[std::to_string(v)] = {{"offset", {d->OffsetX, d->OffsetY}}, {"manual", {d->ManuellX, d->ManuellY}}};
    return stimmen;
}

json VerzierungAlsJson(const TVerzFragmentListe& liste) {
    json noten = json::array();
    for (int nr = 1; nr <= liste.GetAnzahl(); ++nr) {
        const TNotenPlatz& p = *liste.GetEintrag(nr);
        noten.push_back({{"pitch", p.GetTonhoehe()}, {"value", p.GetNotenwert()}, {"colour", p.Farbe}});
    }
    return {{"notes", noten}, {"ends_the_note", liste.Markiert}};
}

// Keys from "texts" on appear only when the symbol carries that part, so readers must treat them
// as optional; "temporary" is only ever written as true.
json SymbolAlsJson(const TSymbolListe& s) {
    json symbol = {{"kind", s.Art},
                   {"category", GetKategorie(s.Art)},
                   {"voice", s.Stimme},
                   {"length", s.Laenge},
                   {"value", s.Wert},
                   {"type", s.Typ},
                   {"placement", s.Platzierung},
                   {"offset", {s.OffsetX, s.OffsetY}},
                   {"manual", {s.ManuellX, s.ManuellY}}};
    if (s.Daten) {
        symbol["texts"] = TexteAlsJson(*s.Daten);
        symbol["font"] = s.Daten->GetSchriftname();
        symbol["size"] = s.Daten->Groesse1;
    }
    if (s.Knoten1) symbol["nodes_1"] = KnotenAlsJson(*s.Knoten1);
    if (s.Knoten2) symbol["nodes_2"] = KnotenAlsJson(*s.Knoten2);
    if (s.LokaleVerschiebungen) symbol["local_displacements"] = VerschiebungenAlsJson(*s.LokaleVerschiebungen);
    if (s.Verzierung) symbol["ornament"] = VerzierungAlsJson(*s.Verzierung);
    if (s.Temporaer != 0) symbol["temporary"] = true;
    return symbol;
}

// KeinTon becomes JSON null, and any other pitch class becomes its number.
json TonklasseAlsJson(uint8_t ton) { return ton == TFunktion::KeinTon ? json() : json(ton); }

json FunktionAlsJson(const TFunktion* f) {
    if (!f) return json();
    // Any Tongeschlecht other than 0 is written as minor, and "considered" is true only when
    // NichtBeruecksichtigt is 0.
    return {{"degree", TonklasseAlsJson(f->Stufe)},
            {"tonic", TonklasseAlsJson(f->Tonika)},
            {"mode", f->Tongeschlecht == 0 ? "major" : "minor"},
            {"scale", f->Skala},
            {"explicit_scale", f->ExpliziteSkala},
            {"considered", f->NichtBeruecksichtigt == 0}};
}

json AkkordAlsJson(const TAkkord* a) {
    if (!a) return json();
    json intervalle = json::array();
    // Each set bit among the low 16 of Muster becomes its index; Muster 0x91 has bits 0, 4 and 7
    // set and gives [0, 4, 7].
    for (int i = 0; i < 16; ++i)
        if (a->Muster & (1u << i)) intervalle.push_back(i);
    // "functions" always holds two entries, with null where GetFunktion answers none. "spelling"
    // is null unless FesteSchreibweise is set.
    return {{"root", TonklasseAlsJson(a->Grundton)},
            {"second_root", TonklasseAlsJson(a->ZweiterGrundton)},
            {"bass", TonklasseAlsJson(a->Bass)},
            {"pattern", intervalle},
            {"altered", (a->Flags & TAkkord::FlagAlteriert) != 0},
            {"spelling", a->FesteSchreibweise ? json(a->Schreibweise) : json()},
            {"functions", {FunktionAlsJson(a->GetFunktion(1)), FunktionAlsJson(a->GetFunktion(2))}}};
}
} // namespace

json SymbollisteAlsJson(const TSymbolListe* liste) {
    json symbole = json::array();
    // A null list gives [].
    for (const TSymbolListe* s = liste; s; s = s->GetNaechstes()) symbole.push_back(SymbolAlsJson(*s));
    return symbole;
}

json HarmonieAlsJson(const THarmonie& h) {
    return {{"defined", AkkordAlsJson(h.DefinierterAkkord.get())},
            {"global", AkkordAlsJson(h.GlobalerAkkord.get())},
            {"segment", AkkordAlsJson(h.SegmentAkkord.get())},
            {"bar", AkkordAlsJson(h.TaktAkkord.get())}};
}

void SymboleEintragen(const T_PS& slice, json& platz) {
    if (slice.Symbole) platz["symbols"] = SymbollisteAlsJson(slice.Symbole.get());
    if (slice.LokaleSymbole) {
        json stimmen = json::object();
        for (int v = 1; v <= Stimmzahl; ++v)
            if (const TSymbolListe* liste = slice.LokaleSymbole->GetListe(v))
                stimmen[std::to_string(v)] = SymbollisteAlsJson(liste);
        // "voice_symbols" is written only when at least one voice has a list.
        if (!stimmen.empty()) platz["voice_symbols"] = stimmen;
    }
    if (slice.Harmonie) platz["harmony"] = HarmonieAlsJson(*slice.Harmonie);
}

} // namespace velmor::cli
