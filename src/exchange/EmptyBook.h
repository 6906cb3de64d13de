#pragma once

class CAdrData;

// Whether the printer book holds no entry and no group at all. Such a book, sent as a whole,
// leaves a device with nothing to dial or mail to, so it goes nowhere without its own question.
bool holdsNoPrinterEntries(const CAdrData& books);
