#pragma once

// SFML's messages go to standard error as before, but for its notice that
// vertical sync cannot be set: SFML switches it off in every new window by
// itself (the program never asks for it), and on a display without the
// extension (a virtual display, a software renderer) the notice would come
// with every run. Both threads may write through the filter.
void leaveOutVerticalSyncNotice();
