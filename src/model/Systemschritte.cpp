// System steps over the slice chain: printed systems as numbered
// by the layout in the bar informations.
#include "model/Navigation.h"
#include "model/Notenlayout.h"

// Only a slice with bar information and a positive system number for the chosen layout (SysNr2
// single-voice, SysNr otherwise) starts a printed system; numbers default to −1.
bool IstSystemanfang(const T_PS* s, bool einzelstimme) {
    return s && s->TaktInfo && s->TaktInfo->GetSysNr(einzelstimme) > 0;
}

bool IstSystemanfang(const T_PS* s, const TNotenlayout& layout) {
    return IstSystemanfang(s, layout.IstEinzelstimmenlayout());
}

T_PS* GetSystemanfang(const T_PS* s, bool einzelstimme, int& nummer) {
    nummer = 0;
    // The walk includes s itself, so a system start answers itself; nummer stays 0 when no earlier
    // start exists.
    for (T_PS* p = const_cast<T_PS*>(s); p; p = GetVorgaenger(p)) {
        if (IstSystemanfang(p, einzelstimme)) {
            nummer = p->TaktInfo->GetSysNr(einzelstimme);
            return p;
        }
    }
    return nullptr;
}

T_PS* GetSystemanfang(const T_PS* s, const TNotenlayout& layout, int& nummer) {
    return GetSystemanfang(s, layout.IstEinzelstimmenlayout(), nummer);
}

T_PS* GetNaechstenSystemanfang(const T_PS* s, bool einzelstimme, int& nummer) {
    nummer = 0;
    if (!s) return nullptr;
    // The search begins after s, so calling it on a system start yields the following one.
    for (T_PS* p = GetNachfolger(s); p; p = GetNachfolger(p)) {
        if (IstSystemanfang(p, einzelstimme)) {
            nummer = p->TaktInfo->GetSysNr(einzelstimme);
            return p;
        }
    }
    return nullptr;
}

T_PS* GetNaechstenSystemanfang(const T_PS* s, const TNotenlayout& layout, int& nummer) {
    return GetNaechstenSystemanfang(s, layout.IstEinzelstimmenlayout(), nummer);
}
