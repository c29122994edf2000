/*
 * Keeps the slice chain linked and freed. Splicing and cutting update both the owning successor
 * pointer and the raw back pointer. The destructor hands its successor to an iterative free
 * instead of letting the destructors nest.
 */
#include "model/Slice.h"

#include "model/Schrittzaehler.h"

T_PS::~T_PS() { FreigebenIterativ(std::move(nachfolger_)); }

void FreigebenIterativ(std::unique_ptr<T_PS> kette) {
    while (kette) {
        // The successor is cut off before the reset, so each destroyed slice owns nothing and
        // destructor depth stays at one.
        std::unique_ptr<T_PS> rest = kette->TrenneNachfolger();
        kette.reset();
        kette = std::move(rest);
    }
}

void T_PS::HaengeAn(std::unique_ptr<T_PS> s) {
    if (!s) return;
    std::unique_ptr<T_PS> alterRest = std::move(nachfolger_);
    // The end of the inserted chain is found so that the old successor can be linked behind it.
    T_PS* ende = s.get();
    while (ende->nachfolger_) ende = ende->nachfolger_.get();
    s->vorgaenger_ = this;
    nachfolger_ = std::move(s);
    if (alterRest) {
        alterRest->vorgaenger_ = ende;
        ende->nachfolger_ = std::move(alterRest);
    }
}

std::unique_ptr<T_PS> T_PS::TrenneNachfolger() {
    // The detached part loses its back pointer, so it never points into the chain it left.
    if (nachfolger_) nachfolger_->vorgaenger_ = nullptr;
    return std::move(nachfolger_);
}

bool T_PS::SetPlatz(int stimme, std::unique_ptr<TNotenPlatz> platz) {
    if (!Data) Data = std::make_unique<TNotenDaten>();
    return Data->SetPlatz(stimme, std::move(platz));
}

void SetLayout(T_PS* s, int32_t x, int32_t y, int zeile) {
    if (!s) return;
    s->XPos = x;
    s->LayoutY = y;
    if (zeile >= 0) s->LayoutZeile = zeile;
}

T_PS* GetNachfolger(const T_PS* s) {
    ZaehleSchritt();
    return s ? s->Nachfolger() : nullptr;
}

T_PS* GetVorgaenger(const T_PS* s) {
    ZaehleSchritt();
    return s ? s->Vorgaenger() : nullptr;
}
