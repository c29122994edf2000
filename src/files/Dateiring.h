#pragma once
// The program-wide ring of undo snapshot files: before every edit, while
// automatic backup is on, the whole composition is written to "UD<n>.vb"
// (n = 1..30, cycling) in the backup directory; an edit without a range
// snapshot is undone by loading the previous file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

class TKomposition;

class TFileStack {
  public:
    static constexpr int Ringgroesse = 30;

    // Records a new snapshot and answers its file name in `snapshotname`.
    void PutFile(const std::string& aktion, const std::string& dateiname, std::string& snapshotname,
                 const TKomposition& komposition);
    // Steps back one snapshot: `aktuell` names the file after it, `vorig`
    // the snapshot to load. Only while automatic backup is on and a
    // snapshot is held; answers whether it stepped.
    bool Get(bool automatischeSicherung, std::string& aktuell, std::string& vorig);
    // A file undo is possible: a snapshot is held, automatic backup is on,
    // and the snapshot at the current depth was taken of this composition
    // (same file name without directory and same identity).
    bool GetFileUndoFallsMoeglich(const TKomposition& k, const std::string& dateiname,
                                  bool automatischeSicherung) const;
    // Action name of the current snapshot; "#" when none is held.
    std::string GetAktAktion() const;
    void Clear();

    int GetTiefe() const { return tiefe_; }
    int GetNaechsteNummer() const { return naechste_; }

  private:
    struct TEintrag {
        std::string Aktion;
        std::string Dateiname; // without directory
        int32_t Werknummer = 0;
    };
    int tiefe_ = 0;
    int naechste_ = 1;
    std::array<TEintrag, Ringgroesse + 1> eintraege_; // [1..30] by depth
};

// "UD" + number + ".vb".
std::string Snapshotname(int nummer);
// The file name without directory, as the ring compares it.
std::string OhneVerzeichnis(const std::string& pfad);

// The program's file ring.
TFileStack& GetDateiring();

// Writes the composition as the next snapshot of the ring into the backup
// directory (the edit frame calls it before every edit while automatic
// backup is on) and answers the file written.
std::filesystem::path SichereDateistand(TFileStack& ring, const TKomposition& k, const std::string& aktion,
                                        const std::filesystem::path& verzeichnis);
