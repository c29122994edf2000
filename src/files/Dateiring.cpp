/*
 * Keeps the program's ring of undo snapshot files and writes each snapshot. PutFile deepens the
 * ring up to 30 entries and hands out the next file number, which cycles 1..30. Get walks both the
 * depth and the number back one step. Each entry records the action, the bare file name and the
 * work number, so GetFileUndoFallsMoeglich can tell whether the current depth belongs to this
 * composition. SichereDateistand registers the snapshot in the ring first, then writes the whole
 * score to that name.
 */
#include "files/Dateiring.h"

#include <algorithm>
#include <fstream>

#include "files/Partiturdatei.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"

std::string Snapshotname(int nummer) { return "UD" + std::to_string(nummer) + ".vb"; }

std::string OhneVerzeichnis(const std::string& pfad) {
    return std::filesystem::path(pfad).filename().string();
}

void TFileStack::PutFile(const std::string& aktion, const std::string& dateiname, std::string& snapshotname,
                         const TKomposition& komposition) {
    // A full ring forgets its oldest snapshot, so that every depth level
    // keeps describing the file it stands for.
    if (tiefe_ == Ringgroesse) std::rotate(eintraege_.begin() + 1, eintraege_.begin() + 2, eintraege_.end());
    // Depth stays at 30 once full, so the entry written below is always the newest one and sits at
    // the top depth.
    tiefe_ = std::min(tiefe_ + 1, Ringgroesse);
    snapshotname = Snapshotname(naechste_);
    // The number wraps from 30 to 1, so a full ring overwrites its oldest file, e.g. the 31st
    // snapshot reuses "UD1.vb".
    naechste_ = naechste_ == Ringgroesse ? 1 : naechste_ + 1;
    eintraege_[static_cast<size_t>(tiefe_)] = {aktion, OhneVerzeichnis(dateiname), komposition.GetWerknummer()};
}

bool TFileStack::Get(bool automatischeSicherung, std::string& aktuell, std::string& vorig) {
    if (!automatischeSicherung || tiefe_ <= 0) return false;
    tiefe_ = std::max(tiefe_ - 1, 0);
    // Right after a PutFile that named "UD5.vb", naechste_ is 6, so aktuell is "UD6.vb" and vorig
    // is "UD5.vb".
    aktuell = Snapshotname(naechste_);
    naechste_ = naechste_ == 1 ? Ringgroesse : naechste_ - 1;
    vorig = Snapshotname(naechste_);
    return true;
}

bool TFileStack::GetFileUndoFallsMoeglich(const TKomposition& k, const std::string& dateiname,
                                          bool automatischeSicherung) const {
    if (tiefe_ < 1 || !automatischeSicherung) return false;
    const TEintrag& eintrag = eintraege_[static_cast<size_t>(tiefe_)];
    return eintrag.Dateiname == OhneVerzeichnis(dateiname) && eintrag.Werknummer == k.GetWerknummer();
}

std::string TFileStack::GetAktAktion() const {
    return tiefe_ == 0 ? "#" : eintraege_[static_cast<size_t>(tiefe_)].Aktion;
}

void TFileStack::Clear() {
    tiefe_ = 0;
    naechste_ = 1;
    eintraege_ = {};
}

TFileStack& GetDateiring() {
    static TFileStack ring;
    return ring;
}

std::filesystem::path SichereDateistand(TFileStack& ring, const TKomposition& k, const std::string& aktion,
                                        const std::filesystem::path& verzeichnis) {
    std::string name;
    ring.PutFile(aktion, k.GetDateiname(), name, k);
    const std::filesystem::path pfad = verzeichnis / name;
    int ersetzt = 0;
    const std::string bytes = Partiturbytes(k, false, {}, ersetzt);
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    // The stream state is tested after close, so a failure in either the write or the close raises
    // the exception.
    if (!datei) throw ESonstigeException("Sicherung nicht geschrieben: " + pfad.string());
    return pfad;
}
