/*
 * Keeps the score window's state around one owned composition. Every edit runs through Bearbeite:
 * the edit frame opens, the hook reports which bars changed through MerkeAenderung, and only that
 * part is laid out again; on failure the composition is reloaded from the bytes the frame kept.
 * Loading, undo and view switches lay out the whole piece. The page, zoom step and marked symbol
 * are held here, and the display is told what to redraw; a null display becomes the window's own
 * do-nothing one.
 */
#include "app/fenster/Notenfenster.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "files/Partiturdatei.h"
#include "files/RueckgaengigBefehl.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Notenlayout.h"

namespace {
constexpr int StimmenEinerNeuenPartitur = 4;

// Views the string's bytes without copying; the span is valid only while the string lives and is
// unchanged.
std::span<const uint8_t> AlsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
} // namespace

TNotenfenster::TNotenfenster(TFensteroptionen& optionen, TFileStack& ring)
    : optionen_(optionen), ring_(ring), rahmen_(optionen, ring),
      haken_(&ohneAnzeige_,
             [this](T_PS* taktanfang, int anzahl) { MerkeAenderung(taktanfang, anzahl); }),
      tabelle_(std::make_unique<TSystemtabelle>()) {
    // The entry environment's hook slot and its question slot both point at the window's one hook
    // object.
    umgebung_.Haken = &haken_;
    umgebung_.Frage = &haken_;
}

TNotenfenster::~TNotenfenster() = default;

void TNotenfenster::SetAnzeige(TFensteranzeige* anzeige) {
    // A null display falls back to the window's own empty display, so anzeige_ is never null. The
    // frame and the hook get the same pointer.
    anzeige_ = anzeige ? anzeige : &ohneAnzeige_;
    rahmen_.SetAnzeige(anzeige_);
    haken_.SetAnzeige(anzeige_);
}

void TNotenfenster::SetKomposition(std::unique_ptr<TKomposition> k, const std::string& dateiname,
                                   TKompositionsherkunft herkunft) {
    // The change mark and the selection point into the old composition, so they are dropped before
    // it is released.
    geaendertAb_ = nullptr;
    symbolauswahl_ = {};
    komposition_.reset();
    try {
        if (!k) k = ErzeugeNeueKomposition(StandardVorgabe(StimmenEinerNeuenPartitur));
        if (!dateiname.empty()) k->SetDateiname(dateiname);
        k->SetAktPlatz(k->GetErsterPlatz());
        // A stored current voice that this score lacks is moved to the first voice.
        if (!k->StimmeExistiert(k->GetAktStimme())) k->SetAktStimme(k->ErsteStimme());
        komposition_ = std::move(k);
        dateiname_ = dateiname;
        herkunft_ = herkunft;
        rahmen_.SetGeaendert(false);
        seite_ = 1;
        ZeichneNachStrukturAenderung();
    } catch (...) {
        komposition_.reset();
        *tabelle_ = TSystemtabelle();
        throw;
    }
    // Reached only on success; a failure is rethrown before the title update.
    anzeige_->TitelGeaendert();
}

void TNotenfenster::Bearbeite(const TAktionsart& art,
                              const std::function<void(TKomposition&)>& bearbeitung) {
    if (!komposition_) throw EZelmMainException("No File");
    rahmen_.PrepareAktion(*komposition_, art);
    // The change mark is cleared after the frame starts, so each report from the hook during this
    // edit starts from no change.
    geaendertAb_ = nullptr;
    geaenderteTakte_ = 0;
    try {
        bearbeitung(*komposition_);
        ZeichneNachEingabe();
    } catch (...) {
        // The frame is closed first. The composition is then rebuilt from the bytes the frame kept
        // before the edit, and the exception still propagates.
        rahmen_.AktionNachbearbeitenNachException(*komposition_);
        NimmKompositionZurueck(rahmen_.GetVorherStand());
        throw;
    }
    // The frame is closed normally only after the edit and its layout have both succeeded.
    rahmen_.AktionNachbearbeiten(*komposition_);
    anzeige_->TitelGeaendert();
}

// An edit failed half-way: the composition is read back from the bytes kept
// before it, keeping its identity and file name, so nothing of the failed
// step remains.
void TNotenfenster::NimmKompositionZurueck(const std::string& bytes) {
    TLadeergebnis vorher = LadeKomposition(AlsBytes(bytes), komposition_->GetDateiname());
    // When the kept bytes fail to load, the composition stays as the failed step left it.
    if (!vorher) return;
    // The work number and the file name come from the current object, so the reloaded one keeps
    // both.
    vorher.Komposition->SetWerknummer(komposition_->GetWerknummer());
    vorher.Komposition->Dateiname = komposition_->Dateiname;
    try {
        ErsetzeKomposition(std::move(vorher.Komposition));
    } catch (const std::exception&) {
        // The music is back; only its layout failed, and the page shows the old one.
    }
}

void TNotenfenster::ErsetzeKomposition(std::unique_ptr<TKomposition> k) {
    geaendertAb_ = nullptr;
    symbolauswahl_ = {};
    komposition_ = std::move(k);
    ZeichneNachStrukturAenderung();
}

std::string TNotenfenster::Rueckgaengig() {
    if (!komposition_) throw EZelmMainException("No File");
    if (rahmen_.Laeuft()) throw EZuSchnelleEingabeException("Input to fast");
    TRueckgaengigUmgebung umgebung;
    umgebung.AutomatischeSicherung = optionen_.AutomatischeSicherung;
    umgebung.Sicherungsverzeichnis = optionen_.Sicherungsverzeichnis;
    umgebung.WiedergabeStoppen = [this] { anzeige_->WiedergabeStoppen(); };
    int ersetzt = 0;
    // The score's bytes before the undo, kept so that a failing undo can be rolled back.
    const std::string vorher = Partiturbytes(*komposition_, false, {}, ersetzt);
    static TRueckgaengigBefehl befehl; // one undo at a time in the whole program
    TRueckgaengigErgebnis ergebnis;
    try {
        ergebnis = befehl.Ausfuehren(komposition_.get(), ring_, umgebung);
    } catch (...) {
        // A range undo that fails half-way would leave a half-restored score.
        NimmKompositionZurueck(vorher);
        throw;
    }
    // A file undo hands back a whole replacement composition. A range undo changed the current one
    // in place, so everything is laid out again. Other kinds lead to no layout here.
    if (ergebnis.Art == TRueckgaengigArt::Datei && ergebnis.Ersatz)
        ErsetzeKomposition(std::move(ergebnis.Ersatz));
    else if (ergebnis.Art == TRueckgaengigArt::Bereich)
        ZeichneNachStrukturAenderung();
    if (ergebnis.Geaendert) rahmen_.SetGeaendert(true);
    anzeige_->TitelGeaendert();
    return ergebnis.Meldung;
}

void TNotenfenster::MerkeAenderung(T_PS* taktanfang, int anzahl) {
    // A second change in the same edit: the whole piece is laid out again.
    geaenderteTakte_ = geaendertAb_ ? 0 : anzahl;
    geaendertAb_ = geaendertAb_ ? nullptr : taktanfang;
}

int TNotenfenster::ZeichneNachEingabe() {
    TLayoutAnlass anlass;
    anlass.NachNoteneingabe = true;
    // With a known bar start, only geaenderteTakte_ bars from there are laid out again; otherwise
    // the whole score is.
    if (geaendertAb_)
        AktualisiereLayout(*komposition_, *tabelle_, geaendertAb_, geaenderteTakte_, anlass);
    else
        BerechneLayout(*komposition_, *tabelle_, anlass);
    // Cleared so that the next edit does not reuse this range.
    geaendertAb_ = nullptr;
    ScrollZumCursor();
    anzeige_->SeiteNeuZeichnen(seite_);
    return seite_;
}

void TNotenfenster::ZeichneNachStrukturAenderung() {
    geaendertAb_ = nullptr;
    BerechneLayout(*komposition_, *tabelle_);
    ScrollZumCursor();
    anzeige_->SeiteNeuZeichnen(seite_);
}

int TNotenfenster::GetAnzSeiten() const {
    // An empty table still counts as one page, so page 1 is always valid.
    return std::max(1, tabelle_->GetAnzSeiten());
}

bool TNotenfenster::WeiterBlaettern() {
    if (seite_ >= GetAnzSeiten()) return false;
    ZeigeSeite(seite_ + 1);
    return true;
}

bool TNotenfenster::ZurueckBlaettern() {
    if (seite_ <= 1) return false;
    ZeigeSeite(seite_ - 1);
    return true;
}

void TNotenfenster::BlaetterzurSeite(int p) {
    // For example, 0 turns to page 1, and 99 turns to the last page.
    ZeigeSeite(std::clamp(p, 1, GetAnzSeiten()));
}

void TNotenfenster::ZeigeSeite(int p) {
    // Turning to the page already shown draws nothing.
    if (p == seite_) return;
    seite_ = p;
    anzeige_->SeiteNeuZeichnen(seite_);
}

void TNotenfenster::ScrollZumCursor() {
    if (!komposition_) return;
    const int system = tabelle_->GetSystemVon(komposition_->GetAktPlatz());
    // A system number of 0 or less means the cursor is in no system. The page then stays, clamped
    // in case there are fewer pages now.
    const int seite = system > 0 ? tabelle_->GetSystem(system).Seite : seite_;
    seite_ = std::clamp(seite, 1, GetAnzSeiten());
}

TSymbolauswahl TNotenfenster::GetSymbolauswahl() const {
    // The stored selection is checked against the score on each call, so a symbol deleted after it
    // was marked gives none.
    return komposition_ ? Pruefe(*komposition_, symbolauswahl_) : TSymbolauswahl{};
}

void TNotenfenster::SetSymbolauswahl(const TSymbolauswahl& auswahl) {
    symbolauswahl_ = auswahl;
    anzeige_->CursorNeuZeichnen();
}

void TNotenfenster::SetzeAktCursor(T_PS* s) {
    if (!komposition_ || !s) return;
    komposition_->SetAktPlatz(s);
    const int vorher = seite_;
    ScrollZumCursor();
    // The whole page is drawn again only when the cursor left it; otherwise only the cursor is
    // redrawn.
    if (seite_ != vorher)
        anzeige_->SeiteNeuZeichnen(seite_);
    else
        anzeige_->CursorNeuZeichnen();
}

bool TNotenfenster::SetZoom(int prozent) {
    if (std::find(std::begin(Zoomstufen), std::end(Zoomstufen), prozent) == std::end(Zoomstufen))
        return false;
    zoom_ = prozent;
    anzeige_->SeiteNeuZeichnen(seite_);
    return true;
}

void TNotenfenster::ZoomSchritt(int richtung) {
    const auto* stelle = std::find(std::begin(Zoomstufen), std::end(Zoomstufen), zoom_);
    // zoom_ is always one of the steps, because SetZoom refuses others and it starts at 100. For
    // example, 100 sits at index 4, and a step up gives index 5, which is 125; at 200 a step up is
    // clamped and stays at 200.
    const auto index = std::distance(std::begin(Zoomstufen), stelle);
    const auto letzte = static_cast<long>(std::size(Zoomstufen)) - 1;
    SetZoom(Zoomstufen[std::clamp<long>(index + (richtung > 0 ? 1 : -1), 0, letzte)]);
}

bool TNotenfenster::GetArbeitsansicht() const {
    return komposition_ && komposition_->GetAktLayout().Arbeitsansicht;
}

void TNotenfenster::SetArbeitsansicht(bool an) {
    if (!komposition_) return;
    komposition_->GetAktLayout().Arbeitsansicht = an;
    ZeichneNachStrukturAenderung();
}

void TNotenfenster::SetzeArbeitsflaeche(int breite, int hoehe) {
    if (!komposition_ || breite <= 0 || hoehe <= 0) return;
    TNotenlayout& layout = komposition_->GetAktLayout();
    const bool arbeitsansicht = layout.Arbeitsansicht;
    // The working view is switched on briefly so that PixelZuMm uses its scale, and it is restored
    // before any return.
    layout.Arbeitsansicht = true; // measured with the working view's scale
    const auto mm = [&](int pixel) {
        // Pixels are scaled back by the zoom first, so at 200 % 800 pixels count as 400. The
        // result is clamped to 1..INT16_MAX to fit the layout fields.
        return static_cast<int16_t>(
            std::clamp(layout.PixelZuMm(pixel * 100 / zoom_), 1, INT16_MAX));
    };
    const int16_t b = mm(breite), h = mm(hoehe);
    layout.Arbeitsansicht = arbeitsansicht;
    // An unchanged size leads to no layout.
    if (b == layout.ArbeitsBreite && h == layout.ArbeitsHoehe) return;
    layout.ArbeitsBreite = b;
    layout.ArbeitsHoehe = h;
    // In print view the new size is only stored; it takes effect when the working view is switched
    // on.
    if (arbeitsansicht) ZeichneNachStrukturAenderung();
}

bool TNotenfenster::GetEinzelstimme() const {
    return komposition_ && komposition_->GetEinzelstimmenmodus();
}

void TNotenfenster::SetEinzelstimme(bool an) {
    if (!komposition_) return;
    komposition_->SetEinzelstimmenmodus(an);
    ZeichneNachStrukturAenderung();
}

void TNotenfenster::Speichere(const std::string& pfad) {
    if (!komposition_) throw EZelmMainException("No File");
    TSpeicheroptionen speicheroptionen;
    speicheroptionen.VorzeichenBehalten = optionen_.VorzeichenBeibehalten;
    SpeichereKomposition(pfad, *komposition_, speicheroptionen);
    dateiname_ = pfad;
    komposition_->SetDateiname(pfad);
    // After a save the window no longer counts as new or as restored from a backup, so the close
    // question and the save target return to normal.
    herkunft_ = {};
    rahmen_.SetGeaendert(false);
    anzeige_->TitelGeaendert();
}

std::string TNotenfenster::Speicherziel() const {
    if (dateiname_.empty()) return {};
    if (!herkunft_.Fehlerwiederherstellung) return dateiname_;
    std::filesystem::path pfad(dateiname_);
    // For example, a/Lied.sco gives a/Lied_ER.sco, so the backup itself is not overwritten.
    return (pfad.parent_path() / (pfad.stem().string() + "_ER" + pfad.extension().string()))
        .string();
}

bool TNotenfenster::BrauchtSpeicherfrage() const {
    if (!komposition_) return false;
    // A forced question is asked even for an empty composition; a modified but empty one is not
    // asked about.
    return herkunft_.Speichern || (rahmen_.IstGeaendert() && !IstLeer());
}

bool TNotenfenster::IstLeer() const {
    // Dereferences komposition_, so a composition must be present; BrauchtSpeicherfrage checks for
    // one before calling this. Any occupied place in voices 1 to Stimmzahl makes the score
    // non-empty.
    for (const T_PS* s = komposition_->GetErsterPlatz(); s; s = s->Nachfolger())
        for (int v = 1; v <= Stimmzahl; ++v)
            if (s->GetPlatz(v)) return false;
    return true;
}
