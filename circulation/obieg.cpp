#include "obieg.h"

void UtworzOknaObiegu() {
    // Barcode labels.

    // Loans, the loan card and history, reminders.

    // XML, registers, year-end wizards.

    // Summaries, statistics, reports and charts.
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.

    // XML, registers, year-end wizards.

    // Loans, the loan card and history, reminders.

    // Barcode labels.
}
