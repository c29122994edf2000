#pragma once
// Vertical placement after the system loop: in the print view the pages
// are balanced (with the page layout automatic on) and the systems spread
// down each page; then every slice learns its system (LayoutZeile) and the
// system's top (LayoutY), and each system its first bar and x origin.
class TKomposition;
class TNotenSystem;
class TSystemtabelle;
struct TLayoutsicht;
class T_PS;

// The system definition that lays out the system starting at bar `takt`:
// the part's own in the single-voice view, else the one in force at the bar.
// Never none: a bar without one answers an empty definition.
TNotenSystem& Systemdefinition(TKomposition& komposition, const TLayoutsicht& sicht, const T_PS* takt);

void VerteileVertikal(TKomposition& komposition, TSystemtabelle& tabelle, int startseite);
void UebertrageZeilen(TKomposition& komposition, TSystemtabelle& tabelle);
