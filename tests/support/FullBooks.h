#pragma once

class CAdrData;

// Fills data with full books: 200 fax entries, 6 fax groups, 100 e-mail entries, 10 e-mail
// groups, 32 servers, 500 PC Fax entries and 500 PC Fax groups of 30 members, every text at its
// maximum length and outside ASCII where the field allows it.
void fillFullBooks(CAdrData& data);
