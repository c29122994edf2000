#pragma once
// The logic of the density dialog ("Taktdichte / Lücke"): the spacing
// density of a run of bars from the cursor's bar, the invisible-bar flag
// ("Unsichtbare(r) Takt(e) / Zeilenunterbrechung"), and "Optimale Dichte",
// the density at which the bars just fill one system.
class TKomposition;
class T_PS;

// The slider runs 0..100; the bar stores slider + 10.
int DichteAusSchieber(int schieber);
int SchieberAusDichte(int dichte);

// Sets density (slider value + 10; in the single-voice view the voice's own)
// and the invisible flag of `taktzahl` bars from the bar of `ab`, and
// recomputes their space requirement. Answers the number of bars set.
int SetzeTaktdichte(TKomposition& komposition, T_PS* ab, int taktzahl, int schieber,
                    bool unsichtbar);

// The largest density (10..110) at which the `taktzahl` bars from the bar of
// `ab` fit one system of the current layout; the bars keep it. 10 when they
// do not fit even at 10.
int OptimaleDichte(TKomposition& komposition, T_PS* ab, int taktzahl);
