#pragma once
// The font the demonstrations carry (Liberation Sans, in
// src/animation_part/arial.ttf beside the launcher), put in the place of the
// fonts a system lacks.

// Where the system's dialog font or a family the form names ("Amita" for the
// title, "Segoe UI", "MS Shell Dlg 2") is missing, the launcher writes in the
// carried font instead of whatever the system would put in its place, which
// may lack the Cyrillic letters. Wine brings few fonts, and "Amita" is seldom
// installed. Called once the application exists.
void UseCarriedFontWhereTheSystemsIsMissing();
