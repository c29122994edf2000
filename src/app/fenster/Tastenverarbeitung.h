#pragma once
// The key handler of the score windows: every key typed into a score window
// (or handed to velmor-cli keys) is interpreted here against the shared entry
// state and carried out on the window through its edit frame.
#include <string>

#include "app/fenster/Eingabezustand.h"
#include "app/fenster/Taste.h"

class TNotenfenster;
class TNoteR;
class T_PS;

class TTastenverarbeitung {
  public:
    explicit TTastenverarbeitung(TEingabezustand& zustand) : zustand_(zustand) {}

    // Interprets one key. A key that cannot be carried out (an edit still
    // running, a failed edit) is dropped and its message shown; answers
    // whether the key did anything.
    bool Taste(TNotenfenster& fenster, const TTaste& taste);

    TEingabezustand& GetZustand() { return zustand_; }

  private:
    bool Verarbeite(TNotenfenster& fenster, const TTaste& taste);
    bool Zeichentaste(TNotenfenster& fenster, const TTaste& taste);
    bool BenannteTaste(TNotenfenster& fenster, const TTaste& taste);
    bool Notenwerttaste(const TTaste& taste);
    bool Punkttaste(const TTaste& taste);
    bool Buchstabe(TNotenfenster& fenster, const TTaste& taste);
    bool VorzeichenNachBuchstabe(TNotenfenster& fenster, const TTaste& taste);
    bool Pause(TNotenfenster& fenster);
    bool Rueckgaengig(TNotenfenster& fenster);
    // Enters the record with the current value (and its dots) at the cursor.
    bool Eintragen(TNotenfenster& fenster, TNoteR r, int modus);

    TEingabezustand& zustand_;
    // Where the last key was a letter that entered a note (not in chord
    // mode): the window and the cursor slice after it; compared, never followed.
    const TNotenfenster* buchstabeIn_ = nullptr;
    const T_PS* cursorNachBuchstabe_ = nullptr;
};
