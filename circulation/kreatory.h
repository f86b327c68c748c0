// What the year-end windows share beyond the wizard base: the layout of a
// wizard without a fourth step, whose final save moves up beside the number
// "4.", and the F1 key of the promotion window, which stands outside the
// key layer (the wizards take F1 through their base's help topic).
#pragma once

class QWidget;
class Tffvreluniwerwizard;

// F1 that reaches the window, from itself or from a control that left the
// key alone, opens that help topic.
void PomocPodF1(QWidget& okno, int kontekst);
// The fifth step's box takes the fourth's place and number.
void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator);
