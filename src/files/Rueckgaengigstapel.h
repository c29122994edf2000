#pragma once
// A composition's range-undo stack (`Rueckgaengig`): a fixed number of slots,
// slot 1 the top, each holding a snapshot with its action name, its type
// (1 range snapshot, 3 and above mode record) and its composition. Pushing
// onto a full stack drops the bottom snapshot.
#include <deque>
#include <memory>
#include <string>

#include "files/Sicherung.h"
#include "model/Rueckgaengigspeicher.h"

class TKomposition;

class TStack : public TRueckgaengigSpeicher {
  public:
    static constexpr int StandardGroesse = 10;
    static constexpr int KompositionsGroesse = 12;
    static constexpr int TypBereich = 1;
    static constexpr int TypModusAb = 3; // types from 3 on are mode records
    static constexpr int TypLeer = -1;

    explicit TStack(int groesse = StandardGroesse) { Init(groesse); }

    // Empties the stack and sets the number of slots (at least 1).
    void Init(int groesse);
    void Einfuegen(std::unique_ptr<TSicherung> sicherung, const std::string& aktion,
                   TKomposition* komposition, int typ);
    // Pops the top snapshot; none when the stack is empty.
    std::unique_ptr<TSicherung> Holen();
    void Leeren();
    // Action name of the top; "?" when empty.
    std::string GetAktAktion() const;
    int GetAktTyp() const;
    int GetGroesse() const { return groesse_; }
    int GetAnzahl() const { return static_cast<int>(slots_.size()); }
    // The snapshot in slot `index` (1 = top); none outside the filled slots.
    TSicherung* LeseObjekt(int index) const;

  private:
    struct TSlot {
        std::unique_ptr<TSicherung> Sicherung;
        std::string Aktion;
        TKomposition* Komposition = nullptr;
        int Typ = TypLeer;
    };
    std::deque<TSlot> slots_; // front is slot 1
    int groesse_ = StandardGroesse;
};

// The composition's undo stack, created with 12 slots on first use.
TStack& GetRueckgaengigStapel(TKomposition& k);
// Action name of the top of the composition's stack; "Rückgängig nicht
// möglich" while it has none.
std::string GetAktAktion(const TKomposition& k);
