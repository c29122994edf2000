#pragma once
// Room a note position needs in front of and behind its head (layout
// units): accidentals and grace notes before, flags, after-grace notes and
// manual shifts after. The chord's answer is the largest of its tones.
class TNotenPlatz;

int GetVorPlatzbedarf(const TNotenPlatz* platz);
int GetHinterPlatzbedarf(const TNotenPlatz* platz);

// One tone of a chord.
int GetTonVorPlatzbedarf(const TNotenPlatz& ton);
int GetTonHinterPlatzbedarf(const TNotenPlatz& ton);
