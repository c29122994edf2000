#pragma once
// Where a slur over the notes of one voice lies: it bows away from the
// notes — below when every stem it joins points up, above otherwise, and
// always above for the upper and below for the lower voice of a shared
// staff. Each end sits a little off its head, or off the stem's end when
// the stem points to the slur's side; a curve that would cut a note between
// its ends is raised until it clears it.
#include <vector>

#include "engraving/Akkordzeichner.h"
#include "engraving/Hals.h"
#include "engraving/Haltebogen.h"

TBogen Bogenlage(const TGezeichneterAkkord& erste, const TGezeichneterAkkord& letzte,
                 const std::vector<TGezeichneterAkkord>& dazwischen, TStimmrolle rolle, int s);
