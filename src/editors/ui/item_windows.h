#pragma once

class TForm1;

// Makes the editors and item lists (TForm2 .. TForm7) as children of the main
// window, joins each to the language table and the colour scheme in that
// order, and lets the check timer refill the remind list.
void CreateItemWindows(TForm1* form1);
