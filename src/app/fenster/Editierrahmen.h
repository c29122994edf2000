#pragma once
// The frame around every edit of a score window (`PrepareAktion` …
// `AktionNachbearbeiten`): it refuses an edit while another one runs ("Input
// to fast"), records the composition in the program's undo file ring, writes
// the automatic backup, marks the window modified, and keeps the composition's
// bytes from before the edit so that a failing edit can be taken back whole.
#include <string>

#include "app/fenster/Fensteranzeige.h"
#include "app/fenster/Fensteroptionen.h"

class TFileStack;
class TKomposition;

// How an edit is framed.
struct TAktionsart {
    std::string Name;              // recorded as the composition's last action
    bool Beschaeftigt = false;     // show the busy cursor while it runs
    bool Sperre = true;            // refuse other edits until this one ends
    bool AlsGeaendert = true;      // the window counts as modified afterwards
};

class TEditierrahmen {
  public:
    // After this many failed backups automatic backup stays off.
    static constexpr int MaxSicherungsfehler = 3;

    TEditierrahmen(TFensteroptionen& optionen, TFileStack& ring) : optionen_(optionen), ring_(ring) {}

    void SetAnzeige(TFensteranzeige* anzeige) { anzeige_ = anzeige; }

    // Raises EZuSchnelleEingabeException "Input to fast" while an edit with
    // the guard runs; nothing else happens then.
    void PrepareAktion(TKomposition& k, const TAktionsart& art);
    void AktionNachbearbeiten(TKomposition& k);
    // The end of an edit that failed. The guard and the busy cursor are given
    // back here too, so that the next key is not refused; taking the
    // composition back is the window's part (GetVorherStand).
    void AktionNachbearbeitenNachException(TKomposition& k);

    bool Laeuft() const { return laeuft_; }
    bool IstGeaendert() const { return geaendert_; }
    void SetGeaendert(bool an) { geaendert_ = an; }
    // The score-file bytes of the composition as the running (or last) edit
    // found it.
    const std::string& GetVorherStand() const { return vorher_; }
    int GetSicherungsfehler() const { return sicherungsfehler_; }

  private:
    void Vorbereiten(TKomposition& k, const TAktionsart& art);
    void SchreibeSicherung(const std::string& snapshotname);
    void SicherungFehlgeschlagen(const std::string& grund);
    void Beende(TKomposition& k);

    TFensteroptionen& optionen_;
    TFileStack& ring_;
    TFensteranzeige ohneAnzeige_;
    TFensteranzeige* anzeige_ = &ohneAnzeige_;
    bool laeuft_ = false;
    bool beschaeftigt_ = false;
    bool geaendert_ = false;
    int sicherungsfehler_ = 0;
    std::string vorher_;
};
