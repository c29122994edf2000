#pragma once
// TNotenfenster: the score window without its window. It owns the
// composition, frames every edit (Editierrahmen.h), keeps the layout and the
// page on screen up to date, turns pages, holds the view (zoom, work or print
// view, full score or single part) and saves. The Qt score window shows it
// and forwards its events here; velmor-cli and the tests drive it directly.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/fenster/Editierrahmen.h"
#include "app/fenster/Fensteranzeige.h"
#include "app/fenster/Fensterhaken.h"
#include "app/fenster/Symbolauswahl.h"
#include "app/fenster/Fensteroptionen.h"
#include "model/EingabeUmgebung.h"

class TFileStack;
class TKomposition;
class TSystemtabelle;
class T_PS;

// How a composition came into the window.
struct TKompositionsherkunft {
    bool Speichern = false;            // new or converted: closing asks even without edits
    bool Fehlerwiederherstellung = false; // opened from an automatic backup
};

class TNotenfenster {
  public:
    static constexpr int Zoomstufen[] = {50, 60, 75, 90, 100, 125, 150, 200};

    TNotenfenster(TFensteroptionen& optionen, TFileStack& ring);
    ~TNotenfenster();
    TNotenfenster(const TNotenfenster&) = delete;
    TNotenfenster& operator=(const TNotenfenster&) = delete;

    void SetAnzeige(TFensteranzeige* anzeige);
    const TFensteroptionen& GetOptionen() const { return optionen_; }
    TFensteranzeige& GetAnzeige() const { return *anzeige_; }

    // Installs a composition (a new empty one when none is given): the
    // cursor goes to the first slice, the layout is computed, the first page
    // shown. A failure leaves the window without a composition and is passed on.
    void SetKomposition(std::unique_ptr<TKomposition> k, const std::string& dateiname = "",
                        TKompositionsherkunft herkunft = {});
    TKomposition* GetKomposition() const { return komposition_.get(); }
    const std::string& GetDateiname() const { return dateiname_; }

    // --- the edit frame ---------------------------------------------------------
    // Runs `bearbeitung` inside the frame. A refused start raises "Input to
    // fast" and changes nothing. When the edit fails, the composition is put
    // back as it was before the edit, the frame is ended and the exception
    // passed on.
    void Bearbeite(const TAktionsart& art, const std::function<void(TKomposition&)>& bearbeitung);
    bool BearbeitungLaeuft() const { return rahmen_.Laeuft(); }
    TEditierrahmen& GetRahmen() { return rahmen_; }
    // What note entry asks of the window during an edit.
    TEingabeUmgebung& GetEingabeUmgebung() { return umgebung_; }
    TFensterHaken& GetHaken() { return haken_; }
    // The undo command (Ctrl+Z); answers the message to show, empty when none.
    std::string Rueckgaengig();

    bool IstFormZuSpeichern() const { return rahmen_.IstGeaendert(); }
    // Sets the modified flag; `erzwungen` makes closing ask even while the
    // composition is empty (as for a new or converted one).
    void SetzeZuSpeichern(bool an, bool erzwungen = false) {
        rahmen_.SetGeaendert(an);
        herkunft_.Speichern = erzwungen;
    }

    // --- layout and drawing -----------------------------------------------------
    // Lays out what the last edit changed (all of it when that is not known),
    // turns to the cursor's page and asks for it to be drawn; answers that page.
    int ZeichneNachEingabe();
    // Lays out the whole composition and draws the page on screen again.
    void ZeichneNachStrukturAenderung();
    const TSystemtabelle& GetSystemtabelle() const { return *tabelle_; }

    // --- pages ------------------------------------------------------------------
    int GetSeite() const { return seite_; }
    int GetAnzSeiten() const;
    bool WeiterBlaettern();
    bool ZurueckBlaettern();
    // Turns to page p (clamped to the pages there are).
    void BlaetterzurSeite(int p);
    // Turns to the page that holds the cursor.
    void ScrollZumCursor();
    // The cursor moved without changing the music.
    void SetzeAktCursor(T_PS* s);

    // --- the marked symbol ------------------------------------------------------
    // None when nothing is marked or the marked symbol is no longer in the score.
    TSymbolauswahl GetSymbolauswahl() const;
    void SetSymbolauswahl(const TSymbolauswahl& auswahl);

    // --- view -------------------------------------------------------------------
    int GetZoom() const { return zoom_; }
    // One of the zoom steps; other values are refused (false).
    bool SetZoom(int prozent);
    // One step up (richtung > 0) or down; stays at the ends.
    void ZoomSchritt(int richtung);
    bool GetArbeitsansicht() const;
    void SetArbeitsansicht(bool an);
    // The working view's page is the window's visible area (screen pixels at
    // the current zoom); in the working view the score is laid out again.
    void SetzeArbeitsflaeche(int breite, int hoehe);
    bool GetEinzelstimme() const;
    void SetEinzelstimme(bool an);

    // --- saving and closing -----------------------------------------------------
    // Writes the composition to `pfad`, which becomes the window's file; the
    // modified flag is cleared. The writer's exception is passed on.
    void Speichere(const std::string& pfad);
    // Where Yes in the close question saves: the file, or "<name>_ER.<ext>"
    // for a window opened from a backup; empty while the composition still
    // has no file (save as is needed).
    std::string Speicherziel() const;
    // Closing must ask whether to save: modified and not empty, or forced.
    bool BrauchtSpeicherfrage() const;
    // The composition holds no note or rest.
    bool IstLeer() const;

  private:
    void NimmKompositionZurueck(const std::string& bytes);
    void MerkeAenderung(T_PS* taktanfang, int anzahl);
    void ErsetzeKomposition(std::unique_ptr<TKomposition> k);
    void ZeigeSeite(int p);

    TFensteroptionen& optionen_;
    TFileStack& ring_;
    TFensteranzeige ohneAnzeige_;
    TFensteranzeige* anzeige_ = &ohneAnzeige_;
    std::unique_ptr<TKomposition> komposition_;
    std::string dateiname_;
    TKompositionsherkunft herkunft_;
    TEditierrahmen rahmen_;
    TFensterHaken haken_;
    TEingabeUmgebung umgebung_;
    std::unique_ptr<TSystemtabelle> tabelle_;
    T_PS* geaendertAb_ = nullptr; // bar start the last edit changed from
    int geaenderteTakte_ = 0;
    int seite_ = 1;
    int zoom_ = 100;
    TSymbolauswahl symbolauswahl_;
};
