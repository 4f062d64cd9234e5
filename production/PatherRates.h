#pragma once
// The moulding rates of a pather picked from the "PatherList" lookup.

class Nedo;
class Pikro;

// The rates on the list's current row into the boxes: brick rate and its items, tile rate and
// its items (the list's columns 2 to 5).
void ShowPatherRates(const Pikro& patherList, Nedo* brickRate, Nedo* brickItems, Nedo* tileRate, Nedo* tileItems);
