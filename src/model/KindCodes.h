#pragma once

#include <QtGlobal>

// One kind of item, with the one code every layer uses for it: the history's steps, the change
// marks, the list's row keys (the code shifted left by 16) and the kind sets below.
enum class BookKind : quint16 {
    Fax = 0x0001,        // printer fax entry
    Mail = 0x0002,       // printer e-mail entry
    Server = 0x0004,     // printer server entry
    PcFax = 0x0008,      // PC Fax entry
    SubComm = 0x0010,    // default e-mail subject and body
    FaxGroup = 0x0100,   // printer fax group
    MailGroup = 0x0200,  // printer e-mail group
    PcFaxGroup = 0x0800, // PC Fax group
};

constexpr quint16 kindBit(BookKind kind)
{
    return static_cast<quint16>(kind);
}

// Kind sets: which kinds an operation covers (the bits of the kinds).
constexpr quint16 kKindFax = kindBit(BookKind::Fax);
constexpr quint16 kKindMail = kindBit(BookKind::Mail);
constexpr quint16 kKindServer = kindBit(BookKind::Server);
constexpr quint16 kKindPcFax = kindBit(BookKind::PcFax);
constexpr quint16 kKindSubComm = kindBit(BookKind::SubComm);
constexpr quint16 kKindFaxGroup = kindBit(BookKind::FaxGroup);
constexpr quint16 kKindMailGroup = kindBit(BookKind::MailGroup);
constexpr quint16 kKindPcFaxGroup = kindBit(BookKind::PcFaxGroup);
constexpr quint16 kKindAll = 0xFFFF;
// Every entry and group kind: what can be copied and pasted.
constexpr quint16 kKindEntriesAndGroups =
    kKindFax | kKindMail | kKindServer | kKindPcFax | kKindFaxGroup | kKindMailGroup | kKindPcFaxGroup;

// Section codes: the parts of the address books a command works on.
constexpr quint16 kSectionPcFax = 0x0001;
constexpr quint16 kSectionFax = 0x0100;
constexpr quint16 kSectionMail = 0x0200;
constexpr quint16 kSectionServers = 0x0400;
constexpr quint16 kSectionPrinter = kSectionFax | kSectionMail | kSectionServers;
constexpr quint16 kSectionAll = 0x0701;

// "No id free", the answer of NextFreeId when a kind is full.
constexpr quint16 kNoFreeId = 0xFFFF;

// The largest id of an entry or group kind; 0 for subject and body.
quint16 maxIdOfKind(BookKind kind);

// The kinds a section code covers; subject and body go with every printer section.
quint16 kindsOfSections(quint16 sections);
