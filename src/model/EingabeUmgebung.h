#pragma once
// What note entry asks of the parts of the program around the score model:
// the window's switches, a yes/no question, messages, and the follow-up
// work after an entry (undo snapshot, chord analysis, spacing, rule check).
// Every hook does nothing by default, so a headless caller needs none.
#include <string>

class TKomposition;
class T_PS;

// The window's switches that entry reads.
struct TEingabeSchalter {
    bool Stimmumfangpruefung = false; // ask before a pitch outside the voice's register
    bool NurTonhoehe = false;         // entry state: every entry changes only the pitch
    bool NurTonhoeheBeiTasten = false; // the window's pitch-only flag for interactive entry
    bool CursorBehalten = false;      // the window keeps the cursor where it is
    bool Leise = false;               // the program runs quietly: no messages
};

// A yes/no question to the user; the window asks it in a message box.
class TEingabeFrage {
  public:
    virtual ~TEingabeFrage() = default;
    virtual bool JaNein(const std::string& frage) = 0;
};

// The answer of a caller without a window: a setting.
class TFesteAntwort : public TEingabeFrage {
  public:
    explicit TFesteAntwort(bool antwort) : antwort_(antwort) {}
    bool JaNein(const std::string&) override { return antwort_; }

  private:
    bool antwort_;
};

class TEingabeHaken {
  public:
    virtual ~TEingabeHaken() = default;
    // Before the first change: a snapshot of the bars the entry may change.
    virtual void SichereFuerRueckgaengig(TKomposition&, T_PS* /*taktanfang*/, int /*stimme*/) {}
    // The chord analysis of the bar is refreshed.
    virtual void AnalysiereTakt(TKomposition&, T_PS* /*taktanfang*/) {}
    // The space needs of `anzahlTakte` bars from the bar are recomputed.
    virtual void AbstaendeErneuern(TKomposition&, T_PS* /*taktanfang*/, int /*anzahlTakte*/) {}
    // The composer's rule check after a change of the bar.
    virtual void Regelpruefung(TKomposition&, T_PS* /*taktanfang*/) {}
    // A message to the user (a refused entry, a warning).
    virtual void Meldung(const std::string&) {}
};

struct TEingabeUmgebung {
    TEingabeSchalter Schalter;
    TEingabeFrage* Frage = nullptr; // none: the answer is Yes
    TEingabeHaken* Haken = nullptr; // none: no follow-up work
};
