/*
 * Turns a composition into nlohmann JSON: its header texts and symbols, voices, layouts and bars.
 * `KompositionAlsJson` finds bars by walking the slice chain from the first slice and calling
 * `TaktAlsJson` at each bar start. `TaktAlsJson` walks on to the next bar start, writing each
 * slice's offset, duration, voice entries and symbols, and adds the bar's part and system when
 * present. `SystemAlsJson` and `LayoutAlsJson` are public as well, and bars use `SystemAlsJson`.
 */
#include "cli/KompositionJson.h"

#include "cli/SymbolJson.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"

namespace velmor::cli {

using nlohmann::json;

namespace {
// Accepts any value indexable by the three contexts, and is used for the per-context clef,
// key-signature and transposition values of a voice.
json DreiKontexte(const auto& werte) {
    return {{"score", werte[Partitur]}, {"part", werte[Einzelstimme]}, {"working", werte[Arbeitsmodus]}};
}

json StimmeAlsJson(int nummer, const TStimmInfo& info) {
    const TTonlagengrenzen& lage = info.Tonlage;
    // `percussion_map` only tells whether a `Tonzuordnung` is set; its contents are not written.
    return {{"voice", nummer},
            {"name", info.Name},
            {"abbreviation", info.Abkuerzung},
            {"group", info.Gruppe},
            {"register_names", {{"high", info.Lagennamen[0]}, {"middle", info.Lagennamen[1]}, {"low", info.Lagennamen[2]}}},
            {"clef", DreiKontexte(info.Schluessel)},
            {"no_key_signature", DreiKontexte(info.KeineTonart)},
            {"transposition", DreiKontexte(info.Transposition)},
            {"register", {{"highest", lage.Hoechster}, {"lowest", lage.Tiefster},
                          {"highest_good", lage.HoechsterGuter}, {"lowest_good", lage.TiefsterGuter},
                          {"high_from", lage.HochlageAb}, {"low_to", lage.TieflageBis}}},
            {"midi_channel", info.MidiKanal},
            {"program", info.Programm},
            {"bank", info.Bank},
            {"output", info.Ausgang},
            {"output_name", info.Ausgangsname},
            {"volume", info.Lautstaerke},
            {"no_rest_filling", info.KeinePausenAuffuellen},
            {"no_bar_automation", info.KeineTaktautomatik},
            {"percussion_map", info.Tonzuordnung != nullptr}};
}

json ZeileAlsJson(const TNotenZeile& zeile) {
    json spuren = json::array(), rollen = json::array();
    // Indices 1..`GetAnzSpuren()` are read, so index 0 of `Spuren` and `Rolle` never appears.
    for (int k = 1; k <= zeile.GetAnzSpuren(); ++k) {
        spuren.push_back(zeile.Spuren[static_cast<size_t>(k)]);
        rollen.push_back(zeile.Rolle[static_cast<size_t>(k)]);
    }
    return {{"tracks", spuren}, {"roles", rollen}, {"distance_above", zeile.AbstandZurOberen},
            {"kind", zeile.Linienart}, {"visible", zeile.Sichtbar != 0}, {"name", zeile.Name}};
}

json BlockAlsJson(const TZeilenBlock& block) {
    json einzeln = json::array();
    for (int k = 1; k <= block.GetAnzSpur(); ++k)
        if (const TNotenZeile* zeile = block.GetNZeile(k + 1)) einzeln.push_back(ZeileAlsJson(*zeile));
    json gesamt = block.GetGesamtzeile() ? ZeileAlsJson(*block.GetGesamtzeile()) : json();
    return {{"name", block.Name},
            {"mode", block.GetMode() == TZeilenBlock::ModusZusammen ? "combined" : "expanded"},
            {"staves_shown", block.GetAnzZeilen()},
            {"bar_lines_through", block.TaktstricheDurch},
            {"brackets_through", {block.KlammerDurch1, block.KlammerDurch2}},
            {"vocal", block.Gesangsoption},
            {"distance_above", block.AbstandZumOberenBlock},
            {"combined_line", gesamt},
            {"lines", einzeln}};
}

json TeilAlsJson(const TTeilInfo& teil) {
    // `Tongeschlecht` 0 reads "major" and any other value "minor".
    return {{"name", teil.Name}, {"key_signature", teil.Vorzeichen}, {"tonic", teil.Grundton},
            {"mode", teil.Tongeschlecht == 0 ? "major" : "minor"}, {"tempo", teil.Tempo},
            {"tempo_unit", teil.TempoBezug}, {"auxiliary", teil.isBehilfsteil()}};
}

json PlatzAlsJson(int stimme, const TNotenPlatz& platz) {
    const int art = platz.GetFragmentart();
    const int32_t tonhoehe = platz.GetTonhoehe();
    json eintrag = {{"voice", stimme},
                    {"kind", art == 0 ? (tonhoehe == -1 ? "rest" : "note")
                             : art == 1 ? "fragment" : "empty"},
                    {"pitch", tonhoehe},
                    {"value", platz.GetNotenwert()},
                    {"fragment_value", platz.GetFragmentwert()},
                    {"tie", platz.Haltebogen1 != 0 || platz.Haltebogen2 != 0},
                    {"flags", platz.Flags}};
    json akkord = json::array();
    // Chord tones follow the `GetAkkordton` chain from the main note, and only their pitches are
    // written.
    for (const TNotenPlatz* ton = platz.GetAkkordton(); ton; ton = ton->GetAkkordton())
        akkord.push_back(ton->GetTonhoehe());
    if (!akkord.empty()) eintrag["chord"] = akkord;
    // Optional keys appear only when they differ from the plain case: a tuplet only for a ratio
    // other than 1/1, beam flags and accidentals only when non-zero.
    if (platz.GetZaehler() != 1 || platz.GetNenner() != 1)
        eintrag["tuplet"] = {platz.GetZaehler(), platz.GetNenner()};
    if (platz.Balkenflags != 0) eintrag["beam_flags"] = platz.Balkenflags;
    if (platz.Vorzeichen != 0) eintrag["accidental"] = platz.Vorzeichen;
    // Grace notes are read only when the entry is a note with a `Verzierung` chain, and each one
    // gives its pitch and value.
    if (const TNote* note = platz.AlsNote(); note && note->GetVerzierung()) {
        json vorschlaege = json::array();
        for (const TVerziehrNote* v = note->GetVerzierung(); v; v = v->GetNaechste())
            vorschlaege.push_back({{"pitch", v->GetTonhoehe()}, {"value", v->GetNotenwert()}});
        eintrag["grace_notes"] = vorschlaege;
    }
    return eintrag;
}

json PlatzeintraegeAlsJson(const T_PS& s) {
    json eintraege = json::array();
    // Voices 1..`Stimmzahl` with no entry are skipped, so an empty array means the slice holds no
    // voice entry.
    for (int v = 1; v <= Stimmzahl; ++v)
        if (const TNotenPlatz* platz = s.GetPlatz(v)) eintraege.push_back(PlatzAlsJson(v, *platz));
    return eintraege;
}

json TaktinfoAlsJson(const TTaktInfo& takt) {
    const Taktart& art = takt.GetTaktart();
    json gruppen = json::array();
    // Groups are read from index 1, at most five, stopping at the first value that is not
    // positive: 3, 3, 2, 0 gives [3, 3, 2].
    for (int g = 1; g <= 5 && art.Gruppe[static_cast<size_t>(g)] > 0; ++g)
        gruppen.push_back(art.Gruppe[static_cast<size_t>(g)]);
    json status = json::array(), dichte = json::array();
    // Unlike voice lists elsewhere, status and density include index 0, so each array has
    // `Stimmzahl` + 1 entries.
    for (int v = 0; v <= Stimmzahl; ++v) {
        status.push_back(takt.Status[static_cast<size_t>(v)]);
        dichte.push_back(takt.Dichte[static_cast<size_t>(v)]);
    }
    json info = {{"time_signature", std::to_string(art.Zaehler) + "/" + std::to_string(art.Nenner)},
                 {"groups", gruppen},
                 {"duration", takt.GetTaktDauer()},
                 {"time_signature_shown", takt.TaktartAngezeigt != 0},
                 {"free_length", art.OptionF != 0},
                 {"status", status},
                 {"density", dichte}};
    json gegen = json::object();
    // Counter time signatures are keyed by the voice number as a string and are written only for
    // voices that have one.
    for (int v = 1; v <= Stimmzahl; ++v)
        if (takt.Gegentaktart[static_cast<size_t>(v)]) {
            const Taktart& g = takt.getTaktArt(v);
            gegen[std::to_string(v)] = std::to_string(g.Zaehler) + "/" + std::to_string(g.Nenner);
        }
    if (!gegen.empty()) info["counter_time_signatures"] = gegen;
    return info;
}

json TaktAlsJson(int nummer, const T_PS& anfang) {
    // `anfang` must be a bar start, because its `TaktInfo` is dereferenced without a check.
    const TTaktInfo& takt = *anfang.TaktInfo;
    json plaetze = json::array();
    int32_t summe = 0;
    // The first slice is itself a bar start and is kept by the `s == &anfang` test; the walk stops
    // at the next bar start. Offsets add up the durations, so slices of 3360 and 3360 start at 0
    // and 3360.
    for (const T_PS* s = &anfang; s && (s == &anfang || !s->IstTaktanfang()); s = s->Nachfolger()) {
        json platz = {{"offset", summe}, {"duration", s->Dauer}};
        if (json eintraege = PlatzeintraegeAlsJson(*s); !eintraege.empty()) platz["voices"] = eintraege;
        SymboleEintragen(*s, platz);
        plaetze.push_back(platz);
        summe += s->Dauer;
    }
    json bar = TaktinfoAlsJson(takt);
    bar["number"] = nummer;
    bar["slices"] = plaetze;
    // Part and system are written only for bars that carry them.
    if (takt.Teil) bar["part"] = TeilAlsJson(*takt.Teil);
    if (takt.System) bar["system"] = SystemAlsJson(*takt.System);
    return bar;
}
} // namespace

json SystemAlsJson(const TNotenSystem& system) {
    json bloecke = json::array();
    // Blocks are numbered from 1, and null blocks are skipped.
    for (int k = 1; k <= system.GetAnzBloecke(); ++k)
        if (const TZeilenBlock* block = system.GetBlock(k)) bloecke.push_back(BlockAlsJson(*block));
    return {{"blocks", bloecke},
            {"distance_below", system.AbstandZumUnteren},
            {"min_distance_below", system.MindestAbstandZumUnteren}};
}

json LayoutAlsJson(const TNotenlayout& l) {
    return {{"name", l.Name},
            {"working_view", l.Arbeitsansicht},
            {"page_mm", {l.Blattbreite, l.Blatthoehe}},
            {"margins_mm", {{"left", l.RandLinks}, {"right", l.RandRechts}}},
            {"first_page_mm", {{"header", l.KopfErste}, {"title", l.TitelErste}, {"footer", l.FussErste}}},
            {"other_pages_mm", {{"header", l.KopfSonst}, {"title", l.TitelSonst}, {"footer", l.FussSonst}}},
            {"note_size", l.Notengroesse},
            {"staff_space_px", l.Notenlinienabstand},
            {"bars_per_system", l.TaktAnzahl},
            {"page_number_position", l.Seitenzahlposition},
            {"page_layout_automatic", l.Seitenautomatik}};
}

json KompositionAlsJson(TKomposition& k) {
    json stimmen = json::array();
    for (int n = 1; n <= Stimmzahl; ++n)
        if (const TStimmInfo* info = k.GetStimmInfo(n)) stimmen.push_back(StimmeAlsJson(n, *info));

    json gruppen = json::array();
    // Layout groups are numbered from 1 up to `GetAnzLayouts()`.
    for (int g = 1; g <= k.GetAnzLayouts(); ++g) gruppen.push_back(LayoutAlsJson(*k.GetLayoutgruppe(g)));

    json takte = json::array();
    int nummer = 0;
    // Bars are numbered from 1 in slice order, the same counting `Taktanfang` in the keys command
    // uses for `--bar`.
    for (const T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang()) takte.push_back(TaktAlsJson(++nummer, *s));

    // The header symbol lists include the voice-name style, which has no matching entry among the
    // header texts.
    return {{"file", k.GetDateiname()},
            {"work_number", k.GetWerknummer()},
            {"header", {{"title", k.Titel.GetZeilen()}, {"composer", k.Komponist.GetZeilen()},
                        {"remark", k.Anmerkung.GetZeilen()}, {"arranger", k.BearbeitetVon.GetZeilen()},
                        {"footer", k.Fusszeile.GetZeilen()}, {"page_text_j", k.TextlisteJ.GetZeilen()},
                        {"page_text_i", k.TextlisteI.GetZeilen()}, {"about_the_work", k.ZumWerk}}},
            {"header_symbols", {{"title", SymbollisteAlsJson(k.Titel.GetSymbole())},
                                {"composer", SymbollisteAlsJson(k.Komponist.GetSymbole())},
                                {"remark", SymbollisteAlsJson(k.Anmerkung.GetSymbole())},
                                {"arranger", SymbollisteAlsJson(k.BearbeitetVon.GetSymbole())},
                                {"footer", SymbollisteAlsJson(k.Fusszeile.GetSymbole())},
                                {"page_text_j", SymbollisteAlsJson(k.TextlisteJ.GetSymbole())},
                                {"page_text_i", SymbollisteAlsJson(k.TextlisteI.GetSymbole())},
                                {"voice_name_style", SymbollisteAlsJson(k.Stimmnamenstil.GetSymbole())}}},
            {"current_voice", k.GetAktStimme()},
            {"voices", stimmen},
            {"layouts", {{"full_score", LayoutAlsJson(k.GetHauptlayout())},
                         {"single_voice", LayoutAlsJson(k.GetEinzelstimmenlayout())},
                         {"groups", gruppen}}},
            {"bars", takte}};
}

} // namespace velmor::cli
