#pragma once

#include <QtGlobal>

// Kind codes: which kind of item an operation is about (a bit set).
constexpr quint16 kKindFax = 0x0001;        // printer fax entry
constexpr quint16 kKindMail = 0x0002;       // printer e-mail entry
constexpr quint16 kKindServer = 0x0004;     // printer server entry
constexpr quint16 kKindPcFax = 0x0008;      // PC Fax entry
constexpr quint16 kKindSubComm = 0x0010;    // default e-mail subject and body
constexpr quint16 kKindFaxGroup = 0x0100;   // printer fax group
constexpr quint16 kKindMailGroup = 0x0200;  // printer e-mail group
constexpr quint16 kKindPcFaxGroup = 0x0800; // PC Fax group
constexpr quint16 kKindAll = 0xFFFF;

// Section codes: the parts of the address books a command works on.
constexpr quint16 kSectionPcFax = 0x0001;
constexpr quint16 kSectionFax = 0x0100;
constexpr quint16 kSectionMail = 0x0200;
constexpr quint16 kSectionServers = 0x0400;
constexpr quint16 kSectionPrinter = kSectionFax | kSectionMail | kSectionServers;
constexpr quint16 kSectionAll = 0x0701;

// "No id free", the answer of NextFreeId when a kind is full.
constexpr quint16 kNoFreeId = 0xFFFF;

// The largest id of an entry or group kind; 0 for any other code.
quint16 MaxIdOfKind(quint16 kind);

// The kinds a section code covers; subject and body go with every printer section.
quint16 KindsOfSections(quint16 sections);
