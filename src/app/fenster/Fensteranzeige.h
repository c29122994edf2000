#pragma once
// What the score window's logic asks of whatever shows it: a Qt widget, the
// command line or a test. Every call does nothing by default, so a caller
// without a screen needs none.
#include <string>

class TFensteranzeige {
  public:
    virtual ~TFensteranzeige() = default;
    // Page `seite` must be drawn again (the layout or the music changed).
    virtual void SeiteNeuZeichnen(int /*seite*/) {}
    // Only the input cursor moved; the page itself is unchanged.
    virtual void CursorNeuZeichnen() {}
    // The busy cursor is shown while a long edit runs.
    virtual void Beschaeftigt(bool /*an*/) {}
    // A message to the user (a refused entry, a failed edit).
    virtual void Meldung(const std::string& /*text*/) {}
    // A yes/no question (the register question of note entry); without a
    // screen the answer is Yes.
    virtual bool JaNein(const std::string& /*frage*/) { return true; }
    // The caption changed (file name, modified state).
    virtual void TitelGeaendert() {}
    // Tool-bar states follow the active window.
    virtual void AktivesFensterGeaendert() {}
    // The entered tone sounds when the option is on.
    virtual void TonSpielen(int /*taste*/, int /*stimme*/) {}
    // Space without the rest option starts or stops playback; Esc stops it.
    virtual void WiedergabeUmschalten() {}
    virtual void WiedergabeStoppen() {}
    // Enter: the note dialog for the note at the cursor.
    virtual void NotendialogOeffnen() {}
};
