#include "app/fenster/Editierrahmen.h"

#include <fstream>
#include <system_error>

#include "files/Dateiring.h"
#include "files/Partiturdatei.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"

namespace {
// Pending undo kind of an ordinary edit: range snapshots.
constexpr int Bereichsrueckgaengig = 0;

// A backup file left read-only by another program must not stop the backup.
void Beschreibbar(const std::filesystem::path& pfad) {
    std::error_code fehler;
    if (std::filesystem::exists(pfad, fehler))
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, fehler);
}
} // namespace

void TEditierrahmen::PrepareAktion(TKomposition& k, const TAktionsart& art) {
    if (laeuft_) throw EZuSchnelleEingabeException("Input to fast");
    laeuft_ = art.Sperre;
    try {
        Vorbereiten(k, art);
    } catch (...) {
        Beende(k);
        throw;
    }
}

void TEditierrahmen::Vorbereiten(TKomposition& k, const TAktionsart& art) {
    if (art.Beschaeftigt) {
        beschaeftigt_ = true;
        anzeige_->Beschaeftigt(true);
    }
    int ersetzt = 0;
    vorher_ = Partiturbytes(k, false, {}, ersetzt);
    std::string snapshotname;
    ring_.PutFile(art.Name, k.GetDateiname(), snapshotname, k);
    if (optionen_.AutomatischeSicherung) SchreibeSicherung(snapshotname);
    k.Rueckgaengigart = Bereichsrueckgaengig;
    if (optionen_.AutomatischeSicherung || art.AlsGeaendert) {
        k.Aktionsname = art.Name;
        geaendert_ = true;
    } else {
        k.Aktionsname.clear();
    }
}

void TEditierrahmen::SchreibeSicherung(const std::string& snapshotname) {
    const std::filesystem::path pfad = optionen_.Sicherungsverzeichnis / snapshotname;
    Beschreibbar(pfad);
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(vorher_.data(), static_cast<std::streamsize>(vorher_.size()));
    datei.close();
    if (!datei) SicherungFehlgeschlagen(pfad.string());
}

// A failed backup never stops the edit: the first moves the backups to the
// temporary folder, the second is told, and after more than three the backup
// stays off until the program ends.
void TEditierrahmen::SicherungFehlgeschlagen(const std::string& pfad) {
    ++sicherungsfehler_;
    if (sicherungsfehler_ == 1 && !optionen_.Temporaerverzeichnis.empty())
        optionen_.Sicherungsverzeichnis = optionen_.Temporaerverzeichnis;
    if (sicherungsfehler_ == 2)
        anzeige_->Meldung("Die automatische Sicherung konnte nicht geschrieben werden: " + pfad);
    if (sicherungsfehler_ > MaxSicherungsfehler) optionen_.AutomatischeSicherung = false;
}

void TEditierrahmen::Beende(TKomposition& k) {
    if (beschaeftigt_) {
        beschaeftigt_ = false;
        anzeige_->Beschaeftigt(false);
    }
    k.Rueckgaengigart = Bereichsrueckgaengig;
    laeuft_ = false;
    anzeige_->AktivesFensterGeaendert();
}

void TEditierrahmen::AktionNachbearbeiten(TKomposition& k) { Beende(k); }

void TEditierrahmen::AktionNachbearbeitenNachException(TKomposition& k) { Beende(k); }
