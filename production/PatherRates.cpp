/*
 * Copies cells of the lookup's current row into the boxes as text; the caller supplies a selected
 * row and four non-null boxes.
 */
#include "production/PatherRates.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

void ShowPatherRates(const Pikro& patherList, Nedo* brickRate, Nedo* brickItems, Nedo* tileRate, Nedo* tileItems)
{
    const int r = patherList.row();
    brickRate->setText(patherList.textMatrix(r, 2));
    brickItems->setText(patherList.textMatrix(r, 3));
    tileRate->setText(patherList.textMatrix(r, 4));
    tileItems->setText(patherList.textMatrix(r, 5));
}
