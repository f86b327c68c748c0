// What the year-end wizards share beyond the wizard base: the layout of a
// wizard without a fourth step, whose final save moves up beside the number
// "4.".
#pragma once

class Tffvreluniwerwizard;

// The fifth step's box takes the fourth's place and number.
void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator);
