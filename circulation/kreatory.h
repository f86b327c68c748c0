// What the three year-end wizards share beyond their base: the F1 key for
// their help topic, and the layout of a wizard without a fourth step, whose
// final save moves up beside the number "4.".
#pragma once

class QWidget;
class Tffvreluniwerwizard;

// F1 anywhere in the window opens that help topic.
void PomocPodF1(QWidget& okno, int kontekst);
// The fifth step's box takes the fourth's place and number.
void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator);
